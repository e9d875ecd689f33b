// Times a lookup that needs more than the headword index, as the hotkey and
// mirsel-ara make it: the prefix search, the resolution of the text to the
// entry meant, and the meaning of every entry of that headword. The words
// are made from the real dictionary's own headwords, so nothing is tuned to
// them: Turkish nouns with a plural, possessive and ablative added, English
// words with -s or -ing, and Turkish words written without Turkish letters.

#include "BenchReport.h"
#include "lookup/HeadwordEntries.h"
#include "lookup/WordResolver.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <ctime>

namespace {

constexpr int turkish = 0;
constexpr int english = 1;
constexpr size_t everyNth = 40;

QStringList singleWords(DictionaryDatabase &database, int dictionary, const QRegularExpression &shape)
{
    QStringList words;
    size_t seen = 0;
    for (const HeadwordRow &row : database.searchHeadwords(dictionary, QStringLiteral("*"))) {
        if (shape.match(row.headword).hasMatch() && ++seen % everyNth == 0)
            words << row.headword;
    }
    words.removeDuplicates();
    return words;
}

QString turkishPluralAblative(const QString &noun)
{
    static const QRegularExpression lastVowel(QStringLiteral("[aıoueiöü](?=[^aıoueiöü]*$)"));
    const QString vowel = lastVowel.match(noun).captured();
    return noun + (QStringLiteral("aıou").contains(vowel) ? QStringLiteral("larından") : QStringLiteral("lerinden"));
}

QString withoutTurkishLetters(QString word)
{
    const QString turkishLetters = QStringLiteral("çğıöşü");
    const QString standIns = QStringLiteral("cgiosu");
    for (qsizetype i = 0; i < turkishLetters.size(); ++i)
        word.replace(turkishLetters[i], standIns[i]);
    return word;
}

double threadProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall time and this thread's processor time: on a machine shared with
// other work, the wall time's tail is the scheduler's time slices.
void time(const QString &what, DictionaryDatabase &database, int dictionary, const QStringList &texts)
{
    std::vector<double> wall, processor;
    size_t reached = 0;
    for (int round = 0; round < 3; ++round) {
        for (const QString &text : texts) {
            QElapsedTimer timer;
            timer.start();
            const double processorStart = threadProcessorMilliseconds();
            const QString pattern = text + u'*';
            database.searchHeadwords(dictionary, pattern); // the list, as the terminal lookup reads it
            const WordResolution resolution = WordResolver(database).resolve(dictionary, text, pattern);
            if (resolution.route != WordResolution::Route::None)
                HeadwordEntryList::meaning(database, dictionary, resolution.entries);
            processor.push_back(threadProcessorMilliseconds() - processorStart);
            wall.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (round == 0 && resolution.route != WordResolution::Route::None && resolution.route != WordResolution::Route::Beginning)
                ++reached;
        }
    }
    BenchReport::line(what, wall);
    BenchReport::line(QStringLiteral("  işlemci zamanı"), processor);
    BenchReport::out() << "    " << reached << " / " << texts.size() << " bir sözcüğe ulaştı\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Mirsel.vtb");
    if (!QFile::exists(path)) {
        BenchReport::out() << "Mirsel.vtb yok (" << path << "); önce: veritabani\n";
        return 1;
    }
    auto database = DictionaryDatabase::open(path, QLatin1String(DatabaseFormat::defaultPassword));

    QStringList turkishForms, asciiTyped, englishForms;
    const QRegularExpression turkishNoun(QStringLiteral("^[a-zçğıöşü]{3,}(?<!mak)(?<!mek)$"));
    for (const QString &noun : singleWords(*database, turkish, turkishNoun)) {
        turkishForms << turkishPluralAblative(noun);
        if (withoutTurkishLetters(noun) != noun)
            asciiTyped << withoutTurkishLetters(noun);
    }
    int alternate = 0;
    for (const QString &word : singleWords(*database, english, QRegularExpression(QStringLiteral("^[a-z]{3,}$"))))
        englishForms << word + (++alternate % 2 ? QStringLiteral("s") : QStringLiteral("ing"));

    BenchReport::out() << "Önek araması + çözümleme + bütün anlamlar, gerçek sözlük:\n";
    time(QStringLiteral("Türkçe çekimli biçimler (çözümleyici)"), *database, turkish, turkishForms);
    time(QStringLiteral("İngilizce çekimli biçimler (çözümleyici)"), *database, english, englishForms);
    time(QStringLiteral("Türkçe harfsiz yazılmış sözcükler"), *database, turkish, asciiTyped);
    return 0;
}
