/*
 * Parented to the watched control and installed as its event filter, it gives the label the focus
 * colour on FocusIn and the parent's text colour on FocusOut.
 */
#include "LabelFocusColour.h"

#include <QEvent>
#include <QLabel>

LabelFocusColour::LabelFocusColour(QLabel *label, QWidget *control, const QColor &focusColour)
    : QObject(control), m_label(label), m_focusColour(focusColour)
{
    control->installEventFilter(this);
}

bool LabelFocusColour::eventFilter(QObject *watched, QEvent *event)
{
    // QPointer turns null once the label is deleted, and events are then passed on untouched.
    if (m_label && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QPalette colours = m_label->palette();
        const QColor usual = m_label->parentWidget() ? m_label->parentWidget()->palette().color(QPalette::WindowText)
                                                        : QPalette().color(QPalette::WindowText);
        colours.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn ? m_focusColour : usual);
        m_label->setPalette(colours);
    }
    // The event is never consumed.
    return QObject::eventFilter(watched, event);
}
