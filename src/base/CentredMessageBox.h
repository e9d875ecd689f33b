#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where a box of `box` size goes to sit centred over `owner` (a frame in
// screen coordinates): halves round to the even pixel. Nothing when the
// owner has a negative coordinate (minimised, or pushed past the left or top
// edge): the box then stays where the desktop puts it.
std::optional<QPoint> centredBoxPosition(const QRect &owner, const QSize &box);

// A message box centred over the window that is active when it is asked
// for, or over the screen when none is. Returns the button chosen. An empty
// title gives applicationTitle().
QMessageBox::StandardButton centredMessageBox(const QString &text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::Icon icon, const QString &title = QString(),
                                              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
