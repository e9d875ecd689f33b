#pragma once

#include <QColor>
#include <QString>
#include <array>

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

// Values out of range fall back to the key's default, so the indexes below
// are always valid.
void AyarlarıOku();
void AyarlarıKaydet();

// Point sizes by "Yazi Boyutu" and colours by "Zemin Rengi" (index 5 is the
// palette's button face), with the captions of the settings dialog's lists.
inline constexpr std::array<int, 5> YazıBoyutları{8, 10, 11, 12, 14};
QColor ZeminRengiAt(int index);
extern const std::array<const char *, 5> YazıBoyutuAdları;
extern const std::array<const char *, 6> ZeminRengiAdları;
