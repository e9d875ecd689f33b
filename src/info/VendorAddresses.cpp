/*
 * Reads the maker's web site and support e-mail through the settings table. A value that fails its
 * check is replaced by the setting's own default. The bug-report form and the mailto link are
 * built from these checked values.
 */
#include "VendorAddresses.h"

#include "settings/SettingsTable.h"

#include <QRegularExpression>

namespace {
bool isWebSite(const QUrl &address)
{
    return address.isValid() && (address.scheme() == u"https" || address.scheme() == u"http") && !address.host().isEmpty()
        && address.query().isEmpty() && address.fragment().isEmpty();
}

// One address, nothing that a mail program would read as headers or a
// second recipient.
bool isEmailAddress(const QString &address)
{
    static const QRegularExpression format(QStringLiteral("^[^@\\s?&,;:/<>\"%]+@[^@\\s?&,;:/<>\"%]+\\.[^@\\s?&,;:/<>\"%]+$"));
    return format.match(address).hasMatch();
}
} // namespace

QUrl vendorWebSite()
{
    // StrictMode turns malformed text into an invalid QUrl, which isWebSite then rejects.
    QUrl address(readSetting(Settings::webSite).toString(), QUrl::StrictMode);
    if (!isWebSite(address))
        address = QUrl(Settings::webSite.defaultValue.toString());
    return address;
}

QUrl bugReportFormAddress()
{
    QString site = vendorWebSite().toString();
    while (site.endsWith(u'/'))
        site.chop(1);
    return QUrl(site + QStringLiteral("/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel"));
}

QString supportEmailAddress()
{
    const QString address = readSetting(Settings::supportEmail).toString();
    return isEmailAddress(address) ? address : Settings::supportEmail.defaultValue.toString();
}

QUrl supportEmailLink()
{
    return QUrl(QStringLiteral("mailto:") + supportEmailAddress());
}
