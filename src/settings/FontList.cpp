#include "FontList.h"

#include <QComboBox>
#include <QFontDatabase>

void fillFontList(QComboBox *list)
{
    list->clear();
    list->addItems(QFontDatabase::families());
}
