/*
 * Reads the maker's web site and support e-mail from the program's settings section. Each stored
 * value is checked, and the built-in default replaces any value that fails. The bug-report form
 * address and the mailto link are built from these checked values.
 */
#include "UreticiAdresleri.h"

#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"

#include <QRegularExpression>

namespace {
const QString WebSitesiAnahtarı = QStringLiteral("Web Sitesi");
const QString EPostaAnahtarı = QStringLiteral("E-Posta Adresi");
const QString VarsayılanWebSitesi = QStringLiteral("https://www.pevyazilim.example");
const QString VarsayılanEPosta = QStringLiteral("destek@pevyazilim.example");

QString ayar(const QString &anahtar, const QString &varsayılan)
{
    // Trimming lets a value saved with surrounding blanks still pass the checks below.
    return GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, anahtar, varsayılan).trimmed();
}

bool webSitesiMi(const QUrl &adres)
{
    return adres.isValid() && (adres.scheme() == u"https" || adres.scheme() == u"http") && !adres.host().isEmpty()
        && adres.query().isEmpty() && adres.fragment().isEmpty();
}

// One address, nothing that a mail program would read as headers or a
// second recipient.
bool ePostaAdresiMi(const QString &adres)
{
    static const QRegularExpression biçim(QStringLiteral("^[^@\\s?&,;:/<>\"%]+@[^@\\s?&,;:/<>\"%]+\\.[^@\\s?&,;:/<>\"%]+$"));
    return biçim.match(adres).hasMatch();
}
} // namespace

QUrl ÜreticiWebSitesi()
{
    // StrictMode turns malformed text into an invalid QUrl, which webSitesiMi then rejects instead
    // of accepting a fixed-up guess.
    QUrl adres(ayar(WebSitesiAnahtarı, VarsayılanWebSitesi), QUrl::StrictMode);
    if (!webSitesiMi(adres))
        adres = QUrl(VarsayılanWebSitesi);
    return adres;
}

QUrl HataBildirmeFormuAdresi()
{
    QString site = ÜreticiWebSitesi().toString();
    while (site.endsWith(u'/'))
        site.chop(1);
    return QUrl(site + QStringLiteral("/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel"));
}

QString DestekEPostaAdresi()
{
    const QString adres = ayar(EPostaAnahtarı, VarsayılanEPosta);
    return ePostaAdresiMi(adres) ? adres : VarsayılanEPosta;
}

QUrl DestekEPostaBağlantısı()
{
    return QUrl(QStringLiteral("mailto:") + DestekEPostaAdresi());
}
