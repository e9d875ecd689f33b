#include "settings/FontList.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QtTest>

class TestFontList : public QObject
{
    Q_OBJECT

private slots:
    void fillsInstalledFamiliesOnce();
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
    QCOMPARE(entries, QFontDatabase::families());
}

QTEST_MAIN(TestFontList)
#include "tst_fontlist.moc"
