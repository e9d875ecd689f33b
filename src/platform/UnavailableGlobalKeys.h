#pragma once

#include "GlobalKeys.h"

// Where no X server is there to grab keys from (Wayland, offscreen), the
// keys simply do not exist; the user is told once.
class UnavailableGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    using GlobalKeys::GlobalKeys;

    QString registerKeys(int captureLetter) override;
    void unregisterKeys() override;
};
