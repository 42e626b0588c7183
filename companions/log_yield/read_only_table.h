#pragma once
// The short read-only tables of the Log yield window.

#include <QStringList>
#include <vector>

class QTableWidget;

namespace brevlin {

// A table of `heads` named `name`: no row numbers, no editing, no focus, columns as wide as their
// contents, the last one stretched, heads on the left.
QTableWidget* NewReadOnlyTable(const QStringList& heads, const QString& name);

// Replaces the rows and sets a height that shows them all without a scroll bar.
void SetTableRows(QTableWidget* table, const std::vector<QStringList>& rows);

}  // namespace brevlin
