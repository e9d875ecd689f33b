// The lookup window's layout, load and close steps, and its commands.

#include "MainWindowFixture.h"
#include "base/LookupTexts.h"
#include "base/ProgramValues.h"
#include "lookup/DictionaryButton.h"
#include "lookup/MeaningBox.h"
#include "lookup/StatusLine.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace MainWindowFixture;

namespace {

QString setting(const QString &key)
{
    // An empty result means the key was never written; several tests use this to check that
    // nothing was stored.
    return getSetting(SettingsApplication, Settings::section, key);
}

// Closes the window as `closeAction` does it and tells whether the program was
// told to end. The application's own loop runs, as in the program.
bool programEnded(const std::function<void()> &closeAction)
{
    // The close runs only once the loop has started, so it acts as it does in the running program.
    QTimer::singleShot(0, closeAction);
    // If nothing ends the loop within 200 ms, it ends with code 1. So a result of 0 can only come
    // from the close itself ending the program.
    QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec() == 0;
}

// Whether a label's whole text is in sight: on one line within its width,
// or wrapped within its height.
bool showsWholeText(const QLabel *label)
{
    // A label that does not wrap must fit the full width of its text into its contents width.
    if (!label->wordWrap())
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    // A wrapping label shows its whole text when the height it needs at its width is no more than
    // the height it has.
    return label->heightForWidth(label->width()) <= label->height();
}

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList list;
    // Separators read as "-" and hidden actions get " (gizli)", so one string list checks text,
    // order and visibility together.
    for (QAction *action : actions)
        list << (action->isSeparator() ? u"-"_qs : action->text()) + (action->isVisible() ? u""_qs : u" (gizli)"_qs);
    return list;
}

} // namespace

// Each test starts from reset settings, inside a temporary folder prepared once for the whole run.
class TestMainWindowLifecycle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        prepare(m_folder);
    }

    void init() { resetSettings(); }

    void controlsSitAtTheirTwips()
    {
        Window p;
        const MainWindowControls &d = p.form->controls();
        const Twips &twips = p.form->twips();
        // Expected places are given in twips and converted by the window's own Twips, so the test
        // compares against the same conversion the window uses.
        QCOMPARE(d.searchBox->geometry(), twips.rect(270, 570, 2445, 315));
        QCOMPARE(d.headwordList->geometry(), twips.rect(270, 2250, 2445, 3570));
        // The stand-by list sits exactly over the headword list. It starts hidden and disabled, as
        // checked below.
        QCOMPARE(d.standByList->geometry(), d.headwordList->geometry());
        QCOMPARE(d.meaningBox->geometry(), twips.rect(3030, 1635, 6135, 4155));
        QCOMPARE(d.dictionaryButtons[6]->geometry(), twips.rect(4800, 60, 1425, 795));
        QCOMPARE(d.dictionaryButtons[3]->toolTip(), u"Bilişim Terimleri Sözlüğü"_qs);
        QCOMPARE(d.captions[1]->text(), u"B&ulunan Sözcükler:"_qs);
        QCOMPARE(d.wholeWordsBox->text(), u"&Sadece tam sözcük bul "_qs);
        QCOMPARE(d.datePanel->text(), u"13.02.2022"_qs);
        QCOMPARE(d.searchBox->lineEdit()->maxLength(), 50);
        QVERIFY(!d.standByList->isEnabled() && d.standByList->isHidden());
        QCOMPARE(p.form->windowTitle(), programTitle());
        QCOMPARE(p.status(), LookupText::searchRequest);
    }

    void menusAsDesigned()
    {
        Window p;
        const MainWindowMenus &m = p.form->menus();
        QCOMPARE(actionTexts(p.form->menuBar()->actions()), (QStringList{u"&Program"_qs, u"&Yardım"_qs}));
        QCOMPARE(actionTexts(m.programMenu->actions()), (QStringList{u"&Ayarlar..."_qs, u"-"_qs, u"Çıkış"_qs}));
        // Help contents, index and their separator stay in the menu but hidden; only bug reporting
        // and about are visible.
        QCOMPARE(actionTexts(m.helpMenu->actions()),
                 (QStringList{u"İçi&ndekiler... (gizli)"_qs, u"&Dizin... (gizli)"_qs, u"- (gizli)"_qs,
                              u"Hata Bildirme..."_qs, u"Hakkında"_qs}));
        QCOMPARE(actionTexts(m.trayMenu->actions()),
                 (QStringList{u"Göster"_qs, u"Ayarlar..."_qs, u"-"_qs, u"Çıkış"_qs}));
        QCOMPARE(m.trayMenu->defaultAction(), m.showAction);
        QCOMPARE(m.selectAllAction->shortcut(), QKeySequence(u"Ctrl+A"_qs));
        QCOMPARE(m.copyAction->shortcut(), QKeySequence(u"Ctrl+C"_qs));
    }

    void commandLineDecidesVisibilityAndTray_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<int>("inBackground");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("icon");
        // With no arguments, the window shows and the tray icon follows the background setting.
        // "-simge" hides the window and shows the icon even with background off. Any other
        // argument hides the window with no icon.
        QTest::newRow("empty") << QStringList{} << 1 << true << true;
        QTest::newRow("empty, no background") << QStringList{} << 0 << true << false;
        QTest::newRow("-simge forces background") << QStringList{u"-simge"_qs} << 0 << false << true;
        QTest::newRow("other argument") << QStringList{u"-x"_qs} << 0 << false << false;
    }

    void commandLineDecidesVisibilityAndTray()
    {
        QFETCH(QStringList, commandLine);
        QFETCH(int, inBackground);
        programSettings.runInBackground = inBackground;
        Window p(commandLine);
        QTEST(p.form->isVisible(), "visible");
        QTEST(p.trayIcon.visible, "icon");
        // Hotkeys are registered exactly once at start, whatever the command line.
        QCOMPARE(p.keys.calls, QStringList{u"register 0"_qs});
        // "-simge" turns background on for this run only; the stored setting is never written.
        QCOMPARE(setting(Settings::runInBackground.key), QString()); // the forced flag is never stored
    }

    void trayIconCarriesTheTitle()
    {
        Window p;
        p.form->showTrayIcon();
        QVERIFY(p.trayIcon.visible);
        // The tray icon's tooltip is the same program title as the window's.
        QCOMPARE(p.trayIcon.toolTip, programTitle());
        p.form->hideTrayIcon();
        QVERIFY(!p.trayIcon.visible);
    }

    void keysThatCannotBeGrabbedAreReported()
    {
        Window p;
        // The fake key service reports this sentence when registration fails. The status line
        // shows it after a leading space.
        p.keys.failureSentence = u"CTRL+F1 başka bir program tarafından kullanılıyor."_qs;
        p.form->registerHotkeys();
        QCOMPARE(p.status(), u" CTRL+F1 başka bir program tarafından kullanılıyor."_qs);
        // A desktop that answers the request later says no later.
        emit p.keys.unavailable(u" Masaüstü kısayol tuşlarını vermedi."_qs);
        QCOMPARE(p.status(), u" Masaüstü kısayol tuşlarını vermedi."_qs);
    }

    void firstUseQuestionDeclinedIsNotAskedAgain()
    {
        // This reset leaves the first-use question due.
        resetSettings(true);
        QString question;
        // The next message box is answered No and its text captured, so the test can check which
        // question was asked.
        answerNextMessageBox(QMessageBox::No, &question);
        bool hotkeyDialogShown = false;
        {
            Window p({u"-x"_qs});
            QCOMPARE(question, MainWindow::firstUseQuestion);
            // Declining stores the hotkey as "0", which keeps the question from being asked again.
            QCOMPARE(setting(Settings::hotkey.key), u"0"_qs);
        }
        // A second window is built without the fixture. Its hotkey dialog is replaced by a flag,
        // so the test can see whether that dialog opens.
        MainWindow second(dictionaries(), nullptr, nullptr, {u"-x"_qs});
        second.setDialogs({.hotkeyFirstUse = [&] { hotkeyDialogShown = true; }});
        second.load(); // would hang on an unanswered question
        QVERIFY(!hotkeyDialogShown);
    }

    void firstUseQuestionAcceptedShowsTheHotkeyDialog()
    {
        resetSettings(true);
        bool hotkeyDialogShown = false;
        MainWindow form(dictionaries(), nullptr, nullptr, {u"-x"_qs});
        form.setDialogs({.hotkeyFirstUse = [&] { hotkeyDialogShown = true; }});
        // The answer is queued before load, because load asks the question modally.
        answerNextMessageBox(QMessageBox::Yes);
        form.load();
        QVERIFY(hotkeyDialogShown);
    }

    void firstUseQuestionIsNotAskedWithoutKeys()
    {
        resetSettings(true);
        FakeGlobalKeys keys;
        // With keys reported unavailable, the hotkey question has no purpose and must not be
        // asked.
        keys.available = false;
        bool hotkeyDialogShown = false;
        MainWindow form(dictionaries(), &keys, nullptr, {u"-x"_qs});
        form.setDialogs({.hotkeyFirstUse = [&] { hotkeyDialogShown = true; }});
        bool asked = false;
        QTimer answerer; // should the question come all the same
        connect(&answerer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        // Every 10 ms the timer looks for a modal box and answers Yes. A wrongly asked question
        // then neither blocks load nor goes unnoticed.
        answerer.start(10);
        form.load();
        QVERIFY(!asked);
        QVERIFY(!hotkeyDialogShown);
    }

    // With no tray to bring it back from, the window is never hidden: it is
    // minimised, and the status line says why, once.
    void withoutATrayTheWindowIsMinimisedInsteadOfHidden_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<bool>("closed");
        QTest::newRow("started with -simge") << QStringList{u"-simge"_qs} << false;
        QTest::newRow("closed by the user") << QStringList{} << true;
    }

    void withoutATrayTheWindowIsMinimisedInsteadOfHidden()
    {
        QFETCH(QStringList, commandLine);
        QFETCH(bool, closed);
        // Background is on, but the tray reports itself unavailable, so hiding would leave no way
        // to bring the window back.
        programSettings.runInBackground = 1;
        FakeTrayIcon tray;
        tray.available = false;
        MainWindow form(dictionaries(), nullptr, nullptr, commandLine);
        form.setTrayIcon(&tray);
        form.load();
        // When closed, the user's close is refused and the window is minimised instead.
        if (closed)
            QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        QCOMPARE(form.controls().statusLine->text(), MainWindow::noTrayText);
        form.showNormal();
        // A second close again minimises. The status text stays the single notice and is not
        // repeated.
        QVERIFY(!form.close());
        QVERIFY(form.isMinimized());
        QCOMPARE(form.controls().statusLine->text(), MainWindow::noTrayText);
    }

    void restoresDictionaryAndPosition()
    {
        // The dictionary index and position are stored directly. The position is in twips and is
        // checked after the window's conversion to pixels.
        saveLastDictionary(4);
        saveWindowPosition(1500, 3000);
        Window p;
        QCOMPARE(p.form->currentDictionary(), 4);
        QVERIFY(p.form->controls().dictionaryButtons[4]->selected());
        QCOMPARE(p.form->pos(), QPoint(p.form->twips().toPixels(1500), p.form->twips().toPixels(3000)));
    }

    // A stored corner off every screen (a monitor since unplugged, a value
    // edited by hand) would open the window where nobody sees it.
    void aPositionOffTheScreenIsBroughtInside_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("far right") << 30000.0 << 1500.0;
        QTest::newRow("far below") << 1500.0 << 30000.0;
        QTest::newRow("left and above") << -30000.0 << -900.0;
        // Values far beyond any screen size must still end with the window inside the screen.
        QTest::newRow("huge") << 1e12 << 1e12;
    }

    void aPositionOffTheScreenIsBroughtInside()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        saveWindowPosition(left, top);
        Window p;
        // The whole frame, title bar included, must lie within the available area of the window's
        // screen.
        const QRect area = p.form->screen()->availableGeometry();
        QVERIFY2(area.contains(p.form->frameGeometry()),
                 qPrintable(u"%1 outside %2"_qs.arg(QDebug::toString(p.form->frameGeometry()), QDebug::toString(area))));
    }

    // Without the stored font the meaning box draws with the application's
    // own family, which the settings dialog then shows.
    void aMissingFontDrawsWithTheApplicationsFamily()
    {
        // A font family name no system has is stored and read into the program settings before the
        // window is built.
        saveSetting(SettingsApplication, Settings::section, Settings::fontName.key, u"Yok Böyle Bir Yazı Tipi"_qs);
        readProgramSettings();
        Window p;
        // QFontInfo gives the family actually used for the application font, not the one
        // requested.
        QCOMPARE(p.form->controls().meaningBox->font().family(), QFontInfo(QApplication::font()).family());
    }

    // The dictionary buttons are reached with Tab after the meaning box and
    // pressed with the space bar or Enter.
    void dictionaryButtonsWorkFromTheKeyboard()
    {
        Window p;
        // Tab moves and key presses need focus inside an active window.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        const MainWindowControls &d = p.form->controls();
        // Dictionary 6 is selected and "bo" typed, so each press below must switch to another
        // dictionary.
        p.form->selectDictionary(6);
        typeText(p.box().lineEdit(), u"bo"_qs);
        d.meaningBox->setFocus();
        // Starting from the meaning box, each Tab must land on the next dictionary button in
        // order.
        for (DictionaryButton *button : d.dictionaryButtons) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
        }
        // Space, Return and keypad Enter each press one of the first three buttons; each must
        // select that button's dictionary.
        const std::array<std::pair<int, Qt::Key>, 3> presses{{{0, Qt::Key_Space}, {1, Qt::Key_Return}, {2, Qt::Key_Enter}}};
        for (const auto &[dictionary, key] : presses) {
            DictionaryButton *button = d.dictionaryButtons[size_t(dictionary)];
            button->setFocus();
            QTest::keyClick(button, key);
            QCOMPARE(p.form->currentDictionary(), dictionary);
        }
        // After the last press selects dictionary 2, the list holds only "book" for the typed
        // "bo".
        QCOMPARE(p.list(), QStringList{u"book"_qs});
    }

    // The stand-by line in the narrow list, and a key warning that names
    // every key in the status line, are read whole; the status bar is back
    // to its designed height after the warning.
    void longTextsAreShownWhole()
    {
        Window p;
        QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
        const MainWindowControls &d = p.form->controls();
        // The height is taken before any long text, so the end of the test can check that the
        // window did not grow.
        const int designedHeight = p.form->height();

        d.standByList->show();
        QCoreApplication::processEvents();
        const QRect line = d.standByList->visualItemRect(d.standByList->item(0));
        // A height of 1000 gives enough room that only the viewport width limits the wrapping.
        const QRect room(0, 0, d.standByList->viewport()->width(), 1000);
        const QRect needed = d.standByList->fontMetrics().boundingRect(room, Qt::TextWordWrap, d.standByList->item(0)->text());
        // The item must be at least as tall as its wrapped text needs, and must end inside the
        // viewport width.
        QVERIFY2(line.height() >= needed.height() && line.right() < room.width(),
                 qPrintable(u"%1 for %2"_qs.arg(QDebug::toString(line), QDebug::toString(needed))));
        d.standByList->hide();

        // A warning naming every key, which the status line must show whole.
        p.keys.failureSentence = u" Kısayol tuşları alınamadı: CTRL+F1, CTRL+Num +, CTRL+Num - ve CTRL+Num * başka bir "
                                 u"program tarafından kullanılıyor, CTRL+K bu klavyede ayarlanamıyor."_qs;
        p.form->registerHotkeys();
        QCoreApplication::processEvents();
        QCOMPARE(p.status(), p.keys.failureSentence);
        QVERIFY(showsWholeText(d.statusLine));
        // The status bar must stay inside the window while it holds the long warning.
        QVERIFY(p.form->rect().contains(p.form->statusBar()->geometry()));

        // Clearing the search replaces the warning. The bar returns to statusBarHeight twips and
        // the window to its first height.
        p.form->clearSearch();
        QCoreApplication::processEvents();
        QVERIFY(showsWholeText(d.statusLine));
        QCOMPARE(p.form->statusBar()->height(), p.form->twips().toPixels(MainWindowControls::statusBarHeight));
        QCOMPARE(p.form->height(), designedHeight);
    }

    void titleBarCloseInBackgroundOnlyHides()
    {
        Window p;
        // Background is on after reset, so the title-bar close only hides. The loop does not end,
        // keys stay registered, and no last dictionary is written.
        QVERIFY(!programEnded([&] { p.form->close(); }));
        QVERIFY(p.form->isHidden());
        QVERIFY(p.keys.registered);
        QCOMPARE(setting(Settings::lastDictionary.key), QString());
    }

    void titleBarCloseAsksAndNoKeepsItOpen()
    {
        // With background off, closing asks the exit question. Answering No keeps the window open
        // and stores nothing.
        programSettings.runInBackground = 0;
        Window p;
        QString question;
        answerNextMessageBox(QMessageBox::No, &question);
        QVERIFY(!programEnded([&] { p.form->close(); }));
        QCOMPARE(question, MainWindow::exitQuestion);
        QVERIFY(p.form->isVisible());
        QCOMPARE(setting(Settings::lastDictionary.key), QString());
    }

    void confirmedCloseStoresAndEnds()
    {
        programSettings.runInBackground = 0;
        Window p;
        // These are the dictionary and position, in twips, that the confirmed close must store.
        p.form->selectDictionary(2);
        p.form->move(p.form->twips().toPixels(600), p.form->twips().toPixels(900));
        p.form->showTrayIcon();
        answerNextMessageBox(QMessageBox::Yes);
        QVERIFY(programEnded([&] { p.form->close(); }));
        QCOMPARE(setting(Settings::lastDictionary.key), u"2"_qs);
        QCOMPARE(readLeftMargin().value_or(-1), 600.0);
        QCOMPARE(readTopMargin().value_or(-1), 900.0);
        // Ending also hides the tray icon, and the last key call is an unregister.
        QVERIFY(!p.trayIcon.visible);
        QCOMPARE(p.keys.calls.last(), u"unregister"_qs);
    }

    void exitCommandEndsWithoutQuestionAndMaximisedKeepsNoPosition()
    {
        Window p; // background on: a title-bar close would only hide
        // A maximised window stores no margins, but the current dictionary, 0 here, is still
        // written.
        p.form->showMaximized();
        // The tray exit command ends the program without asking, even with background on.
        QVERIFY(programEnded([&] { p.form->menus().trayExitAction->trigger(); }));
        QVERIFY(!readLeftMargin().has_value());
        QCOMPARE(setting(Settings::lastDictionary.key), u"0"_qs);
        QVERIFY(!p.keys.registered);
    }

    void settingsCommand()
    {
        Window p;
        QList<bool> openedAddresses;
        // The dialog hook records whether settings opened on the font page.
        p.form->setDialogs({.settings = [&](bool fontName) { openedAddresses << fontName; }});
        p.form->showMinimized();
        p.form->menus().settingsAction->trigger();
        // Opening settings first brings a minimised window back.
        QVERIFY(!p.form->isMinimized());
        QCOMPARE(p.keys.calls.size(), 1); // the key did not change: no new registration

        // This dialog sets the hotkey to 'K' and reports the change, so the window unregisters and
        // registers again with 75, the character code of 'K'.
        p.form->setDialogs({.settings = [&](bool fontName) {
            openedAddresses << fontName;
            programSettings.hotkey = 'K';
            p.form->applyPreferenceChanges(PreferenceChange::Hotkey);
        }});
        p.form->menus().fontSettingsAction->trigger();
        QCOMPARE(openedAddresses, (QList<bool>{false, true}));
        QCOMPARE(p.keys.calls, (QStringList{u"register 0"_qs, u"unregister"_qs, u"register 75"_qs}));
    }

    // The settings dialog wired as the program wires it: a colour chosen
    // and confirmed changes the meaning box's colour and nothing else.
    void aColourFromTheSettingsChangesOnlyTheColour()
    {
        saveSetting(SettingsApplication, Settings::section, Settings::fontName.key, u"DejaVu Sans"_qs);
        readProgramSettings();
        Window p;
        p.form->setDialogs({.settings = [&](bool fontPage) {
            // The real dialog, connected to the window as the program connects it.
            SettingsDialog dialog(*p.form, p.form.get());
            connect(&dialog, &SettingsDialog::preferencesChanged, p.form.get(), &MainWindow::applyPreferenceChanges);
            if (fontPage)
                dialog.selectFontPage();
            // This runs once exec has started its loop. It picks colour entry 4 and presses OK, so
            // exec returns with no user.
            QTimer::singleShot(0, &dialog, [&dialog] {
                auto *colours = dialog.findChild<QComboBox *>(u"YazıZeminiRengiKutusu"_qs);
                colours->setFocus();
                colours->setCurrentIndex(4);
                dialog.findChild<QPushButton *>(u"TamamDüğmesi"_qs)->click();
            });
            dialog.exec();
        }});
        typeText(p.box().lineEdit(), u"kitap"_qs);
        MeaningBox *box = p.form->controls().meaningBox;
        const QFont font = box->font();
        const QStringList keyCalls = p.keys.calls;
        // The expected settings are the current ones with only the background set to 4. Neither
        // the live settings nor the stored ones read back may differ from them.
        Preferences expected = programSettings;
        expected.background = 4;

        p.form->menus().fontSettingsAction->trigger();

        QCOMPARE(box->palette().color(QPalette::Base), backgroundColour(4));
        QCOMPARE(box->font(), font);
        QCOMPARE(box->toPlainText(), u"kitap: kitap anlamı"_qs);
        // Key registrations, the tray icon and the typed text are untouched by the colour change.
        QCOMPARE(p.keys.calls, keyCalls);
        QVERIFY(p.trayIcon.visible);
        QCOMPARE(p.box().currentText(), u"kitap"_qs);
        QCOMPARE(changedPreferences(expected, programSettings), PreferenceChanges());
        readProgramSettings(); // as stored
        QCOMPARE(changedPreferences(expected, programSettings), PreferenceChanges());
    }

    void showCommandRestoresAndActivates()
    {
        Window p({u"-simge"_qs});
        // Started hidden with "-simge", the show command must show the window, not minimised, and
        // ask the desktop to activate it exactly once.
        p.form->menus().showAction->trigger();
        QVERIFY(p.form->isVisible() && !p.form->isMinimized());
        QCOMPARE(p.desktop.activatedWindows.size(), 1);
    }

    void settingsRestyleTheMeaningAndShowItAgain()
    {
        Window p;
        MeaningBox *box = p.form->controls().meaningBox;
        // A new window starts at FontSizes[3].
        QCOMPARE(box->font().pointSize(), FontSizes[3]);
        typeText(p.box().lineEdit(), u"kitap"_qs);
        programSettings.fontSize = 4;
        programSettings.background = 2;
        // The flags name which settings changed. The box restyles and shows the meaning of "kitap"
        // again without touching the keys.
        p.form->applyPreferenceChanges(PreferenceChange::FontSize | PreferenceChange::Background);
        QCOMPARE(p.keys.calls.size(), 1); // the keys stay as they were
        QCOMPARE(box->font().pointSize(), FontSizes[4]);
        QCOMPARE(box->palette().color(QPalette::Base), backgroundColour(2));
        QCOMPARE(box->toPlainText(), u"kitap: kitap anlamı"_qs);
    }

    // Its destructor closes the window and the focus leaves the word box,
    // which reports a listed text as picked: by then the window's own parts
    // are gone (the undefined-behaviour sanitizer sees it).
    void destroyedWithTheFocusOnAListedWord()
    {
        Window p;
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.box().setEditText(u"ağ"_qs);
        p.box().setEditText(u"kit"_qs);
        // "kit" must be a listed entry, so the focus leaving the box has a listed text to report.
        QVERIFY(p.box().findText(u"kit"_qs) >= 0);
        p.box().setFocus();
        QVERIFY(p.box().hasFocus());
        // Destroying the window here, with the box focused, is the whole test; it must finish
        // without the sanitizer reporting.
        p.form.reset();
    }

    void informationDialogs()
    {
        Window p;
        QStringList openedAddresses;
        // About and bug report are replaced by recorders, so the order shows that each command
        // opens its own dialog.
        p.form->setDialogs({.about = [&] { openedAddresses << u"hakkında"_qs; },
                               .bugReport = [&] { openedAddresses << u"hata"_qs; }});
        p.form->menus().bugReportAction->trigger();
        p.form->menus().aboutAction->trigger();
        QCOMPARE(openedAddresses, (QStringList{u"hata"_qs, u"hakkında"_qs}));
    }
};

QTEST_MAIN(TestMainWindowLifecycle)
#include "tst_mainwindowlifecycle.moc"
