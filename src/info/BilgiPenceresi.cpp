/*
 * Builds a fixed-size dialog in two layers: an Altlik background fills the window and holds a
 * styled frame with a right-aligned close button below it. Subclasses put texts on the frame with
 * etiket and links with bağlantı. Each link is registered with the Altlık for hover underlining,
 * and a click hands its address to the BağlantıAçıcı. The opener is held by reference, so it must
 * outlive the dialog.
 */
#include "BilgiPenceresi.h"

#include "Altlik.h"
#include "BaglantiAcici.h"
#include "BaglantiEtiketi.h"

#include <QFrame>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

BilgiPenceresi::BilgiPenceresi(const QString &başlık, BağlantıAçıcı &açıcı, QWidget *parent)
    : QDialog(parent)
    , m_açıcı(açıcı)
    , m_altlık(new Altlik(this))
    , m_çerçeve(new QFrame(m_altlık))
{
    setWindowTitle(başlık);
    m_altlık->setObjectName(QStringLiteral("Altlık"));
    m_çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    m_çerçeve->setFrameShape(QFrame::StyledPanel);

    // Esc rejects the dialog, as the button does.
    auto *kapatDüğmesi = new QPushButton(QStringLiteral("Kapat (Esc)"), m_altlık);
    kapatDüğmesi->setObjectName(QStringLiteral("KapatDüğmesi"));
    connect(kapatDüğmesi, &QPushButton::clicked, this, &QDialog::reject);

    auto *altlıkDüzeni = new QVBoxLayout(m_altlık);
    altlıkDüzeni->setContentsMargins(12, 12, 12, 12);
    altlıkDüzeni->addWidget(m_çerçeve);
    altlıkDüzeni->addWidget(kapatDüğmesi, 0, Qt::AlignRight);

    auto *düzen = new QVBoxLayout(this);
    düzen->setContentsMargins(0, 0, 0, 0);
    düzen->addWidget(m_altlık);
    // The dialog takes exactly the size its contents ask for, and the user cannot resize it.
    düzen->setSizeConstraint(QLayout::SetFixedSize);
}

BaglantiEtiketi *BilgiPenceresi::bağlantı(const QString &metin, const QUrl &adres, const QString &ad)
{
    auto *etiket = new BaglantiEtiketi(metin, m_çerçeve);
    etiket->setObjectName(ad);
    m_altlık->bağlantıEkle(etiket);
    // The address is captured by value, so the lambda keeps its own copy after the caller's QUrl
    // is gone.
    connect(etiket, &BaglantiEtiketi::clicked, this, [this, adres] { m_açıcı.aç(adres); });
    return etiket;
}

QLabel *BilgiPenceresi::etiket(const QString &metin, const QString &ad, const QColor &renk)
{
    auto *etiket = new QLabel(metin, m_çerçeve);
    etiket->setObjectName(ad);
    // An invalid colour, which is the default argument, leaves the label with the palette it
    // inherits.
    if (renk.isValid()) {
        QPalette renkler = etiket->palette();
        renkler.setColor(QPalette::WindowText, renk);
        etiket->setPalette(renkler);
    }
    return etiket;
}
