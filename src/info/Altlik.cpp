#include "Altlik.h"

#include "BaglantiEtiketi.h"

#include <QMouseEvent>

Altlik::Altlik(QWidget *parent)
    : QWidget(parent)
{
    // Moves over children without tracking of their own arrive here too;
    // only those over the bare background count.
    setMouseTracking(true);
}

void Altlik::bağlantıEkle(BaglantiEtiketi *bağlantı)
{
    m_bağlantılar.append(bağlantı);
    connect(bağlantı, &BaglantiEtiketi::pointerMoved, this, [this, bağlantı] { yalnızcaAltınıÇiz(bağlantı); });
}

void Altlik::mouseMoveEvent(QMouseEvent *event)
{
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
