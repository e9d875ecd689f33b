#include "RunOnLayout.h"

#include <QtTest>

class TestRunOnLayout : public QObject
{
    Q_OBJECT

private slots:
    void givesEachRunOnEntryALine_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("laidOut");
        QTest::newRow("after a full stop") << u"bushy"_qs << u"2. çalı gibi, gür. bushiness  çalı gibi oluş."_qs
                                           << u"2. çalı gibi, gür.\n• bushiness: çalı gibi oluş."_qs;
        QTest::newRow("stress mark dropped") << u"anfractuous"_qs << u"iğribüğrü. anfractuos'ity  iğribüğrülük."_qs
                                             << u"iğribüğrü.\n• anfractuosity: iğribüğrülük."_qs;
        QTest::newRow("after a blank, as the headword begins")
            << u"equivalent"_qs << u"denklik, karşılama equivalently  eşdeğer olarak."_qs
            << u"denklik, karşılama\n• equivalently: eşdeğer olarak."_qs;
        QTest::newRow("two run-ons") << u"placate"_qs << u"yatıştırmak. placative  yatıştırıcı. placation  yatıştırma"_qs
                                     << u"yatıştırmak.\n• placative: yatıştırıcı.\n• placation: yatıştırma"_qs;
        QTest::newRow("two blanks inside a sentence") << u"abase"_qs << u"iki  defa alçaltmak"_qs << u"iki  defa alçaltmak"_qs;
        QTest::newRow("a run-on phrase without two blanks") << u"heed"_qs << u"dikkat. pay heed dikkat etmek"_qs
                                                             << u"dikkat. pay heed dikkat etmek"_qs;
    }
    void givesEachRunOnEntryALine()
    {
        QFETCH(QString, headword);
        QFETCH(QString, meaning);
        QFETCH(QString, laidOut);
        QCOMPARE(RunOnLayout::laidOut(meaning, headword), laidOut);
    }
};

QTEST_GUILESS_MAIN(TestRunOnLayout)
#include "tst_runonlayout.moc"
