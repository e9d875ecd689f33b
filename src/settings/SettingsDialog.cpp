/*
 * A settings dialog with a program tab (three check boxes and the hotkey letter) and a font tab
 * (family, size, background and a sample of the meaning box). Each programmatic show loads the
 * controls from programSettings and disables "Tamam". A change counts as the user's only when its
 * control has the focus; only such changes enable "Tamam" and restyle the sample, while "İlk
 * Ayarlar" loads the table's defaults. confirm copies the controls into programSettings step by
 * step, writes or removes the autostart entry, drives the main window through
 * MainWindowOperations, saves, reports which preferences changed and closes the dialog.
 */
#include "SettingsDialog.h"

#include "FontFamilies.h"
#include "FontList.h"
#include "HotkeyLetterBox.h"
#include "MainWindowOperations.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "base/DataFolder.h"
#include "base/ErrorHandling.h"
#include "platform/AutostartEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <QVBoxLayout>

namespace {
// Set once in the sample box; later restyles change only its font, colour and height.
const QString SampleText = QStringLiteral("Eğer \"Tamam\" düğmesine basarsanız, \"Sözcüğün Anlamı\" kutusunun metni "
                                          "buradaki gibi görünecektir.");
// The name under which the session's autostart entry is written and removed.
const QString AutostartName = QStringLiteral("Mirsel");

// The frames are at least 4065 x 2775 twips (15 twips a pixel); the fonts of
// the desktop may need more.
constexpr QSize FrameSize(271, 185);
// Room for the sample at the largest size with the designed type; the box
// grows when it needs more.
constexpr int SampleHeight = 120;

QFrame *framedPanel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QCheckBox *checkBox(const QString &title, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(title, parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

QComboBox *comboBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

int flagOf(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}
} // namespace

// Only m_tabs and m_okButton exist before the body runs; programPage and fontPage create the other
// controls.
SettingsDialog::SettingsDialog(MainWindowOperations &mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
    , m_tabs(new QTabWidget(this))
    , m_okButton(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Ayarlar"));
    m_tabs->setObjectName(QStringLiteral("SekmeNesnesi"));
    // programPage and fontPage create every other control, so they must run before the lists are
    // filled and the signals connected below.
    m_tabs->addTab(programPage(), QStringLiteral("&Program"));
    // Tab indexes follow the order of addTab: 0 is the program page and 1 the font page, which
    // selectFontPage relies on.
    m_tabs->setTabToolTip(0, QStringLiteral("Program ayarları"));
    m_tabs->addTab(fontPage(), QStringLiteral("&Yazı Tipi"));
    m_tabs->setTabToolTip(1, QStringLiteral("Yazı tipi ayarları"));

    auto *defaultsButton = new QPushButton(QStringLiteral("İlk Ay&arlar"), this);
    defaultsButton->setObjectName(QStringLiteral("İlkAyarlarDüğmesi"));
    m_okButton->setObjectName(QStringLiteral("TamamDüğmesi"));
    // As the default button it answers Enter while enabled.
    m_okButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("İptal"), this);
    cancelButton->setObjectName(QStringLiteral("İptalDüğmesi"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaultsButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // The dialog's size is fixed to the layout's size hint, so the user cannot resize it. It grows
    // with the sample box when fitSampleHeight raises that box's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(defaultsButton, &QPushButton::clicked, this, &SettingsDialog::showDefaults);
    connect(m_okButton, &QPushButton::clicked, this, &SettingsDialog::confirm);
    // Cancel closes without writing anything to programSettings.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The captions go in index order, so a list's current index is the stored "Yazi Boyutu" or
    // "Zemin Rengi" value.
    for (const char *name : FontSizeNames)
        m_fontSizeBox->addItem(QString::fromUtf8(name));
    for (const char *name : BackgroundNames)
        m_backgroundBox->addItem(QString::fromUtf8(name));
    // The lists are filled before their index signals are connected, so filling triggers no
    // handler.
    fillFontList(m_fontBox);

    connect(m_startWithSessionBox, &QCheckBox::toggled, this, &SettingsDialog::startWithSessionToggled);
    // These two boxes have no handler of their own; a user's toggle only enables "Tamam".
    for (QCheckBox *checkBox : {m_runInBackgroundBox, m_keepRecentSearchesBox}) {
        connect(checkBox, &QCheckBox::toggled, this, [this, checkBox] {
            if (isUsersChange(checkBox))
                m_okButton->setEnabled(true);
        });
    }
    // currentIndexChanged fires for showPreferences' settings as well as for the user's, so each
    // handler filters with isUsersChange.
    connect(m_hotkeyBox, &QComboBox::currentIndexChanged, this, &SettingsDialog::hotkeyChanged);
    // Family and size share fontChanged, and the lambda passes the box that changed so the focus
    // test checks that one.
    connect(m_fontBox, &QComboBox::currentIndexChanged, this,
            [this] { fontChanged(m_fontBox); });
    connect(m_fontSizeBox, &QComboBox::currentIndexChanged, this,
            [this] { fontChanged(m_fontSizeBox); });
    connect(m_backgroundBox, &QComboBox::currentIndexChanged, this, &SettingsDialog::backgroundChanged);
}

QWidget *SettingsDialog::programPage()
{
    auto *page = new QWidget;
    QFrame *programFrame = framedPanel(page);
    programFrame->setMinimumSize(FrameSize);
    m_startWithSessionBox = checkBox(QStringLiteral("Masaüstü &oturumu açıldığında otomatik açılsın "),
                                     QStringLiteral("BaşlangıçtaAçılsınOnayı"), programFrame);
    m_runInBackgroundBox = checkBox(QStringLiteral("Progra&m arka planda çalışsın "),
                                     QStringLiteral("ArkaPlandaÇalışsınOnayı"), programFrame);
    m_keepRecentSearchesBox = checkBox(QStringLiteral("&Son aranan 10 sözcüğü sakla "),
                                           QStringLiteral("SonArananSözcükleriSaklaOnayı"), programFrame);

    QFrame *lowerFrame = framedPanel(programFrame);
    auto *hotkeyCaption = new QLabel(QStringLiteral("&Kısayol tuşu:"), lowerFrame);
    m_hotkeyBox = new HotkeyLetterBox(lowerFrame);
    m_hotkeyBox->setObjectName(QStringLiteral("KısayolTuşuKutusu"));
    // Alt+K moves the focus to the hotkey box, so selections made then count as the user's.
    hotkeyCaption->setBuddy(m_hotkeyBox);
    // This text is replaced by keyDescription's text at the first selection.
    m_hotkeyLabel = new QLabel(QStringLiteral("CTRL+"), lowerFrame);
    m_hotkeyLabel->setObjectName(QStringLiteral("KısayolTuşuEtiketi"));
    auto *hotkeyRow = new QHBoxLayout(lowerFrame);
    hotkeyRow->addWidget(hotkeyCaption);
    hotkeyRow->addWidget(m_hotkeyBox);
    hotkeyRow->addWidget(m_hotkeyLabel, 1);

    auto *rows = new QVBoxLayout(programFrame);
    rows->addWidget(m_startWithSessionBox);
    rows->addWidget(m_runInBackgroundBox);
    rows->addWidget(m_keepRecentSearchesBox);
    // The stretch keeps the hotkey frame at the bottom when the frame is taller than its rows.
    rows->addStretch();
    rows->addWidget(lowerFrame);

    (new QVBoxLayout(page))->addWidget(programFrame);
    return page;
}

QWidget *SettingsDialog::fontPage()
{
    auto *page = new QWidget;
    QFrame *fontFrame = framedPanel(page);
    fontFrame->setMinimumSize(FrameSize);
    m_fontBox = comboBox(QStringLiteral("YazıTipleriKutusu"), fontFrame);
    m_fontSizeBox = comboBox(QStringLiteral("YazıTipiBoyutuKutusu"), fontFrame);
    m_backgroundBox = comboBox(QStringLiteral("YazıZeminiRengiKutusu"), fontFrame);
    // Long family names must not stretch the dialog.
    m_fontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the box is sized for 12 characters whatever the longest family name.
    m_fontBox->setMinimumContentsLength(12);

    m_sampleBox = new QTextEdit(fontFrame);
    m_sampleBox->setObjectName(QStringLiteral("ÖrnekKutusu"));
    m_sampleBox->setReadOnly(true);
    m_sampleBox->setFixedHeight(SampleHeight);
    m_sampleBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // it grows instead
    // The sample uses the table's default family at 10 points until restyleSampleFont sets the
    // chosen one.
    m_sampleBox->setFont(QFont(Settings::fontName.defaultValue.toString(), 10));
    m_sampleBox->setPlainText(SampleText);

    auto *listsLayout = new QFormLayout;
    listsLayout->addRow(QStringLiteral("Yazı &Tipleri:"), m_fontBox);
    listsLayout->addRow(QStringLiteral("Yazı Tipi &Boyutu:"), m_fontSizeBox);
    listsLayout->addRow(QStringLiteral("Zemin &Rengi:"), m_backgroundBox);
    auto *rows = new QVBoxLayout(fontFrame);
    rows->addLayout(listsLayout);
    rows->addWidget(m_sampleBox);

    (new QVBoxLayout(page))->addWidget(fontFrame);
    return page;
}

void SettingsDialog::selectFontPage()
{
    m_tabs->setCurrentIndex(1);
}

// A show() by the program is not spontaneous, so each opening starts from the stored settings and
// earlier unconfirmed edits are dropped.
void SettingsDialog::showEvent(QShowEvent *event)
{
    // A window restored by the window system keeps what the user had set.
    if (!event->spontaneous())
        showStoredSettings();
    QDialog::showEvent(event);
}

void SettingsDialog::showPreferences(const Preferences &preferences)
{
    // Only a stored 1 checks a box; any other value leaves it clear.
    m_startWithSessionBox->setChecked(preferences.startWithSession == 1);
    m_runInBackgroundBox->setChecked(preferences.runInBackground == 1);
    m_keepRecentSearchesBox->setChecked(preferences.keepRecentSearches == 1);
    // A stored "start with the session" without "run in the background"
    // (edited by hand) must not show the background box clear and greyed.
    startWithSessionToggled();
    // The box starts with no selection, so the first load always changes the index, and
    // hotkeyChanged sets the label even for "---".
    m_hotkeyBox->selectKey(preferences.hotkey);
    selectFont(preferences.fontName);
    m_fontSizeBox->setCurrentIndex(preferences.fontSize);
    m_backgroundBox->setCurrentIndex(preferences.background);
    // The index handlers ignore these settings as not the user's, so the sample is restyled here
    // explicitly.
    restyleSampleFont();
    restyleSampleBackground();
}

void SettingsDialog::showStoredSettings()
{
    showPreferences(programSettings);
    // Nothing differs from what is stored, so there is nothing to confirm yet.
    m_okButton->setEnabled(false);
}

void SettingsDialog::showDefaults()
{
    showPreferences(defaultPreferences());
    // The defaults may differ from what is stored, so they can be confirmed at once.
    m_okButton->setEnabled(true);
}

// A change is the user's when the changed control holds the dialog's focus;
// the dialog's own steps set controls while another one has it.
bool SettingsDialog::isUsersChange(const QWidget *control) const
{
    // focusWidget is the dialog's child that has, or last had, the focus.
    return focusWidget() == control;
}

void SettingsDialog::startWithSessionToggled()
{
    // Starting with the session only makes sense in the background; cleared,
    // the background box returns to the value in effect, not to whatever the
    // user had clicked meanwhile.
    if (m_startWithSessionBox->isChecked()) {
        m_runInBackgroundBox->setChecked(true);
        m_runInBackgroundBox->setEnabled(false);
    } else {
        m_runInBackgroundBox->setChecked(programSettings.runInBackground == 1);
        m_runInBackgroundBox->setEnabled(true);
    }
    // This method is also run directly by showPreferences, where the focus test leaves "Tamam" as
    // it was.
    if (isUsersChange(m_startWithSessionBox))
        m_okButton->setEnabled(true);
}

void SettingsDialog::hotkeyChanged()
{
    // The label follows every index change, the user's or not; only enabling "Tamam" waits for the
    // focus test.
    m_hotkeyLabel->setText(HotkeyLetterBox::keyDescription(m_hotkeyBox->selectedKey()));
    if (isUsersChange(m_hotkeyBox))
        m_okButton->setEnabled(true);
}

void SettingsDialog::fontChanged(QComboBox *comboBox)
{
    // A change made by showPreferences is left to that method's own restyle calls.
    if (!isUsersChange(comboBox))
        return;
    restyleSampleFont();
    m_okButton->setEnabled(true);
}

void SettingsDialog::backgroundChanged()
{
    if (!isUsersChange(m_backgroundBox))
        return;
    restyleSampleBackground();
    m_okButton->setEnabled(true);
}

// The family the window draws the name with, so that "Tamam" after another
// change keeps the look the user has.
void SettingsDialog::selectFont(const QString &name)
{
    // findText gives -1 when the resolved family is not an item, and qMax turns that into the
    // first item.
    m_fontBox->setCurrentIndex(qMax(0, m_fontBox->findText(FontFamilies::resolved(name))));
}

void SettingsDialog::restyleSampleFont()
{
    // qBound keeps the index within FontSizes: the -1 of an empty box becomes 0, the smallest
    // size.
    const int sizeIndex = qBound(0, m_fontSizeBox->currentIndex(), int(FontSizes.size()) - 1);
    m_sampleBox->setFont(QFont(m_fontBox->currentText(), FontSizes[sizeIndex]));
    fitSampleHeight();
}

// The sample at the largest size, in a wide face or in a dialog made narrow
// by the desktop's small type needs more lines than the designed height
// holds: the box, and the dialog with it, grow to show all of it.
void SettingsDialog::fitSampleHeight()
{
    QTextDocument *sample = m_sampleBox->document();
    // frameWidth applies to each side, so the inner width and the outer height both account for it
    // twice.
    const int frame = 2 * m_sampleBox->frameWidth();
    // Wrapping at the box's inner width makes the document's height that of the text as shown.
    sample->setTextWidth(m_sampleBox->width() - frame);
    // For example, a 130.4-pixel text in a 1-pixel frame needs 131 + 2 = 133, above 120. A shorter
    // text gives 120 again, so the box can shrink back.
    m_sampleBox->setFixedHeight(qMax(SampleHeight, qCeil(sample->size().height()) + frame));
}

void SettingsDialog::restyleSampleBackground()
{
    QPalette colours = m_sampleBox->palette();
    // QPalette::Base is the colour role of the text box's background.
    colours.setColor(QPalette::Base, backgroundColour(m_backgroundBox->currentIndex()));
    m_sampleBox->setPalette(colours);
}

void SettingsDialog::writeAutostartEntry()
{
    // This reads programSettings, so confirm sets startWithSession first; any value other than 1
    // removes the entry.
    if (programSettings.startWithSession != 1) {
        removeAutostartEntry(AutostartName);
        return;
    }
    // The command starts "mirsel" in the data folder with the argument "-simge".
    const QString command = autostartCommand(dataFolder() + QStringLiteral("mirsel"), {QStringLiteral("-simge")});
    // A session that will not start the program is not a success: say so.
    const int result = ::writeAutostartEntry(AutostartName, command);
    // A nonzero result is an error number, which qt_error_string turns into text for the message.
    if (result != 0)
        throw RuntimeError(result, QStringLiteral("Oturum açılışında başlatma kaydı yazılamadı: %1")
                                      .arg(qt_error_string(result)));
}

void SettingsDialog::confirm()
{
    // Failures are reported until the recent searches have been deleted;
    // from then on the rest of the confirmation runs silently.
    Procedure reporting(Procedure::OnError::Report);
    Procedure silent(Procedure::OnError::Ignore);
    Procedure *runner = &reporting;
    // Each step runs its statement through *runner; because runner is captured by reference,
    // switching it below changes the runner of every later step.
    const auto step = [&runner](const std::function<void()> &statement) { (*runner)(statement); };
    // This snapshot is compared with the result by changedPreferences at the end.
    const Preferences before = programSettings;

    step([&] { programSettings.startWithSession = flagOf(m_startWithSessionBox); });
    // This must follow the line above, because writeAutostartEntry reads the new flag.
    step([&] { writeAutostartEntry(); });

    step([&] { programSettings.runInBackground = flagOf(m_runInBackgroundBox); });
    // In the foreground the tray icon goes, this dialog is hidden and the main window is shown; in
    // the background the tray icon is shown.
    if (programSettings.runInBackground != 1) {
        step([&] { m_mainWindow.hideTrayIcon(); });
        step([&] { hide(); });
        step([&] { m_mainWindow.showWindow(); });
    } else {
        step([&] { m_mainWindow.showTrayIcon(); });
    }

    step([&] { programSettings.keepRecentSearches = flagOf(m_keepRecentSearchesBox); });
    // 0 means the searches are not kept, so the list is emptied and the stored section deleted.
    if (programSettings.keepRecentSearches == 0) {
        step([&] { m_mainWindow.clearRecentSearches(); });
        // Nothing stored yet is nothing to delete.
        silent([] { deleteSetting(SettingsApplication, Settings::recentSearchesSection); });
        runner = &silent;
    }

    // The remaining fields take the controls as they are, and saving follows so that all seven are
    // written together.
    step([&] { programSettings.hotkey = m_hotkeyBox->selectedKey(); });
    step([&] { programSettings.fontName = m_fontBox->currentText(); });
    step([&] { programSettings.fontSize = qint16(m_fontSizeBox->currentIndex()); });
    step([&] { programSettings.background = qint16(m_backgroundBox->currentIndex()); });
    step([] { saveProgramSettings(); });
    step([&] {
        const PreferenceChanges changes = changedPreferences(before, programSettings);
        // The signal is emitted only when at least one preference differs from the snapshot.
        if (changes != PreferenceChanges())
            emit preferencesChanged(changes);
    });
    step([&] { accept(); });
}
