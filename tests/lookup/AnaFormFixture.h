#pragma once

#include "FakePlatform.h"
#include "lookup/AnaForm.h"
#include "store/DictionaryDatabase.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

class QComboBox;

// What the window tests share: a small dictionary file, a settings folder
// of their own and the platform fakes.
namespace AnaFormFixture {

// Points XDG_CONFIG_HOME at a fresh folder and builds the dictionary once.
void hazırla(QTemporaryDir &klasör);
DictionaryDatabase *sözlükler();
// Forgets every stored setting; the first-use question is answered ("0")
// unless `ilkKullanım` is set.
void ayarlarıSıfırla(bool ilkKullanım = false);

struct Pencere
{
    FakeGlobalKeys tuşlar;
    FakeDesktopSession masaüstü;
    std::unique_ptr<AnaForm> form;

    explicit Pencere(const QStringList &komutSatırı = {}, DictionaryDatabase *veritabanı = sözlükler());
    QComboBox &kutu() const;
    QString durum() const;
    QStringList liste() const;
    QString anlam() const;
};

// Types like a keyboard: one key event per character, Turkish letters too.
void yaz(QWidget *alıcı, const QString &metin);
// Answers the next message box with `düğme` and returns its text.
void sonrakiKutuyuYanıtla(QMessageBox::StandardButton düğme, QString *metin = nullptr);

} // namespace AnaFormFixture
