/*
 * Drives Startup in this process with a fake main-window load step that records what start-up has
 * prepared by the time it gets there: splash, busy pointer, database and preferences. Each test
 * starts from a fresh temporary home with its own data, config and runtime folders and with the
 * global settings and database cleared. It writes a small dictionary file when it needs one and
 * answers dialogs through MessageBoxAnswerer, whose record of seen boxes it then checks. The
 * remaining tests check the platform rule, the title's version, the data-folder path, the
 * Turkish-letter font check and the splash window on their own.
 */
#include "FakeMainWindowLoad.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "base/DataFolder.h"
#include "base/MessageBoxAnswerer.h"
#include "base/ProgramValues.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"
#include "store/DictionaryWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the main window's load step finds when start-up reaches it.
struct AtMainWindowLoad
{
    // Set only by the load step, so it stays false when start-up stops before reaching it.
    bool reached = false;
    bool splashVisible = false;
    bool splashLoaded = false;
    bool busyPointer = false;
    bool databaseOpen = false;
    QString font;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_dataFolder;
    AtMainWindowLoad m_atLoad;
    QWidget m_mainWindow;

    // A one-entry dictionary, kitap in dictionary 0, under the file name start-up opens in the
    // data folder.
    void writeDatabase(const QString &password)
    {
        DictionaryWriter writer(m_dataFolder + u"Mirsel.vtb"_qs, password);
        writer.addEntry(0, u"kitap"_qs, u"book"_qs);
        writer.finish();
    }

    StartupOptions options(const QStringList &arguments = {})
    {
        return {arguments, m_dataFolder, PlatformReport::current(),
                [this](SplashWindow *splash, DictionaryDatabase *database, const QStringList &) {
                    // Recorded before fakeMainWindowLoad closes the splash and restores the
                    // pointer, so it shows the state start-up handed over; the database must also
                    // be the one registered globally.
                    m_atLoad = {true,
                                splash && splash->isVisible(),
                                splash != nullptr,
                                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor,
                                database != nullptr && database == dictionaryDatabase(),
                                programSettings.fontName};
                    fakeMainWindowLoad(splash);
                    return &m_mainWindow;
                },
                {},
                {},
                {}};
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QDir(m_home->path()).mkpath(u"data"_qs);
        QDir(m_home->path()).mkpath(u"config"_qs);
        QDir(m_home->path()).mkpath(u"run"_qs);
        QFile::setPermissions(m_home->filePath(u"run"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_dataFolder = m_home->filePath(u"data/"_qs);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(u"config"_qs)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->filePath(u"run"_qs)));
        m_atLoad = {};
        // The settings and the database are program-wide, so they are cleared to keep one test's
        // state out of the next.
        programSettings = {};
        setDictionaryDatabase(nullptr);
    }

    void runsTheStepsInOrder()
    {
        writeDatabase(QString::fromLatin1(DatabaseFormat::defaultPassword));
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        Startup startup(options());
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        // A good file and readable settings raise no dialog at all.
        QVERIFY(answerer.seen.isEmpty());
        QVERIFY(m_atLoad.reached);
        QVERIFY(m_atLoad.splashVisible);
        QVERIFY(m_atLoad.busyPointer);
        QVERIFY(m_atLoad.databaseOpen);
        // programSettings was emptied in init, so Arial at the load step shows the preferences
        // were read before it.
        QCOMPARE(m_atLoad.font, u"Arial"_qs); // the preferences were read before
        QCOMPARE(startup.mainWindow(), &m_mainWindow);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The splash goes away after run() returns, not at once, hence the polling.
        QTRY_VERIFY(!startup.splash());
        // The pattern kit* finds the single entry written, through the database start-up
        // registered.
        QCOMPARE(dictionaryDatabase()->searchHeadwords(0, u"kit*"_qs).size(), size_t(1));
    }

    void anyArgumentKeepsTheSplashHidden()
    {
        writeDatabase(QString::fromLatin1(DatabaseFormat::defaultPassword));
        Startup startup(options({u"-simge"_qs}));
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        QVERIFY(m_atLoad.splashLoaded);
        // An argument keeps the splash from showing, but it is still made and handed to the load
        // step.
        QVERIFY(!m_atLoad.splashVisible);
    }

    void aDatabaseThatCannotBeOpenedIsReportedAndStartUpGoesOn_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: none
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<int>("number");
        // With every column empty nothing is written; the other rows write 8192 bytes of x, a real
        // file keyed with another password, or a real file cut to half its size, and number is the
        // code the error box must show.
        QTest::newRow("missing") << QByteArray() << QString() << false << 14;
        QTest::newRow("damaged") << QByteArray(8192, 'x') << QString() << false << 26;
        QTest::newRow("wrong password") << QByteArray() << u"başka"_qs << false << 26;
        QTest::newRow("truncated") << QByteArray() << QString() << true << 11;
    }

    void aDatabaseThatCannotBeOpenedIsReportedAndStartUpGoesOn()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(bool, truncated);
        QFETCH(int, number);
        // Only one preparation runs per row, chosen by the first non-empty column.
        if (!file.isEmpty()) {
            QFile damaged(m_dataFolder + u"Mirsel.vtb"_qs);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(file);
        } else if (!password.isEmpty()) {
            writeDatabase(password);
        } else if (truncated) {
            writeDatabase(QString::fromLatin1(DatabaseFormat::defaultPassword));
            QFile cut(m_dataFolder + u"Mirsel.vtb"_qs);
            QVERIFY(cut.resize(cut.size() / 2));
        }
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        Startup startup(options());
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        // Exactly one error box whatever the cause, and start-up still reaches the main window
        // with no database set.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, u"Hata oluştu!"_qs);
        const QString told = answerer.seen.first().text;
        QVERIFY2(told.contains(u"Hata Kodu: %1\n"_qs.arg(number)), qPrintable(told));
        // Which file, in the user's language, before the engine's own words.
        QVERIFY2(told.contains(u"Hata Mesajı: Sözlük dosyası açılamadı: %1\n"_qs.arg(m_dataFolder + u"Mirsel.vtb"_qs)),
                 qPrintable(told));
        QVERIFY(m_atLoad.reached);
        QVERIFY(!m_atLoad.databaseOpen);
        QVERIFY(!dictionaryDatabase());
        // The preferences are read even when the database fails.
        QCOMPARE(m_atLoad.font, u"Arial"_qs);
    }

    void aDamagedSettingsFileIsToldOnce()
    {
        writeDatabase(QString::fromLatin1(DatabaseFormat::defaultPassword));
        const QString settings = settingsFilePath(SettingsApplication);
        QDir().mkpath(QFileInfo(settings).absolutePath());
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A key with no value stands for a damaged settings file.
        file.write("[Ayarlar]\nYazi Tipi\n");
        file.close();
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        Startup startup(options());
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
        // The one warning names a file containing .bozuk-, and the database still opens
        // afterwards.
        QVERIFY(answerer.seen.first().text.contains(u".bozuk-"_qs));
        QVERIFY(m_atLoad.databaseOpen);
    }

    void anUnsupportedPlatformIsRefused()
    {
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        StartupOptions refused = options();
        // A kernel other than linux is refused even with a Qt version that linux would accept.
        refused.platform = {u"freebsd"_qs, QVersionNumber(6, 4)};
        Startup startup(refused);
        QCOMPARE(startup.run(), Startup::Outcome::Refused);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, u"Programın çalışabilmesi için bilgisayarınızda Linux ve Qt %1.%2 ya da daha "
                                             u"yüksek bir sürümünün yüklü olması gerekiyor."_qs.arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
        // Refusal comes before both the splash and the load step.
        QVERIFY(!m_atLoad.reached);
        QVERIFY(!startup.splash());
    }

    void platformSupport_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<bool>("supported");
        // Qt 6.4.0 and newer are accepted on linux, 6.3.9 is not, and a non-linux kernel is
        // refused whatever its Qt.
        QTest::newRow("linux, the Qt it was built for") << u"linux"_qs << u"6.4.0"_qs << true;
        QTest::newRow("linux, newer Qt") << u"linux"_qs << u"6.7.2"_qs << true;
        QTest::newRow("linux, older Qt") << u"linux"_qs << u"6.3.9"_qs << false;
        QTest::newRow("another kernel") << u"winnt"_qs << u"6.4.2"_qs << false;
    }

    void platformSupport()
    {
        QFETCH(QString, kernel);
        QFETCH(QString, qt);
        QFETCH(bool, supported);
        QCOMPARE(isSupportedPlatform({kernel, QVersionNumber::fromString(qt)}), supported);
        // The platform the tests run on must itself pass.
        QVERIFY(isSupportedPlatform(PlatformReport::current()));
    }

    void theTitleCarriesTheVersion()
    {
        QCOMPARE(programTitle(), u"Pev Yazılım - Mirsel "_qs + QStringLiteral(MIRSEL_TITLE_VERSION));
        // The title's form of the project's version: the second dot left out.
        QString version = QStringLiteral(MIRSEL_VERSION);
        QCOMPARE(version.count(u'.'), 2);
        QCOMPARE(version.remove(version.lastIndexOf(u'.'), 1), QStringLiteral(MIRSEL_TITLE_VERSION));
    }

    void theDataFolderEndsInOneSlash()
    {
        // The data folder is the program file's folder with one trailing slash, also for a file at
        // the root.
        QCOMPARE(dataFolderOf(u"/opt/mirsel/mirsel"_qs), u"/opt/mirsel/"_qs);
        QCOMPARE(dataFolderOf(u"/mirsel"_qs), u"/"_qs);
        const QString real = m_home->filePath(u"data/mirsel"_qs);
        // A symbolic link to a file in the data folder resolves to that real folder, in canonical
        // form.
        QFile(real).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(real, m_home->filePath(u"link"_qs)));
        QCOMPARE(dataFolderOf(m_home->filePath(u"link"_qs)), QFileInfo(m_dataFolder).canonicalFilePath() + u'/');
    }

    void aFontWithoutTurkishLettersIsWarnedAboutOnce()
    {
        QVERIFY(canShowTurkishLetters(QFont(u"DejaVu Sans"_qs)));
        const QString symbols = u"Standard Symbols PS"_qs;
        const QStringList families = QFontDatabase::families();
        // An installed font without Turkish letters is needed, so the test is skipped where none
        // exists.
        if (std::none_of(families.cbegin(), families.cend(), [&](const QString &f) { return f.startsWith(symbols); }))
            QSKIP("no font without Turkish letters is installed");
        QVERIFY(!canShowTurkishLetters(QFont(symbols)));

        writeDatabase(QString::fromLatin1(DatabaseFormat::defaultPassword));
        const QFont font = QApplication::font();
        // The application font is swapped only for the run and restored before any check, so a
        // failing check cannot leave it in place for later tests.
        QApplication::setFont(QFont(symbols));
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        Startup startup(options());
        const auto outcome = startup.run();
        QApplication::setFont(font);
        QCOMPARE(outcome, Startup::Outcome::Running);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, u"İşletim sisteminiz \"Türkçe\" karakterleri desteklemediği için program "
                                             u"doğru çalışmayabilir!"_qs);
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
        // The warning does not stop start-up: the database is still opened.
        QVERIFY(m_atLoad.databaseOpen);
    }

    void theSplashIsOnePictureAndAClickClosesIt()
    {
        QPointer<SplashWindow> splash = new SplashWindow;
        splash->show();
        // A fixed 400 by 270 frameless window with a wait cursor; showing it also sets the busy
        // pointer, which is restored here by hand.
        QCOMPARE(splash->size(), QSize(400, 270));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        const QImage shown = splash->grab().toImage();
        // What it shows must equal the picture in the resources, compared after both are converted
        // to one format.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 QImage(u":/mirsel/karsilama.png"_qs).convertToFormat(QImage::Format_RGB32));
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(200, 100));
        // A click closes and deletes it, which clears the QPointer.
        QTRY_VERIFY(!splash);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
