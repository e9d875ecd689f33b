/*
 * Tests the error-reporting layer: the string table, the dialog text built from a RuntimeError,
 * and Procedure. Procedure runs a chain of statements and, on a failure, either asks the user
 * (Report) or goes on silently (Ignore). "Yes" continues with the next statement. The "No" path
 * must end the process, so this executable reruns itself as a child with childVariable set. In the
 * child, main hands over to declineInChild, and marker files in a temporary folder show which
 * later steps still ran.
 */
#include "MessageBoxAnswerer.h"
#include "base/ErrorHandling.h"
#include "base/StringTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both switches main into child mode and carries the folder for the marker files.
const char childVariable[] = "MIRSEL_ERRORDIALOG_CHILD";

// Leaves a file behind when it runs, so the parent can tell.
void mark(const QString &folder, const QString &name)
{
    // Only the file's existence is checked; nothing is written into it.
    QFile(folder + u'/' + name).open(QIODevice::WriteOnly);
}

class WindowWithCloseStep : public QWidget
{
public:
    explicit WindowWithCloseStep(QString folder) : m_folder(std::move(folder)) {}

protected:
    // The marker shows that the window's close handling ran, which the parent expects a declined
    // error to skip.
    void closeEvent(QCloseEvent *event) override
    {
        mark(m_folder, u"close-step"_qs);
        event->accept();
    }

private:
    QString m_folder;
};

// The child: a window is open, a statement fails, the user answers "Hayır".
int declineInChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = qEnvironmentVariable(childVariable);
    WindowWithCloseStep window(folder);
    window.show();
    MessageBoxAnswerer answerer(QMessageBox::No);
    // The parent expects this call not to return: the child must exit with exitAfterDeclinedError
    // before either following step leaves its marker.
    Procedure(Procedure::OnError::Report)([] { throw RuntimeError(3044, u"Yol geçerli değil."_qs); });
    mark(folder, u"next-statement"_qs);
    window.close();
    return 0;
}

} // namespace

class TestErrorHandling : public QObject
{
    Q_OBJECT

private slots:
    void theStringTableHoldsTheTexts()
    {
        QCOMPARE(stringTableText(10), u"Pev Yazılım - Mirsel"_qs);
        QCOMPARE(stringTableText(60), u"Hata oluştu!"_qs);
        QVERIFY(stringTableText(20).startsWith(u"Programın çalışabilmesi için"_qs));
        // An id with no entry in the table yields an empty string.
        QVERIFY(stringTableText(11).isEmpty());
    }

    void theDialogShowsNumberAndTextLineByLine()
    {
        const QStringList lines = errorDialogText(RuntimeError(-2147467259, u"Dosya bulunamadı."_qs)).split(u'\n');
        // Blank lines separate the question, the error code and the message.
        QCOMPARE(lines, (QStringList{u"Program, aşağıdaki hata nedeniyle doğru çalışmayabilir! "_qs,
                                     u"Yine de devam etmek istiyor musunuz?"_qs, QString(),
                                     u"Hata Kodu: -2147467259"_qs, QString(), u"Hata Mesajı: Dosya bulunamadı."_qs}));
    }

    void yesGoesOnWithTheNextStatement()
    {
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        QStringList ran;
        // Each call on the returned object adds one statement. A throwing statement is reported
        // and abandoned, so "never" is not appended while later statements still run.
        Procedure(Procedure::OnError::Report)([&] { ran << u"1"_qs; })([&] {
            throw RuntimeError(26, u"file is encrypted or is not a database"_qs);
            ran << u"never"_qs;
        })([&] { throw std::runtime_error("bad_alloc"); })([&] { ran << u"3"_qs; });
        QCOMPARE(ran, (QStringList{u"1"_qs, u"3"_qs}));
        // One box per failing statement: two failures give two records.
        QCOMPARE(answerer.seen.size(), 2);
        const auto first = answerer.seen.first();
        QCOMPARE(first.title, u"Hata oluştu!"_qs);
        QCOMPARE(first.icon, QMessageBox::Critical);
        QCOMPARE(first.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(first.defaultButton, QMessageBox::Yes);
        QCOMPARE(first.buttonTexts, (QStringList{u"&Evet"_qs, u"&Hayır"_qs}));
        QVERIFY(first.text.contains(u"Hata Kodu: 26\n"_qs));
        QVERIFY(answerer.seen.last().text.contains(u"Hata Mesajı: bad_alloc"_qs));
    }

    void ignoringSkipsAFailureWithoutAWord()
    {
        MessageBoxAnswerer answerer(QMessageBox::No);
        QStringList ran;
        Procedure(Procedure::OnError::Ignore)([&] { throw RuntimeError(5, u"Geçersiz"_qs); })([&] { ran << u"2"_qs; });
        // Lets the answerer's timer tick a few times so a box, had one been opened, would be
        // recorded.
        QTest::qWait(30);
        QCOMPARE(ran, QStringList{u"2"_qs});
        QVERIFY(answerer.seen.isEmpty());
    }

    void noEndsTheProgramWithoutAnyCloseStep()
    {
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), folder.path());
        // The offscreen platform lets the child show its window and box without a display.
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        child.setProcessEnvironment(environment);
        // Reruns this very test binary; main sees the variable and takes the child path.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(20000));
        // NormalExit shows the child ended on its own exit code rather than by crashing.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitAfterDeclinedError);
        QVERIFY(!QFile::exists(folder.filePath(u"next-statement"_qs)));
        QVERIFY(!QFile::exists(folder.filePath(u"close-step"_qs)));
    }
};

int main(int argc, char *argv[])
{
    // Checked before any QApplication exists, since the child builds its own.
    if (qEnvironmentVariableIsSet(childVariable))
        return declineInChild(argc, argv);
    QApplication app(argc, argv);
    TestErrorHandling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorhandling.moc"
