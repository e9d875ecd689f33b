/*
 * Refills a combo box with the font families Qt finds installed.
 */
#include "YaziTipleri.h"

#include <QComboBox>
#include <QFontDatabase>

void YazıTipleriniDoldur(QComboBox *liste)
{
    liste->clear();
    liste->addItems(QFontDatabase::families());
}
