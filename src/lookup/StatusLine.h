#pragma once

#include <QLabel>

class QStatusBar;

// The status bar's message panel. The bar keeps its designed height while a
// message fits on one line; a longer one (the keys other programs hold, all
// named) wraps, and the bar and the window grow by the lines it needs and
// shrink back after it.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    StatusLine(QStatusBar *bar, int designedBarHeight);

    void showMessage(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitBar();

    QStatusBar *m_bar;
    int m_designedBarHeight;
};
