/*
 * Fills the information dialog's frame with the About contents. An icon scaled to 32×32 sits
 * beside the program title and version, followed by the legal notice, the maker's name and one
 * link. The link's text is the web site's host, and its address is that same site. Both come from
 * one ÜreticiWebSitesi call, which falls back to a default when the setting is unusable. As a
 * result, the host shown and the address opened never disagree.
 */
#include "HakkindaFormu.h"

#include "BaglantiEtiketi.h"
#include "UreticiAdresleri.h"
#include "startup/ProgramValues.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {
// The data's licences ask to be named wherever the data goes.
const QString YasalUyarı = QStringLiteral(
    "Telif hakkı © Pev Yazılım.\n"
    "Sözlük verileri: FreeDict İngilizce-Türkçe ve Türkçe-İngilizce sözlükleri (GNU GPL 2 veya sonrası), "
    "LibreOffice Türkçe çevirileri (MPL 2.0) ve sistem programlarının Türkçe çeviri katalogları (her biri "
    "kendi lisansıyla). Kaynakların ve lisanslarının tam listesi programın yanındaki KAYNAKLAR.txt "
    "dosyasındadır.");

// "Sürüm 2.18": the version numbers of the program title, written the same way.
QString sürümMetni()
{
    // Each arg fills the lowest marker still left, so major, minor and patch go to %1, %2 and %3,
    // and the patch follows the minor with no dot between them. With major 2, minor 1 and patch 8
    // this gives "Sürüm 2.18".
    return QStringLiteral("Sürüm %1.%2%3").arg(MIRSEL_VERSION_MAJOR).arg(MIRSEL_VERSION_MINOR).arg(MIRSEL_VERSION_PATCH);
}
} // namespace

HakkindaFormu::HakkindaFormu(BağlantıAçıcı &açıcı, QWidget *parent)
    : BilgiPenceresi(QStringLiteral("Hakkında"), açıcı, parent)
{
    auto *simgeKutusu = new QLabel(çerçeve());
    simgeKutusu->setObjectName(QStringLiteral("SimgeKutusu"));
    simgeKutusu->setPixmap(QPixmap(QStringLiteral(":/mirsel/mirsel.png"))
                               .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QLabel *başlık = etiket(ApplicationTitle(), QStringLiteral("Etiket0"), QColor(0, 0, 192));
    QLabel *sürüm = etiket(sürümMetni(), QStringLiteral("Etiket1"));
    QLabel *yasalUyarı = etiket(YasalUyarı, QStringLiteral("Etiket2"));
    yasalUyarı->setWordWrap(true);
    QLabel *üretici = etiket(QStringLiteral("Pev Yazılım"), QStringLiteral("Etiket3"), QColor(128, 0, 0));
    const QUrl webSitesi = ÜreticiWebSitesi();
    BaglantiEtiketi *pevYazılım = bağlantı(webSitesi.host(), webSitesi, QStringLiteral("PevYazılımEtiketi"));

    auto *düzen = new QGridLayout(çerçeve());
    düzen->setHorizontalSpacing(14);
    düzen->addWidget(simgeKutusu, 0, 0, 2, 1, Qt::AlignTop);
    düzen->addWidget(başlık, 0, 1);
    düzen->addWidget(sürüm, 1, 1);
    düzen->addWidget(yasalUyarı, 2, 1);
    düzen->addWidget(üretici, 3, 1);
    düzen->addWidget(pevYazılım, 4, 1, Qt::AlignLeft);
    çerçeve()->setFixedWidth(400);
}
