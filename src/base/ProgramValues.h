#pragma once

#include <QColor>
#include <QString>

// Text 10 of the string table, a blank and the version as titles write it
// (MIRSEL_TITLE_VERSION). Window caption, tray tooltip and the
// single-instance key, so that two versions run side by side.
QString programTitle();
QString programTitleFor(const QString &titleVersion);

// The title of message boxes that are given none.
QString applicationTitle();

// Labels of the lookup window that have the keyboard focus.
inline const QColor focusLabelColour(160, 40, 140);
