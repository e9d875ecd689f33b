#include "platform/AutostartEntry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

const QString entryName = QStringLiteral("Mirsel");

qint32 writeEntry(const QString &command, qint32 type = Registry::TextValue,
                  const QString &key = Registry::RunKey, const QString &name = entryName)
{
    return RegistryWriteValue(Registry::CurrentUser, key, name, command, type);
}

QVariant readEntry(const QString &key = Registry::RunKey, const QString &name = entryName)
{
    return RegistryReadValue(Registry::CurrentUser, key, name);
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
    void otherKeysHoldNothing();
    void writeReportsTheSystemError();
    void otherValueTypesWriteNothing();

private:
    QString entryPath() const { return m_config->filePath(QStringLiteral("autostart/Mirsel.desktop")); }

    std::unique_ptr<QTemporaryDir> m_config;
};

void TestAutostartEntry::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

void TestAutostartEntry::commandQuotesWhatNeedsIt_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");

    QTest::newRow("plain") << "/opt/mirsel/Mirsel" << QStringList{"-simge"} << "/opt/mirsel/Mirsel -simge";
    QTest::newRow("blank") << "/home/ali/Sözlük Programı/Mirsel" << QStringList{"-simge"}
                           << "\"/home/ali/Sözlük Programı/Mirsel\" -simge";
    QTest::newRow("escaped inside quotes") << "/tmp/a\"b`c$d\\e/Mirsel" << QStringList{}
                                           << "\"/tmp/a\\\"b\\`c\\$d\\\\e/Mirsel\"";
    QTest::newRow("other reserved") << "/tmp/x;y&z/Mirsel" << QStringList{} << "\"/tmp/x;y&z/Mirsel\"";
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
    QTest::newRow("line break") << "/tmp/a\nHidden=true\n/Mirsel";
}

void TestAutostartEntry::writeCreatesAValidEntry()
{
    QFETCH(QString, executable);
    const QString command = autostartCommand(executable, {QStringLiteral("-simge")});
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("autostart"))));

    QCOMPARE(writeEntry(command), 0);

    QCOMPARE(readEntry(), QVariant(command));
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray complaints = validate.readAllStandardOutput() + validate.readAllStandardError();
    QVERIFY2(validate.exitCode() == 0 && !complaints.contains("error"), complaints.constData());
    // A line break in the command cannot add keys of its own.
    QFile entry(entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QCOMPARE(entry.readAll().count('\n'), 4);

    // Writing again replaces the command.
    QCOMPARE(writeEntry(QStringLiteral("/usr/bin/mirsel -simge")), 0);
    QCOMPARE(readEntry(), QVariant(QStringLiteral("/usr/bin/mirsel -simge")));
}

void TestAutostartEntry::deleteRemovesTheEntry()
{
    // Nothing there yet: neither the folder nor the entry.
    RegistryDeleteValue(Registry::CurrentUser, Registry::RunKey, entryName);
    QCOMPARE(readEntry(), QVariant());

    QCOMPARE(writeEntry(QStringLiteral("/usr/bin/mirsel -simge")), 0);
    QVERIFY(QFile::exists(entryPath()));
    RegistryDeleteValue(Registry::CurrentUser, Registry::RunKey, entryName);
    QVERIFY(!QFile::exists(entryPath()));
    QCOMPARE(readEntry(), QVariant());
    RegistryDeleteValue(Registry::CurrentUser, Registry::RunKey, entryName);
}

void TestAutostartEntry::otherKeysHoldNothing()
{
    const QString otherKey = QStringLiteral("SOFTWARE\\Pev Dezidev\\Mirsel");
    QVERIFY(writeEntry(QStringLiteral("/usr/bin/mirsel"), Registry::TextValue, otherKey) != 0);
    QCOMPARE(readEntry(otherKey), QVariant());
    QCOMPARE(RegistryReadValue(0x80000002, Registry::RunKey, entryName), QVariant());

    // A value name is a file name here: none may leave the folder.
    QVERIFY(writeEntry(QStringLiteral("/usr/bin/mirsel"), Registry::TextValue, Registry::RunKey,
                       QStringLiteral("../Mirsel"))
            != 0);
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("Mirsel.desktop"))));

    QVERIFY(QDir(m_config->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestAutostartEntry::writeReportsTheSystemError()
{
    // A file where the folder should be.
    QFile blocker(m_config->filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const qint32 result = writeEntry(QStringLiteral("/usr/bin/mirsel -simge"));

    QVERIFY2(result == EEXIST || result == ENOTDIR, qPrintable(QString::number(result)));
    QCOMPARE(readEntry(), QVariant());
}

void TestAutostartEntry::otherValueTypesWriteNothing()
{
    QCOMPARE(writeEntry(QStringLiteral("/usr/bin/mirsel"), 3 /* binary */), 0);
    QVERIFY(writeEntry(QStringLiteral("7"), Registry::NumberValue) != 0);
    QVERIFY(writeEntry(QString()) != 0);
    QVERIFY(!QFile::exists(entryPath()));
}

QTEST_MAIN(TestAutostartEntry)

#include "tst_autostartentry.moc"
