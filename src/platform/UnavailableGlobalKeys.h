#pragma once

#include "GlobalKeys.h"

// Where neither an X server nor the desktop portal gives keys (GNOME before
// 48, wlroots compositors, offscreen), the keys simply do not exist; the
// user is told once, with the command a desktop shortcut can run instead.
class UnavailableGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    using GlobalKeys::GlobalKeys;

    QString registerKeys(int captureLetter) override;
    void unregisterKeys() override;
    bool exist() const override { return false; }
};
