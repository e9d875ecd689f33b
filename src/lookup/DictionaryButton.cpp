#include "DictionaryButton.h"

#include "store/DictionaryCatalogue.h"

#include <QMouseEvent>

DictionaryButton::DictionaryButton(const DictionaryEntry &dictionary, QWidget *parent)
    : QLabel(dictionary.buttonText, parent), m_dictionary(dictionary.index)
{
    setToolTip(dictionary.toolTip);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setSelected(false);
}

void DictionaryButton::setSelected(bool selected)
{
    setFrameShadow(selected ? QFrame::Sunken : QFrame::Raised);
    QFont styledFont = font();
    styledFont.setUnderline(selected);
    setFont(styledFont);
}

void DictionaryButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(m_dictionary);
    QLabel::mousePressEvent(event);
}
