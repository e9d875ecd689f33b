/*
 * Drives the real MainWindow with synthetic key events and times one keystroke. The constructor
 * loads the window, picks the dictionary and waits until the window is exposed. type() clears the
 * search box and sends the first letter, letting its events finish untimed. It then times the
 * second letter's handling, the painting that follows, and this thread's processor time, and
 * checks that a meaning is shown whenever the list has rows. The static helpers set first-start
 * settings and list the 676 prefixes.
 */
#include "TypingBench.h"

#include "lookup/HeadwordListModel.h"
#include "lookup/MeaningBox.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "base/RuntimeError.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

#include <ctime>

namespace {

// The processor time of this thread alone: other programs on a busy
// machine stretch the wall clock, not this.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds to milliseconds: 2 s and 500000 ns give 2000.5.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void press(QWidget *target, QChar letter)
{
    // Only the event text carries the letter; no key code is given.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

} // namespace

TypingBench::TypingBench(DictionaryDatabase *database, int dictionary) : m_form(database, &m_keys, &m_desktop, {})
{
    m_form.load();
    m_form.selectDictionary(dictionary);
    // An unexposed window would not paint, so the painted timings would mean nothing; the bench
    // stops instead.
    if (!QTest::qWaitForWindowExposed(&m_form))
        throw RuntimeError(1, QStringLiteral("pencere görünmedi"));
}

void TypingBench::useDefaultSettings()
{
    // Written before the read, so readProgramSettings picks up the hotkey value "0".
    saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("0"));
    readProgramSettings();
}

QStringList TypingBench::twoLetterPrefixes()
{
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QStringList list;
    for (QChar first : letters)
        for (QChar second : letters)
            list << QString(first) + second;
    return list;
}

Timing TypingBench::type(const QString &prefix)
{
    QComboBox *box = m_form.controls().searchBox;
    box->setEditText(QString());
    press(box->lineEdit(), prefix[0]);
    // The first letter's search and painting finish here, untimed, so the figures cover only the
    // second key.
    QCoreApplication::processEvents();
    const double processorStart = threadMilliseconds();
    QElapsedTimer timer;
    timer.start();
    press(box->lineEdit(), prefix[1]);
    // Taken as soon as sendKeyEvent returns, before pending events such as paints are processed.
    const double search = double(timer.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    const double painted = double(timer.nsecsElapsed()) / 1e6;
    const double processor = threadMilliseconds() - processorStart;
    const int rows = m_form.controls().headwords->headwordCount();
    // Rows with an empty meaning box mean the key press did not show a meaning, so the run is
    // aborted.
    if (rows > 0 && m_form.controls().meaningBox->document()->isEmpty())
        throw RuntimeError(1, QStringLiteral("\"%1\": anlam gösterilmedi").arg(prefix));
    return {search, painted, processor, rows};
}
