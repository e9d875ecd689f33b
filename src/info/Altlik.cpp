#include "Altlik.h"

#include "BaglantiEtiketi.h"

#include <QMouseEvent>

Altlik::Altlik(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void Altlik::bağlantıEkle(BaglantiEtiketi *bağlantı)
{
    m_bağlantılar.append(bağlantı);
    connect(bağlantı, &BaglantiEtiketi::pointerMoved, this, [this, bağlantı] { yalnızcaAltınıÇiz(bağlantı); });
}

void Altlik::mouseMoveEvent(QMouseEvent *event)
{
    // A child that tracks the pointer but ignores a move passes it up here;
    // only moves over the bare background count.
    if (!childAt(event->position().toPoint()))
        yalnızcaAltınıÇiz(nullptr);
}

void Altlik::yalnızcaAltınıÇiz(BaglantiEtiketi *seçilen)
{
    for (BaglantiEtiketi *bağlantı : std::as_const(m_bağlantılar)) {
        if (bağlantı != seçilen)
            bağlantı->altınıÇiz(false);
    }
    if (seçilen)
        seçilen->altınıÇiz(true);
}
