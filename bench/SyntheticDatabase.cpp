#include "SyntheticDatabase.h"

#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>

namespace {

// Syllables weighted roughly like English spelling, so some two-letter
// prefixes are far more crowded than others, as in a real dictionary.
QString madeUpWord(QRandomGenerator &random)
{
    static const char *const onsets[] = {"b", "c", "d", "f", "g", "h", "l", "m", "n", "p", "r", "s", "t", "v", "w",
                                         "st", "tr", "pr", "ch", "sh", "th", "bl", "cr", "", "", "", "", "", "", ""};
    static const char *const vowels[] = {"a", "e", "i", "o", "u", "ea", "ou", "y", "a", "e", "i", "o"};
    static const char *const codas[] = {"", "", "n", "r", "s", "t", "l", "ng", "ck", "m", "d", "x"};
    QString word;
    const int syllables = 1 + int(random.bounded(4));
    for (int i = 0; i < syllables; ++i) {
        word += QLatin1String(onsets[random.bounded(int(std::size(onsets)))]);
        word += QLatin1String(vowels[random.bounded(int(std::size(vowels)))]);
        word += QLatin1String(codas[random.bounded(int(std::size(codas)))]);
    }
    return word;
}

} // namespace

QString syntheticDatabase(const QString &cacheFolder, int headwords)
{
    QDir().mkpath(cacheFolder);
    // The name carries what the file format depends on, so a change of format
    // builds a new file instead of failing to open the old one; and the
    // generator's version, so a change of words does too.
    constexpr int generatorVersion = 2;
    const QString path = QDir(cacheFolder).filePath(QStringLiteral("sentetik-%1-k%2-s%3-v%4.vtb")
                                                        .arg(headwords)
                                                        .arg(DatabaseFormat::kdfIterations)
                                                        .arg(DatabaseFormat::cipherPageSize)
                                                        .arg(generatorVersion));
    if (QFile::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".yapiliyor");
    QFile::remove(partial);
    {
        QTextStream(stderr) << "Sentetik sözlük yapılıyor (" << headwords << " sözcük)...\n";
        DictionaryWriter writer(partial, QLatin1String(DatabaseFormat::defaultPassword));
        QRandomGenerator random(20261212);
        // Headwords are distinct, as a dictionary's are: the same made-up
        // word a thousand times would be one entry with a thousand senses.
        QSet<QString> used;
        for (int i = 0; i < headwords; ++i) {
            QString word = madeUpWord(random);
            while (used.contains(word))
                word = madeUpWord(random);
            used.insert(word);
            writer.addEntry(1, word, QStringLiteral("/sentetik/\n1. %1 sözcüğünün %2. anlamı, biraz uzunca bir açıklama.")
                                         .arg(word)
                                         .arg(i));
        }
        writer.finish();
    }
    QFile::rename(partial, path);
    return path;
}
