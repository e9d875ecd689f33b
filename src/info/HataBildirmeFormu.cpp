/*
 * Fills the information dialog's frame with the bug-report contents. A 48-pixel icon spans the
 * title and request rows, then one row holds the web-form link and the e-mail link. Both addresses
 * come from UreticiAdresleri, whose functions check the stored settings and fall back to defaults.
 */
#include "HataBildirmeFormu.h"

#include "BaglantiEtiketi.h"
#include "UreticiAdresleri.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

HataBildirmeFormu::HataBildirmeFormu(BağlantıAçıcı &açıcı, QWidget *parent)
    : BilgiPenceresi(QStringLiteral("Hata Bildirme"), açıcı, parent)
{
    auto *simgeKutusu = new QLabel(çerçeve());
    simgeKutusu->setObjectName(QStringLiteral("SimgeKutusu"));
    simgeKutusu->setPixmap(QIcon(QStringLiteral(":/info/HATABILDIRME")).pixmap(48, 48));

    QLabel *başlık = etiket(QStringLiteral("Hataları Bildirin!"), QStringLiteral("Etiket0"), QColor(192, 64, 0));
    QLabel *rica = etiket(QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize "
                                         "iletiniz.\nİlginiz için şimdiden teşekkürler..."),
                          QStringLiteral("Etiket1"));
    rica->setWordWrap(true);
    BaglantiEtiketi *web = bağlantı(QStringLiteral("Mesaj Gönder"), HataBildirmeFormuAdresi(), QStringLiteral("WebEtiketi"));
    BaglantiEtiketi *ePosta =
        bağlantı(QStringLiteral("E-Posta Gönder"), DestekEPostaBağlantısı(), QStringLiteral("EPostaEtiketi"));
    // The link text does not show the address, so the tooltip gives the bare e-mail address.
    ePosta->setToolTip(DestekEPostaAdresi());

    auto *bağlantılar = new QHBoxLayout;
    bağlantılar->addWidget(web);
    bağlantılar->addSpacing(24);
    bağlantılar->addWidget(ePosta);
    // The stretch takes up the spare width, keeping both links at the row's left end with 24
    // pixels between them.
    bağlantılar->addStretch();

    auto *düzen = new QGridLayout(çerçeve());
    düzen->setHorizontalSpacing(14);
    düzen->addWidget(simgeKutusu, 0, 0, 2, 1, Qt::AlignTop);
    düzen->addWidget(başlık, 0, 1);
    düzen->addWidget(rica, 1, 1);
    düzen->addLayout(bağlantılar, 2, 1);
    çerçeve()->setFixedWidth(400);
}
