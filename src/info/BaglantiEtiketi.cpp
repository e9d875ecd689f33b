/*
 * A label drawn like a link, in blue with a hand pointer, that sends signals for pointer moves and
 * completed left clicks and switches its underline on request.
 */
#include "BaglantiEtiketi.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {
QCursor bağlantıİmleci()
{
    // Hot spot at the fingertip of the drawn hand.
    return QCursor(QPixmap(QStringLiteral(":/info/baglanti-imleci.png")), 12, 2);
}
} // namespace

BaglantiEtiketi::BaglantiEtiketi(const QString &metin, QWidget *parent)
    : QLabel(metin, parent)
{
    QPalette renkler = palette();
    renkler.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(renkler);
    setCursor(bağlantıİmleci());
    // Tracking makes moves arrive without a pressed button, so pointerMoved fires while the
    // pointer only hovers.
    setMouseTracking(true);
}

bool BaglantiEtiketi::altıÇizili() const
{
    return font().underline();
}

void BaglantiEtiketi::altınıÇiz(bool çizili)
{
    // Returns early when nothing would change, so repeated moves do not reset the font each time.
    if (altıÇizili() == çizili)
        return;
    QFont yazı = font();
    yazı.setUnderline(çizili);
    setFont(yazı);
}

void BaglantiEtiketi::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    // Accepted, so the move is not passed on to the parent as well.
    event->accept();
}

void BaglantiEtiketi::mousePressEvent(QMouseEvent *event)
{
    // Only a left press is accepted; other buttons pass to the parent, and accepting the press is
    // what sends its release to this label.
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Like a button: released over the label, the press counts.
void BaglantiEtiketi::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
