#include "CrossReferences.h"
#include "RunOnLayout.h"

#include <QTest>

namespace {

std::vector<std::vector<FreeDictEntry>> separated(const QStringList &articles)
{
    const SpellingDictionary none;
    const RunOnLayout layout(none, none);
    std::vector<std::vector<FreeDictEntry>> entries;
    for (const QString &article : articles)
        entries.push_back(layout.separated(FreeDictEntry::parse(article)));
    return entries;
}

} // namespace

class TestCrossReferences : public QObject
{
    Q_OBJECT

private slots:
    void followsAReferenceToItsMainWord_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("main");        // empty: not followed
        QTest::addColumn<QStringList>("senses");
        QTest::newRow("variant spelling") << u"armour\n(bak.) armor.\n"_qs << u"armor"_qs
                                          << QStringList{u"zırh"_qs, u"zırhla kaplamak"_qs};
        QTest::newRow("irregular form, the verb of the homographs") << u"been\n(bak.) be.\n"_qs << u"be"_qs
                                                                   << QStringList{u"olmak"_qs, u"bulunmak"_qs};
        QTest::newRow("the same word in every sense") << u"bade\n1. (bak.) bid\n2. (bak.) Bid.\n"_qs << u"bid"_qs
                                                      << QStringList{u"teklif vermek"_qs};
        QTest::newRow("a sense of its own") << u"toffee\n1. (bak.) taffy\n2. bonbon\n"_qs << QString() << QStringList{};
        QTest::newRow("two main words") << u"mould\n1. (bak.) mold\n2. (bak.) armor\n"_qs << QString() << QStringList{};
        QTest::newRow("a word not in the dictionary") << u"barytone\n(bak.) baritone.\n"_qs << QString() << QStringList{};
        QTest::newRow("a reference to a reference") << u"aery\n(bak.) aerie.\n"_qs << QString() << QStringList{};
        QTest::newRow("a main word of labels only") << u"colour\n(bak.) color.\n"_qs << QString() << QStringList{};
    }

    void followsAReferenceToItsMainWord()
    {
        QFETCH(QString, article);
        QFETCH(QString, main);
        QFETCH(QStringList, senses);
        const CrossReferences references(separated({
            u"armor\n1. zırh\n2. zırhla kaplamak\n"_qs, u"be\n(kıs.), (kim.) berylium berilyum.\n"_qs,
            u"be\n1. olmak\n2. bulunmak\n"_qs, u"be\n(önek) hakkında\n"_qs, u"bid\nteklif vermek\n"_qs,
            u"taffy\nkarameli\n"_qs, u"mold\nkalıp\n"_qs, u"aerie\n(bak.) eyrie.\n"_qs, u"eyrie\nkartal yuvası\n"_qs,
            u"color\n(İng.)\n"_qs}));
        const std::optional<FreeDictEntry> followed = references.followed(FreeDictEntry::parse(article));
        QCOMPARE(followed.has_value(), !main.isEmpty());
        if (followed) {
            QCOMPARE(followed->headword, main);
            QCOMPARE(followed->senses, senses);
        }
    }
};

QTEST_GUILESS_MAIN(TestCrossReferences)
#include "tst_crossreferences.moc"
