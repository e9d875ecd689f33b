#pragma once

class QComboBox;

// Empties the list and appends every installed font family once, in the
// font database's (alphabetical) order.
void fillFontList(QComboBox *list);
