#pragma once

#include "PulseAudioVolume.h"
#include "QtDesktopSession.h"

// The desktop under a Wayland compositor: no program may send another a key
// or read the selection from behind, so the volume goes to the sound server
// and the selection is read once the window has the focus.
class WaylandDesktopSession : public QtDesktopSession
{
public:
    bool selectionNeedsFocus() const override;
    void sendVolumeKey(GlobalKey key) override;

private:
    PulseAudioVolume m_volume;
};
