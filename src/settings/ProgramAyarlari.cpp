/*
 * Reads and writes the program's preferences, the last dictionary and the window position in the
 * "Ayarlar" section through GetSetting and SaveSettings. Values out of range fall back to each
 * key's default. AyarlarıOku fills the global ProgramAyarları, and AyarlarıKaydet writes all seven
 * fields back in one call. Stored text becomes a number through two parsers: TamSayıyaÇevir
 * accepts only a text that is wholly a number, and BaştakiSayıyıAl takes the number at the start
 * of the text.
 */
#include "ProgramAyarlari.h"

#include "SettingsStore.h"
#include "store/DictionaryCatalogue.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>

#include <cmath>
#include <limits>

ProgramAyarlarıKaydı ProgramAyarları;

const std::array<const char *, 5> YazıBoyutuAdları{"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"};
const std::array<const char *, 6> ZeminRengiAdları{"Beyaz", "Mor", "Turkuaz", "Yeşil", "Sarı", "Zemin Rengi"};

namespace {

QString ayar(const QString &anahtar, const QString &varsayılan = QString())
{
    return GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, anahtar, varsayılan);
}

// Halves go to the even neighbour (the default rounding mode of the FPU).
std::optional<qint64> yuvarlanmış(double sayı)
{
    // The 9e15 bound keeps the value where doubles hold every integer, well inside qint64.
    // Infinities and NaN give nothing too.
    if (!std::isfinite(sayı) || std::fabs(sayı) >= 9.0e15)
        return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(sayı));
}

// A flag or index read with the integer conversion: what is not a number or
// not one of the valid values gives the default.
int geçerliTamSayı(const QString &anahtar, int varsayılan, bool (*geçerli)(qint64))
{
    // The default goes in as text, so a missing key converts back to the default itself. For
    // example, "1.5" rounds to 2, which açıkKapalı rejects, giving the default 1.
    const auto sayı = TamSayıyaÇevir(ayar(anahtar, QString::number(varsayılan)));
    return sayı && geçerli(*sayı) ? int(*sayı) : varsayılan;
}

bool açıkKapalı(qint64 sayı) { return sayı == 0 || sayı == 1; }
bool kısayolHarfi(qint64 sayı) { return sayı == 0 || (sayı >= 'A' && sayı <= 'Z'); }
bool sözlükNumarası(qint64 sayı) { return sayı >= 0 && sayı < DictionaryCatalogue::count; }

qint16 geçerliSıra(const QString &anahtar, qint16 varsayılan, qint64 sayısı)
{
    // Here a text with no leading number reads as 0, a valid index: "abc" gives 0 and "3x" gives
    // 3, while "7" falls back to the default.
    const qint64 sıra = BaştakiSayıyıAl(ayar(anahtar, QString::number(varsayılan)));
    return sıra >= 0 && sıra < sayısı ? qint16(sıra) : varsayılan;
}

std::optional<double> pencereBoşluğu(const QString &anahtar)
{
    bool sayı = false;
    // The text is parsed in the user's locale, as yerelSayı writes it; empty or unreadable text
    // gives nothing.
    const double twip = QLocale().toDouble(ayar(anahtar).trimmed(), &sayı);
    if (!sayı || !std::isfinite(twip))
        return std::nullopt;
    return twip;
}

QString yerelSayı(double sayı)
{
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(sayı, 'g', 15);
}

} // namespace

std::optional<qint64> TamSayıyaÇevir(const QString &metin)
{
    static const QRegularExpression sayıBiçimi(QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))\s*$)"));
    const auto eşleşme = sayıBiçimi.match(metin);
    if (!eşleşme.hasMatch())
        return std::nullopt;
    return yuvarlanmış(eşleşme.captured(1).toDouble());
}

qint64 BaştakiSayıyıAl(const QString &metin)
{
    // The number group is optional, so the match always succeeds, and captured is empty when the
    // text starts with no number.
    static const QRegularExpression sayıBiçimi(QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))?)"));
    const QString sayı = sayıBiçimi.match(metin).captured(1);
    if (sayı.isEmpty())
        return 0;
    const double değer = sayı.toDouble();
    if (const auto yuvarlak = yuvarlanmış(değer))
        return *yuvarlak;
    // Values of 9e15 or more in size, beyond yuvarlanmış's bound, saturate at qint64's limits.
    return değer < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

void AyarlarıOku()
{
    ProgramAyarları.BaşlangıçtaAçılsın = geçerliTamSayı(Ayar::BaşlangıçtaAçılsın, 1, açıkKapalı);
    ProgramAyarları.ArkaPlandaÇalışsın = geçerliTamSayı(Ayar::ArkaPlandaÇalışsın, 1, açıkKapalı);
    ProgramAyarları.ArananlarıSakla = geçerliTamSayı(Ayar::ArananSözcükleriSakla, 1, açıkKapalı);
    // No key yet: the first run, and the hotkey stays as it is.
    if (!ayar(Ayar::KısayolTuşu).isEmpty())
        ProgramAyarları.KısayolTuşu = geçerliTamSayı(Ayar::KısayolTuşu, 0, kısayolHarfi);
    // A font with no name is no choice: the default one.
    const QString yazıTipi = ayar(Ayar::YazıTipi);
    ProgramAyarları.YazıTipi = yazıTipi.trimmed().isEmpty() ? QStringLiteral("Arial") : yazıTipi;
    // Index 3 is "Büyük" (12 points) by default, and the background defaults to index 0, white.
    ProgramAyarları.YazıBoyutu = geçerliSıra(Ayar::YazıBoyutu, 3, qint64(YazıBoyutları.size()));
    ProgramAyarları.ZeminRengi = geçerliSıra(Ayar::ZeminRengi, 0, ZeminRengiSayısı);
}

void AyarlarıKaydet()
{
    // All seven keys are written in one call, each number as decimal text that the readers above
    // accept.
    SaveSettings(AyarlarUygulamaAdı, Ayar::Bölüm,
                 {{Ayar::BaşlangıçtaAçılsın, QString::number(ProgramAyarları.BaşlangıçtaAçılsın)},
                  {Ayar::ArkaPlandaÇalışsın, QString::number(ProgramAyarları.ArkaPlandaÇalışsın)},
                  {Ayar::ArananSözcükleriSakla, QString::number(ProgramAyarları.ArananlarıSakla)},
                  {Ayar::KısayolTuşu, QString::number(ProgramAyarları.KısayolTuşu)},
                  {Ayar::YazıTipi, ProgramAyarları.YazıTipi},
                  {Ayar::YazıBoyutu, QString::number(ProgramAyarları.YazıBoyutu)},
                  {Ayar::ZeminRengi, QString::number(ProgramAyarları.ZeminRengi)}});
}

QColor ZeminRengiAt(int index)
{
    switch (index) {
    case 1: return QColor(255, 0, 255);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(255, 255, 0);
    case 5:
        // Follows the desktop's theme; a terminal program has none.
        return qGuiApp ? QGuiApplication::palette().color(QPalette::Button) : QColor(239, 239, 239);
    default: return QColor(255, 255, 255);
    }
}

int SonKullanılanSözlüğüOku()
{
    return geçerliTamSayı(Ayar::SonKullanılanSözlük, 0, sözlükNumarası);
}

void SonKullanılanSözlüğüKaydet(int sözlük)
{
    // This is written at once, apart from AyarlarıKaydet.
    SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::SonKullanılanSözlük, QString::number(sözlük));
}

std::optional<double> ÜstBoşluğuOku()
{
    return pencereBoşluğu(Ayar::ÜstBoşluk);
}

std::optional<double> SolBoşluğuOku()
{
    return pencereBoşluğu(Ayar::SolBoşluk);
}

void PencereKonumunuKaydet(double solTwip, double üstTwip)
{
    SaveSettings(AyarlarUygulamaAdı, Ayar::Bölüm,
                 {{Ayar::SolBoşluk, yerelSayı(solTwip)}, {Ayar::ÜstBoşluk, yerelSayı(üstTwip)}});
}
