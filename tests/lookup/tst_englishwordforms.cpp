#include "lookup/EnglishWordForms.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

// Headwords chosen so that every wrong reading of the words below would be found.
const QSet<QString> headwords{
    u"book"_qs,  u"configure"_qs, u"figure"_qs,   u"run"_qs,    u"go"_qs,    u"child"_qs, u"take"_qs,
    u"study"_qs, u"box"_qs,       u"stop"_qs,     u"large"_qs,  u"big"_qs,   u"it"_qs,    u"user"_qs,
    u"use"_qs,   u"us"_qs,        u"place"_qs,    u"job"_qs,    u"jobstears"_qs, u"hope"_qs, u"hop"_qs,
    u"do"_qs,    u"doe"_qs,       u"add"_qs,      u"ad"_qs,     u"travel"_qs, u"tie"_qs,  u"ti"_qs,
    u"quiz"_qs,  u"see"_qs,       u"argue"_qs,    u"agree"_qs,  u"can"_qs,   u"ax"_qs,    u"axis"_qs,
    u"axe"_qs,   u"fireman"_qs,   u"watch"_qs,    u"glas"_qs,   u"parse"_qs, u"get"_qs,   u"identify"_qs,
    u"write"_qs, u"writ"_qs,      u"br"_qs,       u"early"_qs,  u"will"_qs,  u"simple"_qs, u"unpack"_qs,
    u"de"_qs,    u"new"_qs,       u"does"_qs,     u"pass"_qs,   u"passe"_qs,
};

const QHash<QString, QStringList> irregularForms{
    {u"went"_qs, {u"go"_qs}},
    {u"children"_qs, {u"child"_qs}},
    {u"taken"_qs, {u"take"_qs}},
    {u"axes"_qs, {u"ax"_qs, u"axis"_qs}},
    {u"earlier"_qs, {u"early"_qs}},
    {u"mice"_qs, {u"mouse"_qs}},
};

} // namespace

class TestEnglishWordForms : public QObject
{
    Q_OBJECT

private slots:
    void findsTheLemmasMostLikelyFirst_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char16_t *word, QStringList expected) {
            QTest::newRow(QString::fromUtf16(word).toUtf8().constData()) << QString::fromUtf16(word) << expected;
        };
        // Regular endings, any case.
        row(u"Books", {u"book"_qs});
        row(u"jobs", {u"job"_qs});
        row(u"studies", {u"study"_qs});
        row(u"boxes", {u"box"_qs});
        row(u"watches", {u"watch"_qs});
        row(u"quizzes", {u"quiz"_qs});
        row(u"firemen", {u"fireman"_qs});
        row(u"configured", {u"configure"_qs});
        row(u"agreed", {u"agree"_qs});
        row(u"stopped", {u"stop"_qs});
        row(u"travelled", {u"travel"_qs});
        row(u"running", {u"run"_qs});
        row(u"seeing", {u"see"_qs});
        row(u"arguing", {u"argue"_qs});
        row(u"larger", {u"large"_qs});
        row(u"biggest", {u"big"_qs});
        row(u"simpler", {u"simple"_qs});
        row(u"newest", {u"new"_qs});
        // Irregular forms come first, and only those the dictionary holds.
        row(u"went", {u"go"_qs});
        row(u"Children", {u"child"_qs});
        row(u"taken", {u"take"_qs});
        row(u"axes", {u"ax"_qs, u"axis"_qs, u"axe"_qs});
        row(u"earlier", {u"early"_qs});
        row(u"mice", {});
        // The spelling decides between two headwords.
        row(u"hoped", {u"hope"_qs});      // hop would be hopped
        row(u"used", {u"use"_qs});
        row(u"writing", {u"write"_qs});
        row(u"added", {u"add"_qs});       // the double belongs to add, not ad
        row(u"doing", {u"do"_qs});        // -ing keeps the e of doe
        row(u"tied", {u"tie"_qs});        // ti + ed would be tied only after a y
        row(u"uses", {u"use"_qs, u"us"_qs});
        row(u"passes", {u"pass"_qs});
        // Possessives and short forms, with either apostrophe.
        row(u"it's", {u"it"_qs});
        row(u"user's", {u"user"_qs});
        row(u"users’", {u"user"_qs});
        row(u"children's", {u"child"_qs});
        row(u"can’t", {u"can"_qs});
        row(u"won't", {u"will"_qs});
        row(u"doesn't", {u"do"_qs});
        // No inflection, no answer: a wrong word is worse than none.
        row(u"replace", {});
        row(u"glass", {});
        row(u"bring", {});
        row(u"parser's", {});   // a noun, not the comparison of parse
        row(u"identifier", {}); // -ier of an agent noun
        row(u"getter", {});
        row(u"unpacker", {});   // comparisons are made of short adjectives only
        row(u"dest", {});
        row(u"kitaplar", {});
        row(u"", {});
    }

    void findsTheLemmasMostLikelyFirst()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        QStringList tried;
        const HeadwordTest isHeadword = [&](const QString &candidate) {
            tried << candidate;
            return headwords.contains(candidate);
        };
        const EnglishWordForms analyser([](const QString &form) { return irregularForms.value(form); });

        const std::vector<QString> lemmas = analyser.lemmas(word, isHeadword);

        QCOMPARE(QStringList(lemmas.begin(), lemmas.end()), expected);
        // Each try is a dictionary lookup: none twice.
        QCOMPARE(QSet<QString>(tried.begin(), tried.end()).size(), tried.size());
    }
};

QTEST_APPLESS_MAIN(TestEnglishWordForms)
#include "tst_englishwordforms.moc"
