#pragma once

class QUrl;

// Hands an address to whatever the desktop opens it with (browser, mail
// program). The information dialogs never learn whether that worked.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &address) = 0;
};

class DesktopLinkOpener : public LinkOpener
{
public:
    void open(const QUrl &address) override;
};
