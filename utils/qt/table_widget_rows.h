#pragma once
// The rows of an editable table widget added, removed and numbered as every table dialog does.

#include <QStringList>
#include <vector>

class QTableWidget;

namespace brevlin {

// Appends a row holding the cells, a blank item in each column past them. Returns its index.
int AppendTableRow(QTableWidget& table, const QStringList& cells);

// The selected rows, or the current one when none is selected, from the top down.
std::vector<int> ChosenTableRows(const QTableWidget& table);

// Removes the selected rows, or the current one when none is selected. Returns how many went.
int RemoveChosenTableRows(QTableWidget& table);

// Heads each row with its number, the first row numbered `first`.
void NumberTableRows(QTableWidget& table, int first);

}  // namespace brevlin
