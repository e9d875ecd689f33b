#include "RunOnLayout.h"

#include <QtTest>

class TestRunOnLayout : public QObject
{
    Q_OBJECT

private slots:
    void givesEachRunOnEntryALine_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("senses"); // one a line
        QTest::addColumn<QString>("laidOut");
        QTest::newRow("after a full stop") << u"bushy"_qs << u"çalıyla kaplı\nçalı gibi, gür. bushiness  çalı gibi oluş."_qs
                                           << u"1. çalıyla kaplı\n2. çalı gibi, gür.\n• bushiness: çalı gibi oluş."_qs;
        QTest::newRow("stress mark dropped") << u"anfractuous"_qs << u"iğribüğrü. anfractuos'ity  iğribüğrülük."_qs
                                             << u"iğribüğrü.\n• anfractuosity: iğribüğrülük."_qs;
        QTest::newRow("after a blank, as the headword begins")
            << u"equivalent"_qs << u"denklik, karşılama equivalently  eşdeğer olarak."_qs
            << u"denklik, karşılama\n• equivalently: eşdeğer olarak."_qs;
        QTest::newRow("two run-ons") << u"placate"_qs << u"yatıştırmak. placative  yatıştırıcı. placation  yatıştırma"_qs
                                     << u"yatıştırmak.\n• placative: yatıştırıcı.\n• placation: yatıştırma"_qs;
        QTest::newRow("the senses after a run-on are its own")
            << u"abrupt"_qs << u"ani olan\nçok dik abruptly  birdenbire\nterslikle abruptness  acele\nsertlik, terslik."_qs
            << u"1. ani olan\n2. çok dik\n• abruptly: birdenbire; terslikle\n• abruptness: acele; sertlik, terslik."_qs;
        QTest::newRow("two blanks inside a sentence") << u"abase"_qs << u"iki  defa alçaltmak"_qs << u"iki  defa alçaltmak"_qs;
        QTest::newRow("a run-on phrase without two blanks") << u"heed"_qs << u"dikkat. pay heed dikkat etmek"_qs
                                                             << u"dikkat. pay heed dikkat etmek"_qs;
    }
    void givesEachRunOnEntryALine()
    {
        QFETCH(QString, headword);
        QFETCH(QString, senses);
        QFETCH(QString, laidOut);
        QCOMPARE(RunOnLayout::laidOut(RunOnLayout::separated({headword, QString(), senses.split(u'\n')})), laidOut);
    }

    // Read backwards, "birdenbire" translates "abruptly", not "abrupt".
    void separatesTheRunOnWords()
    {
        const auto entries = RunOnLayout::separated({u"abrupt"_qs, u"/ɐbɹˈʌpt/"_qs, {u"ani. abruptly  birdenbire"_qs, u"terslikle"_qs}});
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[0].pronunciation, u"/ɐbɹˈʌpt/"_qs);
        QCOMPARE(entries[0].senses, QStringList{u"ani."_qs});
        QCOMPARE(entries[1].headword, u"abruptly"_qs);
        QCOMPARE(entries[1].senses, (QStringList{u"birdenbire"_qs, u"terslikle"_qs}));
    }
};

QTEST_GUILESS_MAIN(TestRunOnLayout)
#include "tst_runonlayout.moc"
