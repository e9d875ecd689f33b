/*
 * A fixed 400 by 270 frameless splash that paints one picture, centres itself on the primary
 * screen's available area and deletes itself when closed. A mouse press closes it.
 */
#include "SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_picture(QStringLiteral(":/mirsel/karsilama.png"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 270);
    setCursor(Qt::WaitCursor);
    // Busy everywhere while start-up runs; the main window's load step
    // restores the pointer.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // With no primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void SplashWindow::mousePressEvent(QMouseEvent *)
{
    close();
}
