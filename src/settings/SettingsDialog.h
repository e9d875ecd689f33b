#pragma once

#include "ProgramSettings.h"

#include <QDialog>

class MainWindowOperations;
class HotkeyLetterBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

// "Ayarlar": the seven preferences of programSettings, with a preview of the
// meaning box's font. It shows the preferences in effect, as the program
// read them at start (with this run's own background mode, -simge) and as
// every confirmation left them; nothing changes, in memory or on disk,
// until "Tamam", which then tells which preferences changed.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(MainWindowOperations &mainWindow, QWidget *parent = nullptr);

    // Opens on the font page instead of the program page (the meaning box's
    // menu asks for it before showing).
    void selectFontPage();

signals:
    // On "Tamam", once the preferences are stored, when any of them changed.
    void preferencesChanged(PreferenceChanges changes);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *programPage();
    QWidget *fontPage();

    void showPreferences(const Preferences &preferences);
    void showStoredSettings();
    void showDefaults();
    void confirm();

    void startWithSessionToggled();
    void hotkeyChanged();
    void fontChanged(QComboBox *list);
    void backgroundChanged();
    bool isUsersChange(const QWidget *control) const;

    void selectFont(const QString &name);
    void restyleSampleFont();
    void fitSampleHeight();
    void restyleSampleBackground();
    void writeAutostartEntry();

    MainWindowOperations &m_mainWindow;
    QTabWidget *m_tabs;
    QCheckBox *m_startWithSessionBox = nullptr;
    QCheckBox *m_runInBackgroundBox = nullptr;
    QCheckBox *m_keepRecentSearchesBox = nullptr;
    HotkeyLetterBox *m_hotkeyBox = nullptr;
    QLabel *m_hotkeyLabel = nullptr;
    QComboBox *m_fontBox = nullptr;
    QComboBox *m_fontSizeBox = nullptr;
    QComboBox *m_backgroundBox = nullptr;
    QTextEdit *m_sampleBox = nullptr;
    QPushButton *m_okButton;
};
