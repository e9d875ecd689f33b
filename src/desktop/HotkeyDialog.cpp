/*
 * Builds the first-use capture-key dialog: a letter list with a label describing the choice, an
 * explanation panel, and the "Tamam" and "İptal" buttons. The caller may preselect a key with
 * selectKey before showing it, and selectionChanged enables "Tamam" only for a choice the user
 * makes. okClicked puts the chosen key into programSettings.hotkey and cancelClicked puts zero
 * there. The done override then writes that value to the settings store. Esc and the window frame
 * reach done without cancelClicked, so with them the hotkey keeps the value it already held.
 */
#include "HotkeyDialog.h"

#include "base/ErrorHandling.h"
#include "settings/HotkeyLetterBox.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Explanation = QStringLiteral(
    "CTRL tuşu ile, seçeceğiniz bir tuşa birlikte basarak hangi programda olursanız olun Mirsel programını "
    "kısayoldan aktif hale getirebilir; çalıştığınız programda seçtiğiniz bir metin varsa bunun anlamını "
    "sözlükten arayabilirsiniz. Örneğin, bir web sayfasında anlamını merak ettiğiniz bir sözcüğü fareyle "
    "işaretleyip (seçip) belirlediğiniz kısayola basarsanız, program açılacak ve bu ifadenin anlamı sözlükte "
    "aranacaktır.");

// A styled frame for each panel, so the selection row and the explanation show as separate boxes.
QFrame *framedPanel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}
} // namespace

HotkeyDialog::HotkeyDialog(QWidget *parent)
    : QDialog(parent)
    , m_hotkeyBox(new HotkeyLetterBox(this))
    , m_keyLabel(new QLabel(QStringLiteral("CTRL +"), this))
    , m_okButton(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Kısayol Belirleme"));
    m_hotkeyBox->setObjectName(QStringLiteral("KısayolTuşuKutusu"));
    m_keyLabel->setObjectName(QStringLiteral("TuşEtiketi"));
    m_okButton->setObjectName(QStringLiteral("TamamDüğmesi"));
    // Stays disabled until the user picks a key in the list; see selectionChanged.
    m_okButton->setEnabled(false);
    // As the default button, Enter presses "Tamam" once it is enabled.
    m_okButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("İptal"), this);
    cancelButton->setObjectName(QStringLiteral("İptalDüğmesi"));

    QFrame *selectionFrame = framedPanel(this);
    auto *selectionRow = new QHBoxLayout(selectionFrame);
    selectionRow->addWidget(new QLabel(QStringLiteral("Kısayol tuşu:"), selectionFrame));
    selectionRow->addWidget(m_hotkeyBox);
    // Stretch factor 1 gives the label the row's spare width, so the longer no-key text fits
    // beside the list.
    selectionRow->addWidget(m_keyLabel, 1);

    QFrame *explanationFrame = framedPanel(this);
    auto *explanation = new QLabel(Explanation, explanationFrame);
    explanation->setWordWrap(true);
    (new QVBoxLayout(explanationFrame))->addWidget(explanation);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(selectionFrame);
    layout->addWidget(explanationFrame);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // The dialog opens while start-up still shows the busy pointer everywhere;
    // the user chooses with the normal one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();

    // currentIndexChanged also fires for selectKey's change made in code, which is why
    // selectionChanged looks at the focus.
    connect(m_hotkeyBox, &QComboBox::currentIndexChanged, this, &HotkeyDialog::selectionChanged);
    connect(m_okButton, &QPushButton::clicked, this, &HotkeyDialog::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HotkeyDialog::cancelClicked);
}

void HotkeyDialog::selectKey(int keyCode)
{
    m_hotkeyBox->selectKey(keyCode);
}

void HotkeyDialog::selectionChanged()
{
    // Only the user chooses with the list focused; the caller's selection
    // before showing must not offer "Tamam".
    if (focusWidget() == m_hotkeyBox)
        m_okButton->setEnabled(true);
    // The label follows every change, the caller's preselection included; "---" or no selection
    // gives the no-key text.
    m_keyLabel->setText(HotkeyLetterBox::keyDescription(m_hotkeyBox->selectedKey()));
}

void HotkeyDialog::okClicked()
{
    programSettings.hotkey = m_hotkeyBox->selectedKey();
    accept();
}

void HotkeyDialog::cancelClicked()
{
    // Zero stands for no capture key, and done then stores it like any other choice.
    programSettings.hotkey = 0;
    reject();
}

// Every way of closing ends here: "Tamam", "İptal", Esc and the window frame.
// Storing the key, even unchanged, is what ends the first-use question.
void HotkeyDialog::done(int result)
{
    Procedure(Procedure::OnError::Ignore)([] {
        // A settings write that fails is dropped without a word, and the dialog still closes.
        saveSetting(Settings::hotkey, programSettings.hotkey);
    });
    QDialog::done(result);
}
