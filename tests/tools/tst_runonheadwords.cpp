/*
 * Checks that run-on words written inside another entry's sense, once RunOnLayout::separated has
 * split them out of each article, become rows of their own from RunOnHeadwords::rows, each meaning
 * ending with a (bak.) line to the entry they came from. The expected rows drop the stress mark in
 * abbrevia'tion, rejoin will fully as the listed willfully, keep manual's manually over talent's,
 * and give no row to abbreviate, which has its own article, to arts and crafts, or to the unlisted
 * süperscription.
 */
#include "RunOnHeadwords.h"
#include "RunOnLayout.h"

#include <QTest>

class TestRunOnHeadwords : public QObject
{
    Q_OBJECT

private slots:
    void givesRunOnWordsAnEntryOfTheirOwn()
    {
        const SpellingDictionary english = SpellingDictionary::fromText(
            u"0\nabbreviate\nabbreviation\nmanual\nmanually\narts\nand\ncrafts\ndouble\ncheck\ntalent\nwill\nfully\nwillfully\n"_qs, u"SET UTF-8\n"_qs);
        const SpellingDictionary turkish;
        const RunOnLayout layout(english, turkish);
        std::vector<std::vector<FreeDictEntry>> entries;
        for (const QString &article : {
                 u"abbreviate\n1. kısaltmak. abbrevia'tion  kısaltma\n2. özet\n"_qs,
                 u"manual\nelle yapılan. manually  el ile. arts and crafts el  işleri\n"_qs,
                 u"double\nçift. double check  tekrar kontrol etmek. süperscription  başlık\n"_qs,
                 u"talent\nyetenek. manually  başka bir anlam\n"_qs,
                 u"check\ndenetlemek. abbreviate  kısalt\n"_qs, u"willful\nkasıtlı. will fully  kasten\n"_qs})
            entries.push_back(layout.separated(FreeDictEntry::parse(article)));
        const std::vector<DictionaryRow> expected{
            {u"abbreviation"_qs, u"1. kısaltma\n2. özet\n(bak.) abbreviate"_qs},
            {u"manually"_qs, u"el ile.\n(bak.) manual"_qs},
            {u"double check"_qs, u"tekrar kontrol etmek.\n(bak.) double"_qs},
            {u"willfully"_qs, u"kasten\n(bak.) willful"_qs},
        };
        QCOMPARE(RunOnHeadwords::rows(entries, english), expected);
    }
};

QTEST_GUILESS_MAIN(TestRunOnHeadwords)
#include "tst_runonheadwords.moc"
