#include "Fixtures.h"
#include "SourceNotice.h"

#include <QTemporaryDir>
#include <QTest>

class TestSourceNotice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void findsTheTextOfALicence_data()
    {
        QTest::addColumn<QByteArray>("copyright");
        QTest::addColumn<QString>("expected");
        // A lone "." stands for a blank line, and each line loses its one leading space.
        QTest::newRow("inline, blank lines as dots")
            << QByteArray("Files: *\nLicense: WordNet3.0\n Permission granted.\n .\n NO WARRANTY.\n\nFiles: debian/*\n")
            << u"Permission granted.\n\nNO WARRANTY."_qs;
        // The first License field only names the licence; the text comes from the later one, and
        // only one space of "  Indented" goes.
        QTest::newRow("named first, spelled out later")
            << QByteArray("Files: *\nLicense: WordNet3.0\n\nLicense: WordNet3.0\n  Indented kept.\nComment: x\n")
            << u" Indented kept."_qs;
        QTest::newRow("another licence only") << QByteArray("Files: *\nLicense: GPL-2+\n Some text.\n") << QString();
        // The name must match whole.
        QTest::newRow("prefix of another name") << QByteArray("License: WordNet3.0-extra\n Other.\n") << QString();
    }

    void findsTheTextOfALicence()
    {
        QFETCH(QByteArray, copyright);
        QFETCH(QString, expected);
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        Fixtures::writeFile(path, copyright);
        QCOMPARE(SourceNotice::licenceText(path, u"WordNet3.0"_qs), expected);
    }

    void printsTheTermsUnderTheirSource()
    {
        SourceNotice notice;
        notice.add({u"WordNet"_qs, u"wordnet-base"_qs, u"1:3.0-37"_qs, u"WordNet3.0"_qs, u"Notice.\n\nDisclaimer."_qs});
        QVERIFY2(notice.text().endsWith(u"  Lisans: WordNet3.0\n    Notice.\n\n    Disclaimer.\n"_qs), qPrintable(notice.text()));
        // A missing file gives empty text rather than an exception.
        QVERIFY(SourceNotice::licenceText(m_dir.filePath(u"missing"_qs), u"WordNet3.0"_qs).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSourceNotice)
#include "tst_sourcenotice.moc"
