/*
 * Draws one picture at the top-left of a fixed frameless splash window centred on the primary
 * screen; a click closes the window, which then deletes itself.
 */
#include "KarsilamaFormu.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

KarsilamaFormu::KarsilamaFormu(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_resim(QStringLiteral(":/mirsel/karsilama.png"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 270);
    setCursor(Qt::WaitCursor);
    // Busy everywhere while start-up runs; the main window's load step
    // restores the pointer.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Without a primary screen, the window stays where it was created.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void KarsilamaFormu::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_resim);
}

void KarsilamaFormu::mousePressEvent(QMouseEvent *)
{
    close();
}
