#pragma once

#include <QString>
#include <QStringList>

// The font families a user can choose for the meaning box, and the family a
// stored name stands for.
namespace FontFamilies {

// Each family once. Qt names a family that several foundries make once per
// foundry ("Nimbus Sans [urw]", "Nimbus Sans [UKWN]"); a foundry that has
// only an italic face then draws italic. The bare name lets the font
// database pick the regular face.
QStringList distinct(const QStringList &families);
// The installed families, in the font database's (alphabetical) order.
QStringList installed();
// The installed family the window draws a stored name with: the first one
// whose name begins with it, letter case ignored; without one (a font of
// another system, such as Arial), the application's own family.
QString resolved(const QString &name);

} // namespace FontFamilies
