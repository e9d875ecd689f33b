/*
 * Holds the fixed table of seven dictionaries, built once on first use, and looks entries up by
 * index or by key.
 */
#include "DictionaryCatalogue.h"

#include "base/RuntimeError.h"

const std::array<DictionaryEntry, DictionaryCatalogue::count> &DictionaryCatalogue::all()
{
    // Each entry's index equals its position in the array, which both at and indexOfKey rely on;
    // the function-local static is built on the first call only.
    static const std::array<DictionaryEntry, count> entries{{
        {0, "TurkceIngilizce", QStringLiteral("Türkçe - İngilizce"), QStringLiteral("Türkçe - İngilizce Mirsel"), HeadwordLanguage::Turkish},
        {1, "IngilizceTurkce", QStringLiteral("İngilizce - Türkçe"), QStringLiteral("İngilizce - Türkçe Mirsel"), HeadwordLanguage::English},
        {2, "TeknikTerimler", QStringLiteral("Teknik Terimler"), QStringLiteral("Teknik Terimler Sözlüğü"), HeadwordLanguage::English},
        {3, "BilisimTerimleri", QStringLiteral("Bilişim Terimleri"), QStringLiteral("Bilişim Terimleri Sözlüğü"), HeadwordLanguage::English},
        {4, "BilgisayarTerimleri", QStringLiteral("Bilgisayar Terimleri"), QStringLiteral("Bilgisayar Terimleri Sözlüğü"), HeadwordLanguage::English},
        {5, "ElektronikTerimleri", QStringLiteral("Elektronik Terimleri"), QStringLiteral("Elektronik Terimleri Sözlüğü"), HeadwordLanguage::English},
        {6, "TipTerimleri", QStringLiteral("Tıp Terimleri"), QStringLiteral("Tıp Terimleri Sözlüğü"), HeadwordLanguage::English},
    }};
    return entries;
}

const DictionaryEntry &DictionaryCatalogue::at(int index)
{
    // An index outside 0..6 throws instead of reading past the array; -1 from indexOfKey for an
    // unknown key is one such index.
    if (!isValidIndex(index))
        throw RuntimeError(RuntimeError::invalidIndex, QStringLiteral("Sözlük numarası geçersiz: %1").arg(index));
    return all()[static_cast<size_t>(index)];
}

int DictionaryCatalogue::indexOfKey(const QString &key)
{
    // This is a linear scan over seven entries, and the comparison is exact and case-sensitive, so
    // "turkceingilizce" is not found.
    for (const auto &entry : all())
        if (key == QLatin1String(entry.key))
            return entry.index;
    return -1;
}
