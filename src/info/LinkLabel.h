#pragma once

#include <QLabel>

// A label that acts as a link: blue, the link pointer, underlined only while
// its dialog's backdrop says so. It reports pointer moves over itself and
// clicks; what a click opens is the dialog's business.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    bool isUnderlined() const;
    // Touches the font only when the state changes.
    void setUnderlined(bool underline);

signals:
    void pointerMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
