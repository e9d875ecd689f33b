#pragma once

#include <QPixmap>
#include <QWidget>

// The splash window (KarşılamaFormu): one picture, no caption, the busy
// pointer, set for the whole application while it is loaded. A click closes
// it; otherwise the main window's load step does.
class KarsilamaFormu : public QWidget
{
    Q_OBJECT

public:
    explicit KarsilamaFormu(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_resim;
};
