/*
 * Draws a dictionary's caption as a raised or sunken panel and reports presses as clicked with the
 * dictionary's index. It draws a focus rectangle itself, because QLabel does not.
 */
#include "DictionaryButton.h"

#include "store/DictionaryCatalogue.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

DictionaryButton::DictionaryButton(const DictionaryEntry &dictionary, QWidget *parent)
    : QLabel(dictionary.buttonText, parent), m_dictionary(dictionary.index)
{
    setToolTip(dictionary.toolTip);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::TabFocus);
    setSelected(false);
}

void DictionaryButton::setSelected(bool selected)
{
    // Selection shows only as the frame's shadow and an underlined font; selected() reads the
    // shadow back.
    setFrameShadow(selected ? QFrame::Sunken : QFrame::Raised);
    QFont styledFont = font();
    styledFont.setUnderline(selected);
    setFont(styledFont);
}

void DictionaryButton::mousePressEvent(QMouseEvent *event)
{
    // Emits on press, not on release. The event still goes on to QLabel.
    if (event->button() == Qt::LeftButton)
        emit clicked(m_dictionary);
    QLabel::mousePressEvent(event);
}

void DictionaryButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys are consumed here and do not reach QLabel.
        emit clicked(m_dictionary);
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void DictionaryButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus rectangle sits 2 pixels inside the contents, clear of the panel's frame.
    focus.rect = contentsRect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
