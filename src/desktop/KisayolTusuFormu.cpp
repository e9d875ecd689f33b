/*
 * Builds the first-use capture-key dialog: a letter list with a label describing the choice, an
 * explanation panel, and the "Tamam" and "İptal" buttons. The caller may preselect a key with
 * tuşuSeç before showing it, and seçimDeğişti enables "Tamam" only for a choice the user makes.
 * tamamlandı puts the chosen key into ProgramAyarları.KısayolTuşu and vazgeçildi puts zero there.
 * The done override then writes that value to the settings store. Esc and the window frame reach
 * done without vazgeçildi, so with them the key keeps the value it already held.
 */
#include "KisayolTusuFormu.h"

#include "KisayolTusuKutusu.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/ErrorHandling.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Açıklama = QStringLiteral(
    "CTRL tuşu ile, seçeceğiniz bir tuşa birlikte basarak hangi programda olursanız olun Mirsel programını "
    "kısayoldan aktif hale getirebilir; çalıştığınız programda seçtiğiniz bir metin varsa bunun anlamını "
    "sözlükten arayabilirsiniz. Örneğin, bir web sayfasında anlamını merak ettiğiniz bir sözcüğü fareyle "
    "işaretleyip (seçip) belirlediğiniz kısayola basarsanız, program açılacak ve bu ifadenin anlamı sözlükte "
    "aranacaktır.");

// A styled frame for each panel, so the selection row and the explanation show as separate boxes.
QFrame *çerçeve(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}
} // namespace

KisayolTusuFormu::KisayolTusuFormu(QWidget *parent)
    : QDialog(parent)
    , m_kısayolTuşuKutusu(new KisayolTusuKutusu(this))
    , m_tuşEtiketi(new QLabel(QStringLiteral("CTRL +"), this))
    , m_tamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Kısayol Belirleme"));
    m_kısayolTuşuKutusu->setObjectName(QStringLiteral("KısayolTuşuKutusu"));
    m_tuşEtiketi->setObjectName(QStringLiteral("TuşEtiketi"));
    m_tamamDüğmesi->setObjectName(QStringLiteral("TamamDüğmesi"));
    // Stays disabled until the user picks a key in the list; see seçimDeğişti.
    m_tamamDüğmesi->setEnabled(false);
    // As the default button, Enter presses "Tamam" once it is enabled.
    m_tamamDüğmesi->setDefault(true);
    auto *iptalDüğmesi = new QPushButton(QStringLiteral("İptal"), this);
    iptalDüğmesi->setObjectName(QStringLiteral("İptalDüğmesi"));

    QFrame *seçimÇerçevesi = çerçeve(this);
    auto *seçimSatırı = new QHBoxLayout(seçimÇerçevesi);
    seçimSatırı->addWidget(new QLabel(QStringLiteral("Kısayol tuşu:"), seçimÇerçevesi));
    seçimSatırı->addWidget(m_kısayolTuşuKutusu);
    // Stretch factor 1 gives the label the row's spare width, so the longer no-key text fits
    // beside the list.
    seçimSatırı->addWidget(m_tuşEtiketi, 1);

    QFrame *açıklamaÇerçevesi = çerçeve(this);
    auto *açıklama = new QLabel(Açıklama, açıklamaÇerçevesi);
    açıklama->setWordWrap(true);
    (new QVBoxLayout(açıklamaÇerçevesi))->addWidget(açıklama);

    auto *düğmeler = new QHBoxLayout;
    düğmeler->addStretch();
    düğmeler->addWidget(m_tamamDüğmesi);
    düğmeler->addWidget(iptalDüğmesi);

    auto *düzen = new QVBoxLayout(this);
    düzen->addWidget(seçimÇerçevesi);
    düzen->addWidget(açıklamaÇerçevesi);
    düzen->addLayout(düğmeler);
    setMinimumWidth(420);

    // The dialog opens while start-up still shows the busy pointer everywhere;
    // the user chooses with the normal one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();

    // currentIndexChanged also fires for tuşuSeç's change made in code, which is why seçimDeğişti
    // looks at the focus.
    connect(m_kısayolTuşuKutusu, &QComboBox::currentIndexChanged, this, &KisayolTusuFormu::seçimDeğişti);
    connect(m_tamamDüğmesi, &QPushButton::clicked, this, &KisayolTusuFormu::tamamlandı);
    connect(iptalDüğmesi, &QPushButton::clicked, this, &KisayolTusuFormu::vazgeçildi);
}

void KisayolTusuFormu::tuşuSeç(int tuşKodu)
{
    m_kısayolTuşuKutusu->tuşuSeç(tuşKodu);
}

void KisayolTusuFormu::seçimDeğişti()
{
    // Only the user chooses with the list focused; the caller's selection
    // before showing must not offer "Tamam".
    if (focusWidget() == m_kısayolTuşuKutusu)
        m_tamamDüğmesi->setEnabled(true);
    // The label follows every change, the caller's preselection included; "---" or no selection
    // gives the no-key text.
    m_tuşEtiketi->setText(KisayolTusuKutusu::tuşAçıklaması(m_kısayolTuşuKutusu->seçilenTuş()));
}

void KisayolTusuFormu::tamamlandı()
{
    ProgramAyarları.KısayolTuşu = m_kısayolTuşuKutusu->seçilenTuş();
    accept();
}

void KisayolTusuFormu::vazgeçildi()
{
    // Zero stands for no capture key, and done then stores it like any other choice.
    ProgramAyarları.KısayolTuşu = 0;
    reject();
}

// Every way of closing ends here: "Tamam", "İptal", Esc and the window frame.
// Storing the key, even unchanged, is what ends the first-use question.
void KisayolTusuFormu::done(int result)
{
    Procedure(Procedure::OnError::Ignore)([] {
        // The key is written as decimal text, so 'K' is stored as "75" and no key as "0"; a failed
        // write is ignored and the dialog still closes.
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QString::number(ProgramAyarları.KısayolTuşu));
    });
    QDialog::done(result);
}
