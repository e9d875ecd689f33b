/*
 * Runs the command-line lookup tool as a separate process against a small dictionary written in
 * initTestCase, then checks its standard output, standard error and exit code. run starts the tool
 * from the MIRSEL_ARA path with XDG_CONFIG_HOME pointed into the temporary folder, waits for it
 * and returns all three results together. Answer rows get --veritabani with the fixture file put
 * in front of their arguments. Error rows give their own arguments, and some of those point at
 * copies damaged by damagedCopy. The rows expect exit code 0 for an answer, 1 for too short or not
 * found, 2 for usage mistakes and 3 for database failures.
 */
#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"
#include "store/SqlCipher.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

class TestMirselAra : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the fixture dictionary. initTestCase sets it, and both the rows and damagedCopy read
    // it, so initTestCase must run before either.
    QString m_database;

    // Holds exit code, standard output and standard error, all read once the process has ended;
    // output is decoded as UTF-8 so Turkish text compares as written.
    struct Run
    {
        int exitCode;
        QString out;
        QString err;
    };

    Run run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tool looks for settings through XDG_CONFIG_HOME, so this puts its settings folder
        // inside the temporary directory.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIRSEL_ARA), arguments);
        // Waits at most ten seconds, and both streams are read only after that, so everything
        // written before exit is captured.
        process.waitForFinished(10000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Damaged copies of the dictionary file: cut to half, and one without a table.
    QString damagedCopy(const QString &name, const char *sql)
    {
        const QString copy = m_dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so each damaged copy is given its own
        // name.
        QFile::copy(m_database, copy);
        if (sql) {
            // With SQL, the copy is opened with the default password and changed in place, so it
            // still decrypts but lacks what the SQL removed.
            sqlite3 *db = SqlCipher::openKeyed(copy, DatabaseFormat::defaultPassword, SQLITE_OPEN_READWRITE);
            SqlCipher::execute(db, sql);
            sqlite3_close(db);
        } else {
            QFile file(copy);
            // Without SQL, the file is cut to half its bytes, e.g. 8192 becomes 4096.
            file.resize(file.size() / 2);
        }
        return copy;
    }

private slots:
    void initTestCase()
    {
        m_database = m_dir.filePath(QStringLiteral("Mirsel.vtb"));
        DictionaryWriter writer(m_database, QLatin1String(DatabaseFormat::defaultPassword));
        // Dictionary 0 gets seven Turkish headwords, each meaning "<word> anlamı", so every answer
        // line reads "word: word anlamı".
        for (const char *word : {"kaz", "kat", "kaş", "kaç", "kitap", "kitaplık", "ışık"})
            writer.addEntry(0, QString::fromUtf8(word), QStringLiteral("%1 anlamı").arg(QString::fromUtf8(word)));
        writer.addEntry(1, QStringLiteral("inch"), QStringLiteral("/ɪntʃ/\n1. inç"));
        writer.addEntry(1, QStringLiteral("ain’t"), QStringLiteral("değil"));
        // Fifty 'a' plus 'b' is 51 characters, one more than the tool's 50-character cut, so a
        // query of 60 'a' cut to 50 is still a prefix of it.
        writer.addEntry(1, QString(50, u'a') + u'b', QStringLiteral("uzun"));
        writer.finish();
    }

    void answersLikeTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Both messages begin with a blank and end with a newline; the rows expect them on
        // standard error with nothing on standard output.
        const QString tooShort = u" Lütfen, en az 2 karakter giriniz!\n"_qs;
        const QString notFound = u" Aradığınız ifade sözlükte bulunamadı!\n"_qs;
        QTest::newRow("first entry with its meaning") << QStringList{u"kit"_qs} << 0 << u"kitap: kitap anlamı\n"_qs << QString();
        // KA is folded to lower case, and the list follows the Turkish alphabet, where ç comes
        // after c and ş after s: kaç, kaş, kat, kaz.
        QTest::newRow("list in Turkish order") << QStringList{u"-l"_qs, u"KA"_qs} << 0 << u"kaç\nkaş\nkat\nkaz\n"_qs << QString();
        QTest::newRow("Turkish folding") << QStringList{u"IŞI"_qs} << 0 << u"ışık: ışık anlamı\n"_qs << QString();
        QTest::newRow("dictionary by key, meaning lines kept")
            << QStringList{u"-s"_qs, u"IngilizceTurkce"_qs, u"IN"_qs} << 0 << u"inch: /ɪntʃ/\n1. inç\n"_qs << QString();
        // The straight apostrophe typed on the command line matches the stored curly one, and the
        // output shows the headword as stored.
        QTest::newRow("typed apostrophe") << QStringList{u"-s"_qs, u"1"_qs, u"ain't"_qs} << 0 << u"ain’t: değil\n"_qs << QString();
        QTest::newRow("cut to 50 characters") << QStringList{u"-s"_qs, u"1"_qs, QString(60, u'a')} << 0 << u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab: uzun\n"_qs << QString();
        QTest::newRow("leading blanks removed") << QStringList{u"  kitap"_qs} << 0 << u"kitap: kitap anlamı\n"_qs << QString();
        QTest::newRow("whole word") << QStringList{u"-t"_qs, u"-l"_qs, u"kitap"_qs} << 0 << u"kitap\n"_qs << QString();
        QTest::newRow("whole word misses prefixes") << QStringList{u"-t"_qs, u"kit"_qs} << 1 << QString() << notFound;
        // k*p matches kitap and kitaplık; because no headword begins with the text itself, the
        // tool prints the list instead of a meaning, even without -l.
        QTest::newRow("star inside: no entry begins, the list answers") << QStringList{u"k*p"_qs} << 0 << u"kitap\nkitaplık\n"_qs << QString();
        // The leading blank is removed first, leaving one character, below the two-character
        // minimum.
        QTest::newRow("too short") << QStringList{u" k"_qs} << 1 << QString() << tooShort;
        QTest::newRow("nothing found") << QStringList{u"zz"_qs} << 1 << QString() << notFound;
    }

    void answersLikeTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The fixture database comes first, then the row's own arguments.
        const Run result = run(QStringList{u"--veritabani"_qs, m_database} + arguments);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        QCOMPARE(result.exitCode, exitCode);
    }

    void reportsUsageAndDatabaseErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorContains");
        QTest::newRow("no text") << QStringList{} << 2 << u"Kullanım:"_qs;
        QTest::newRow("unknown dictionary") << QStringList{u"-s"_qs, u"7"_qs, u"ab"_qs} << 2 << u"bilinmeyen sözlük"_qs;
        QTest::newRow("unknown option") << QStringList{u"-x"_qs, u"ab"_qs} << 2 << u"Kullanım:"_qs;
        QTest::newRow("missing file") << QStringList{u"--veritabani"_qs, u"/yok/Mirsel.vtb"_qs, u"ab"_qs} << 3 << u"Hata Kodu: 14"_qs;
        // The tool's own executable is passed as the database: a file that exists but is not a
        // dictionary.
        QTest::newRow("not a database") << QStringList{u"--veritabani"_qs, QStringLiteral(MIRSEL_ARA), u"ab"_qs} << 3 << u"Hata Kodu: 26"_qs;
        // damagedCopy runs while this data table is built, which is after initTestCase has written
        // m_database.
        QTest::newRow("truncated") << QStringList{u"--veritabani"_qs, damagedCopy(u"yarim.vtb"_qs, nullptr), u"kit"_qs}
                                   << 3 << u"Hata Kodu: 11"_qs;
        // The trailing blank in "Hata Kodu: 1 " keeps the check from matching a longer code that
        // begins with 1, such as 11 or 14.
        QTest::newRow("table missing")
            << QStringList{u"--veritabani"_qs, damagedCopy(u"tablosuz.vtb"_qs, "DROP TABLE TurkceIngilizceTablosu"), u"kit"_qs}
            << 3 << u"Hata Kodu: 1 "_qs;
    }

    void reportsUsageAndDatabaseErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorContains);
        const Run result = run(arguments);
        // Only part of standard error is checked; on failure the whole of it is printed.
        QVERIFY2(result.err.contains(errorContains), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.exitCode, exitCode);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, which is enough to start and read processes.
QTEST_GUILESS_MAIN(TestMirselAra)
#include "tst_mirselara.moc"
