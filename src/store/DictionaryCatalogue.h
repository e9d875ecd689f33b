#pragma once

#include <QString>
#include <array>

// How a dictionary's headwords fold letter case and order: the language the
// headwords are written in.
enum class HeadwordLanguage { Turkish, English };

struct DictionaryEntry
{
    int index;
    const char *key;
    QString buttonText;
    QString toolTip;
    HeadwordLanguage language;

    QString tableName() const { return QLatin1String(key) + QLatin1String("Tablosu"); }
    QString queryName() const { return QLatin1String(key) + QLatin1String("Sorgusu"); }
};

class DictionaryCatalogue
{
public:
    static constexpr int count = 7;

    static const DictionaryEntry &at(int index); // throws RuntimeError outside 0..6
    static bool isValidIndex(int index) { return index >= 0 && index < count; }
    static int indexOfKey(const QString &key); // -1 when unknown
    static const std::array<DictionaryEntry, count> &all();
};
