/*
 * Checks SpellingDictionary built from Hunspell word-list and affix text. It covers affix
 * expansion in contains, lookup in any case, names and their spelling, Turkish case folding,
 * numeric flags read only by spells, and a RuntimeError for a missing file.
 */
#include "SpellingDictionary.h"
#include "base/RuntimeError.h"

#include <QTest>

class TestSpellingDictionary : public QObject
{
    Q_OBJECT

private slots:
    void expandsSingleLetterAffixes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("stem") << u"explore"_qs << true;
        QTest::newRow("suffix after e") << u"explored"_qs << true;
        QTest::newRow("suffix with stripping") << u"exploring"_qs << true;
        // D adds only "d" after a final e, and G swaps that e for "ing", so no rule yields
        // "exploreing".
        QTest::newRow("condition not met") << u"exploreing"_qs << false;
        QTest::newRow("prefix") << u"reexplore"_qs << true;
        // replace carries no flags, so no suffix applies to it.
        QTest::newRow("flag not given") << u"replaced"_qs << false;
        QTest::newRow("any case") << u"EXPLORE"_qs << true;
        QTest::newRow("unknown") << u"repiace"_qs << false;
    }
    void expandsSingleLetterAffixes()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        // The word list opens with its count; explore carries prefix A and suffixes D and G.
        const auto dictionary = SpellingDictionary::fromText(
            u"2\nexplore/DGA\nreplace\n"_qs,
            u"SET UTF-8\nPFX A Y 1\nPFX A 0 re .\nSFX D Y 2\nSFX D 0 d e\nSFX D 0 ed [^e]\nSFX G Y 1\nSFX G e ing e\n"_qs);
        QCOMPARE(dictionary.contains(word), known);
    }

    void tellsNamesAndFoldsTurkishCase()
    {
        const auto english = SpellingDictionary::fromText(u"3\nFinn\nInternet\ninternet\n"_qs, u"SET UTF-8\n"_qs);
        QVERIFY(english.isName(u"finn"_qs));
        QCOMPARE(english.nameSpelling(u"finn"_qs), u"Finn"_qs);
        QVERIFY(!english.isName(u"internet"_qs)); // written in lower case too
        QVERIFY(english.containsLowerCase(u"internet"_qs));
        QVERIFY(!english.containsLowerCase(u"finn"_qs));

        // Numeric flags make forms that only `spells` knows; I and İ fold the Turkish way.
        const auto turkish = SpellingDictionary::fromText(
            u"4\nışık/12,40\nİstanbul\nIrak\nkitap/40\n"_qs,
            u"LANG tr_TR\nFLAG num\nSFX 12 N 1\nSFX 12 0 lar .\nSFX 40 N 1\nSFX 40 0 ta .\nSFX 41 N 1\nSFX 41 0 lara .\n"_qs);
        QVERIFY(turkish.contains(u"IŞIK"_qs));
        QVERIFY(!turkish.contains(u"ışıklar"_qs));
        for (const QString &form : {u"ışıklar"_qs, u"IŞIKTA"_qs, u"kitapta"_qs, u"kitap"_qs})
            QVERIFY2(turkish.spells(form), qPrintable(form));
        for (const QString &nonForm : {u"kitaplar"_qs, u"ışıklara"_qs, u"lar"_qs}) // kitap lacks 12, ışık 41
            QVERIFY2(!turkish.spells(nonForm), qPrintable(nonForm));
        // Names come back with Turkish capitals: i gives İ and ı gives I, so "irak" with a dotted
        // i matches nothing.
        QCOMPARE(turkish.nameSpelling(u"istanbul"_qs), u"İstanbul"_qs);
        QCOMPARE(turkish.nameSpelling(u"ırak"_qs), u"Irak"_qs);
        QVERIFY(!turkish.contains(u"irak"_qs));
    }

    void failsOnAMissingFile()
    {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, SpellingDictionary(u"/nonexistent/en_US.dic"_qs, u"/nonexistent/en_US.aff"_qs));
    }
};

QTEST_GUILESS_MAIN(TestSpellingDictionary)
#include "tst_spellingdictionary.moc"
