#include "StatusLine.h"

#include <QLayout>
#include <QStatusBar>

StatusLine::StatusLine(QStatusBar *bar, int designedBarHeight)
    : QLabel(bar), m_bar(bar), m_designedBarHeight(designedBarHeight)
{
    setWordWrap(true);
    m_bar->setFixedHeight(m_designedBarHeight);
}

void StatusLine::showMessage(const QString &text)
{
    setText(text);
    fitBar();
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitBar();
}

// Only a shown panel has the width the window gives it.
void StatusLine::fitBar()
{
    if (!isVisible())
        return;
    const int moreLines = heightForWidth(width()) - fontMetrics().height();
    const int wanted = m_designedBarHeight + qMax(0, moreLines);
    // The bar's fixed height, not its present one: the window's layout may
    // not have given it the last one yet.
    const int growth = wanted - m_bar->minimumHeight();
    if (growth == 0)
        return;
    QWidget *window = m_bar->window();
    const int windowHeight = window->height() + growth;
    m_bar->setFixedHeight(wanted);
    if (window->isMaximized() || window->isFullScreen())
        return;
    // The window's least height follows the bar at once, or it would hold
    // the window up when the bar shrinks.
    if (QLayout *layout = window->layout())
        layout->activate();
    window->resize(window->width(), windowHeight);
}
