/*
 * Builds the settings dialog with a program tab and a font tab, loads ProgramAyarları into the
 * controls and previews the font and background in a read-only sample box. A non-spontaneous show
 * reloads the controls and disables "Tamam". The change handlers enable it again only when the
 * changed control holds focus, so the dialog's own setChecked and setCurrentIndex calls never
 * count as edits. "İlk Ay&arlar" loads factory values into the controls without saving anything.
 * onayla copies the controls back into ProgramAyarları, the autostart entry and the main window,
 * one step at a time through a Procedure.
 */
#include "AyarlarFormu.h"

#include "AnaPencereIslemleri.h"
#include "ProgramAyarlari.h"
#include "SettingsStore.h"
#include "YaziTipleri.h"
#include "desktop/KisayolTusuKutusu.h"
#include "platform/AutostartEntry.h"
#include "startup/DataFolder.h"
#include "startup/ErrorHandling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString ÖrnekMetin = QStringLiteral("Eğer \"Tamam\" düğmesine basarsanız, \"Sözcüğün Anlamı\" kutusunun metni "
                                          "buradaki gibi görünecektir.");
const QString FabrikaYazıTipi = QStringLiteral("Arial");
// These are indices into the size and background lists, which the constructor fills from
// YazıBoyutuAdları and ZeminRengiAdları.
constexpr int FabrikaYazıBoyutu = 3; // "Büyük"
constexpr int FabrikaZeminRengi = 0; // "Beyaz"
// The autostart entry is both written and deleted under this name.
const QString BaşlangıçKaydınınAdı = QStringLiteral("Mirsel");

// The frames are at least 4065 x 2775 twips (15 twips a pixel); the fonts of
// the desktop may need more.
constexpr QSize ÇerçeveBoyu(271, 185);
// Room for the sample at the largest size.
constexpr int ÖrnekYüksekliği = 120;

QFrame *çerçeve(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QCheckBox *onay(const QString &başlık, const QString &ad, QWidget *parent)
{
    auto *kutu = new QCheckBox(başlık, parent);
    kutu->setObjectName(ad);
    kutu->setCursor(Qt::PointingHandCursor);
    return kutu;
}

QComboBox *liste(const QString &ad, QWidget *parent)
{
    auto *kutu = new QComboBox(parent);
    kutu->setObjectName(ad);
    return kutu;
}

// Preferences are stored as 0 or 1, and ayarlarıGöster reads them back by comparing with 1.
int işaret(const QCheckBox *kutu)
{
    return kutu->isChecked() ? 1 : 0;
}
} // namespace

AyarlarFormu::AyarlarFormu(AnaPencereİşlemleri &anaPencere, QWidget *parent)
    : QDialog(parent)
    , m_anaPencere(anaPencere)
    , m_sekmeNesnesi(new QTabWidget(this))
    , m_tamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Ayarlar"));
    m_sekmeNesnesi->setObjectName(QStringLiteral("SekmeNesnesi"));
    // The page builders create and assign the check boxes and lists that the rest of the
    // constructor fills and connects, so they have to run first.
    m_sekmeNesnesi->addTab(programSayfası(), QStringLiteral("&Program"));
    m_sekmeNesnesi->setTabToolTip(0, QStringLiteral("Program ayarları"));
    m_sekmeNesnesi->addTab(yazıTipiSayfası(), QStringLiteral("&Yazı Tipi"));
    m_sekmeNesnesi->setTabToolTip(1, QStringLiteral("Yazı tipi ayarları"));

    auto *ilkAyarlarDüğmesi = new QPushButton(QStringLiteral("İlk Ay&arlar"), this);
    ilkAyarlarDüğmesi->setObjectName(QStringLiteral("İlkAyarlarDüğmesi"));
    m_tamamDüğmesi->setObjectName(QStringLiteral("TamamDüğmesi"));
    m_tamamDüğmesi->setDefault(true);
    auto *iptalDüğmesi = new QPushButton(QStringLiteral("İptal"), this);
    iptalDüğmesi->setObjectName(QStringLiteral("İptalDüğmesi"));

    auto *düğmeler = new QHBoxLayout;
    düğmeler->addWidget(ilkAyarlarDüğmesi);
    düğmeler->addStretch();
    düğmeler->addWidget(m_tamamDüğmesi);
    düğmeler->addWidget(iptalDüğmesi);
    auto *düzen = new QVBoxLayout(this);
    düzen->addWidget(m_sekmeNesnesi);
    düzen->addLayout(düğmeler);
    düzen->setSizeConstraint(QLayout::SetFixedSize);

    connect(ilkAyarlarDüğmesi, &QPushButton::clicked, this, &AyarlarFormu::ilkAyarlarıGöster);
    connect(m_tamamDüğmesi, &QPushButton::clicked, this, &AyarlarFormu::onayla);
    connect(iptalDüğmesi, &QPushButton::clicked, this, &QDialog::reject);

    for (const char *ad : YazıBoyutuAdları)
        m_yazıTipiBoyutuKutusu->addItem(QString::fromUtf8(ad));
    for (const char *ad : ZeminRengiAdları)
        m_yazıZeminiRengiKutusu->addItem(QString::fromUtf8(ad));
    AyarlarıOku();
    YazıTipleriniDoldur(m_yazıTipleriKutusu);

    // The handlers are connected only after the lists are filled and the settings read, so filling
    // the lists calls none of them.
    connect(m_başlangıçtaAçılsınOnayı, &QCheckBox::toggled, this, &AyarlarFormu::başlangıçOnayıDeğişti);
    // These two boxes only enable "Tamam". When başlangıçOnayıDeğişti sets the background box,
    // focus is on the startup box, so that change does not count here.
    for (QCheckBox *onay : {m_arkaPlandaÇalışsınOnayı, m_sonArananSözcükleriSaklaOnayı}) {
        connect(onay, &QCheckBox::toggled, this, [this, onay] {
            if (kullanıcınınDeğişikliği(onay))
                m_tamamDüğmesi->setEnabled(true);
        });
    }
    connect(m_kısayolTuşuKutusu, &QComboBox::currentIndexChanged, this, &AyarlarFormu::kısayolTuşuDeğişti);
    connect(m_yazıTipleriKutusu, &QComboBox::currentIndexChanged, this,
            [this] { yazıTipiDeğişti(m_yazıTipleriKutusu); });
    connect(m_yazıTipiBoyutuKutusu, &QComboBox::currentIndexChanged, this,
            [this] { yazıTipiDeğişti(m_yazıTipiBoyutuKutusu); });
    connect(m_yazıZeminiRengiKutusu, &QComboBox::currentIndexChanged, this, &AyarlarFormu::zeminRengiDeğişti);
}

QWidget *AyarlarFormu::programSayfası()
{
    auto *sayfa = new QWidget;
    QFrame *programÇerçevesi = çerçeve(sayfa);
    programÇerçevesi->setMinimumSize(ÇerçeveBoyu);
    m_başlangıçtaAçılsınOnayı = onay(QStringLiteral("&Windows başladığında otomatik açılsın "),
                                     QStringLiteral("BaşlangıçtaAçılsınOnayı"), programÇerçevesi);
    m_arkaPlandaÇalışsınOnayı = onay(QStringLiteral("Progra&m arka planda çalışsın "),
                                     QStringLiteral("ArkaPlandaÇalışsınOnayı"), programÇerçevesi);
    m_sonArananSözcükleriSaklaOnayı = onay(QStringLiteral("&Son aranan 10 sözcüğü sakla "),
                                           QStringLiteral("SonArananSözcükleriSaklaOnayı"), programÇerçevesi);

    QFrame *altÇerçeve = çerçeve(programÇerçevesi);
    auto *kısayolEtiketi = new QLabel(QStringLiteral("&Kısayol tuşu:"), altÇerçeve);
    m_kısayolTuşuKutusu = new KisayolTusuKutusu(altÇerçeve);
    m_kısayolTuşuKutusu->setObjectName(QStringLiteral("KısayolTuşuKutusu"));
    kısayolEtiketi->setBuddy(m_kısayolTuşuKutusu);
    // This is only the starting text; kısayolTuşuDeğişti replaces it with the description of the
    // chosen key.
    m_kısayolTuşuEtiketi = new QLabel(QStringLiteral("CTRL+"), altÇerçeve);
    m_kısayolTuşuEtiketi->setObjectName(QStringLiteral("KısayolTuşuEtiketi"));
    auto *kısayolSatırı = new QHBoxLayout(altÇerçeve);
    kısayolSatırı->addWidget(kısayolEtiketi);
    kısayolSatırı->addWidget(m_kısayolTuşuKutusu);
    // The stretch factor 1 gives the spare width of the row to the key label.
    kısayolSatırı->addWidget(m_kısayolTuşuEtiketi, 1);

    auto *satırlar = new QVBoxLayout(programÇerçevesi);
    satırlar->addWidget(m_başlangıçtaAçılsınOnayı);
    satırlar->addWidget(m_arkaPlandaÇalışsınOnayı);
    satırlar->addWidget(m_sonArananSözcükleriSaklaOnayı);
    satırlar->addStretch();
    satırlar->addWidget(altÇerçeve);

    (new QVBoxLayout(sayfa))->addWidget(programÇerçevesi);
    return sayfa;
}

QWidget *AyarlarFormu::yazıTipiSayfası()
{
    auto *sayfa = new QWidget;
    QFrame *yazıTipiÇerçevesi = çerçeve(sayfa);
    yazıTipiÇerçevesi->setMinimumSize(ÇerçeveBoyu);
    m_yazıTipleriKutusu = liste(QStringLiteral("YazıTipleriKutusu"), yazıTipiÇerçevesi);
    m_yazıTipiBoyutuKutusu = liste(QStringLiteral("YazıTipiBoyutuKutusu"), yazıTipiÇerçevesi);
    m_yazıZeminiRengiKutusu = liste(QStringLiteral("YazıZeminiRengiKutusu"), yazıTipiÇerçevesi);
    // Long family names must not stretch the dialog.
    m_yazıTipleriKutusu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_yazıTipleriKutusu->setMinimumContentsLength(12);

    m_örnekKutusu = new QTextEdit(yazıTipiÇerçevesi);
    m_örnekKutusu->setObjectName(QStringLiteral("ÖrnekKutusu"));
    m_örnekKutusu->setReadOnly(true);
    m_örnekKutusu->setFixedHeight(ÖrnekYüksekliği);
    // This placeholder font lasts only until ayarlarıGöster restyles the sample when the dialog is
    // shown.
    m_örnekKutusu->setFont(QFont(FabrikaYazıTipi, 10));
    m_örnekKutusu->setPlainText(ÖrnekMetin);

    auto *listeler = new QFormLayout;
    listeler->addRow(QStringLiteral("Yazı &Tipleri:"), m_yazıTipleriKutusu);
    listeler->addRow(QStringLiteral("Yazı Tipi &Boyutu:"), m_yazıTipiBoyutuKutusu);
    listeler->addRow(QStringLiteral("Zemin &Rengi:"), m_yazıZeminiRengiKutusu);
    auto *satırlar = new QVBoxLayout(yazıTipiÇerçevesi);
    satırlar->addLayout(listeler);
    satırlar->addWidget(m_örnekKutusu);

    (new QVBoxLayout(sayfa))->addWidget(yazıTipiÇerçevesi);
    return sayfa;
}

void AyarlarFormu::yazıTipiSayfasınıSeç()
{
    // Index 1 is the font page, the second tab added in the constructor.
    m_sekmeNesnesi->setCurrentIndex(1);
}

void AyarlarFormu::showEvent(QShowEvent *event)
{
    // A window restored by the window system keeps what the user had set.
    if (!event->spontaneous())
        ayarlarıGöster();
    QDialog::showEvent(event);
}

void AyarlarFormu::ayarlarıGöster()
{
    m_başlangıçtaAçılsınOnayı->setChecked(ProgramAyarları.BaşlangıçtaAçılsın == 1);
    m_arkaPlandaÇalışsınOnayı->setChecked(ProgramAyarları.ArkaPlandaÇalışsın == 1);
    m_sonArananSözcükleriSaklaOnayı->setChecked(ProgramAyarları.ArananlarıSakla == 1);
    // A stored "start with the session" without "run in the background"
    // (edited by hand) must not show the background box clear and greyed.
    başlangıçOnayıDeğişti();
    m_kısayolTuşuKutusu->tuşuSeç(ProgramAyarları.KısayolTuşu);
    yazıTipiniSeç(ProgramAyarları.YazıTipi);
    m_yazıTipiBoyutuKutusu->setCurrentIndex(ProgramAyarları.YazıBoyutu);
    m_yazıZeminiRengiKutusu->setCurrentIndex(ProgramAyarları.ZeminRengi);
    // The sample is restyled explicitly because the list handlers skip restyling when the change
    // did not come from the user.
    örneğinYazısınıBiçimlendir();
    örneğinZemininiBiçimlendir();
    // This comes last so the view opens disabled whatever the setters above triggered.
    m_tamamDüğmesi->setEnabled(false);
}

void AyarlarFormu::ilkAyarlarıGöster()
{
    m_başlangıçtaAçılsınOnayı->setChecked(true);
    m_arkaPlandaÇalışsınOnayı->setChecked(true);
    m_sonArananSözcükleriSaklaOnayı->setChecked(true);
    m_kısayolTuşuKutusu->tuşuSeç(0);
    yazıTipiniSeç(FabrikaYazıTipi);
    m_yazıTipiBoyutuKutusu->setCurrentIndex(FabrikaYazıBoyutu);
    m_yazıZeminiRengiKutusu->setCurrentIndex(FabrikaZeminRengi);
    örneğinYazısınıBiçimlendir();
    örneğinZemininiBiçimlendir();
    // "Tamam" is enabled outright, so factory values count as a change even when they equal the
    // stored ones.
    m_tamamDüğmesi->setEnabled(true);
}

// A change is the user's when the changed control holds the dialog's focus;
// the dialog's own steps set controls while another one has it.
bool AyarlarFormu::kullanıcınınDeğişikliği(const QWidget *denetim) const
{
    // For example, while ayarlarıGöster runs after the dialog opens with the "İptal" button
    // focused, each list change fails this test.
    return focusWidget() == denetim;
}

void AyarlarFormu::başlangıçOnayıDeğişti()
{
    // Starting with the session only makes sense in the background; cleared,
    // the background box returns to the value in effect, not to whatever the
    // user had clicked meanwhile.
    if (m_başlangıçtaAçılsınOnayı->isChecked()) {
        m_arkaPlandaÇalışsınOnayı->setChecked(true);
        // Greyed out so the user cannot clear it while the startup box stays checked.
        m_arkaPlandaÇalışsınOnayı->setEnabled(false);
    } else {
        // The value comes from ProgramAyarları, not from the box, so the box returns to the stored
        // state.
        m_arkaPlandaÇalışsınOnayı->setChecked(ProgramAyarları.ArkaPlandaÇalışsın == 1);
        m_arkaPlandaÇalışsınOnayı->setEnabled(true);
    }
    if (kullanıcınınDeğişikliği(m_başlangıçtaAçılsınOnayı))
        m_tamamDüğmesi->setEnabled(true);
}

void AyarlarFormu::kısayolTuşuDeğişti()
{
    // The label follows every change, but only a change by the user enables "Tamam".
    m_kısayolTuşuEtiketi->setText(KisayolTusuKutusu::tuşAçıklaması(m_kısayolTuşuKutusu->seçilenTuş()));
    if (kullanıcınınDeğişikliği(m_kısayolTuşuKutusu))
        m_tamamDüğmesi->setEnabled(true);
}

void AyarlarFormu::yazıTipiDeğişti(QComboBox *liste)
{
    if (!kullanıcınınDeğişikliği(liste))
        return;
    örneğinYazısınıBiçimlendir();
    m_tamamDüğmesi->setEnabled(true);
}

void AyarlarFormu::zeminRengiDeğişti()
{
    if (!kullanıcınınDeğişikliği(m_yazıZeminiRengiKutusu))
        return;
    örneğinZemininiBiçimlendir();
    m_tamamDüğmesi->setEnabled(true);
}

// The first family whose name begins with the given one, letter case
// ignored; without one, the second entry (the first when there is only one).
void AyarlarFormu::yazıTipiniSeç(const QString &ad)
{
    const int bulunan = m_yazıTipleriKutusu->findText(ad, Qt::MatchStartsWith);
    const int sonSıra = qMax(0, m_yazıTipleriKutusu->count() - 1);
    // For example, with five families and none matching, sonSıra is 4 and index 1 is chosen; with
    // one family, sonSıra is 0 and index 0 is chosen. The match ignores case because
    // MatchCaseSensitive is not set.
    m_yazıTipleriKutusu->setCurrentIndex(bulunan >= 0 ? bulunan : qMin(1, sonSıra));
}

void AyarlarFormu::örneğinYazısınıBiçimlendir()
{
    // The index is clamped so that "no selection" (-1) reads YazıBoyutları[0] and a large index
    // reads the last size, never outside the table.
    const int boyut = qBound(0, m_yazıTipiBoyutuKutusu->currentIndex(), int(YazıBoyutları.size()) - 1);
    m_örnekKutusu->setFont(QFont(m_yazıTipleriKutusu->currentText(), YazıBoyutları[boyut]));
}

void AyarlarFormu::örneğinZemininiBiçimlendir()
{
    QPalette renkler = m_örnekKutusu->palette();
    renkler.setColor(QPalette::Base, ZeminRengiAt(m_yazıZeminiRengiKutusu->currentIndex()));
    m_örnekKutusu->setPalette(renkler);
}

void AyarlarFormu::başlangıçKaydınıYaz()
{
    // Any value other than 1 deletes the entry.
    if (ProgramAyarları.BaşlangıçtaAçılsın != 1) {
        RegistryDeleteValue(Registry::CurrentUser, Registry::RunKey, BaşlangıçKaydınınAdı);
        return;
    }
    const QString komut = autostartCommand(DataFolder() + QStringLiteral("mirsel"), {QStringLiteral("-simge")});
    // A session that will not start the program is not a success: say so.
    const qint32 sonuç =
        RegistryWriteValue(Registry::CurrentUser, Registry::RunKey, BaşlangıçKaydınınAdı, komut, Registry::TextValue);
    // A nonzero result is treated as an error code, and qt_error_string turns it into text for the
    // message.
    if (sonuç != 0)
        throw RuntimeError(sonuç, QStringLiteral("Oturum açılışında başlatma kaydı yazılamadı: %1")
                                      .arg(qt_error_string(sonuç)));
}

void AyarlarFormu::onayla()
{
    // Failures are reported until the recent searches have been deleted;
    // from then on the rest of the confirmation runs silently.
    Procedure raporlayan(Procedure::OnError::Report);
    Procedure sessiz(Procedure::OnError::Ignore);
    Procedure *yürüten = &raporlayan;
    // adım captures yürüten by reference, so switching it to sessiz redirects every step that
    // comes after the switch.
    const auto adım = [&yürüten](const std::function<void()> &deyim) { (*yürüten)(deyim); };

    adım([&] { ProgramAyarları.BaşlangıçtaAçılsın = işaret(m_başlangıçtaAçılsınOnayı); });
    // The entry is written after the value is stored because başlangıçKaydınıYaz decides from
    // ProgramAyarları, not from the check box.
    adım([&] { başlangıçKaydınıYaz(); });

    adım([&] { ProgramAyarları.ArkaPlandaÇalışsın = işaret(m_arkaPlandaÇalışsınOnayı); });
    // This reads the value stored by the previous step; if that step failed, the old value
    // decides.
    if (ProgramAyarları.ArkaPlandaÇalışsın != 1) {
        adım([&] { m_anaPencere.BildirimAlanındanSimgeyiSil(); });
        // The dialog is hidden before the main window is shown again.
        adım([&] { hide(); });
        adım([&] { m_anaPencere.PencereyiGöster(); });
    } else {
        adım([&] { m_anaPencere.BildirimAlanınaSimgeEkle(); });
    }

    adım([&] { ProgramAyarları.ArananlarıSakla = işaret(m_sonArananSözcükleriSaklaOnayı); });
    if (ProgramAyarları.ArananlarıSakla == 0) {
        adım([&] { m_anaPencere.ArananlarListesiniBoşalt(); });
        // Nothing stored yet is nothing to delete.
        sessiz([] { DeleteSetting(AyarlarUygulamaAdı, Ayar::ArananlarBölümü); });
        // From here on, errors in the remaining steps are ignored.
        yürüten = &sessiz;
    }

    adım([&] { ProgramAyarları.KısayolTuşu = m_kısayolTuşuKutusu->seçilenTuş(); });
    adım([&] { ProgramAyarları.YazıTipi = m_yazıTipleriKutusu->currentText(); });
    adım([&] { ProgramAyarları.YazıBoyutu = qint16(m_yazıTipiBoyutuKutusu->currentIndex()); });
    adım([&] { ProgramAyarları.ZeminRengi = qint16(m_yazıZeminiRengiKutusu->currentIndex()); });
    // The settings are saved only after every field has been assigned, so all of them are stored
    // in one save.
    adım([] { AyarlarıKaydet(); });
    adım([&] { m_anaPencere.AnlamKutusunuBiçimlendir(); });
    // The dialog is accepted last, after the main window has been restyled with the new values.
    adım([&] { accept(); });
}
