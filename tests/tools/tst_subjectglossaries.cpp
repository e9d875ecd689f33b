/*
 * Checks SubjectGlossaries. Its glossary method picks, from dictionary entries, the senses and
 * run-on terms carrying one subject's labels. Given a set of nouns, it also takes whole entries of
 * those nouns, and it returns everything as headword and meaning rows. Each input entry is a
 * vector holding a parsed article and any entries separated from it. Subjects are looked up by
 * their dictionary number.
 */
#include "FreeDictEntry.h"
#include "SubjectGlossaries.h"

#include <QTest>

namespace {

// Finds the subject with this dictionary number; qFatal ends the test run if none has it.
const SubjectGlossaries::Subject &subjectOf(int dictionary)
{
    for (const auto &subject : SubjectGlossaries::subjects())
        if (subject.dictionary == dictionary)
            return subject;
    qFatal("no subject for %d", dictionary);
}

} // namespace

class TestSubjectGlossaries : public QObject
{
    Q_OBJECT

private slots:
    void coversTheThreeGlossaries()
    {
        QList<int> dictionaries;
        for (const auto &subject : SubjectGlossaries::subjects())
            dictionaries.append(subject.dictionary);
        // Exactly three subjects, in this order.
        QCOMPARE(dictionaries, (QList<int>{2, 5, 6}));
    }

    void takesTheSensesWithTheSubjectsLabels_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("meaning"); // empty: not in the glossary
        // One article serves two rows: subject 5 takes its electronics sense and subject 6
        // nothing.
        const QString brush = u"brush /bɹˈʌʃ/\n1. fırça\n2. (elek.) fırça, kömür\n3. (ressam.) fırça\n"_qs;
        // A single kept sense loses its number.
        QTest::newRow("electronics") << 5 << brush << u"/bɹˈʌʃ/\n(elek.) fırça, kömür"_qs;
        QTest::newRow("label without its dot") << 5 << u"collector /kəlˈɛktə/\n1. toplayıcı\n2. (elek) kolektör\n"_qs
                                               << u"/kəlˈɛktə/\n(elek) kolektör"_qs;
        // Two kept senses are numbered again from 1.
        QTest::newRow("several technical senses") << 2 << u"cell /sˈɛl/\n1. hücre\n2. (fiz.) pil\n3. (mim.) bölme\n"_qs
                                                  << u"/sˈɛl/\n1. (fiz.) pil\n2. (mim.) bölme"_qs;
        // The label bakt. counts toward subject 6.
        QTest::newRow("bacteriology is medical") << 6 << u"coccus /kˈɒkəs/\n1. (bakt.) kok\n"_qs
                                                 << u"/kˈɒkəs/\n(bakt.) kok"_qs;
        QTest::newRow("no label of the subject") << 6 << brush << QString();
        QTest::newRow("a word that looks like a label") << 2 << u"kim /kˈɪm/\n1. kim olduğu, kimya\n"_qs << QString();
        // After the labelled sense, ". cell wall" starts run-on text, which is cut off.
        QTest::newRow("run-on tail cut off") << 5 << u"cell /sˈɛl/\n(elek) pil. cell wall hücre çeperi. dry cell kuru pil\n"_qs
                                             << u"/sˈɛl/\n(elek) pil"_qs;
        // The label trails the renderings instead of opening the sense, and no row is expected.
        QTest::newRow("the Turkish word elek, not the label") << 5 << u"sieve /sˈɪv/\nkalbur, kevgir, (elek.)\n"_qs << QString();
        // Only the opening label (tic.) counts; (mat.) after the colon does not make this a
        // subject-2 term.
        QTest::newRow("label of a later sub-sense") << 2 << u"factor /fˈaktə/\n(tic.) komisyoncu: (mat.) çarpan\n"_qs << QString();
    }
    void takesTheSensesWithTheSubjectsLabels()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, article);
        QFETCH(QString, meaning);
        // The inner vector is one entry with its separated parts, here the article alone.
        const auto rows = SubjectGlossaries::glossary({{FreeDictEntry::parse(article)}}, subjectOf(dictionary));
        if (meaning.isEmpty()) {
            QVERIFY(rows.empty());
        } else {
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(rows[0].meaning, meaning);
        }
    }

    // A label inside a run-on entry names the run-on's subject, not the
    // entry's: "first" is no medical term, "first aid" is.
    void runOnEntriesWithTheLabelBecomeTerms_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QStringList>("rows"); // headword → meaning
        // The run-on "first aid" becomes a row of its own, holding only its labelled text and no
        // pronunciation; "first class" has no label and is left out.
        QTest::newRow("first aid") << 6 << u"first /fˈɜːst/\n1. ilk, birinci. first aid (tıb.) ilk yardım. first class birinci mevki\n"_qs
                                   << QStringList{u"first aid → (tıb.) ilk yardım"_qs};
        // The entry's own (fiz.) sense is not a subject-5 label, so only the run-on is kept.
        QTest::newRow("own sense and run-on") << 5 << u"friction /fɹˈɪkʃən/\n(fiz.) sürtünme. friction tape (elek) izole bant\n"_qs
                                              << QStringList{u"friction tape → (elek) izole bant"_qs};
        // Both the entry's sense and the run-on carry the label, so each gives a row, the entry's
        // with its pronunciation.
        QTest::newRow("both kept") << 5 << u"fuse /fjˈuːz/\n(elek.) sigorta. fuse box (elek.) sigorta kutusu\n"_qs
                                   << QStringList{u"fuse → /fjˈuːz/\n(elek.) sigorta"_qs, u"fuse box → (elek.) sigorta kutusu"_qs};
        // The term's name is the text before its first label, and its meaning starts at that
        // label.
        QTest::newRow("term ends at the first label") << 5 << u"fuel /fjˈuːəl/\n(den.) yakıt. fuel cell (mak.), (elek) yakıt pili\n"_qs
                                                      << QStringList{u"fuel cell → (mak.), (elek) yakıt pili"_qs};
        // "chorea" does not begin with the headword dance, so it is not taken as a run-on term.
        QTest::newRow("run-on without the headword") << 6 << u"dance /dˈans/\ndans. chorea (tıb.) kore\n"_qs << QStringList{};
    }

    void runOnEntriesWithTheLabelBecomeTerms()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, article);
        QFETCH(QStringList, rows);
        QStringList found;
        for (const DictionaryRow &row : SubjectGlossaries::glossary({{FreeDictEntry::parse(article)}}, subjectOf(dictionary)))
            found.append(row.headword + u" → "_qs + row.meaning);
        QCOMPARE(found, rows);
    }

    // The senses that follow a run-on entry are its own: "emit" is no
    // electronics term, "emitter" is.
    void takesTheRunOnEntriesSensesAsTheirs()
    {
        // emitter follows emit as a separate entry in the same vector.
        const std::vector<FreeDictEntry> separated{
            FreeDictEntry::parse(u"emit /ɪmˈɪt/\n1. dışarı vermek\n2. yaymak\n"_qs),
            {u"emitter"_qs, QString(), {u"çıkaran şey"_qs, u"(elek.) emitör."_qs}},
        };
        QStringList found;
        for (const DictionaryRow &row : SubjectGlossaries::glossary({separated}, subjectOf(5)))
            found.append(row.headword + u" → "_qs + row.meaning);
        // The row holds only emitter's labelled sense, unnumbered and without a pronunciation,
        // since it has none.
        QCOMPARE(found, QStringList{u"emitter → (elek.) emitör."_qs});
    }

    // Nouns WordNet files under the subject join whole, once, unless their
    // entry is colloquial, a verb's, an abbreviation's, a prefix's, a
    // symbol's or a bare reference, or the glossary has them.
    void takesTheSubjectNounsWholeEntries()
    {
        std::vector<std::vector<FreeDictEntry>> separated;
        for (const QString &article : {u"amplifier /ˈamplɪfˌaɪə/\n1. amplifikatör\n2. büyüten alet\n"_qs,
                                       u"telly /tˈɛli/\n(İng.), (k. dili) televizyon\n"_qs,
                                       u"spark plug /spˈɑːkplʌɡ/\n1. kışkırtmak\n2. canlandırmak\n"_qs,
                                       u"earphone /ˈiəfəʊn/\n(bak.) headphone\n"_qs,
                                       u"transistor /tɹanzˈɪstə/\n(elek.) transistor\n"_qs,
                                       u"tree /tɹˈiː/\nağaç\n"_qs, u"ans /ˈanz/\n(kıs.) answer\n"_qs,
                                       u"kilo /kˈiːləʊ/\n(önek) bin\n"_qs, u"ho /hˈəʊ/\nHey!\n"_qs})
            separated.push_back({FreeDictEntry::parse(article)});
        // An amplifier entry separated from fix; amplifier is expected once, with the meaning of
        // its own article.
        separated.push_back({FreeDictEntry::parse(u"fix\ndüzeltmek\n"_qs), {u"amplifier"_qs, QString(), {u"yükselteç"_qs}}});
        const QSet<QString> nouns{u"amplifier"_qs, u"telly"_qs, u"spark plug"_qs, u"earphone"_qs, u"transistor"_qs, u"ans"_qs,
                                  u"kilo"_qs, u"ho"_qs};
        QStringList found;
        for (const DictionaryRow &row : SubjectGlossaries::glossary(separated, subjectOf(5), nouns))
            found.append(row.headword + u" → "_qs + row.meaning);
        // The labelled term comes first, although amplifier's article is listed earlier.
        QCOMPARE(found, (QStringList{u"transistor → /tɹanzˈɪstə/\n(elek.) transistor"_qs,
                                     u"amplifier → /ˈamplɪfˌaɪə/\n1. amplifikatör\n2. büyüten alet"_qs}));
    }
};

QTEST_GUILESS_MAIN(TestSubjectGlossaries)
#include "tst_subjectglossaries.moc"
