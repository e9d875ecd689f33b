#pragma once

#include "AnaFormControls.h"
#include "AnaFormMenus.h"
#include "RecentSearches.h"
#include "Twips.h"
#include "settings/AnaPencereIslemleri.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class DesktopSession;
class DictionaryDatabase;
class GlobalKeys;
class QComboBox;
class QSystemTrayIcon;

// The dialogs the lookup window opens. Each does nothing until the program
// wires it.
struct AnaFormPencereleri
{
    std::function<void(bool yazıTipiSayfası)> ayarlar = {};
    std::function<void()> kısayolTuşuİlkKullanım = {}; // modal during the load step
    std::function<void()> hakkında = {};
    std::function<void()> hataBildirme = {};
    std::function<void()> karşılamayıGizle = {}; // the splash window, before the first-use question
    std::function<void()> karşılamayıKapat = {};
};

// moc reads only ASCII names in a class head.
using MainWindowOperations = AnaPencereİşlemleri;

// The program's lookup window: the word search as the user types, the
// meaning of the selected headword, the seven dictionaries, the recent
// searches, and the window's own load and close steps.
class AnaForm : public QMainWindow, public MainWindowOperations
{
    Q_OBJECT

public:
    static const QString bölümArananlar;
    static const QString enAzİkiKarakter;
    static const QString bulunamadı;
    static const QString aramaİsteği;
    static const QString çıkışSorusu;
    static const QString ilkKullanımSorusu;

    // `sözlükler` may be null when the database could not be opened: every
    // search then reports its own error. `komutSatırı` holds the arguments
    // after the program's name.
    AnaForm(DictionaryDatabase *sözlükler, GlobalKeys *tuşlar, DesktopSession *masaüstü, QStringList komutSatırı,
            QWidget *parent = nullptr);
    ~AnaForm() override;

    void setPencereler(AnaFormPencereleri pencereler) { m_pencereler = std::move(pencereler); }

    void Yükle(); // the load step; shows the window only for an empty command line

    void SözcükAra();
    void SözcükListesi_Click();
    void ArananlaraEkle(QComboBox &kutu, const QString &bölüm);
    void ArananlarıYükle(QComboBox &kutu, const QString &bölüm);
    void BildirimAlanınaSimgeEkle() override;
    void BildirimAlanındanSimgeyiSil() override;
    void RegisterHotkeys();
    void UnregisterHotkeys();

    void PencereyiGöster() override;
    // The system-wide capture key: the window comes forward and looks up
    // the text selected in another program, when there is one.
    void KısaYolTuşunaBasıldı(const QString &seçiliMetin);
    void ArananlarListesiniBoşalt() override;
    void AnlamKutusunuBiçimlendir() override;

    // Commands of the buttons and menus.
    void SözlükSeç(int sözlük);
    void Temizle();
    void Ayarlar();
    void YazıTipiAyarları();
    void Çıkış(); // closes for good, without the question

    int CurrentDictionary() const { return m_currentDictionary; }
    bool AramaSürüyor() const { return m_aramaSürüyor; }
    const AnaFormControls &denetimler() const { return m_denetimler; }
    const AnaFormMenus &menüler() const { return m_menüler; }
    const RecentSearches &arananlar() const { return m_arananlar; }
    QSystemTrayIcon *bildirimSimgesi() const { return m_bildirimSimgesi; }
    const Twips &ölçü() const { return m_ölçü; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PencereyiÖneGetir();
    QString aranan() const;
    void arananıYaz(const QString &metin);
    void durumaYaz(const QString &metin);
    void sonunaGit();
    void aramayıBitir();
    void bağla();
    bool normalDurumda() const;
    bool çıkışOnaylandı();
    void konumuYükle();
    void ayarlarıAç(bool yazıTipiSayfası);
    void ilkKullanımSorusunuSor();
    void anlamKutusunuBiçimle();
    void anlamKutusuMenüsünüAç(const QPoint &yer);
    void kopyalaDurumunuGüncelle();
    void tümünüSeç();
    void kopyala();

    DictionaryDatabase *m_sözlükler;
    GlobalKeys *m_tuşlar;
    DesktopSession *m_masaüstü;
    QStringList m_komutSatırı;
    AnaFormPencereleri m_pencereler;
    Twips m_ölçü;
    AnaFormControls m_denetimler;
    AnaFormMenus m_menüler;
    RecentSearches m_arananlar;
    QSystemTrayIcon *m_bildirimSimgesi = nullptr;

    int m_currentDictionary = 0;
    bool m_aramaSürüyor = false;
    bool m_aramaBekliyor = false; // a change arrived while a search was running
    bool m_meşgulİmleci = false;
    bool m_programKapatıyor = false;
    bool m_sonKapanış = false;
    bool m_yükleniyor = false;
};
