/*
 * Builds a small dictionary file once in a temporary folder, opens it, and keeps the database and
 * the settings folder path in file-scope state shared by every later call. prepare must come
 * first, because dictionaries, resetSettings and Window's default argument read that state. Window
 * makes a MainWindow on fake global keys, a fake desktop session and a fake tray icon, then loads
 * it. Its accessors read the search box, status line, headword list and meaning box. typeText and
 * answerNextMessageBox feed keys and answer modal boxes while the code under test runs.
 */
#include "MainWindowFixture.h"

#include "lookup/HeadwordListModel.h"
#include "lookup/MeaningBox.h"
#include "lookup/StatusLine.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace MainWindowFixture {
namespace {

// Null until prepare has run.
std::unique_ptr<DictionaryDatabase> database;
QString settingsFolder;

} // namespace

void prepare(QTemporaryDir &folder)
{
    settingsFolder = folder.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder));
    const QString path = folder.filePath(QStringLiteral("Mirsel.vtb"));
    const QString password = QLatin1String(DatabaseFormat::defaultPassword);
    {
        DictionaryWriter writer(path, password);
        // Dictionary 0 holds Turkish headwords with dotted and dotless i forms and a typographic
        // apostrophe. The meaning of each word is the word followed by " anlamı".
        for (const char *word : {"ağaç", "ağaççık", "ağır", "ak", "akıl", "akşam", "toprak", "ışık", "İstanbul",
                                   "iş", "kitap", "o’nun"})
            writer.addEntry(0, QString::fromUtf8(word), QStringLiteral("%1 anlamı").arg(QString::fromUtf8(word)));
        // An entry with an empty meaning.
        writer.addEntry(0, QStringLiteral("boş"), QString());
        for (const char *word : {"book", "bookcase", "bookish", "ink", "inch", "Ivy"})
            writer.addEntry(1, QString::fromUtf8(word), QStringLiteral("%1 (İng.)").arg(QString::fromUtf8(word)));
        // A second "book" entry in dictionary 1, with a meaning two lines long, so one headword
        // has two entries there.
        writer.addEntry(1, QStringLiteral("book"), QStringLiteral("1. kitap\n2. cilt, fasıl"));
        // Dictionary 2 shares the "book" headword with dictionary 1.
        writer.addEntry(2, QStringLiteral("book"), QStringLiteral("defter (tek.)"));
        writer.finish();
    }
    // Opened with the plain password the writer used.
    database = DictionaryDatabase::open(path, password);
}

DictionaryDatabase *dictionaries()
{
    return database.get();
}

void resetSettings(bool firstUse)
{
    // Deletes the entire settings folder, so nothing stored survives.
    QDir(settingsFolder).removeRecursively();
    // Storing hotkey "0" marks the first-use question as already answered.
    if (!firstUse)
        saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("0"));
    // The in-memory settings are cleared and then reread from the now-empty store.
    programSettings = {};
    readProgramSettings();
}

// keys, desktop and trayIcon are declared before form. They exist when their addresses are taken
// here and are destroyed after the form.
Window::Window(const QStringList &commandLine, DictionaryDatabase *dictionaryDatabase)
    : form(std::make_unique<MainWindow>(dictionaryDatabase, &keys, &desktop, commandLine))
{
    // The tray icon is set before load, so whatever load does with the tray goes to the fake icon.
    form->setTrayIcon(&trayIcon);
    form->load();
}

QComboBox &Window::box() const
{
    return *form->controls().searchBox;
}

QString Window::status() const
{
    return form->controls().statusLine->text();
}

QStringList Window::list() const
{
    QStringList headwords;
    const HeadwordListModel *model = form->controls().headwords;
    for (int i = 0; i < model->rowCount(); ++i)
        headwords << model->row(i).headword;
    return headwords;
}

QString Window::meaning() const
{
    return form->controls().meaningBox->toPlainText();
}

void typeText(QWidget *receiver, const QString &text)
{
    // One key event per QChar, with Key_unknown and the character as text, so the receiver inserts
    // exactly that character.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

void answerNextMessageBox(QMessageBox::StandardButton button, QString *text)
{
    // A parentless timer that deletes itself through deleteLater once it is done.
    auto *watchdog = new QTimer;
    watchdog->setInterval(10);
    // Shared by every copy of the lambda, so the attempt count persists between ticks.
    auto attempts = std::make_shared<int>(0);
    QObject::connect(watchdog, &QTimer::timeout, [watchdog, attempts, button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Gives up after 500 ticks of 10 ms, about five seconds, with no modal message box found.
        // In that case `text` is left untouched.
        if (!box && ++*attempts < 500)
            return;
        watchdog->deleteLater();
        // Stops the ticks while the deletion is still pending.
        watchdog->stop();
        if (!box)
            return;
        if (text)
            *text = box->text();
        // Clicks the requested button, ending the box's exec. The timer must be armed before the
        // code under test opens the box, because that call blocks.
        box->button(button)->click();
    });
    watchdog->start();
}

} // namespace MainWindowFixture
