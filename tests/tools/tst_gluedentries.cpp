/*
 * Checks that GluedEntries::apart separates a one-line entry run on at the end of an article's
 * last sense into an entry of its own. Each data row gives an article, the senses the article's
 * own entry should keep, and either the headword and single sense of the entry split off or an
 * empty list when nothing may be split.
 */
#include "GluedEntries.h"

#include <QTest>

class TestGluedEntries : public QObject
{
    Q_OBJECT

private slots:
    void aOneLineEntryGluedOnIsAnEntryOfItsOwn_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QStringList>("senses");    // the entry's own, after
        QTest::addColumn<QStringList>("reference"); // headword and sense, or empty
        // Numbers such as "1." are absent from the expected senses, and only the last sense loses
        // its tail.
        QTest::newRow("after the last sense")
            << u"ginseng\n1. sinseng\n2. Çin'de çok kullanılan bir çeşit kök. gipsy (bak.) gypsy.\n"_qs
            << QStringList{u"sinseng"_qs, u"Çin'de çok kullanılan bir çeşit kök."_qs}
            << QStringList{u"gipsy"_qs, u"(bak.) gypsy."_qs};
        QTest::newRow("a prefix") << u"nephew\nkardeş oğlu, erkek yeğen. nepho- (önek) bulut.\n"_qs
                                  << QStringList{u"kardeş oğlu, erkek yeğen."_qs}
                                  << QStringList{u"nepho-"_qs, u"(önek) bulut."_qs};
        QTest::newRow("a suffix") << u"narrate\nanlatmak. -ator (sonek) -ici: narrator hikâyeci\n"_qs
                                  << QStringList{u"anlatmak."_qs}
                                  << QStringList{u"-ator"_qs, u"(sonek) -ici: narrator hikâyeci"_qs};
        // There is no stop after canal in the article, yet the split-off sense is expected to end
        // with one.
        QTest::newRow("two words, no closing stop")
            << u"boat\nsandal. ship canal (bak.) canal\n"_qs << QStringList{u"sandal."_qs}
            << QStringList{u"ship canal"_qs, u"(bak.) canal."_qs};
        // A phrase that ends in the headword, like one built on a word derived from it, stays part
        // of the sense, leaving one entry.
        QTest::newRow("a run-on of the headword")
            << u"calendar\ntakvim. Julian calendar (bak.) calendar.\n"_qs
            << QStringList{u"takvim. Julian calendar (bak.) calendar."_qs} << QStringList{};
        // Starting with the letters of the headword does not keep doomsday in the sense.
        QTest::newRow("a word that begins as the headword")
            << u"doom\nkıyamet. doomsday (bak.) domesday.\n"_qs << QStringList{u"kıyamet."_qs}
            << QStringList{u"doomsday"_qs, u"(bak.) domesday."_qs};
        QTest::newRow("an idiom of the headword's derived word")
            << u"complement\ntamamlayıcı. complementary colors (bak.) color.\n"_qs
            << QStringList{u"tamamlayıcı. complementary colors (bak.) color."_qs} << QStringList{};
        QTest::newRow("back to the headword") << u"gay\nneşeli. gayly (bak.) gay\n"_qs
                                              << QStringList{u"neşeli. gayly (bak.) gay"_qs} << QStringList{};
        QTest::newRow("the entry's only text") << u"armour\n(bak.) armor.\n"_qs
                                               << QStringList{u"(bak.) armor."_qs} << QStringList{};
        // A glued entry in an earlier sense is left where it is.
        QTest::newRow("not in the last sense")
            << u"rim\n1. kenar. rime (bak.) rhyme.\n2. çember\n"_qs
            << QStringList{u"kenar. rime (bak.) rhyme."_qs, u"çember"_qs} << QStringList{};
        QTest::newRow("three words before it") << u"tunnel\ntünel. a diver's disease (bak.) bends.\n"_qs
                                               << QStringList{u"tünel. a diver's disease (bak.) bends."_qs}
                                               << QStringList{};
    }

    void aOneLineEntryGluedOnIsAnEntryOfItsOwn()
    {
        QFETCH(QString, article);
        QFETCH(QStringList, senses);
        QFETCH(QStringList, reference);
        // The article is parsed once here and again below, so the headword can be compared with
        // what apart kept.
        const std::vector<FreeDictEntry> entries = GluedEntries::apart(FreeDictEntry::parse(article));
        QCOMPARE(entries.front().headword, FreeDictEntry::parse(article).headword);
        QCOMPARE(entries.front().senses, senses);
        // Two entries exactly when a reference row is expected, so no case splits off more than
        // one.
        QCOMPARE(entries.size(), reference.isEmpty() ? size_t{1} : size_t{2});
        if (!reference.isEmpty()) {
            QCOMPARE(entries.back().headword, reference.front());
            QCOMPARE(entries.back().senses, QStringList{reference.back()});
        }
    }
};

QTEST_MAIN(TestGluedEntries)
#include "tst_gluedentries.moc"
