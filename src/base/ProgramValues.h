#pragma once

#include <QColor>
#include <QString>

// "Pev Yazılım - Mirsel 2.18": text 10, a blank, major "." minor revision.
// Window caption, tray tooltip and the single-instance key.
QString ProgramTitle();
QString programTitleFor(int major, int minor, int revision);

// The title of message boxes that are given none.
QString ApplicationTitle();

// Labels of the lookup window that have the keyboard focus.
inline const QColor FocusLabelColour(160, 40, 140);
