/*
 * Overrides only focus and volume; everything else comes from QtDesktopSession.
 */
#include "WaylandDesktopSession.h"

bool WaylandDesktopSession::selectionNeedsFocus() const
{
    return true;
}

void WaylandDesktopSession::sendVolumeKey(GlobalKey key)
{
    m_volume.change(key);
}
