#pragma once

#include "HeadwordEntries.h"
#include "MainWindowControls.h"
#include "MainWindowMenus.h"
#include "RecentSearches.h"
#include "Twips.h"
#include "settings/MainWindowOperations.h"
#include "settings/ProgramSettings.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class DesktopSession;
class DictionaryDatabase;
class GlobalKeys;
class QComboBox;
class TrayIcon;
struct WordResolution;

// The dialogs the lookup window opens. Each does nothing until the program
// wires it.
struct MainWindowDialogs
{
    std::function<void(bool fontPage)> settings = {};
    std::function<void()> hotkeyFirstUse = {}; // modal during the load step
    std::function<void()> about = {};
    std::function<void()> bugReport = {};
    std::function<void()> hideSplash = {}; // the splash window, before the first-use question
    std::function<void()> closeSplash = {};
};

// The program's lookup window: the word search as the user types, the
// meaning of the selected headword, the seven dictionaries, the recent
// searches, and the window's own load and close steps.
class MainWindow : public QMainWindow, public MainWindowOperations
{
    Q_OBJECT

public:
    static const QString exitQuestion;
    static const QString noTrayText;
    static const QString firstUseQuestion;

    // `dictionaries` may be null when the database could not be opened: every
    // search then reports its own error. `commandLine` holds the arguments
    // after the program's name.
    MainWindow(DictionaryDatabase *dictionaries, GlobalKeys *keys, DesktopSession *desktop, QStringList commandLine,
            QWidget *parent = nullptr);
    ~MainWindow() override;

    void setDialogs(MainWindowDialogs dialogs) { m_dialogs = std::move(dialogs); }
    // Without one, showing the tray icon does nothing.
    void setTrayIcon(TrayIcon *icon) { m_trayIcon = icon; }
    // The desktop has a tray now, where it had none.
    void trayAppeared();

    void load(); // the load step; shows the window only for an empty command line

    void searchWord();
    void showSelectedMeaning();
    void addRecentSearch(QComboBox &box, const QString &section);
    void loadRecentSearches(QComboBox &box, const QString &section);
    void showTrayIcon() override;
    void hideTrayIcon() override;
    void registerHotkeys();
    void unregisterHotkeys();

    void showWindow() override;
    // The system-wide capture key: first the window comes forward, then it
    // looks up the text selected in another program once that has come.
    void comeForwardForHotkey();
    void lookUpSelectedText(const QString &selectedText);
    void clearRecentSearches() override;
    // What a confirmed settings dialog changed: the keys registered again,
    // the meaning drawn in its new style.
    void applyPreferenceChanges(PreferenceChanges changes);

    // Commands of the buttons and menus.
    void selectDictionary(int dictionary);
    void clearSearch();
    void openSettings();
    void openFontSettings();
    void exitProgram(); // closes for good, without the question

    int currentDictionary() const { return m_currentDictionary; }
    bool isSearching() const { return m_searching; }
    const MainWindowControls &controls() const { return m_controls; }
    const MainWindowMenus &menus() const { return m_menus; }
    const RecentSearches &recentSearches() const { return m_recentSearches; }
    const Twips &twips() const { return m_twips; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringForward();
    bool trayAvailable() const;
    void minimiseForLackOfTray();
    void showKeysProblem(const QString &problem);
    QString searchedText() const;
    void setSearchedText(const QString &text);
    void showStatus(const QString &text);
    void moveToEnd();
    void showResolution(const QString &pattern, const WordResolution &resolution);
    void finishSearch();
    void connectControls();
    bool isInNormalState() const;
    bool exitConfirmed();
    void restorePosition();
    QPoint keptOnScreen(QPoint corner) const;
    void openSettingsDialog(bool fontPage);
    void askFirstUseQuestion();
    void styleMeaningBox();
    void restyleMeaning();
    void openMeaningMenu(const QPoint &position);
    void updateCopyAction();
    void selectAllMeaning();
    void copyMeaning();

    DictionaryDatabase *m_dictionaries;
    GlobalKeys *m_keys;
    DesktopSession *m_desktop;
    QStringList m_commandLine;
    MainWindowDialogs m_dialogs;
    Twips m_twips;
    MainWindowControls m_controls;
    MainWindowMenus m_menus;
    RecentSearches m_recentSearches;
    TrayIcon *m_trayIcon = nullptr;

    int m_currentDictionary = 0;
    QString m_previousText; // as the last search left it: a paste is told by what it adds at once
    bool m_searching = false;
    bool m_searchPending = false; // a change arrived while a search was running
    bool m_busyCursor = false;
    bool m_programCloses = false;
    bool m_finalClose = false;
    bool m_loading = false;
    bool m_noTrayExplained = false; // the status line said once why the window is minimised
    bool m_minimisedForLackOfTray = false;
};
