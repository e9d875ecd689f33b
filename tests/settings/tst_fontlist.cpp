#include "settings/FontFamilies.h"
#include "settings/FontList.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFontList : public QObject
{
    Q_OBJECT

private slots:
    // The desktop's own family need not be any particular entry of the list.
    void initTestCase() { QApplication::setFont(QFont(u"DejaVu Serif"_qs)); }
    void fillsInstalledFamiliesOnce();
    void foundryVariantsAreOneFamily();
    void aStoredNameStandsForAnInstalledFamily_data();
    void aStoredNameStandsForAnInstalledFamily();
};

void TestFontList::fillsInstalledFamiliesOnce()
{
    QComboBox list;
    list.addItem(QStringLiteral("önceki girdi"));
    fillFontList(&list);
    fillFontList(&list);

    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    QVERIFY(entries.contains(QStringLiteral("DejaVu Sans")));
    QCOMPARE(entries, FontFamilies::installed());
}

// Qt names a family that several foundries make once per foundry; picked by
// such a name, a foundry that has only an italic face draws italic.
void TestFontList::foundryVariantsAreOneFamily()
{
    const QStringList listed{u"C059 [urw]"_qs,        u"DejaVu Sans"_qs,        u"Nimbus Sans [UKWN]"_qs,
                             u"Nimbus Sans [URW ]"_qs, u"Nimbus Sans [urw]"_qs, u"Nimbus Sans Narrow"_qs};
    QCOMPARE(FontFamilies::distinct(listed),
             (QStringList{u"C059"_qs, u"DejaVu Sans"_qs, u"Nimbus Sans"_qs, u"Nimbus Sans Narrow"_qs}));
    const QStringList installed = FontFamilies::installed();
    QCOMPARE(installed, FontFamilies::distinct(QFontDatabase::families()));
    QCOMPARE(installed.size(), QSet<QString>(installed.begin(), installed.end()).size());
}

void TestFontList::aStoredNameStandsForAnInstalledFamily_data()
{
    // The family the application draws with when nothing else is said.
    const QString applicationFamily = QFontInfo(QApplication::font()).family();
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("family");
    QTest::newRow("installed") << u"DejaVu Serif"_qs << u"DejaVu Serif"_qs;
    QTest::newRow("letter case") << u"dejavu serif"_qs << u"DejaVu Serif"_qs;
    QTest::newRow("a prefix") << u"DejaVu Se"_qs << u"DejaVu Serif"_qs;
    QTest::newRow("not installed") << u"Yok Böyle Bir Yazı Tipi"_qs << applicationFamily;
    QTest::newRow("empty") << QString() << applicationFamily;
}

void TestFontList::aStoredNameStandsForAnInstalledFamily()
{
    QFETCH(QString, stored);
    QFETCH(QString, family);
    QVERIFY(FontFamilies::installed().contains(family));
    QCOMPARE(FontFamilies::resolved(stored), family);
}

QTEST_MAIN(TestFontList)
#include "tst_fontlist.moc"
