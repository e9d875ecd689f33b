#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

// Colours a label while the control it names holds the focus, so the user
// sees at a glance which of the window's three boxes takes the keys.
class LabelFocusColour : public QObject
{
    Q_OBJECT

public:
    LabelFocusColour(QLabel *label, QWidget *control, const QColor &focusColour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLabel> m_label;
    QColor m_focusColour;
};
