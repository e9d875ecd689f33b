/*
 * Drives HotkeyHandler through a fixture window whose global keys and desktop are fakes. Each test
 * sets the fake desktop's selection, focus need or power-off answer, presses a GlobalKey through
 * window.keys, and then checks three things: the lookup form, what the fake recorded (activated
 * windows, volume keys, power-off requests) and the stored settings. Before each test, init stores
 * 75 as the hotkey and reads it back, so the capture key is registered unless a test stores
 * another value. The shutdown tests answer the modal question from timers, because
 * press(GlobalKey::Shutdown) only returns once the question has been answered.
 */
#include "lookup/MainWindowFixture.h"
#include "base/LookupTexts.h"
#include "desktop/HotkeyHandler.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace MainWindowFixture;

// What the system-wide keys do to the lookup window, with the platform faked:
// the order of the branches, the shutdown question's guard, the capture.
class TestHotkeyHandler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The window is declared before the handler because the handler is initialised from the
    // window's keys, desktop and form, and members are built in declaration order.
    struct Setup
    {
        Window window;
        HotkeyHandler handler;
        // A null database gives a window without a dictionary, which the storm test uses to make
        // every search fail.
        explicit Setup(const QStringList &commandLine = {}, DictionaryDatabase *database = dictionaries())
            : window(commandLine, database), handler(window.keys, window.desktop, *window.form)
        {
        }
    };

    // Keeps only visible top-level message boxes whose text is exactly the shutdown question, so
    // error or refusal boxes are never counted or clicked here.
    static QList<QMessageBox *> openQuestions()
    {
        QList<QMessageBox *> questions;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()
                                                            && box->text() == HotkeyHandler::shutdownQuestion)
                questions << box;
        return questions;
    }

private slots:
    void initTestCase() { prepare(m_folder); }

    void init()
    {
        // Each test starts from reset settings with the hotkey stored as 75, and reads them before
        // any Setup registers keys.
        resetSettings();
        saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("75"));
        readProgramSettings();
    }

    void captureLooksUpTheSelectionWithoutItsBlanks_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QString>("windowState");
        QTest::addColumn<bool>("selectionNeedsFocus");
        // Six rows: each of the visible, tray-hidden (-simge on the command line) and minimised
        // states, once with selectionNeedsFocus false (named X11) and once true (named Wayland).
        for (const bool needsFocus : {false, true}) {
            const char *desktop = needsFocus ? "Wayland" : "X11";
            QTest::addRow("%s, visible", desktop) << QStringList{} << u"görünür"_qs << needsFocus;
            QTest::addRow("%s, hidden in the tray", desktop) << QStringList{u"-simge"_qs} << u"gizli"_qs << needsFocus;
            QTest::addRow("%s, minimised", desktop) << QStringList{} << u"simge durumunda"_qs << needsFocus;
        }
    }

    void captureLooksUpTheSelectionWithoutItsBlanks()
    {
        QFETCH(QStringList, commandLine);
        QFETCH(QString, windowState);
        QFETCH(bool, selectionNeedsFocus);
        Setup k(commandLine);
        // Only this row is minimised by a call; the tray row is hidden by its command line alone.
        if (windowState == u"simge durumunda")
            k.window.form->showMinimized();
        if (selectionNeedsFocus) {
            // Another program has the focus when the key is pressed.
            k.window.form->hide();
            // Hiding the form and waiting until no window of this application is active puts the
            // focus outside the program before the press; the visible row shows the form again
            // afterwards.
            QTRY_VERIFY(!QApplication::activeWindow());
            if (windowState == u"görünür")
                k.window.form->show();
        }
        k.window.desktop.needsFocus = selectionNeedsFocus;
        // Two leading blanks and a trailing blank and newline must all be stripped, leaving the
        // four letters alone in the box.
        k.window.desktop.selection = QStringLiteral("  ağaç \n");
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QVERIFY(k.window.form->isVisible());
        QVERIFY(!k.window.form->isMinimized());
        // Polled rather than compared at once, so a lookup that lands after press returns still
        // passes.
        QTRY_COMPARE(k.window.box().currentText(), QStringLiteral("ağaç"));
        QCOMPARE(k.window.list(), (QStringList{u"ağaç"_qs, u"ağaççık"_qs}));
        QCOMPARE(k.window.meaning(), QStringLiteral("ağaç: ağaç anlamı"));
        QVERIFY(k.window.desktop.activatedWindows.contains(k.window.form.get()));
        // Passes when the box has focus or when no widget of the application has any; it fails
        // only if some other widget took it.
        QTRY_VERIFY(k.window.box().hasFocus() || !QApplication::focusWidget());
    }

    // A program that holds the selection and does not answer: the window
    // has come forward all the same, and the box keeps what it had.
    void aSelectionOwnerThatDoesNotAnswerLeavesTheBoxAsItIs()
    {
        // The first capture, with the window in the tray, puts kitap in the box and list; the
        // second capture tests an owner that does not answer against that state.
        Setup k({u"-simge"_qs});
        k.window.desktop.selection = u"kitap"_qs;
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        k.window.form->hide();
        // Cleared so that finding the form in the list proves the second press activated it again.
        k.window.desktop.activatedWindows.clear();
        k.window.desktop.selection = u"ağaç"_qs;
        k.window.desktop.selectionOwnerAnswers = false;
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QVERIFY(k.window.form->isVisible());
        QVERIFY(k.window.desktop.activatedWindows.contains(k.window.form.get()));
        QCOMPARE(k.window.box().currentText(), u"kitap"_qs);
        QCOMPARE(k.window.list(), QStringList{u"kitap"_qs});
    }

    // Whatever the other program selected, the box gets at most 50
    // characters of it, cleaned of the blanks around them, and the window
    // goes on looking words up.
    void captureOfAnOddSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("inBox");
        // 210000 repeats of the five-character pattern make 1,050,000 characters; the first 50 are
        // ten repeats, and trimming the final blank leaves 49.
        QTest::newRow("1 MB") << u"ağaç "_qs.repeated(210'000) << u"ağaç "_qs.repeated(10).trimmed();
        // Only the tab is stripped as a blank; NUL, escape, delete and backspace reach the box
        // unchanged.
        QTest::newRow("control characters") << u"\t\u0001ak\u0000\u001b\u007f\u0008"_qs
                                            << u"\u0001ak\u0000\u001b\u007f\u0008"_qs;
        QTest::newRow("right to left") << u" \u0643\u062a\u0627\u0628 \u05e1\u05e4\u05e8\u202eak\u202c "_qs
                                       << u"\u0643\u062a\u0627\u0628 \u05e1\u05e4\u05e8\u202eak\u202c"_qs;
    }

    void captureOfAnOddSelection()
    {
        QFETCH(QString, selection);
        Setup k;
        k.window.desktop.selection = selection;
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QTEST(k.window.box().currentText(), "inBox");
        // None of these texts is a dictionary word, so the status must be the not-found text, with
        // no busy cursor or running search left over.
        QCOMPARE(k.window.status(), LookupText::notFound);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.window.form->isSearching());

        // A plain capture afterwards proves the window still looks words up.
        k.window.desktop.selection = u"kitap"_qs;
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QCOMPARE(k.window.list(), QStringList{u"kitap"_qs});
    }

    // A hundred presses within a second, each capture letting the next one in
    // while it runs, with typing in between; without a dictionary every
    // search also waits in its error dialog meanwhile.
    void aStormOfPressesLeavesNothingStuck_data()
    {
        QTest::addColumn<bool>("hasDictionary");
        QTest::newRow("dictionary") << true;
        QTest::newRow("no dictionary") << false;
    }

    void aStormOfPressesLeavesNothingStuck()
    {
        QFETCH(bool, hasDictionary);
        // Without a database each search ends in a modal error dialog that waits for an answer.
        Setup k({}, hasDictionary ? dictionaries() : nullptr);
        const int presses = 100;
        // started counts fired timers; pressed counts presses that returned true; running and
        // nested measure how deeply presses run inside each other's event loops;
        // pressedWhileSearching counts presses that find a search running.
        int started = 0, pressed = 0, running = 0, nested = 0, pressedWhileSearching = 0;

        // An error box is answered only once a further press has come while
        // it was up, so the storm always reaches a waiting search, however
        // the timers of a busy machine fall.
        QTimer answerer;
        QPointer<QMessageBox> boxInSight;
        int startedAtSight = 0, errorBoxes = 0;
        // On the first tick that sees a given modal box, this records how many presses had
        // started. On a later tick it clicks Yes only if another press has started since, or all
        // 100 have. For example, a box first seen at started 7 stays up until started reaches 8.
        connect(&answerer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (box != boxInSight) {
                boxInSight = box;
                startedAtSight = started;
            } else if (started > startedAtSight || started == presses) {
                ++errorBoxes;
                box->button(QMessageBox::Yes)->click();
            }
        });
        answerer.start(5);

        // Five selections cycle: a word, an empty string, a word in blanks, one letter, and 80
        // characters, which exceed the 50-character cap.
        const QStringList selections{u"ağaç"_qs, QString(), u"  kit \n"_qs, u"a"_qs, u"ak"_qs.repeated(40)};
        // Parent of the timers, so any not yet fired are destroyed with it when the test ends.
        QObject storm;
        for (int i = 0; i < presses; ++i) // in pairs, so the second comes while the first is captured
            QTimer::singleShot(i / 2 * 20, &storm, [&, i] {
                ++started;
                k.window.desktop.selection = selections[i % selections.size()];
                // running passes 1 only when this press starts inside another press's event loop.
                nested = std::max(nested, ++running);
                pressedWhileSearching += k.window.form->isSearching();
                pressed += k.window.keys.press(GlobalKey::Capture);
                // Every third press also types one character, so typing is mixed into the
                // captures.
                if (i % 3 == 0)
                    typeText(k.window.box().lineEdit(), u"ı"_qs);
                --running;
            });
        // Allows up to 20 s for all hundred presses to return true.
        QTRY_COMPARE_WITH_TIMEOUT(pressed, presses, 20000);
        QVERIFY(nested > 1);
        // A press may meet a running search only when there is no dictionary; with a dictionary
        // the test requires that no press ever does.
        QCOMPARE(pressedWhileSearching > 0, !hasDictionary);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.window.form->isSearching());
        // Whatever the captures and typing put together, the box never holds more than 50
        // characters.
        QVERIFY(k.window.box().currentText().size() <= 50);
        QCOMPARE(errorBoxes > 0, !hasDictionary);

        // A final capture must land cleanly; the answerer is still running and clicks any error
        // box, and the list is empty without a dictionary.
        k.window.desktop.selection = u"kitap"_qs;
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(k.window.box().currentText(), u"kitap"_qs);
        QCOMPARE(k.window.list(), hasDictionary ? QStringList{u"kitap"_qs} : QStringList{});
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.window.form->isSearching());
    }

    void captureWithoutSelectionOnlyBringsTheWindowForward()
    {
        Setup k({u"-simge"_qs});
        // The form is shown only to type kitap, then hidden again so the press has to bring it
        // back.
        k.window.form->show();
        typeText(k.window.box().lineEdit(), QStringLiteral("kitap"));
        k.window.form->hide();
        // With an empty selection the press must leave the typed text and its list as they were.
        k.window.desktop.selection.clear();
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QVERIFY(k.window.form->isVisible());
        QCOMPARE(k.window.box().currentText(), QStringLiteral("kitap"));
        QCOMPARE(k.window.list(), QStringList{u"kitap"_qs});
    }

    void keyZeroHasNoCaptureButTheFixedKeysWork()
    {
        // Key 0 is stored and read before Setup, so the handler starts with no capture key and
        // press(Capture) reports false.
        saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("0"));
        readProgramSettings();
        Setup k({u"-simge"_qs});
        QVERIFY(!k.window.keys.press(GlobalKey::Capture));
        QVERIFY(k.window.keys.press(GlobalKey::VolumeUp));
        QVERIFY(k.window.keys.press(GlobalKey::Mute));
        QVERIFY(k.window.keys.press(GlobalKey::VolumeDown));
        // The fake desktop records the volume keys in the order they were pressed.
        QCOMPARE(k.window.desktop.volumeKeys,
                 (QList<GlobalKey>{GlobalKey::VolumeUp, GlobalKey::Mute, GlobalKey::VolumeDown}));
        QVERIFY2(!k.window.form->isVisible(), "the volume keys never bring the window forward");
    }

    void shutdownQuestionGuardsItself()
    {
        Setup k({u"-simge"_qs});
        k.window.desktop.selection = QStringLiteral("kitap");
        bool checked = false;
        // Runs inside the question's event loop, because the press(Shutdown) below does not return
        // until the question is answered.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(openQuestions().size(), 1);
            QVERIFY(k.handler.isShutdownQuestionOpen());
            // A second CTRL+F1 only brings the question forward again; the
            // capture key waits for the answer.
            const qsizetype activationsBefore = k.window.desktop.activatedWindows.size();
            // A second Shutdown press activates exactly one more window and opens no new question,
            // and Capture leaves the box empty even though a selection is set.
            QVERIFY(k.window.keys.press(GlobalKey::Shutdown));
            QVERIFY(k.window.keys.press(GlobalKey::Capture));
            QCOMPARE(openQuestions().size(), 1);
            QCOMPARE(k.window.desktop.activatedWindows.size(), activationsBefore + 1);
            QVERIFY(k.window.box().currentText().isEmpty());
            checked = true;
            // Answering No ends the question's loop and lets the outer press return.
            openQuestions().first()->button(QMessageBox::No)->click();
        });
        QVERIFY(k.window.keys.press(GlobalKey::Shutdown));
        QVERIFY(checked);
        // After No, the guard is cleared, no power-off is requested, the form stays hidden in the
        // tray and the keys stay registered.
        QVERIFY(!k.handler.isShutdownQuestionOpen());
        QCOMPARE(k.window.desktop.powerOffRequests, 0);
        QVERIFY(!k.window.form->isVisible());
        QVERIFY(k.window.keys.registered);
    }

    // logind (or polkit behind it) may say no: the computer stays on, and so
    // does the program, after telling the user.
    void aRefusedPowerOffIsToldAndTheProgramGoesOn()
    {
        Setup k({u"-simge"_qs});
        // The fake desktop will refuse the power-off request.
        k.window.desktop.powerOffAccepted = false;
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QString told;
        QTimer answerer;
        // Every 10 ms, clicks Yes on the shutdown question and Ok on any other visible box,
        // keeping that box's text; unlike openQuestions, this looks at every visible box.
        connect(&answerer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                if (box->text() == HotkeyHandler::shutdownQuestion) {
                    box->button(QMessageBox::Yes)->click();
                } else {
                    told = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        answerer.start(10);
        QVERIFY(k.window.keys.press(GlobalKey::Shutdown));
        QCOMPARE(k.window.desktop.powerOffRequests, 1);
        QCOMPARE(told, HotkeyHandler::powerOffRefusedText);
        QVERIFY(k.window.keys.registered);
        // Lets any queued quit run before counting, so a zero count means none was queued.
        QCoreApplication::processEvents();
        QCOMPARE(quitting.count(), 0);

        k.window.desktop.selection = u"kitap"_qs; // the keys still work
        QVERIFY(k.window.keys.press(GlobalKey::Capture));
        QCOMPARE(k.window.list(), QStringList{u"kitap"_qs});
    }

    void shutdownConfirmedPowersOffAndClosesTheWindow()
    {
        Setup k;
        // Dictionary 1 is selected so that the value stored when the window closes can be checked.
        k.window.form->selectDictionary(1);
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTimer::singleShot(0, this, [] { openQuestions().first()->button(QMessageBox::Yes)->click(); });
        QVERIFY(k.window.keys.press(GlobalKey::Shutdown));
        QCOMPARE(k.window.desktop.powerOffRequests, 1);
        QVERIFY(!k.window.form->isVisible());
        // Once the shutdown is confirmed the keys are unregistered, and closing the window stores
        // the last used dictionary under this key.
        QVERIFY(!k.window.keys.registered);
        QCOMPARE(getSetting(SettingsApplication, Settings::section, QStringLiteral("Son Kullanilan Sozluk")),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(TestHotkeyHandler)
#include "tst_hotkeyhandler.moc"
