/*
 * Checks that filling a combo box with installed font families, even twice, replaces an existing
 * entry and leaves exactly the families QFontDatabase lists, in its order, with no duplicates.
 */
#include "settings/YaziTipleri.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QtTest>

class TestYaziTipleri : public QObject
{
    Q_OBJECT

private slots:
    void fillsInstalledFamiliesOnce();
};

void TestYaziTipleri::fillsInstalledFamiliesOnce()
{
    QComboBox liste;
    liste.addItem(QStringLiteral("önceki girdi"));
    YazıTipleriniDoldur(&liste);
    YazıTipleriniDoldur(&liste);

    QStringList girdiler;
    for (int i = 0; i < liste.count(); ++i)
        girdiler << liste.itemText(i);
    QVERIFY(girdiler.contains(QStringLiteral("DejaVu Sans")));
    QCOMPARE(girdiler, QFontDatabase::families());
}

QTEST_MAIN(TestYaziTipleri)
#include "tst_yazitipleri.moc"
