/*
 * Tests the autostart entry helpers against a fresh temporary XDG_CONFIG_HOME for each test. It
 * checks how autostartCommand quotes an executable and its arguments, and that writeAutostartEntry
 * writes a file both GLib's parser and desktop-file-validate accept. It also checks that removal
 * copes with nothing being there, that names cannot leave the autostart folder, and that failures
 * come back as errno values. execOfEntry reads the Exec key back through python3 and GLib, so the
 * round trip is judged by the desktop's own parser rather than by the file's bytes.
 */
#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

const QString entryName = QStringLiteral("Mirsel");

// The Exec value as the desktop reads it, through GLib's own Desktop Entry
// parser; nothing when there is no entry.
QString execOfEntry(const QString &path)
{
    if (!QFile::exists(path))
        return {};
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom gi.repository import GLib\nk = GLib.KeyFile()\n"
                                 "k.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)\n"
                                 "sys.stdout.write(k.get_string('Desktop Entry', 'Exec'))"),
                  path});
    // On a parser failure the result carries GLib's complaint, so a failed QCOMPARE against the
    // command shows why.
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return QStringLiteral("unreadable: ") + QString::fromUtf8(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

class TestAutostartEntry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void commandQuotesWhatNeedsIt_data();
    void commandQuotesWhatNeedsIt();
    void writeCreatesAValidEntry_data();
    void writeCreatesAValidEntry();
    void deleteRemovesTheEntry();
    void namesStayInTheFolder();
    void writeReportsTheSystemError();
    void emptyCommandWritesNothing();

private:
    QString entryPath() const { return m_config->filePath(QStringLiteral("autostart/Mirsel.desktop")); }

    std::unique_ptr<QTemporaryDir> m_config;
};

void TestAutostartEntry::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // init runs before every test, so each test starts with an empty config folder and no
    // autostart folder.
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

void TestAutostartEntry::commandQuotesWhatNeedsIt_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");

    QTest::newRow("plain") << "/opt/mirsel/Mirsel" << QStringList{"-simge"} << "/opt/mirsel/Mirsel -simge";
    // A path with a blank is quoted as a whole, while the arguments stay bare.
    QTest::newRow("blank") << "/home/ali/Sözlük Programı/Mirsel" << QStringList{"-simge"}
                           << "\"/home/ali/Sözlük Programı/Mirsel\" -simge";
    // Inside the quotes, the double quote, backquote, dollar and backslash each get a backslash
    // put before them.
    QTest::newRow("escaped inside quotes") << "/tmp/a\"b`c$d\\e/Mirsel" << QStringList{}
                                           << "\"/tmp/a\\\"b\\`c\\$d\\\\e/Mirsel\"";
    // Semicolon and ampersand only force the quotes; they are not escaped themselves.
    QTest::newRow("other reserved") << "/tmp/x;y&z/Mirsel" << QStringList{} << "\"/tmp/x;y&z/Mirsel\"";
    // Percent signs are doubled in both path and arguments, so %u is not read as a field code. The
    // percent alone does not force quoting.
    QTest::newRow("percent") << "/tmp/100%/Mirsel" << QStringList{"%u"} << "/tmp/100%%/Mirsel %%u";
}

void TestAutostartEntry::commandQuotesWhatNeedsIt()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);

    QCOMPARE(autostartCommand(executable, arguments), command);
}

void TestAutostartEntry::writeCreatesAValidEntry_data()
{
    QTest::addColumn<QString>("executable");

    QTest::newRow("plain") << "/opt/mirsel/Mirsel";
    QTest::newRow("blank") << "/home/ali/Sözlük Programı/Mirsel";
    QTest::newRow("backslash and quote") << "/tmp/a\\b\"c/Mirsel";
    // The line break must not turn Hidden=true into a key of its own; the line count below checks
    // that.
    QTest::newRow("line break") << "/tmp/a\nHidden=true\n/Mirsel";
}

void TestAutostartEntry::writeCreatesAValidEntry()
{
    QFETCH(QString, executable);
    const QString command = autostartCommand(executable, {QStringLiteral("-simge")});
    // No autostart folder yet, so writing has to create it.
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("autostart"))));

    QCOMPARE(writeAutostartEntry(entryName, command), 0);

    QCOMPARE(execOfEntry(entryPath()), command);
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray complaints = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Exit status zero is not enough: any output mentioning error also fails, and the tool's
    // output becomes the message.
    QVERIFY2(validate.exitCode() == 0 && !complaints.contains("error"), complaints.constData());
    // A line break in the command cannot add keys of its own.
    QFile entry(entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // Four line breaks, whatever path was given, so nothing in the command split into extra lines.
    QCOMPARE(entry.readAll().count('\n'), 4);

    // Writing again replaces the command.
    QCOMPARE(writeAutostartEntry(entryName, QStringLiteral("/usr/bin/mirsel -simge")), 0);
    QCOMPARE(execOfEntry(entryPath()), QStringLiteral("/usr/bin/mirsel -simge"));
}

void TestAutostartEntry::deleteRemovesTheEntry()
{
    // Nothing there yet: neither the folder nor the entry.
    removeAutostartEntry(entryName);
    QVERIFY(!QFile::exists(entryPath()));

    QCOMPARE(writeAutostartEntry(entryName, QStringLiteral("/usr/bin/mirsel -simge")), 0);
    QVERIFY(QFile::exists(entryPath()));
    removeAutostartEntry(entryName);
    QVERIFY(!QFile::exists(entryPath()));
    // A second removal with nothing left must also go through without failing the test.
    removeAutostartEntry(entryName);
}

void TestAutostartEntry::namesStayInTheFolder()
{
    // A name that climbs out with .. is refused with EINVAL, and no entry lands one level up.
    QCOMPARE(writeAutostartEntry(QStringLiteral("../Mirsel"), QStringLiteral("/usr/bin/mirsel")), EINVAL);
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("Mirsel.desktop"))));
    // A file just above the autostart folder, where ../gizli would point from inside it.
    QVERIFY(QFile(m_config->filePath(QStringLiteral("gizli.desktop"))).open(QIODevice::WriteOnly));
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("autostart"))));
    // The removal must not touch the file outside the folder.
    removeAutostartEntry(QStringLiteral("../gizli"));
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("gizli.desktop"))));
}

void TestAutostartEntry::writeReportsTheSystemError()
{
    // A file where the folder should be.
    QFile blocker(m_config->filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const int result = writeAutostartEntry(entryName, QStringLiteral("/usr/bin/mirsel -simge"));

    // Either code is accepted, since creating the folder over a plain file may report it as
    // existing or as not a directory. The number is printed on failure.
    QVERIFY2(result == EEXIST || result == ENOTDIR, qPrintable(QString::number(result)));
    QVERIFY(!QFile::exists(entryPath()));
}

// An autostart entry holds a command: nothing is no command.
void TestAutostartEntry::emptyCommandWritesNothing()
{
    QCOMPARE(writeAutostartEntry(entryName, QString()), EINVAL);
    // Blanks alone count as no command too.
    QCOMPARE(writeAutostartEntry(entryName, QStringLiteral("  ")), EINVAL);
    QVERIFY(!QFile::exists(entryPath()));
}

QTEST_MAIN(TestAutostartEntry)

#include "tst_autostartentry.moc"
