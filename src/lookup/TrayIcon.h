#pragma once

class QString;

// The program's icon in the notification area, as the lookup window drives
// it. The desktop layer draws it and turns its clicks into window commands.
class TrayIcon
{
public:
    virtual ~TrayIcon() = default;

    virtual void show(const QString &toolTip) = 0;
    virtual void hide() = 0;
    // False where the desktop shows no icons (stock GNOME): a window hidden
    // there could never be brought back.
    virtual bool isAvailable() const = 0;
};
