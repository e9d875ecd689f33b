/*
 * Checks WordNetSubjectNouns::parse. It takes noun data and index text, verb index texts and a
 * list of subjects. It returns, in the subjects' order, one set per subject of the nouns expected
 * to be filed only under that subject through hypernym ("@") pointers.
 */
#include "WordNetSubjectNouns.h"
#include "Fixtures.h"

#include <QTest>

class TestWordNetSubjectNouns : public QObject
{
    Q_OBJECT

private slots:
    void findsTheNounsFiledOnlyUnderTheSubject()
    {
        // amplifier reaches electrical_device through electronic_device, and loudspeaker reaches
        // it through electro-acoustic_transducer. tree and plant point at each other, a loop the
        // walk up must leave without reaching a subject.
        const QByteArray data = "  1 This software and database is being provided\n"
                                "03269401 06 n 01 electrical_device 0 001 @ 03183080 n 0000 | a device\n"
                                "03277771 06 n 01 electronic_device 0 001 @ 03269401 n 0000 | a device\n"
                                "03030663 06 n 01 amplifier 0 001 @ 03277771 n 0000 | increases strength\n"
                                "04000002 06 n 01 electro-acoustic_transducer 0 001 @ 03269401 n 0000 | converts\n"
                                "04000001 06 n 02 loudspeaker 0 speaker 0 001 @ 04000002 n 0000 | sounds\n"
                                "05000001 06 n 01 board 0 001 @ 03269401 n 0000 | a panel\n"
                                "06000001 06 n 01 plug 0 001 @ 03269401 n 0000 | a connector\n"
                                "07000001 06 n 01 tree 0 001 @i 07000002 n 0000 | a plant\n"
                                "07000002 06 n 01 plant 0 001 @ 07000001 n 0000 | a cycle\n";
        // board's second sense and speaker's first lie outside the data lines, so neither is
        // expected.
        const QByteArray index = "  1 This software and database is being provided\n"
                                 "amplifier n 1 1 @ 1 0 03030663  \n"
                                 "loudspeaker n 1 1 @ 1 0 04000001  \n"
                                 "speaker n 2 1 @ 2 0 10000000 04000001  \n" // a person first
                                 "board n 2 1 @ 2 0 05000001 05000009  \n"
                                 "plug n 1 1 @ 1 0 06000001  \n"
                                 "tree n 1 1 @ 1 0 07000001  \n";
        // plug is also a verb, which keeps it out even though its noun sits under
        // electrical_device.
        const QByteArray verbs = "plug v 1 1 @ 1 0 01000000  \n";
        // Two subjects read at once, one of them rooted lower down.
        const std::vector<QSet<QString>> nouns =
            WordNetSubjectNouns::parse(data, index, {verbs}, {{u"electrical_device"_qs}, {u"electro-acoustic_transducer"_qs}});
        QCOMPARE(nouns.size(), 2u);
        QCOMPARE(nouns[0], (QSet<QString>{u"amplifier"_qs, u"loudspeaker"_qs}));
        // loudspeaker sits under both subjects, so it appears in both sets.
        QCOMPARE(nouns[1], QSet<QString>{u"loudspeaker"_qs});
    }

    void namesAMissingFile()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordNetSubjectNouns::read(folder, {{u"electrical_device"_qs}}); })
                    .contains(u"data.noun"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordNetSubjectNouns)
#include "tst_wordnetsubjectnouns.moc"
