#pragma once

#include <QPixmap>
#include <QWidget>

// The splash window: one picture, no caption, the busy
// pointer, set for the whole application while it is loaded. A click closes
// it; otherwise the main window's load step does.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
};
