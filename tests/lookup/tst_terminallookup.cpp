/*
 * Runs the mirsel-ara executable as a child process against a small dictionary built in
 * initTestCase, in two ways: served by a TerminalLookupServer that lives in this test process, and
 * alone with no server. Each way must print the same output and error text and exit with the same
 * code. run gives each way its own private XDG runtime folder, so the client finds the server's
 * socket only when served, and the served client is a copy in a folder of its own. Later slots
 * damage copies of the file, speak the socket's wire format directly and check that the server
 * keeps handling events.
 */
#include "lookup/TerminalLookupServer.h"
#include "lookup/TerminalWire.h"
#include "platform/RuntimeFolder.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"
#include "store/DictionaryWriter.h"
#include "store/SqlCipher.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>
#include <sys/stat.h>

// mirsel-ara answers the same whether a running Mirsel serves it ("served":
// here a server in this test process, with the dictionary open) or it works
// the answer out alone ("alone": no program runs).

class TestTerminalLookup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the dictionary built in initTestCase; it is also the file the served program has
    // open.
    QString m_database;
    // Kept for the whole test because the server is given its raw pointer.
    std::unique_ptr<DictionaryDatabase> m_resident;
    std::unique_ptr<TerminalLookupServer> m_server;
    QString m_servedClient;

    struct Run
    {
        int exitCode;
        QString out;
        QString err;
    };

    // Creates the folder if it is missing and limits it to owner read, write and execute; the same
    // name gives the same folder on every call.
    QString privateFolder(const QString &name)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }

    // The served client is a copy without mirsel-ara-yerel beside it: an
    // answer that did not come from the server would be an error.
    Run run(const QStringList &arguments, bool served)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Settings go to a folder inside the temporary directory, so no run reads or changes the
        // user's own settings.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        // Served runs share the folder where the server listens; alone runs get a separate folder
        // with no socket in it.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), privateFolder(served ? u"run-served"_qs : u"run-alone"_qs));
        process.setProcessEnvironment(environment);
        // A nested event loop is used rather than a blocking wait, so the server in this process
        // can accept and answer the child while it runs.
        QEventLoop loop; // the server in this process answers meanwhile
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        process.start(served ? m_servedClient : QStringLiteral(MIRSEL_ARA), arguments);
        // Stops waiting after 10 seconds even if the child has not finished; the result is then
        // whatever the child wrote up to that point.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString out;
        QString err;
    };
    struct ErrorCase
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString errorContains;
    };

    // Adds each case twice, first alone and then served, with the way put in front of the row
    // name.
    static void addBothWays(const QList<Case> &cases)
    {
        for (const bool served : {false, true})
            for (const Case &c : cases)
                QTest::addRow("%s, %s", served ? "served" : "alone", c.name) << served << c.arguments << c.exitCode << c.out << c.err;
    }

    // Damaged copies of the dictionary file: cut to half, and one without a table.
    QString damagedCopy(const QString &name, const char *sql)
    {
        // Copies the built dictionary; with SQL, the copy is changed through a keyed connection,
        // otherwise its length is halved.
        const QString copy = m_dir.filePath(name);
        QFile::copy(m_database, copy);
        if (sql) {
            sqlite3 *db = SqlCipher::openKeyed(copy, DatabaseFormat::defaultPassword, SQLITE_OPEN_READWRITE);
            SqlCipher::execute(db, sql);
            sqlite3_close(db);
        } else {
            QFile file(copy);
            file.resize(file.size() / 2);
        }
        return copy;
    }

    // A stored query from elsewhere that would never end.
    static QByteArray endlessQuery(const char *order)
    {
        // The recursive CTE has no stop condition, so the query never runs out of rows; with ORDER
        // BY it must produce every row before returning the first, so the two forms check a limit
        // while rows stream out and before any row does.
        return "UPDATE Sorgular SET Metin = 'WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
               "SELECT ?1 || n, n FROM r"
               + QByteArray(order) + "' WHERE Ad = 'TurkceIngilizceSorgusu'";
    }

    QString namedPipe()
    {
        const QString path = m_dir.filePath(u"boru.vtb"_qs);
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }

    // Creates a zero-length file; the QFile closes on return and leaves it empty.
    QString emptyFile()
    {
        QFile file(m_dir.filePath(u"bos.vtb"_qs));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }

    // The program's settings file under the config folder that run sets as XDG_CONFIG_HOME.
    QString settingsFile() const { return m_dir.filePath(u"config/Pev Dezidev/Mirsel.conf"_qs); }

private slots:
    void initTestCase()
    {
        m_database = m_dir.filePath(QStringLiteral("Mirsel.vtb"));
        DictionaryWriter writer(m_database, QLatin1String(DatabaseFormat::defaultPassword));
        // Dictionary 0 gets Turkish words, each with the meaning "<word> anlamı"; dictionary 1
        // gets two entries for "inch", a word with a typographic apostrophe, and a 51-character
        // headword for the cut to 50.
        for (const char *word : {"kaz", "kat", "kaş", "kaç", "kitap", "kitaplık", "ışık"})
            writer.addEntry(0, QString::fromUtf8(word), QStringLiteral("%1 anlamı").arg(QString::fromUtf8(word)));
        writer.addEntry(1, QStringLiteral("inch"), QStringLiteral("/ɪntʃ/\n1. inç"));
        writer.addEntry(1, QStringLiteral("inch"), QStringLiteral("(kıs.) Inchcape"));
        writer.addEntry(1, QStringLiteral("ain’t"), QStringLiteral("değil"));
        writer.addEntry(1, QString(50, u'a') + u'b', QStringLiteral("uzun"));
        writer.finish();

        m_resident = DictionaryDatabase::open(m_database, QLatin1String(DatabaseFormat::defaultPassword));
        m_server = std::make_unique<TerminalLookupServer>(m_resident.get());
        // The server takes its socket folder from XDG_RUNTIME_DIR when it starts listening, so the
        // served folder is set first.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(privateFolder(u"run-served"_qs)));
        QVERIFY(m_server->listen());
        QDir().mkpath(m_dir.filePath(u"yalniz"_qs));
        m_servedClient = m_dir.filePath(u"yalniz/mirsel-ara"_qs);
        QVERIFY(QFile::copy(QStringLiteral(MIRSEL_ARA), m_servedClient));
    }

    void answersLikeTheWindow_data()
    {
        QTest::addColumn<bool>("served");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString tooShort = u" Lütfen, en az 2 karakter giriniz!\n"_qs;
        const QString notFound = u" Aradığınız ifade sözlükte bulunamadı!\n"_qs;
        // Exit 0 means an answer; 1 means too short or not found, with the message on standard
        // error. A lemma or spelling guess still exits 0 but says on standard error which headword
        // was used. With -s the dictionary is picked by number or key.
        const QList<Case> cases = {
            {"first entry with its meaning", QStringList{u"kit"_qs}, 0, u"kitap: kitap anlamı\n"_qs, QString()},
            {"list in Turkish order", QStringList{u"-l"_qs, u"KA"_qs}, 0, u"kaç\nkaş\nkat\nkaz\n"_qs, QString()},
            {"Turkish folding", QStringList{u"IŞI"_qs}, 0, u"ışık: ışık anlamı\n"_qs, QString()},
            {"dictionary by key, every entry numbered", QStringList{u"-s"_qs, u"IngilizceTurkce"_qs, u"IN"_qs}, 0, u"inch: I. /ɪntʃ/\n1. inç\nII. (kıs.) Inchcape\n"_qs, QString()},
            {"a homograph listed once", QStringList{u"-s"_qs, u"1"_qs, u"-l"_qs, u"in"_qs}, 0, u"inch\n"_qs, QString()},
            {"inflected word: the lemma, and how", QStringList{u"kitabı"_qs}, 0, u"kitap: kitap anlamı\n"_qs, u" kitabı → kitap (çekimli biçim)\n"_qs},
            {"typed without Turkish letters", QStringList{u"isik"_qs}, 0, u"ışık: ışık anlamı\n"_qs, u" isik → ışık (yazılışı farklı)\n"_qs},
            {"pasted text cleaned", QStringList{u"(kitap).\n"_qs}, 0, u"kitap: kitap anlamı\n"_qs, QString()},
            {"no form of any headword", QStringList{u"masalardan"_qs}, 1, QString(), notFound},
            {"typed apostrophe", QStringList{u"-s"_qs, u"1"_qs, u"ain't"_qs}, 0, u"ain’t: değil\n"_qs, QString()},
            {"cut to 50 characters", QStringList{u"-s"_qs, u"1"_qs, QString(60, u'a')}, 0, u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab: uzun\n"_qs, QString()},
            {"leading blanks removed", QStringList{u"  kitap"_qs}, 0, u"kitap: kitap anlamı\n"_qs, QString()},
            {"whole word", QStringList{u"-t"_qs, u"-l"_qs, u"kitap"_qs}, 0, u"kitap\n"_qs, QString()},
            {"whole word misses prefixes", QStringList{u"-t"_qs, u"kit"_qs}, 1, QString(), notFound},
            {"star inside: no entry begins, the list answers", QStringList{u"k*p"_qs}, 0, u"kitap\nkitaplık\n"_qs, QString()},
            {"too short", QStringList{u" k"_qs}, 1, QString(), tooShort},
            {"nothing found", QStringList{u"zz"_qs}, 1, QString(), notFound},
        };
        addBothWays(cases);
    }

    void answersLikeTheWindow()
    {
        QFETCH(bool, served);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Every row names the built file, so both ways read the same dictionary.
        const Run result = run(QStringList{u"--veritabani"_qs, m_database} + arguments, served);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        QCOMPARE(result.exitCode, exitCode);
    }

    void reportsUsageAndDatabaseErrors_data()
    {
        QTest::addColumn<bool>("served");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorContains");
        // Code 26 followed by an opening quote is the report expected for anything that is not a
        // dictionary file.
        const QString notADictionary = u"Hata Kodu: 26  Hata Mesajı: \""_qs;
        const QString endless = u"Hata Kodu: 9  Hata Mesajı: Sözlük dosyasındaki arama sorgusu"_qs;
        // The text doubles at each step while WHERE keeps every row out, so the query yields
        // nothing yet grows without end; the expected error 18 shows it is stopped.
        const char *growingTextQuery =
            "UPDATE Sorgular SET Metin = 'WITH RECURSIVE r(s) AS (SELECT ''kit'' UNION ALL SELECT s || s FROM r) "
            "SELECT ?1 || s, 1 FROM r WHERE length(s) < 0' WHERE Ad = 'TurkceIngilizceSorgusu'";
        // Exit 2 marks a usage error and exit 3 a database error.
        const QList<ErrorCase> cases = {
            {"no text", QStringList{}, 2, u"Kullanım:"_qs},
            {"unknown dictionary", QStringList{u"-s"_qs, u"7"_qs, u"ab"_qs}, 2, u"bilinmeyen sözlük"_qs},
            {"unknown option", QStringList{u"-x"_qs, u"ab"_qs}, 2, u"mirsel-ara: bilinmeyen seçenek: x\nKullanım:"_qs},
            {"missing file", QStringList{u"--veritabani"_qs, u"/yok/Mirsel.vtb"_qs, u"ab"_qs}, 3, u"Hata Kodu: 14"_qs},
            {"not a database", QStringList{u"--veritabani"_qs, QStringLiteral(MIRSEL_ARA), u"ab"_qs}, 3, u"Hata Kodu: 26"_qs},
            {"truncated", QStringList{u"--veritabani"_qs, damagedCopy(u"yarim.vtb"_qs, nullptr), u"kit"_qs}, 3, u"Hata Kodu: 11"_qs},
            {"table missing", QStringList{u"--veritabani"_qs, damagedCopy(u"tablosuz.vtb"_qs, "DROP TABLE TurkceIngilizceTablosu"), u"kit"_qs}, 3, u"Hata Kodu: 1 "_qs},
            {"a named pipe", QStringList{u"--veritabani"_qs, namedPipe(), u"kit"_qs}, 3, u"düzenli bir dosya değil"_qs},
            {"empty name", QStringList{u"--veritabani"_qs, QString(), u"kit"_qs}, 3, notADictionary},
            {"/dev/null", QStringList{u"--veritabani"_qs, u"/dev/null"_qs, u"kit"_qs}, 3, notADictionary},
            {"/dev/zero", QStringList{u"--veritabani"_qs, u"/dev/zero"_qs, u"kit"_qs}, 3, notADictionary},
            {"empty file", QStringList{u"--veritabani"_qs, emptyFile(), u"kit"_qs}, 3, notADictionary},
            // A file from elsewhere whose stored query never ends, listing or sorting.
            {"endless query", QStringList{u"--veritabani"_qs, damagedCopy(u"sonsuz.vtb"_qs, endlessQuery("").constData()), u"kit"_qs}, 3, endless},
            {"endless sorted query", QStringList{u"--veritabani"_qs, damagedCopy(u"sonsuz-sirali.vtb"_qs, endlessQuery(" ORDER BY n DESC").constData()), u"kit"_qs}, 3, endless},
            {"ever longer text", QStringList{u"--veritabani"_qs, damagedCopy(u"buyuyen.vtb"_qs, growingTextQuery), u"kit"_qs}, 3, u"Hata Kodu: 18  Hata Mesajı: Sözlük dosyasındaki arama sorgusu"_qs},
        };
        // Rows that name a file run only alone, because the served client passes any other file on
        // to mirsel-ara-yerel, which its folder lacks; usage errors run both ways.
        for (const bool served : {false, true})
            for (const ErrorCase &c : cases)
                if (!served || !c.arguments.contains(u"--veritabani"_qs))
                    QTest::addRow("%s, %s", served ? "served" : "alone", c.name) << served << c.arguments << c.exitCode << c.errorContains;
        // The running program answers only from the dictionary it has open.
        QTest::addRow("served, another file is left to the terminal")
            << true << QStringList{u"--veritabani"_qs, damagedCopy(u"baska.vtb"_qs, nullptr), u"kit"_qs} << 3
            << u"mirsel-ara-yerel çalıştırılamadı"_qs;
    }

    void reportsUsageAndDatabaseErrors()
    {
        QFETCH(bool, served);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorContains);
        const Run result = run(arguments, served);
        // An error is matched by a fragment of its text, and nothing may reach standard output.
        QVERIFY2(result.err.contains(errorContains), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.exitCode, exitCode);
    }

    // Only the window sets a damaged settings file aside, and says so.
    void theTerminalOnlyReadsTheSettings()
    {
        // A section header missing its closing bracket.
        const QByteArray damaged("[Ayarlar\nKisayol Tusu=M\n");
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        // An alone run still answers from the file; afterwards the settings file must be unchanged
        // byte for byte and still the only file in its folder.
        const Run result = run({u"--veritabani"_qs, m_database, u"kit"_qs}, false);
        QCOMPARE(result.out, u"kitap: kitap anlamı\n"_qs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
        QCOMPARE(QDir(QFileInfo(settingsFile()).absolutePath()).entryList(QDir::Files).size(), 1);
        // Removed so that later runs read no settings.
        QVERIFY(file.remove());
    }

    // A lookup that takes long (here one stopped at its limit) runs beside
    // this thread, which goes on handling its events meanwhile.
    void aSlowLookupLeavesTheProgramsThreadFree()
    {
        const QString slow = damagedCopy(u"yavas.vtb"_qs, endlessQuery(" ORDER BY n DESC").constData());
        const auto database = DictionaryDatabase::open(slow, QLatin1String(DatabaseFormat::defaultPassword));
        // The served folder is saved and restored around listen, so later runs still reach the
        // main server.
        const QByteArray servedFolder = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(privateFolder(u"run-slow"_qs)));
        TerminalLookupServer server(database.get());
        QVERIFY(server.listen());
        // The socket path is read while XDG_RUNTIME_DIR still points at the slow server's folder.
        const QString path = QFile::decodeName(QByteArray::fromStdString(TerminalWire::socketPath(privateRuntimeFolder())));
        qputenv("XDG_RUNTIME_DIR", servedFolder);

        QLocalSocket client;
        client.connectToServer(path);
        QTRY_COMPARE(client.state(), QLocalSocket::ConnectedState);
        int ticks = 0;
        QTimer timer;
        // Counts 5 ms ticks while the lookup runs; the check below needs at least 20, about 100 ms
        // of events handled during it.
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(5);
        const std::string request = TerminalWire::request({"--veritabani", slow.toStdString(), "kit"});
        client.write(request.data(), qint64(request.size()));
        QByteArray reply;
        // Appends whatever has arrived on each retry until the server closes the connection, for
        // up to 30 seconds; the readAll that follows picks up bytes that came with the close.
        QTRY_VERIFY_WITH_TIMEOUT((reply += client.readAll(), client.state() == QLocalSocket::UnconnectedState), 30000);
        reply += client.readAll();
        timer.stop();
        const auto answer = TerminalWire::readReply(std::string_view(reply.constData(), reply.size()));
        QVERIFY(answer);
        // Exit 3 with error 9 shows the endless sorted query was cut off rather than left running.
        QCOMPARE(answer->exitCode, 3);
        QVERIFY2(QString::fromStdString(answer->err).contains(u"Hata Kodu: 9 "_qs), answer->err.c_str());
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    }

    void theWireCarriesAnyArgumentAndRefusesAnythingElse()
    {
        // The arguments include an empty string, a line break, an embedded NUL and a trailing
        // newline, and all must come back unchanged; "sıfır" is 7 bytes in UTF-8, plus the NUL and
        // "bayt" gives 12, so the whole literal is kept.
        const std::vector<std::string> arguments = {"", "-s", "1", "iki\nsatır", std::string("sıfır\0bayt", 12), "12\n"};
        const std::string request = TerminalWire::request(arguments);
        // Every strict prefix must read as Incomplete, never as Invalid or Complete, so a reader
        // can wait for more bytes.
        for (std::size_t cut = 0; cut < request.size(); ++cut)
            QCOMPARE(TerminalWire::readRequest(std::string_view(request).substr(0, cut)).state,
                     TerminalWire::Reading::State::Incomplete);
        const auto whole = TerminalWire::readRequest(request);
        QCOMPARE(whole.state, TerminalWire::Reading::State::Complete);
        QVERIFY(whole.fields == arguments);
        // Each of these must be Invalid at once rather than wait for more: a foreign protocol,
        // bytes after a whole request, and headers with a negative, an overlong, a large or a
        // zero-padded number.
        for (const std::string &bad : {std::string("GET / HTTP/1.0\n"), request + "x", std::string("MIRSEL-ARA 1\n1\n9\n"),
                                      std::string("MIRSEL-ARA 1\n-1\n"), std::string("MIRSEL-ARA 1\n") + std::string(40, '9'),
                                      std::string("MIRSEL-ARA 1\n5\n70000\n"), std::string("MIRSEL-ARA 1\n1\n01\nx")})
            QCOMPARE(TerminalWire::readRequest(bad).state, TerminalWire::Reading::State::Invalid);

        // A 100000-byte error text checks that large replies round trip; a reply one byte short or
        // one byte long must be refused.
        const TerminalWire::Answer answer{3, "çıktı\n", std::string(100000, 'e')};
        const std::string reply = TerminalWire::reply(answer);
        const auto read = TerminalWire::readReply(reply);
        QVERIFY(read && read->exitCode == 3 && read->out == answer.out && read->err == answer.err);
        QVERIFY(!TerminalWire::readReply(reply.substr(0, reply.size() - 1)));
        QVERIFY(!TerminalWire::readReply(reply + "\n"));
        QVERIFY(!TerminalWire::readReply("-0\n0\n0\n")); // one spelling per message
    }

    // A stranger on the socket is dropped; a request that comes in pieces
    // is answered once whole; the server goes on serving.
    void theRunningProgramAnswersOnlyWholeRequests()
    {
        const QString path = QFile::decodeName(QByteArray::fromStdString(TerminalWire::socketPath(privateRuntimeFolder())));
        QLocalSocket stranger;
        stranger.connectToServer(path);
        QTRY_COMPARE(stranger.state(), QLocalSocket::ConnectedState);
        // A request in another protocol gets the connection closed with no reply bytes.
        stranger.write("GET / HTTP/1.0\r\n\r\n");
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        QVERIFY(stranger.readAll().isEmpty());

        const std::string request = TerminalWire::request({"--veritabani", m_database.toStdString(), "kit"});
        QLocalSocket client;
        client.connectToServer(path);
        QTRY_COMPARE(client.state(), QLocalSocket::ConnectedState);
        // Sends the first 10 bytes alone; after 50 ms the server must still hold the connection
        // open, waiting for the rest.
        client.write(request.data(), 10);
        QTest::qWait(50);
        QCOMPARE(client.state(), QLocalSocket::ConnectedState);
        client.write(request.data() + 10, qint64(request.size() - 10));
        QByteArray reply;
        QTRY_VERIFY((reply += client.readAll(), client.state() == QLocalSocket::UnconnectedState));
        reply += client.readAll();
        // The whole request gets the normal answer, which shows the earlier stranger did not stop
        // the server.
        const auto answer = TerminalWire::readReply(std::string_view(reply.constData(), reply.size()));
        QVERIFY(answer);
        QCOMPARE(answer->exitCode, 0);
        QCOMPARE(answer->out, std::string("kitap: kitap anlamı\n"));
    }
};

QTEST_GUILESS_MAIN(TestTerminalLookup)
#include "tst_terminallookup.moc"
