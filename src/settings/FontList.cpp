/*
 * Fills a combo box with the installed font families, replacing whatever it held.
 */
#include "FontList.h"

#include "FontFamilies.h"

#include <QComboBox>

void fillFontList(QComboBox *list)
{
    list->clear();
    list->addItems(FontFamilies::installed());
}
