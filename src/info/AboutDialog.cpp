/*
 * Fills the information dialog's frame with the program icon, title, version, legal notice, the
 * maker's name and a link to the maker's web site. The texts are made through the base class's
 * label and link calls and placed in a two-column grid.
 */
#include "AboutDialog.h"

#include "LinkLabel.h"
#include "VendorAddresses.h"
#include "base/ProgramValues.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {
// The data's licences ask to be named wherever the data goes.
const QString LegalNotice = QStringLiteral(
    "Telif hakkı © Pev Yazılım.\n"
    "Sözlük verileri: FreeDict İngilizce-Türkçe ve Türkçe-İngilizce sözlükleri (GNU GPL 2 veya sonrası), "
    "LibreOffice Türkçe çevirileri (MPL 2.0) ve sistem programlarının Türkçe çeviri katalogları (her biri "
    "kendi lisansıyla). Kaynakların ve lisanslarının tam listesi programın yanındaki KAYNAKLAR.txt "
    "dosyasındadır.");

// The version as the program title writes it.
QString versionText()
{
    // The literal is joined to the macro at compile time, so MIRSEL_TITLE_VERSION must expand to a
    // string literal.
    return QStringLiteral("Sürüm " MIRSEL_TITLE_VERSION);
}
} // namespace

AboutDialog::AboutDialog(LinkOpener &opener, QWidget *parent)
    : InformationDialog(QStringLiteral("Hakkında"), opener, parent)
{
    auto *iconLabel = new QLabel(frame());
    iconLabel->setObjectName(QStringLiteral("SimgeKutusu"));
    // Scaled to fit within 32×32 keeping its aspect ratio, so an image that is not square comes
    // out smaller on one side.
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/mirsel/mirsel.png"))
                               .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QLabel *title = label(applicationTitle(), QStringLiteral("Etiket0"), QColor(0, 0, 192));
    QLabel *version = label(versionText(), QStringLiteral("Etiket1"));
    QLabel *legalNotice = label(LegalNotice, QStringLiteral("Etiket2"));
    legalNotice->setWordWrap(true);
    QLabel *vendor = label(QStringLiteral("Pev Yazılım"), QStringLiteral("Etiket3"), QColor(128, 0, 0));
    const QUrl webSite = vendorWebSite();
    // The visible text is only the host part of the address, while the whole address is passed
    // along with it.
    LinkLabel *vendorLink = link(webSite.host(), webSite, QStringLiteral("PevYazılımEtiketi"));

    auto *layout = new QGridLayout(frame());
    layout->setHorizontalSpacing(14);
    // The icon spans rows 0 and 1 of column 0, aligned to the top beside the title and version;
    // every other row uses column 1 only.
    layout->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(legalNotice, 2, 1);
    layout->addWidget(vendor, 3, 1);
    layout->addWidget(vendorLink, 4, 1, Qt::AlignLeft);
    // A fixed width, so the word-wrapped notice breaks within 400 pixels instead of widening the
    // dialog.
    frame()->setFixedWidth(400);
}
