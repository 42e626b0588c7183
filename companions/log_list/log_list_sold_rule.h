#pragma once
// The product and the drying the window's list is planned by: each row's saw_for, species and
// moisture cells, else the main window's Saw for and its case's species and moisture.

#include "companions/log_list/log_list_item.h"
#include "sawlog/log_list/log_list_sold.h"

namespace brevlin {

class LogListModel;
class MainWindowLink;

// Reads the sizes table beside the price list where the main window or a row names a product,
// the species table where one names a species (the built-in tables when the program has no
// folder, as the main window takes them). Throws as MainWindowLink::Sold and the tables' loads.
LogListSold LogListSoldRule(const MainWindowLink& form, const LogListModel& model);

// The main window's sold choice as texts, so that a row planned with another shows as stale; a
// choice that cannot be read (MainWindowLink::Sold throws) is its error's text.
LogListSoldTexts MainSoldTexts(const MainWindowLink& form);

}  // namespace brevlin
