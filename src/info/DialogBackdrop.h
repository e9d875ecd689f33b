#pragma once

#include <QList>
#include <QWidget>

class LinkLabel;

// The background of an information dialog, holding its frame and button.
// It keeps the hover rule of the dialog's links: a pointer moving over a
// link underlines that link and no other; moving over the background itself
// takes every underline away; moving over anything else (the frame, another
// label, the button) changes nothing.
class DialogBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit DialogBackdrop(QWidget *parent = nullptr);

    void addLink(LinkLabel *link);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Null takes every underline away.
    void underlineOnly(LinkLabel *picked);

    QList<LinkLabel *> m_links;
};
