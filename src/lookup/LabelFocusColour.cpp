#include "LabelFocusColour.h"

#include <QEvent>
#include <QLabel>

LabelFocusColour::LabelFocusColour(QLabel *etiket, QWidget *denetim, const QColor &odakRengi)
    : QObject(denetim), m_etiket(etiket), m_odakRengi(odakRengi)
{
    denetim->installEventFilter(this);
}

bool LabelFocusColour::eventFilter(QObject *watched, QEvent *event)
{
    if (m_etiket && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QPalette renkler = m_etiket->palette();
        const QColor olağan = m_etiket->parentWidget() ? m_etiket->parentWidget()->palette().color(QPalette::WindowText)
                                                        : QPalette().color(QPalette::WindowText);
        renkler.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn ? m_odakRengi : olağan);
        m_etiket->setPalette(renkler);
    }
    return QObject::eventFilter(watched, event);
}
