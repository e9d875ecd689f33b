#include "VendorAddresses.h"

#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QRegularExpression>

namespace {
const QString WebSiteKey = QStringLiteral("Web Sitesi");
const QString EmailKey = QStringLiteral("E-Posta Adresi");
const QString DefaultWebSite = QStringLiteral("https://www.pevyazilim.example");
const QString DefaultEmail = QStringLiteral("destek@pevyazilim.example");

QString setting(const QString &key, const QString &defaultValue)
{
    return GetSetting(SettingsApplication, SettingKey::section, key, defaultValue).trimmed();
}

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
    QUrl address(setting(WebSiteKey, DefaultWebSite), QUrl::StrictMode);
    if (!isWebSite(address))
        address = QUrl(DefaultWebSite);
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
    const QString address = setting(EmailKey, DefaultEmail);
    return isEmailAddress(address) ? address : DefaultEmail;
}

QUrl supportEmailLink()
{
    return QUrl(QStringLiteral("mailto:") + supportEmailAddress());
}
