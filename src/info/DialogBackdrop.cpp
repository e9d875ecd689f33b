#include "DialogBackdrop.h"

#include "LinkLabel.h"

#include <QMouseEvent>

DialogBackdrop::DialogBackdrop(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void DialogBackdrop::addLink(LinkLabel *link)
{
    m_links.append(link);
    connect(link, &LinkLabel::pointerMoved, this, [this, link] { underlineOnly(link); });
}

void DialogBackdrop::mouseMoveEvent(QMouseEvent *event)
{
    // A child that tracks the pointer but ignores a move passes it up here;
    // only moves over the bare background count.
    if (!childAt(event->position().toPoint()))
        underlineOnly(nullptr);
}

void DialogBackdrop::underlineOnly(LinkLabel *picked)
{
    for (LinkLabel *link : std::as_const(m_links)) {
        if (link != picked)
            link->setUnderlined(false);
    }
    if (picked)
        picked->setUnderlined(true);
}
