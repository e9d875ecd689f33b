#include "DictionaryButton.h"

#include "store/DictionaryCatalogue.h"

#include <QMouseEvent>

DictionaryButton::DictionaryButton(const DictionaryEntry &sözlük, QWidget *parent)
    : QLabel(sözlük.buttonText, parent), m_sözlük(sözlük.index)
{
    setToolTip(sözlük.toolTip);
    setFrameShape(QFrame::Panel);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    seçiliOlsun(false);
}

void DictionaryButton::seçiliOlsun(bool seçili)
{
    setFrameShadow(seçili ? QFrame::Sunken : QFrame::Raised);
    QFont yazı = font();
    yazı.setUnderline(seçili);
    setFont(yazı);
}

void DictionaryButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(m_sözlük);
    QLabel::mousePressEvent(event);
}
