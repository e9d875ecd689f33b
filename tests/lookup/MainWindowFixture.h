#pragma once

#include "FakePlatform.h"
#include "lookup/MainWindow.h"
#include "lookup/TrayIcon.h"
#include "store/DictionaryDatabase.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

class QComboBox;

// What the window tests share: a small dictionary file, a settings folder
// of their own, the platform fakes and a stand-in tray icon.
namespace MainWindowFixture {

// Points XDG_CONFIG_HOME at a fresh folder and builds the dictionary once.
void prepare(QTemporaryDir &folder);
DictionaryDatabase *dictionaries();
// Forgets every stored setting; the first-use question is answered ("0")
// unless `firstUse` is set.
void resetSettings(bool firstUse = false);

// The notification area's icon as the window last set it.
struct FakeTrayIcon : TrayIcon
{
    bool visible = false;
    QString toolTip;
    bool available = true; // false: a desktop without a tray, stock GNOME's

    void show(const QString &text) override
    {
        visible = true;
        toolTip = text;
    }
    void hide() override { visible = false; }
    bool isAvailable() const override { return available; }
};

struct Window
{
    FakeGlobalKeys keys;
    FakeDesktopSession desktop;
    FakeTrayIcon trayIcon;
    std::unique_ptr<MainWindow> form;

    explicit Window(const QStringList &commandLine = {}, DictionaryDatabase *database = dictionaries());
    QComboBox &box() const;
    QString status() const;
    QStringList list() const;
    QString meaning() const;
};

// Types like a keyboard: one key event per character, Turkish letters too.
void typeText(QWidget *receiver, const QString &text);
// Answers the next message box with `button` and returns its text.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *text = nullptr);

} // namespace MainWindowFixture
