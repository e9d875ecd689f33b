// Draws the lookup window after a search with Turkish letters into a PNG,
// for the README and for looking at the layout: run under xvfb-run with
// the dictionary file and the output path as arguments.

#include "FakePlatform.h"
#include "lookup/MainWindow.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "Kullanım: mainwindow-screenshot SÖZLÜK.vtb ÇIKTI.png [SÖZCÜK [SÖZLÜK NUMARASI]]\n";
        return 2;
    }
    saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("0"));
    readProgramSettings();
    const auto database = DictionaryDatabase::open(
        QString::fromLocal8Bit(argv[1]), QLatin1String(DatabaseFormat::defaultPassword));
    FakeGlobalKeys keys;
    FakeDesktopSession desktop;
    MainWindow form(database.get(), &keys, &desktop, {});
    form.load();
    QTest::qWaitForWindowActive(&form);
    if (argc > 4)
        form.selectDictionary(QString::fromLocal8Bit(argv[4]).toInt());
    const QString word = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("çiçek");
    for (const QChar letter : word)
        QTest::sendKeyEvent(QTest::Click, form.controls().searchBox->lineEdit(), Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
    QTest::qWait(200);
    return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
