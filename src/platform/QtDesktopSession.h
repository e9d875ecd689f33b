#pragma once

#include "DesktopSession.h"

// What any Qt platform offers: the selection where there is one, the
// session manager on the system bus and Qt's own window activation. There
// is no portable way to send another program a key, so volume keys are
// not sent.
class QtDesktopSession : public DesktopSession
{
public:
    void readSelectedText(SelectedText done) override;
    bool selectionNeedsFocus() const override;
    void sendVolumeKey(GlobalKey key) override;
    bool requestPowerOff() override;
    void activateWindow(QWidget *window) override;
    void useActivationToken(const QByteArray &token) override;
};
