/*
 * Checks how TurkishWordNet::parse builds FreeDictEntry records. Each headword is a Turkish
 * literal. Each sense is the literals of an English synset that the Turkish synset links to by a
 * SYNONYM relation, joined with ", ". The first test covers merging, dropping and unescaping
 * literals. The second checks that a WordNetSenses object trims an English synset to the words met
 * in its sense. The third checks that read names the file it could not open. Entries are compared
 * by headword and senses only.
 */
#include "TurkishWordNet.h"
#include "Fixtures.h"

#include <QDir>
#include <QTest>

class TestTurkishWordNet : public QObject
{
    Q_OBJECT

private slots:
    // Expected entries follow the order in which headwords first appear in the Turkish text.
    // bağımlılık, linked from two synsets, gets one sense per synset in that order.
    void readsTheTurkishWordsWithTheirEnglishSynsets()
    {
        // The "(p)" after "au naturel" is absent from the expected sense, and "R&amp;D" comes back
        // as "R&D". Of ENG31-6-n only "plutonium" is expected; "Pu" and "atomic number 94" are
        // left out.
        const QByteArray english =
            "<SYNSETS>\n"
            "<SYNSET><ID>ENG31-1-n</ID><SYNONYM><LITERAL>dependence<SENSE>0</SENSE></LITERAL>"
            "<LITERAL>dependency<SENSE>0</SENSE></LITERAL></SYNONYM><POS>n</POS><DEF>the state</DEF></SYNSET>\n"
            "<SYNSET><ID>ENG31-2-n</ID><SYNONYM><LITERAL>addiction<SENSE>0</SENSE></LITERAL>"
            "<LITERAL>dependence<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "<SYNSET><ID>ENG31-3-a</ID><SYNONYM><LITERAL>naked<SENSE>0</SENSE></LITERAL>"
            "<LITERAL>au naturel(p)<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "<SYNSET><ID>ENG31-4-n</ID><SYNONYM><LITERAL>Clupeidae<SENSE>0</SENSE></LITERAL>"
            "<LITERAL>family Clupeidae<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "<SYNSET><ID>ENG31-5-n</ID><SYNONYM><LITERAL>R&amp;D<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "<SYNSET><ID>ENG31-6-n</ID><SYNONYM><LITERAL>plutonium<SENSE>0</SENSE></LITERAL><LITERAL>Pu<SENSE>0</SENSE>"
            "</LITERAL><LITERAL>atomic number 94<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "<SYNSET><ID>ENG31-7-n</ID><SYNONYM><LITERAL>A<SENSE>0</SENSE></LITERAL></SYNONYM></SYNSET>\n"
            "</SYNSETS>\n";
        const QByteArray turkish =
            "<SYNSETS>\n"
            // A word linked to two synsets that share a word, and a second word of one of them.
            "<SYNSET><ID>TUR10-1</ID><SYNONYM><LITERAL>bağımlılık<SENSE>1</SENSE></LITERAL>"
            "<LITERAL>tabiiyet<SENSE>1</SENSE></LITERAL></SYNONYM><POS>n</POS>"
            "<ILR>ENG31-1-n<TYPE>SYNONYM</TYPE></ILR><SR>TUR10-9<TYPE>HYPERNYM</TYPE></SR><DEF>Bağımlı olma</DEF></SYNSET>\n"
            "<SYNSET><ID>TUR10-2</ID><SYNONYM><LITERAL>bağımlılık<SENSE>2</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-2-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            // An adjective's place marker, a placeholder, a Latin name, an escaped letter, tokens of a
            // tagged corpus.
            "<SYNSET><ID>TUR10-3</ID><SYNONYM><LITERAL>çırçıplak<SENSE>1</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-3-a<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            "<SYNSET><ID>TUR10-4</ID><SYNONYM><LITERAL>(özel isim)<SENSE>1</SENSE></LITERAL>"
            "<LITERAL>Clupeidae<SENSE>1</SENSE></LITERAL><LITERAL>ringagiller<SENSE>1</SENSE></LITERAL>"
            "<LITERAL>-lrb-<SENSE>1</SENSE></LITERAL><LITERAL>$<SENSE>1</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-4-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            "<SYNSET><ID>TUR10-5</ID><SYNONYM><LITERAL>Ar&amp;Ge<SENSE>1</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-5-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            // An element, its symbol lower-cased as a Turkish word; a synset of a symbol alone.
            "<SYNSET><ID>TUR10-7</ID><SYNONYM><LITERAL>plütonyum<SENSE>1</SENSE></LITERAL>"
            "<LITERAL>pu<SENSE>1</SENSE></LITERAL></SYNONYM><ILR>ENG31-6-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            "<SYNSET><ID>TUR10-8</ID><SYNONYM><LITERAL>a harfi<SENSE>1</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-7-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            // Linked only loosely, or to nothing known: no entry.
            "<SYNSET><ID>TUR10-6</ID><SYNONYM><LITERAL>kuşlak<SENSE>1</SENSE></LITERAL></SYNONYM>"
            "<ILR>ENG31-1-n<TYPE>NEAR_SYNONYM</TYPE></ILR><ILR>ENG31-99-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n"
            "</SYNSETS>\n";
        // Of TUR10-4's five literals only ringagiller is expected. The placeholder, the Latin name
        // (also a word of ENG31-4-n), "-lrb-" and "$" give no headword, and neither does TUR10-7's
        // "pu".
        const std::vector<FreeDictEntry> expected{
            {u"bağımlılık"_qs, QString(), {u"dependence, dependency"_qs, u"addiction"_qs}},
            {u"tabiiyet"_qs, QString(), {u"dependence, dependency"_qs}},
            {u"çırçıplak"_qs, QString(), {u"naked, au naturel"_qs}},
            {u"ringagiller"_qs, QString(), {u"Clupeidae, family Clupeidae"_qs}},
            {u"Ar&Ge"_qs, QString(), {u"R&D"_qs}},
            {u"plütonyum"_qs, QString(), {u"plutonium"_qs}},
            {u"a harfi"_qs, QString(), {u"A"_qs}},
        };
        const std::vector<FreeDictEntry> entries = TurkishWordNet::parse(turkish, english, WordNetSenses());
        // Sizes are compared first so the loop's indexing cannot run past the end of entries.
        QCOMPARE(entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(entries[i].headword, expected[i].headword);
            QCOMPARE(entries[i].senses, expected[i].senses);
        }
    }

    // "ağzı açık kalmak" is "puzzle", not "get": the English synset's words
    // are those WordNet's corpus meets in its sense.
    void listsTheWordsMetInTheLinkedSense()
    {
        // The index lines list synset 00622402 as get's third sense. The single count gives the
        // verb puzzle 6 in that sense. The expected "puzzle, perplex" drops get and puts the
        // counted word before the uncounted one.
        WordNetSenses senses;
        senses.addPartOfSpeech('v', "00622402 31 v 03 perplex 0 get a puzzle 0 000 | be a mystery\n",
                               "get v 3 0 3 3 00000001 00000002 00622402\npuzzle v 1 0 1 1 00622402\n"
                               "perplex v 1 0 1 0 00622402\n");
        senses.addCounts("puzzle%2:31:00:: 1 6\n");
        // The synset ID's number is not the data line's offset 00622402, yet the expected trimming
        // still happens. The SR element inside puzzle's LITERAL must not become part of the word.
        const QByteArray english = "<SYNSET><ID>ENG31-00624056-v</ID><SYNONYM><LITERAL>perplex<SENSE>0</SENSE></LITERAL>"
                                   "<LITERAL>get<SENSE>10</SENSE></LITERAL><LITERAL>puzzle<SENSE>0</SENSE><SR>x</SR>"
                                   "</LITERAL></SYNONYM><POS>v</POS></SYNSET>\n";
        const QByteArray turkish = "<SYNSET><ID>TUR10-1</ID><SYNONYM><LITERAL>ağzı açık kalmak<SENSE>1</SENSE></LITERAL>"
                                   "</SYNONYM><ILR>ENG31-00624056-v<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n";
        const std::vector<FreeDictEntry> entries = TurkishWordNet::parse(turkish, english, senses);
        QCOMPARE(entries.size(), 1u);
        QCOMPARE(entries.front().senses, QStringList{u"puzzle, perplex"_qs});
    }

    void namesAMissingFile()
    {
        // The error text returned by Fixtures::errorOnEmptyFolder must name the Turkish file, the
        // first path the call is given.
        const QString error = Fixtures::errorOnEmptyFolder([](const QString &folder) {
            TurkishWordNet::read(QDir(folder).filePath(u"turkish_wordnet.xml"_qs), QDir(folder).filePath(u"english.xml"_qs),
                                 WordNetSenses());
        });
        QVERIFY(error.contains(u"turkish_wordnet.xml"_qs));
    }
};

// Generates main, which runs the private slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestTurkishWordNet)
#include "tst_turkishwordnet.moc"
