#pragma once

#include <QObject>
#include <QString>

#include <memory>

// The five system-wide combinations, all with CTRL.
enum class GlobalKey {
    Capture,    // CTRL + the user's letter (hotkey)
    Shutdown,   // CTRL+F1
    VolumeUp,   // CTRL + keypad +
    VolumeDown, // CTRL + keypad -
    Mute        // CTRL + keypad *
};

// System-wide keys, reported as `pressed` on the user-interface thread.
class GlobalKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Grabs the combinations in the order CTRL+F1, keypad +, -, *, then
    // CTRL + captureLetter (65..90; 0 grabs nothing for it). Returns a
    // Turkish sentence naming what could not be grabbed, empty when all went well;
    // like every status-line message it begins with one blank.
    virtual QString registerKeys(int captureLetter) = 0;
    virtual void unregisterKeys() = 0;
    // False where the desktop offers no system-wide keys at all: asking the
    // user to choose a letter would then be pointless.
    virtual bool exist() const { return true; }

    // Where the desktop gives no keys: what the user can bind instead.
    static QString desktopShortcutAdvice()
    {
        return QStringLiteral("masaüstünün klavye ayarlarında bir kısayola \"mirsel --ara-secili\" komutunu bağlayın.");
    }

signals:
    void pressed(GlobalKey key);
    // The keys could not be had after all, from a desktop that answers the
    // request later: a Turkish sentence that says so and what to do instead,
    // beginning with one blank like every status-line message.
    void unavailable(const QString &problem);
};

// The X11 keys when the program runs on an X server, the desktop portal's
// on a Wayland desktop that offers them; otherwise an implementation that
// grabs nothing and tells the user what to bind instead.
std::unique_ptr<GlobalKeys> createGlobalKeys(QObject *parent = nullptr);
