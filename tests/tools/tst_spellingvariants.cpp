#include "SpellingVariants.h"

#include <QtTest>

class TestSpellingVariants : public QObject
{
    Q_OBJECT

private slots:
    void givesEachOtherSpellingAnEntry()
    {
        const SpellingDictionary english = SpellingDictionary::fromText(
            u"0\nclone\nconveyor\nbehove\nsea\nof\nmated\ngraphic\ndyke\ndike\n"_qs, u"SET UTF-8\n"_qs);
        const std::vector<DictionaryRow> entries{
            {u"clon, clone"_qs, u"/klˈɒn/\nklon"_qs},
            {u"conveyer , conveyor ’"_qs, u"taşıyıcı"_qs},
            {u"behoove, ing behove"_qs, u"gerekmek"_qs},
            {u"azov, sea of"_qs, u"Azak Denizi"_qs},
            {u"palmate, mated"_qs, u"elsi"_qs},
            {u"graphic, ical"_qs, u"grafik"_qs},
            {u"negro, Negro"_qs, u"zenci"_qs},
            {u"dike, dyke"_qs, u"set"_qs},
            {u"dyke"_qs, u"lezbiyen"_qs},
        };
        const std::vector<DictionaryRow> expected{
            {u"clone"_qs, u"/klˈɒn/\nklon\n(bak.) clon"_qs},
            {u"conveyor"_qs, u"taşıyıcı\n(bak.) conveyer"_qs},
            {u"behove"_qs, u"gerekmek\n(bak.) behoove"_qs},
        };
        QCOMPARE(SpellingVariants::rows(entries, english), expected);
    }
};

QTEST_GUILESS_MAIN(TestSpellingVariants)
#include "tst_spellingvariants.moc"
