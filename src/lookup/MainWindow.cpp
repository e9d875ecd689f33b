#include "MainWindow.h"

#include "DictionaryButton.h"
#include "HeadwordListModel.h"
#include "LabelFocusColour.h"
#include "MeaningBox.h"
#include "SearchText.h"
#include "StatusLine.h"
#include "TrayIcon.h"
#include "WordResolver.h"
#include "base/CentredMessageBox.h"
#include "base/ErrorHandling.h"
#include "base/LookupTexts.h"
#include "base/ProgramValues.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalKeys.h"
#include "settings/FontFamilies.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

const QString MainWindow::noTrayText =
    QStringLiteral(" Bildirim alanı bulunamadı: Mirsel arka planda simge durumunda çalışıyor.");
const QString MainWindow::exitQuestion = QStringLiteral("Programdan çıkmak istiyor musunuz?");
const QString MainWindow::firstUseQuestion =
    QStringLiteral("Programı ilk kez kullanıyorsunuz, şimdi bir \"Kısayol Tuşu\" belirlemek ister misiniz?");

namespace {

constexpr int windowWidth = 9600; // twips, the whole window with its frame
constexpr int windowHeight = 7200;
constexpr int meaningMargin = 100;

qreal screenDotsPerInch()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->logicalDotsPerInch() : 96.0;
}

} // namespace

MainWindow::MainWindow(DictionaryDatabase *dictionaries, GlobalKeys *keys, DesktopSession *desktop,
                 QStringList commandLine, QWidget *parent)
    : QMainWindow(parent), m_dictionaries(dictionaries), m_keys(keys), m_desktop(desktop),
      m_commandLine(std::move(commandLine)), m_twips(screenDotsPerInch()), m_recentSearches(SettingsApplication)
{
    // The program ends in this window's close step only: a dialog closing
    // while this window hides in the tray must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/mirsel/mirsel.png")));
    m_menus.build(*this);
    m_controls.build(*this, m_twips);
    connectControls();
    if (m_keys)
        connect(m_keys, &GlobalKeys::unavailable, this, &MainWindow::showKeysProblem);
}

// QWidget's destructor closes the window, and the focus leaving the word box
// makes it report its text as picked: this window's own parts are gone by then.
MainWindow::~MainWindow()
{
    m_controls.searchBox->disconnect(this);
}

void MainWindow::connectControls()
{
    const MainWindowControls &d = m_controls;
    connect(d.searchBox, &QComboBox::editTextChanged, this, &MainWindow::searchWord);
    // The box also reports "activated" when the focus leaves it with a text
    // that is in its list; only a pick, made while it has the focus, searches.
    connect(d.searchBox, &QComboBox::activated, this, [this] {
        if (m_controls.searchBox->hasFocus())
            searchWord();
    });
    d.searchBox->installEventFilter(this);
    d.searchBox->lineEdit()->installEventFilter(this);
    d.headwordList->installEventFilter(this);
    connect(d.wholeWordsBox, &QCheckBox::clicked, this, [this] {
        if (!searchedText().isEmpty())
            searchWord();
    });
    connect(d.clearButton, &QPushButton::clicked, this, &MainWindow::clearSearch);
    connect(d.headwordList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    showSelectedMeaning();
            });
    for (DictionaryButton *button : d.dictionaryButtons)
        connect(button, &DictionaryButton::clicked, this, &MainWindow::selectDictionary);

    new LabelFocusColour(d.captions[0], d.searchBox, focusLabelColour);
    new LabelFocusColour(d.captions[1], d.headwordList, focusLabelColour);
    new LabelFocusColour(d.captions[2], d.meaningBox, focusLabelColour);

    MeaningBox *meaning = d.meaningBox;
    connect(meaning, &QWidget::customContextMenuRequested, this, &MainWindow::openMeaningMenu);
    connect(meaning, &QTextEdit::selectionChanged, this, &MainWindow::updateCopyAction);

    const MainWindowMenus &m = m_menus;
    connect(m.selectAllAction, &QAction::triggered, this, &MainWindow::selectAllMeaning);
    connect(m.copyAction, &QAction::triggered, this, &MainWindow::copyMeaning);
    connect(m.settingsAction, &QAction::triggered, this, &MainWindow::openSettings);
    connect(m.traySettingsAction, &QAction::triggered, this, &MainWindow::openSettings);
    connect(m.fontSettingsAction, &QAction::triggered, this, &MainWindow::openFontSettings);
    connect(m.showAction, &QAction::triggered, this, &MainWindow::showWindow);
    connect(m.exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(m.trayExitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(m.bugReportAction, &QAction::triggered, this, [this] {
        if (m_dialogs.bugReport)
            m_dialogs.bugReport();
    });
    connect(m.aboutAction, &QAction::triggered, this, [this] {
        if (m_dialogs.about)
            m_dialogs.about();
    });
}

// ---------------------------------------------------------------- load step

void MainWindow::load()
{
    m_loading = true;
    const auto loaded = qScopeGuard([this] { m_loading = false; });
    Procedure step(Procedure::OnError::Report);
    step([&] { setWindowTitle(programTitle()); });
    step([&] { showStatus(LookupText::searchRequest); });
    step([&] { m_currentDictionary = readLastDictionary(); });
    step([&] { selectDictionary(m_currentDictionary); });
    step([&] { restorePosition(); });
    step([&] {
        if (m_commandLine == QStringList{QStringLiteral("-simge")})
            programSettings.runInBackground = 1; // for this run only, never stored
    });
    step([&] {
        if (programSettings.runInBackground == 1)
            showTrayIcon();
    });
    step([&] {
        if (programSettings.keepRecentSearches == 1)
            loadRecentSearches(*m_controls.searchBox, Settings::recentSearchesSection);
    });
    step([&] { askFirstUseQuestion(); });
    if (m_finalClose)
        return; // the session ended while the question was up
    step([&] { registerHotkeys(); });
    step([&] { styleMeaningBox(); });
    step([&] {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    step([&] {
        if (m_commandLine.isEmpty())
            show();
        else if (!trayAvailable())
            minimiseForLackOfTray();
    });
    step([&] {
        if (m_dialogs.closeSplash)
            m_dialogs.closeSplash();
    });
}

void MainWindow::restorePosition()
{
    // The designed size is the whole window's; the client area below the
    // menu bar is what the controls were placed in.
    resize(m_twips.toPixels(MainWindowControls::clientWidth),
           menuBar()->sizeHint().height() + m_twips.toPixels(MainWindowControls::clientHeight)
               + m_twips.toPixels(MainWindowControls::statusBarHeight));
    const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    const double top = readTopMargin().value_or((m_twips.fromPixels(screenArea.height()) - windowHeight) / 2.0);
    const double left = readLeftMargin().value_or((m_twips.fromPixels(screenArea.width()) - windowWidth) / 2.0);
    // Far beyond any screen, and still a number of pixels an int holds;
    // showing the window brings it onto a screen.
    const auto reasonable = [](double twips) { return qRound(qBound(-1.0e7, twips, 1.0e7)); };
    move(m_twips.toPixels(reasonable(left)), m_twips.toPixels(reasonable(top)));
}

// The stored corner may lie off every screen (a monitor since unplugged, a
// smaller resolution, a value edited by hand), and a monitor may go while
// the window waits in the tray. Each time it is shown, with its frame
// known, the window comes inside the available area of the screen under
// its middle, or of the primary one when it is on none.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && isInNormalState())
        move(keptOnScreen(pos()));
}

QPoint MainWindow::keptOnScreen(QPoint corner) const
{
    const QSize size = frameGeometry().size();
    const QScreen *target = QGuiApplication::screenAt(corner + QPoint(size.width() / 2, size.height() / 2));
    if (!target)
        target = QGuiApplication::primaryScreen();
    if (!target)
        return corner;
    const QRect area = target->availableGeometry();
    return {qBound(area.left(), corner.x(), qMax(area.left(), area.right() + 1 - size.width())),
            qBound(area.top(), corner.y(), qMax(area.top(), area.bottom() + 1 - size.height()))};
}

void MainWindow::askFirstUseQuestion()
{
    if (isSettingStored(Settings::hotkey))
        return;
    if (m_keys && !m_keys->exist())
        return; // the letter could never be used here; asked where it can
    if (m_dialogs.hideSplash)
        m_dialogs.hideSplash();
    const auto answer = QMessageBox::question(nullptr, QStringLiteral("Kısayol"), firstUseQuestion,
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        if (m_dialogs.hotkeyFirstUse)
            m_dialogs.hotkeyFirstUse();
    } else {
        saveSetting(Settings::hotkey, programSettings.hotkey);
    }
}

// -------------------------------------------------------------- word search

QString MainWindow::searchedText() const
{
    return m_controls.searchBox->currentText();
}

// Writing a different text raises the change event, so the search runs
// again, nested, before this one goes on; the text is then already in its
// final form and the nested run ends the same way.
void MainWindow::setSearchedText(const QString &text)
{
    if (text != searchedText())
        m_controls.searchBox->setEditText(text);
}

void MainWindow::showStatus(const QString &text)
{
    m_controls.statusLine->showMessage(text);
}

void MainWindow::moveToEnd()
{
    QLineEdit *edit = m_controls.searchBox->lineEdit();
    edit->setCursorPosition(edit->text().size());
}

void MainWindow::searchWord()
{
    const MainWindowControls &d = m_controls;
    Procedure step(Procedure::OnError::Report);
    step([&] {
        if (SearchText::arrivedAtOnce(m_previousText, searchedText()))
            setSearchedText(SearchText::clean(searchedText()));
    });
    step([&] { setSearchedText(SearchText::removeLeadingBlanks(searchedText())); });
    step([&] { setSearchedText(SearchText::cutToMaximumLength(searchedText())); });
    step([&] { moveToEnd(); });
    m_previousText = searchedText();
    if (searchedText().isEmpty()) {
        d.searchBox->setFocus();
        return;
    }
    step([&] { setSearchedText(SearchText::typographicApostrophes(searchedText())); });
    if (m_searching) {
        m_searchPending = true;
        return;
    }

    step([&] {
        d.headwords->clear();
        d.meaningBox->clear();
        showStatus(QString());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
        m_searching = true;
    });
    const QString text = searchedText();
    if (text.size() < SearchText::minimumLength) {
        step([&] { showStatus(LookupText::tooShort); });
    } else {
        // The store counts every row of the search in one call, so the
        // stand-by line goes up before it and is drawn at once; a full pass
        // of the event loop would cost a repaint of the whole window on
        // every keystroke.
        step([&] {
            d.standByList->show();
            d.headwordList->hide();
            d.standByList->repaint();
        });
        const QString pattern = SearchText::pattern(text, d.wholeWordsBox->isChecked());
        WordResolution resolution;
        step([&] {
            if (!m_dictionaries)
                throw RuntimeError(RuntimeError::databaseNotOpen, LookupText::databaseNotOpen);
            resolution = WordResolver(*m_dictionaries).resolve(m_currentDictionary, text, pattern);
            showResolution(pattern, resolution);
        });
        step([&] {
            d.headwordList->show();
            d.standByList->hide();
        });
        if (d.headwords->rowCount() == 0) {
            step([&] { showStatus(LookupText::notFound); });
        } else {
            step([&] {
                if (programSettings.keepRecentSearches == 1)
                    addRecentSearch(*d.searchBox, Settings::recentSearchesSection);
            });
            step([&] {
                const QString how = resolution.description(text);
                showStatus(!how.isEmpty() ? how
                                          : LookupText::headwordsFound(d.headwords->headwordCount()));
            });
        }
    }
    finishSearch();
}

// The headword the text was resolved to heads the list and is selected;
// one that only begins with the text keeps its place among the others.
void MainWindow::showResolution(const QString &pattern, const WordResolution &resolution)
{
    using Route = WordResolution::Route;
    const MainWindowControls &d = m_controls;
    const bool heads =
        resolution.route == Route::Itself || resolution.route == Route::WordForm || resolution.route == Route::Spelling;
    d.headwords->fill(*m_dictionaries, m_currentDictionary, pattern, heads ? resolution.entries : HeadwordEntries{});
    const int selected = d.headwords->rowOf(resolution.entries.headword);
    if (selected >= 0)
        d.headwordList->selectionModel()->setCurrentIndex(d.headwords->index(selected), QItemSelectionModel::ClearAndSelect);
}

void MainWindow::finishSearch()
{
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_controls.searchBox->setFocus();
    moveToEnd();
    m_searching = false;
    // A change that arrived while the rows were read was turned away; the
    // list must still end up matching what the box shows.
    if (m_searchPending) {
        m_searchPending = false;
        searchWord();
    }
}

void MainWindow::clearSearch()
{
    const MainWindowControls &d = m_controls;
    Procedure step(Procedure::OnError::Ignore);
    step([&] { d.searchBox->setEditText(QString()); });
    step([&] { d.meaningBox->clear(); });
    step([&] { d.headwords->clear(); });
    step([&] { showStatus(LookupText::searchRequest); });
    step([&] { d.searchBox->setFocus(); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The list reads its headwords a page at a time as it scrolls; End
    // means the last of them all, not of those read so far.
    if (watched == m_controls.headwordList) {
        if (key->key() == Qt::Key_End)
            m_controls.headwords->fetchAll();
        return QMainWindow::eventFilter(watched, event);
    }
    // A typed "*" would act as the query's wildcard; one that arrives by
    // pasting is meant and stays.
    if (key->text() == QLatin1String("*"))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------- meaning display

void MainWindow::showSelectedMeaning()
{
    const MainWindowControls &d = m_controls;
    Procedure step(Procedure::OnError::Report);
    const DictionaryEntry *dictionary = nullptr;
    const HeadwordEntries *row = nullptr;
    QString meaning;
    step([&] { dictionary = &DictionaryCatalogue::at(d.headwords->dictionary()); });
    step([&] { row = &d.headwords->row(d.headwordList->currentIndex().row()); });
    step([&] {
        if (!m_dictionaries)
            throw RuntimeError(RuntimeError::databaseNotOpen, LookupText::databaseNotOpen);
        if (dictionary && row)
            meaning = HeadwordEntryList::meaning(*m_dictionaries, dictionary->index, *row);
    });
    step([&] {
        d.meaningBox->clear();
        if (row)
            d.meaningBox->showMeaning(row->headword, meaning);
    });
}

void MainWindow::openMeaningMenu(const QPoint &position)
{
    MeaningBox *box = m_controls.meaningBox;
    if (!box->document()->isEmpty())
        m_menus.meaningMenu->popup(box->viewport()->mapToGlobal(position));
}

void MainWindow::updateCopyAction()
{
    MeaningBox *box = m_controls.meaningBox;
    if (box->hasFocus())
        m_menus.copyAction->setEnabled(box->textCursor().hasSelection());
}

void MainWindow::selectAllMeaning()
{
    MeaningBox *box = m_controls.meaningBox;
    box->setFocus();
    box->selectAll();
}

void MainWindow::copyMeaning()
{
    QGuiApplication::clipboard()->setText(m_controls.meaningBox->selectedText());
}

void MainWindow::styleMeaningBox()
{
    m_controls.meaningBox->restyle(FontFamilies::resolved(programSettings.fontName),
                                                   FontSizes.at(size_t(programSettings.fontSize)),
                                                   backgroundColour(programSettings.background),
                                                   m_twips.toPixels(meaningMargin));
}

void MainWindow::restyleMeaning()
{
    Procedure step(Procedure::OnError::Ignore);
    step([&] { styleMeaningBox(); });
    step([&] {
        if (m_controls.headwordList->currentIndex().isValid())
            showSelectedMeaning();
    });
}

// ---------------------------------------------------------- recent searches

void MainWindow::addRecentSearch(QComboBox &box, const QString &section)
{
    Procedure(Procedure::OnError::Ignore)([&] { m_recentSearches.add(box, section); });
}

void MainWindow::loadRecentSearches(QComboBox &box, const QString &section)
{
    Procedure(Procedure::OnError::Ignore)([&] { m_recentSearches.load(box, section); });
}

void MainWindow::clearRecentSearches()
{
    m_recentSearches.clear(*m_controls.searchBox);
}

// ------------------------------------------------------- tray icon and keys

void MainWindow::showTrayIcon()
{
    if (m_trayIcon)
        m_trayIcon->show(programTitle());
}

void MainWindow::hideTrayIcon()
{
    if (m_trayIcon)
        m_trayIcon->hide();
}

bool MainWindow::trayAvailable() const
{
    return m_trayIcon && m_trayIcon->isAvailable();
}

void MainWindow::minimiseForLackOfTray()
{
    // Hidden with no icon to bring it back, the program would run on out
    // of the user's reach.
    showMinimized();
    m_minimisedForLackOfTray = true;
    if (m_noTrayExplained)
        return;
    m_noTrayExplained = true;
    const QString shown = m_controls.statusLine->text();
    showStatus(shown == LookupText::searchRequest || shown.isEmpty() ? noTrayText : shown + noTrayText);
}

void MainWindow::registerHotkeys()
{
    if (!m_keys)
        return;
    showKeysProblem(m_keys->registerKeys(programSettings.hotkey));
}

void MainWindow::trayAppeared()
{
    // Minimised for want of a tray (a start with the session, before the
    // panel was up): now the window goes where a start with a tray puts it,
    // unless the user has brought it back meanwhile.
    if (!std::exchange(m_minimisedForLackOfTray, false) || !isMinimized())
        return;
    hide();
    if (const QString shown = m_controls.statusLine->text(); shown.endsWith(noTrayText)) {
        const QString before = shown.chopped(noTrayText.size());
        showStatus(before.isEmpty() ? LookupText::searchRequest : before);
    }
}

void MainWindow::showKeysProblem(const QString &problem)
{
    if (!problem.isEmpty())
        showStatus(problem.startsWith(u' ') ? problem : u' ' + problem);
}

void MainWindow::unregisterHotkeys()
{
    if (m_keys)
        m_keys->unregisterKeys();
}

// ------------------------------------------------------------------ commands

void MainWindow::selectDictionary(int dictionary)
{
    const MainWindowControls &d = m_controls;
    Procedure step(Procedure::OnError::Report);
    step([&] { d.dictionaryButtons.at(size_t(DictionaryCatalogue::at(dictionary).index))->setSelected(true); });
    step([&] {
        if (dictionary != m_currentDictionary && DictionaryCatalogue::isValidIndex(dictionary)) {
            d.dictionaryButtons.at(size_t(DictionaryCatalogue::at(m_currentDictionary).index))->setSelected(false);
            m_currentDictionary = dictionary;
        }
    });
    step([&] {
        if (!searchedText().isEmpty())
            searchWord();
    });
    step([&] { m_menus.copyAction->setEnabled(false); });
}

void MainWindow::openSettings()
{
    openSettingsDialog(false);
}

void MainWindow::openFontSettings()
{
    openSettingsDialog(true);
}

void MainWindow::openSettingsDialog(bool fontPage)
{
    Procedure step(Procedure::OnError::Ignore);
    step([&] {
        if (isMinimized() || isMaximized())
            showNormal();
    });
    step([&] {
        if (m_dialogs.settings)
            m_dialogs.settings(fontPage);
    });
}

void MainWindow::applyPreferenceChanges(PreferenceChanges changes)
{
    Procedure step(Procedure::OnError::Ignore);
    step([&] {
        if (changes.testFlag(PreferenceChange::Hotkey)) {
            unregisterHotkeys();
            registerHotkeys();
        }
    });
    step([&] {
        if (changes.testAnyFlags(meaningStyle))
            restyleMeaning();
    });
}

void MainWindow::showWindow()
{
    showNormal();
    bringForward();
}

void MainWindow::bringForward()
{
    raise();
    if (m_desktop)
        m_desktop->activateWindow(this);
    else
        activateWindow();
}

void MainWindow::comeForwardForHotkey()
{
    if (isMinimized())
        showNormal();
    if (!isVisible())
        show();
    bringForward();
    QCoreApplication::processEvents();
    m_controls.searchBox->setFocus();
}

void MainWindow::lookUpSelectedText(const QString &selectedText)
{
    // A selection often carries the line break, the blanks or the
    // punctuation around the word; the search box gets the word alone and
    // searches it at once.
    if (const QString text = SearchText::clean(selectedText); !text.isEmpty()) {
        setSearchedText(text);
        QCoreApplication::processEvents();
    }
    m_controls.searchBox->setFocus();
}

void MainWindow::exitProgram()
{
    m_programCloses = true;
    close();
}

// ---------------------------------------------------------------- close step

bool MainWindow::isInNormalState() const
{
    return !(isMinimized() || isMaximized() || isFullScreen());
}

bool MainWindow::exitConfirmed()
{
    if (isMinimized())
        return QMessageBox::question(nullptr, applicationTitle(), exitQuestion, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    return centredMessageBox(exitQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                             applicationTitle())
           == QMessageBox::Yes;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_finalClose) { // ending the program closes every window again
        event->accept();
        return;
    }
    const bool userCloses = !m_programCloses;
    m_programCloses = false;
    if (userCloses) {
        if (programSettings.runInBackground == 1) {
            event->ignore();
            if (trayAvailable())
                hide();
            else
                minimiseForLackOfTray();
            return;
        }
        if (!exitConfirmed()) {
            event->ignore();
            return;
        }
    }
    m_finalClose = true;
    Procedure step(Procedure::OnError::Ignore);
    step([&] {
        if (isInNormalState()) {
            const QPoint corner = frameGeometry().topLeft();
            saveWindowPosition(m_twips.fromPixels(corner.x()), m_twips.fromPixels(corner.y()));
        }
    });
    step([&] { saveLastDictionary(m_currentDictionary); });
    step([&] { hideTrayIcon(); });
    step([&] { unregisterHotkeys(); });
    step([&] { m_recentSearches.wait(); });
    event->accept();
    if (!m_loading) {
        QCoreApplication::quit();
        return;
    }
    // The session ended while the program still loads (the first-use
    // question is up): quit() would be lost, the main loop has not started.
    // exit() ends the question's loop; the queued quit ends the main loop
    // as soon as it runs.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
