/*
 * Makes a QLabel behave as a link. Mouse tracking makes every move over the label emit
 * pointerMoved, even with no button held. A click is a left press followed by a left release
 * inside the label.
 */
#include "LinkLabel.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {
QCursor linkCursor()
{
    // Hot spot at the fingertip of the drawn hand.
    return QCursor(QPixmap(QStringLiteral(":/info/baglanti-imleci.png")), 12, 2);
}
} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(colours);
    setCursor(linkCursor());
    setMouseTracking(true);
}

bool LinkLabel::isUnderlined() const
{
    return font().underline();
}

void LinkLabel::setUnderlined(bool underline)
{
    if (isUnderlined() == underline)
        return;
    QFont styledFont = font();
    styledFont.setUnderline(underline);
    setFont(styledFont);
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    event->accept();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press is accepted; other buttons' presses go on to the parent. The accepted
    // press is what brings the matching release back to this label.
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Like a button: released over the label, the press counts.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
