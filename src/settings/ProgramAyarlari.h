#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

// The seven preferences the settings dialog edits, held for the whole run.
struct ProgramAyarlarıKaydı
{
    int BaşlangıçtaAçılsın = 0;
    int ArkaPlandaÇalışsın = 0;
    int ArananlarıSakla = 0;
    int KısayolTuşu = 0;
    QString YazıTipi;
    qint16 YazıBoyutu = 0;
    qint16 ZeminRengi = 0;
};

extern ProgramAyarlarıKaydı ProgramAyarları;

// Where every preference is stored: application, sections and keys.
inline const QString AyarlarUygulamaAdı = QStringLiteral("Pev Dezidev\\Mirsel");
namespace Ayar {
inline const QString Bölüm = QStringLiteral("Ayarlar");
inline const QString ArananlarBölümü = QStringLiteral("Arananlar");
inline const QString SonKullanılanSözlük = QStringLiteral("Son Kullanilan Sozluk");
inline const QString ÜstBoşluk = QStringLiteral("Ust Bosluk");
inline const QString SolBoşluk = QStringLiteral("Sol Bosluk");
inline const QString KısayolTuşu = QStringLiteral("Kisayol Tusu");
inline const QString BaşlangıçtaAçılsın = QStringLiteral("Baslangicta Acilsin");
inline const QString ArkaPlandaÇalışsın = QStringLiteral("Arka Planda Calissin");
inline const QString ArananSözcükleriSakla = QStringLiteral("Aranan Sozcukleri Sakla");
inline const QString YazıTipi = QStringLiteral("Yazi Tipi");
inline const QString YazıBoyutu = QStringLiteral("Yazi Boyutu");
inline const QString ZeminRengi = QStringLiteral("Zemin Rengi");
inline const QString VeritabanıParolası = QStringLiteral("Veritabani Parolasi");
} // namespace Ayar

// Values out of range fall back to the key's default, so the indexes below
// are always valid.
void AyarlarıOku();
void AyarlarıKaydet();

// Point sizes by "Yazi Boyutu" and colours by "Zemin Rengi" (index 5 is the
// palette's button face), with the captions of the settings dialog's lists.
inline constexpr std::array<int, 5> YazıBoyutları{8, 10, 11, 12, 14};
inline constexpr int ZeminRengiSayısı = 6;
QColor ZeminRengiAt(int index); // an index outside 0..5 gives index 0's white
extern const std::array<const char *, 5> YazıBoyutuAdları;
extern const std::array<const char *, 6> ZeminRengiAdları;

// The dictionary in use when the main window last closed for good: always a
// valid index of DictionaryCatalogue (0 when absent or not one).
int SonKullanılanSözlüğüOku();
void SonKullanılanSözlüğüKaydet(int sözlük);

// The main window's distance from the screen's top ("Ust Bosluk") and left
// ("Sol Bosluk") edge in twips, stored as a number in the user's locale.
// Nothing when absent or not a finite number: the window then opens centred.
std::optional<double> ÜstBoşluğuOku();
std::optional<double> SolBoşluğuOku();
// Writes "Sol Bosluk", then "Ust Bosluk".
void PencereKonumunuKaydet(double solTwip, double üstTwip);

// The two conversions of stored text to a number. Both round a fraction to
// the nearest integer, a half to the even one.
// The whole text as one number (blanks around, optional sign, "." for the
// fraction); nothing when it is not one or does not fit.
std::optional<qint64> TamSayıyaÇevir(const QString &metin);
// The longest number at the start of the text after leading blanks, 0 when
// there is none ("2abc" gives 2, "abc" 0); saturates at qint64's limits.
qint64 BaştakiSayıyıAl(const QString &metin);
