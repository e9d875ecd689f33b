#pragma once

class QUrl;

// Hands an address to whatever the desktop opens it with (browser, mail
// program). The information dialogs never learn whether that worked.
class BağlantıAçıcı
{
public:
    virtual ~BağlantıAçıcı() = default;
    virtual void aç(const QUrl &adres) = 0;
};

class MasaüstüBağlantıAçıcısı : public BağlantıAçıcı
{
public:
    void aç(const QUrl &adres) override;
};
