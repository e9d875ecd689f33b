/*
 * Fills the information dialog's frame with a bug-report request. A 48-pixel icon in the left
 * column spans the title and request rows. Below them is one row with two links: one to the web
 * form and one to a mailto address. Both addresses come from the settings-backed functions of
 * VendorAddresses, which fall back to their defaults when a stored value does not pass their
 * checks.
 */
#include "BugReportDialog.h"

#include "LinkLabel.h"
#include "VendorAddresses.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

BugReportDialog::BugReportDialog(LinkOpener &opener, QWidget *parent)
    : InformationDialog(QStringLiteral("Hata Bildirme"), opener, parent)
{
    auto *iconLabel = new QLabel(frame());
    iconLabel->setObjectName(QStringLiteral("SimgeKutusu"));
    iconLabel->setPixmap(QIcon(QStringLiteral(":/info/HATABILDIRME")).pixmap(48, 48));

    QLabel *title = label(QStringLiteral("Hataları Bildirin!"), QStringLiteral("Etiket0"), QColor(192, 64, 0));
    QLabel *request = label(QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize "
                                         "iletiniz.\nİlginiz için şimdiden teşekkürler..."),
                          QStringLiteral("Etiket1"));
    request->setWordWrap(true);
    LinkLabel *web = link(QStringLiteral("Mesaj Gönder"), bugReportFormAddress(), QStringLiteral("WebEtiketi"));
    LinkLabel *email =
        link(QStringLiteral("E-Posta Gönder"), supportEmailLink(), QStringLiteral("EPostaEtiketi"));
    // The link text does not show the address itself, so the tooltip does.
    email->setToolTip(supportEmailAddress());

    auto *links = new QHBoxLayout;
    links->addWidget(web);
    links->addSpacing(24);
    links->addWidget(email);
    links->addStretch();

    auto *layout = new QGridLayout(frame());
    layout->setHorizontalSpacing(14);
    layout->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(request, 1, 1);
    layout->addLayout(links, 2, 1);
    frame()->setFixedWidth(400);
}
