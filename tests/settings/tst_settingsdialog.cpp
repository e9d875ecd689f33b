// Clicks go through the window, as the window system delivers them: a click
// gives the control the focus before it changes.
#define QTEST_QPA_MOUSE_HANDLING

#include "base/DataFolder.h"
#include "platform/AutostartEntry.h"
#include "settings/FontFamilies.h"
#include "settings/HotkeyLetterBox.h"
#include "settings/MainWindowOperations.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Records what the dialog asks of the main window, and in what state, and
// what it tells the window changed.
class RecordingMainWindow : public MainWindowOperations
{
public:
    // Each notification is appended as a label in arrival order; the tests compare whole
    // sequences, so both order and count matter.
    QStringList calls;
    // Set by `watch`; `showWindow` dereferences it, so `watch` must run before the dialog can call
    // `showWindow`.
    const QWidget *settingsDialog = nullptr;
    PreferenceChanges changes;
    // A copy of the global `programSettings` taken at signal time. It shows what the dialog had
    // already written there before telling the window.
    Preferences changedTo;

    // The lambda captures the recorder, which outlives every dialog created by the tests.
    void watch(SettingsDialog &dialog)
    {
        settingsDialog = &dialog;
        QObject::connect(&dialog, &SettingsDialog::preferencesChanged, [this](PreferenceChanges changed) {
            calls << QStringLiteral("değişti");
            changes = changed;
            changedTo = programSettings;
        });
    }

    void showTrayIcon() override { calls << QStringLiteral("simge ekle"); }
    void hideTrayIcon() override { calls << QStringLiteral("simgeyi sil"); }
    void showWindow() override
    {
        // Records whether the dialog was still visible at that moment, so a test can require it to
        // be hidden first.
        calls << (settingsDialog->isVisible() ? QStringLiteral("göster, ayarlar açıkken") : QStringLiteral("göster"));
    }
    void clearRecentSearches() override { calls << QStringLiteral("arananları boşalt"); }
};

using StoredPairs = QList<QPair<QString, QString>>;

// Writes the pairs raw, in list order, into the settings section.
void store(const StoredPairs &settings)
{
    for (const auto &[key, value] : settings)
        saveSetting(SettingsApplication, Settings::section, key, value);
}

StoredPairs storedSettings()
{
    // Pairs come back in stored order, so they compare directly with `AllOn`, `AllOff` or a
    // literal list.
    return getAllSettings(SettingsApplication, Settings::section);
}

// The family the window draws with when the stored one is not installed.
QString applicationFamily()
{
    // The family actually resolved for the application font, not the requested name.
    return QFontInfo(QApplication::font()).family();
}

// What a prefix search of the installed families gives, letter case ignored;
// the application's family when none begins so.
QString expectedFont(const QString &name)
{
    // The first family, in `QFontDatabase` order, that begins with the name. For example, "DejaVu"
    // gives whichever DejaVu family is listed first.
    for (const QString &family : QFontDatabase::families())
        if (family.startsWith(name, Qt::CaseInsensitive))
            return family;
    return applicationFamily();
}

QString autostartFile()
{
    // On Unix `GenericConfigLocation` follows `XDG_CONFIG_HOME`, which `init` points at a
    // temporary folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/Mirsel.desktop");
}

QString fileText(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty string, so `contains` checks simply fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// All flags on, no hotkey, size 3 and colour 0, in the order the seven keys are saved, so
// `storedSettings` can be compared with it directly.
const StoredPairs AllOn{{Settings::startWithSession.key, "1"}, {Settings::runInBackground.key, "1"},
                        {Settings::keepRecentSearches.key, "1"}, {Settings::hotkey.key, "0"},
                        {Settings::fontName.key, "DejaVu Sans"},      {Settings::fontSize.key, "3"},
                        {Settings::background.key, "0"}};
// Every value differs from `AllOn`, so a reset or a change of any control is visible.
const StoredPairs AllOff{{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "0"},
                          {Settings::keepRecentSearches.key, "0"}, {Settings::hotkey.key, "75"},
                          {Settings::fontName.key, "DejaVu Serif"},     {Settings::fontSize.key, "1"},
                          {Settings::background.key, "4"}};

} // namespace

// Lets `PreferenceChanges` travel through a data column.
Q_DECLARE_METATYPE(PreferenceChanges)

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void captionsAndLists();
    void pageShownFirst();
    void showsStoredSettings_data();
    void showsStoredSettings();
    void startWithSessionRulesBackgroundBox();
    void changeCountsOnlyWithFocus_data();
    void changeCountsOnlyWithFocus();
    void clickIsTheUsersChange();
    void factorySettingsStoreNothing();
    void eachControlChangesItsOwnPreference_data();
    void eachControlChangesItsOwnPreference();
    void confirmTurningEverythingOff();
    void confirmTurningEverythingOn();
    void failedRunEntryIsReportedAndConfirmingGoesOn();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void aMissingFontIsKeptAsTheWindowDrawsIt();
    void theSampleIsShownWholeAtEverySize_data();
    void theSampleIsShownWholeAtEverySize();
    void theRunsBackgroundModeSurvivesTheDialog();

private:
    // The returned pointer owns the dialog and `m_form` points into it; `control` is usable only
    // while that owner lives.
    std::unique_ptr<SettingsDialog> shownDialog(const StoredPairs &settings, bool fontPage = false);
    template<typename T> T *control(const QString &name) const
    {
        // Looks the name up among all descendants of the current dialog.
        T *found = m_form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QPushButton *okButton() const { return control<QPushButton>(QStringLiteral("TamamDüğmesi")); }
    QTextEdit *sample() const { return control<QTextEdit>(QStringLiteral("ÖrnekKutusu")); }

    // Replacing it deletes the previous temporary folder with its settings and autostart files.
    std::unique_ptr<QTemporaryDir> m_configFolder;
    RecordingMainWindow m_mainWindow;
    // Not owning: set by `shownDialog` or directly by a test.
    SettingsDialog *m_form = nullptr;
};

// The desktop's own family, which the window falls back to, need not be
// any particular entry of the font list.
void TestSettingsDialog::initTestCase()
{
    // Makes the fallback family a known one; the check shows DejaVu Serif is installed and
    // actually resolved.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif")));
    QCOMPARE(applicationFamily(), QStringLiteral("DejaVu Serif"));
}

void TestSettingsDialog::init()
{
    // A fresh settings folder for every test: its own settings and autostart files.
    m_configFolder = std::make_unique<QTemporaryDir>();
    // Must be set before this test touches any settings or autostart path.
    qputenv("XDG_CONFIG_HOME", m_configFolder->path().toUtf8());
    programSettings = {};
    // Clears the recorded calls, changes and dialog pointer left by the previous test.
    m_mainWindow = {};
}

std::unique_ptr<SettingsDialog> TestSettingsDialog::shownDialog(const StoredPairs &settings, bool fontPage)
{
    store(settings);
    // The dialog shows the values in `programSettings`, not what is in the store, so the read has
    // to come first.
    readProgramSettings(); // as the program does at start
    auto form = std::make_unique<SettingsDialog>(m_mainWindow);
    m_form = form.get();
    // Connected before showing so that no signal is missed.
    m_mainWindow.watch(*form);
    if (fontPage)
        form->selectFontPage();
    form->show();
    // Focus and mouse clicks need a mapped window; without one the focus-dependent tests would
    // fail in misleading ways.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("settings dialog not exposed");
    return form;
}

void TestSettingsDialog::captionsAndLists()
{
    auto form = shownDialog({});
    QCOMPARE(form->windowTitle(), QStringLiteral("Ayarlar"));
    auto *tabs = control<QTabWidget>(QStringLiteral("SekmeNesnesi"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Program"));
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Program ayarları"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Yazı Tipi"));
    QCOMPARE(tabs->tabToolTip(1), QStringLiteral("Yazı tipi ayarları"));

    // The trailing space is part of each expected caption.
    const QList<QPair<QString, QString>> checkBoxes{
        {"BaşlangıçtaAçılsınOnayı", "Masaüstü &oturumu açıldığında otomatik açılsın "},
        {"ArkaPlandaÇalışsınOnayı", "Progra&m arka planda çalışsın "},
        {"SonArananSözcükleriSaklaOnayı", "&Son aranan 10 sözcüğü sakla "}};
    for (const auto &[name, title] : checkBoxes) {
        auto *checkBox = control<QCheckBox>(name);
        QCOMPARE(checkBox->text(), title);
        QCOMPARE(checkBox->cursor().shape(), Qt::PointingHandCursor);
    }

    // "---" at index 0, then 'A'..'Z' at 1..26, so a letter's index is its code minus 64: 'K' (75)
    // is at 11 and 'Q' (81) at 17.
    QStringList keys{"---"};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        keys << QString(QChar(letter));
    const auto entries = [](const QComboBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    QCOMPARE(entries(control<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))), keys);
    QCOMPARE(entries(control<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))),
             QStringList({"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"}));
    QCOMPARE(entries(control<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))),
             QStringList({"Beyaz", "Mor", "Turkuaz", "Yeşil", "Sarı", "Zemin Rengi"}));
    // The font list must be exactly the `FontFamilies::installed()` list, in its order.
    QCOMPARE(entries(control<QComboBox>(QStringLiteral("YazıTipleriKutusu"))), FontFamilies::installed());

    QStringList labels;
    for (const QLabel *label : form->findChildren<QLabel *>())
        labels << label->text();
    // Labels are matched by text because these ones have no object names.
    for (const char *text : {"&Kısayol tuşu:", "Yazı &Tipleri:", "Yazı Tipi &Boyutu:", "Zemin &Rengi:"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    QCOMPARE(sample()->toPlainText(), QStringLiteral("Eğer \"Tamam\" düğmesine basarsanız, \"Sözcüğün Anlamı\" "
                                                    "kutusunun metni buradaki gibi görünecektir."));
    QCOMPARE(control<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi"))->text(), QStringLiteral("İlk Ay&arlar"));
    QCOMPARE(okButton()->text(), QStringLiteral("Tamam"));
    QCOMPARE(control<QPushButton>(QStringLiteral("İptalDüğmesi"))->text(), QStringLiteral("İptal"));
}

void TestSettingsDialog::pageShownFirst()
{
    {
        // The inner scope destroys the first dialog before the second is built; `m_form` is then
        // pointed at the new one.
        auto form = shownDialog({});
        QCOMPARE(control<QTabWidget>(QStringLiteral("SekmeNesnesi"))->currentIndex(), 0);
        QVERIFY(control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isVisible());
    }
    auto form = shownDialog({}, true);
    QCOMPARE(control<QTabWidget>(QStringLiteral("SekmeNesnesi"))->currentIndex(), 1);
    QVERIFY(sample()->isVisible());
    QVERIFY(!control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isVisible());
}

void TestSettingsDialog::showsStoredSettings_data()
{
    QTest::addColumn<StoredPairs>("settings");
    QTest::addColumn<QList<bool>>("checkBoxes"); // the three boxes
    QTest::addColumn<bool>("runInBackgroundEnabled");
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QString>("keyLabel");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("background");

    // Empty store: the start-with-session default of 1 makes the background box checked and
    // disabled, the hotkey label reports none, and the size index is 3.
    QTest::newRow("empty store") << StoredPairs{} << QList<bool>{true, true, true} << false << 0
                                 << "kısayol tuşu yok!" << expectedFont("Arial") << 3 << 0;
    // Hotkey 75 selects index 11 and the label "(CTRL+K)". The font name matches regardless of
    // letter case. With start-with-session off, the background box is enabled.
    QTest::newRow("everything off, letter case of the font ignored")
        << StoredPairs{{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "0"},
                   {Settings::keepRecentSearches.key, "0"}, {Settings::hotkey.key, "75"},
                   {Settings::fontName.key, "dejavu serif"},     {Settings::fontSize.key, "1"},
                   {Settings::background.key, "4"}}
        << QList<bool>{false, false, false} << true << 11 << "(CTRL+K)" << "DejaVu Serif" << 1 << 4;
    // Hotkey 90 is 'Z' at index 26; size 4 and colour 5 are the last entries of their lists.
    QTest::newRow("font not installed: the one the window draws with")
        << StoredPairs{{Settings::fontName.key, "Yok Böyle Bir Yazı Tipi"}, {Settings::fontSize.key, "4"}, {Settings::background.key, "5"},
                   {Settings::hotkey.key, "90"}}
        << QList<bool>{true, true, true} << false << 26 << "(CTRL+Z)" << applicationFamily() << 4 << 5;
    // A stored prefix selects the first installed family that begins with it.
    QTest::newRow("font name is a prefix") << StoredPairs{{Settings::fontName.key, "DejaVu"}} << QList<bool>{true, true, true}
                                           << false << 0 << "kısayol tuşu yok!" << expectedFont("DejaVu") << 3 << 0;
    // Written by hand: starting with the session always runs in the background.
    QTest::newRow("start with the session but not in the background")
        << StoredPairs{{Settings::startWithSession.key, "1"}, {Settings::runInBackground.key, "0"}}
        << QList<bool>{true, true, true} << false << 0 << "kısayol tuşu yok!" << expectedFont("Arial") << 3 << 0;
}

void TestSettingsDialog::showsStoredSettings()
{
    QFETCH(StoredPairs, settings);
    QFETCH(QList<bool>, checkBoxes);
    QFETCH(bool, runInBackgroundEnabled);
    QFETCH(int, keyIndex);
    QFETCH(QString, keyLabel);
    QFETCH(QString, fontName);
    QFETCH(int, sizeIndex);
    QFETCH(int, background);

    auto form = shownDialog(settings);
    QCOMPARE(control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isChecked(), checkBoxes[0]);
    QCOMPARE(control<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isChecked(), checkBoxes[1]);
    QCOMPARE(control<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isEnabled(), runInBackgroundEnabled);
    QCOMPARE(control<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"))->isChecked(), checkBoxes[2]);
    QCOMPARE(control<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))->currentIndex(), keyIndex);
    QCOMPARE(control<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), keyLabel);
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıTipleriKutusu"))->currentText(), fontName);
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))->currentIndex(), sizeIndex);
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))->currentIndex(), background);

    QCOMPARE(sample()->font().family(), fontName);
    // The sample's point size comes from the `FontSizes` table at the chosen index.
    QCOMPARE(sample()->font().pointSize(), FontSizes[sizeIndex]);
    QCOMPARE(sample()->palette().color(QPalette::Base), backgroundColour(background));
    // Showing the stored values is not a change, so OK stays disabled and the main window hears
    // nothing.
    QVERIFY(!okButton()->isEnabled());
    QVERIFY(m_mainWindow.calls.isEmpty());
}

void TestSettingsDialog::startWithSessionRulesBackgroundBox()
{
    auto form = shownDialog({{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "1"}});
    auto *startWithSessionBox = control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    auto *runInBackgroundBox = control<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"));

    // Each control gets the focus before it changes, because only focused changes count as the
    // user's.
    runInBackgroundBox->setFocus();
    runInBackgroundBox->setChecked(false);
    startWithSessionBox->setFocus();
    // Turning start-with-session on forces the background box checked and disabled, whatever the
    // user had set.
    startWithSessionBox->setChecked(true);
    QVERIFY(runInBackgroundBox->isChecked());
    QVERIFY(!runInBackgroundBox->isEnabled());
    // Cleared, the box shows the value in effect, not what the user had clicked.
    startWithSessionBox->setChecked(false);
    QVERIFY(runInBackgroundBox->isChecked());
    QVERIFY(runInBackgroundBox->isEnabled());
}

void TestSettingsDialog::changeCountsOnlyWithFocus_data()
{
    QTest::addColumn<QString>("name");
    // 1 or 0 means checked or unchecked for a box, otherwise the list index to select.
    QTest::addColumn<int>("newValue"); // check state or list position
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("sampleChanges");

    // Each value differs from the stored state set up below. Only the three font-page lists are
    // expected to alter the sample.
    const QList<std::tuple<const char *, int, bool>> controls{
        {"BaşlangıçtaAçılsınOnayı", 1, false},  {"ArkaPlandaÇalışsınOnayı", 1, false},
        {"SonArananSözcükleriSaklaOnayı", 1, false}, {"KısayolTuşuKutusu", 11, false},
        {"YazıTipleriKutusu", 0, true},         {"YazıTipiBoyutuKutusu", 0, true},
        {"YazıZeminiRengiKutusu", 2, true}};
    for (const auto &[name, value, sampleChanges] : controls) {
        // Each control gets two rows: one with focus on it and one with focus on the cancel
        // button.
        QTest::addRow("%s by the user", name) << QString::fromUtf8(name) << value << true << sampleChanges;
        QTest::addRow("%s by the program", name) << QString::fromUtf8(name) << value << false << sampleChanges;
    }
}

void TestSettingsDialog::changeCountsOnlyWithFocus()
{
    QFETCH(QString, name);
    QFETCH(int, newValue);
    QFETCH(bool, focused);
    QFETCH(bool, sampleChanges);

    // Everything off, the last family, "Küçük" on "Sarı": every change above is one.
    auto form = shownDialog({{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "0"},
                                {Settings::keepRecentSearches.key, "0"}, {Settings::fontName.key, QFontDatabase::families().last()},
                                {Settings::fontSize.key, "1"}, {Settings::background.key, "4"}});
    const QFont fontBefore = sample()->font();
    const QColor backgroundBefore = sample()->palette().color(QPalette::Base);

    auto *changed = control<QWidget>(name);
    if (focused)
        changed->setFocus();
    else
        control<QWidget>(QStringLiteral("İptalDüğmesi"))->setFocus();
    if (auto *checkBox = qobject_cast<QCheckBox *>(changed))
        checkBox->setChecked(newValue == 1);
    else
        qobject_cast<QComboBox *>(changed)->setCurrentIndex(newValue);

    // OK is enabled only by a change made with focus.
    QCOMPARE(okButton()->isEnabled(), focused);
    const bool sampleChanged = sample()->font() != fontBefore || sample()->palette().color(QPalette::Base) != backgroundBefore;
    QCOMPARE(sampleChanged, focused && sampleChanges);
    // The hotkey label follows every change, whether the user made it or not.
    if (name == u"KısayolTuşuKutusu") // the label follows every change
        QCOMPARE(control<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), QStringLiteral("(CTRL+K)"));
}

void TestSettingsDialog::clickIsTheUsersChange()
{
    auto form = shownDialog({});
    // Focus starts elsewhere. With `QTEST_QPA_MOUSE_HANDLING` the click goes through the window
    // system, which moves the focus to the box first.
    control<QPushButton>(QStringLiteral("İptalDüğmesi"))->setFocus();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı")), Qt::LeftButton);
    QVERIFY(!control<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"))->isChecked());
    QVERIFY(okButton()->isEnabled());
}

void TestSettingsDialog::factorySettingsStoreNothing()
{
    auto form = shownDialog(AllOff);
    const Preferences current = programSettings;
    // The factory-settings button resets every control to its default and counts as a change,
    // enabling OK.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi")), Qt::LeftButton);

    for (const char *name : {"BaşlangıçtaAçılsınOnayı", "ArkaPlandaÇalışsınOnayı", "SonArananSözcükleriSaklaOnayı"})
        QVERIFY2(control<QCheckBox>(QString::fromUtf8(name))->isChecked(), name);
    QVERIFY(!control<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isEnabled());
    QCOMPARE(control<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))->currentIndex(), 0);
    QCOMPARE(control<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), QStringLiteral("kısayol tuşu yok!"));
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıTipleriKutusu"))->currentText(), expectedFont("Arial"));
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))->currentIndex(), 3);
    QCOMPARE(control<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))->currentIndex(), 0);
    QCOMPARE(sample()->font().family(), expectedFont("Arial"));
    // Size index 3 is 12 points.
    QCOMPARE(sample()->font().pointSize(), 12);
    QCOMPARE(sample()->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(okButton()->isEnabled());

    // Nothing is stored, `programSettings` is unchanged, and the main window is not told anything
    // until OK is pressed.
    QCOMPARE(storedSettings(), AllOff);
    QCOMPARE(programSettings.hotkey, current.hotkey);
    QCOMPARE(programSettings.fontName, current.fontName);
    QVERIFY(m_mainWindow.calls.isEmpty());
}

void TestSettingsDialog::eachControlChangesItsOwnPreference_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("newValue"); // check state or list position
    QTest::addColumn<PreferenceChanges>("changes");

    QTest::newRow("start with the session") << "BaşlangıçtaAçılsınOnayı" << 1
                                            << PreferenceChanges(PreferenceChange::StartWithSession);
    QTest::newRow("background") << "ArkaPlandaÇalışsınOnayı" << 0 << PreferenceChanges(PreferenceChange::RunInBackground);
    QTest::newRow("recent searches") << "SonArananSözcükleriSaklaOnayı" << 0
                                     << PreferenceChanges(PreferenceChange::KeepRecentSearches);
    // 'Q' - 64 = 17, the list index of 'Q'.
    QTest::newRow("hotkey") << "KısayolTuşuKutusu" << int('Q' - 64) << PreferenceChanges(PreferenceChange::Hotkey);
    // The index comes from the `QFontDatabase` order, on the assumption that the dialog's font
    // list is in that order.
    QTest::newRow("font") << "YazıTipleriKutusu" << int(QFontDatabase::families().indexOf("DejaVu Serif"))
                          << PreferenceChanges(PreferenceChange::FontName);
    QTest::newRow("size") << "YazıTipiBoyutuKutusu" << 0 << PreferenceChanges(PreferenceChange::FontSize);
    QTest::newRow("colour") << "YazıZeminiRengiKutusu" << 2 << PreferenceChanges(PreferenceChange::Background);
}

// "Tamam" after one change tells that one alone, and stores only it anew.
void TestSettingsDialog::eachControlChangesItsOwnPreference()
{
    QFETCH(QString, name);
    QFETCH(int, newValue);
    QFETCH(PreferenceChanges, changes);
    StoredPairs settings = AllOn;
    // Entry 0 is the start-with-session key; with it off, the background box is enabled and can be
    // cleared.
    settings[0].second = QStringLiteral("0"); // so that the background box can be cleared
    auto form = shownDialog(settings);
    auto *changed = control<QWidget>(name);
    changed->setFocus();
    if (auto *checkBox = qobject_cast<QCheckBox *>(changed))
        checkBox->setChecked(newValue == 1);
    else
        qobject_cast<QComboBox *>(changed)->setCurrentIndex(newValue);
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QCOMPARE(m_mainWindow.changes, changes);
    // Exactly one signal, carrying only the changed preference.
    QCOMPARE(m_mainWindow.calls.count(QStringLiteral("değişti")), 1);
    const StoredPairs stored = storedSettings();
    QCOMPARE(stored.size(), settings.size());
    int storedAnew = 0;
    for (qsizetype i = 0; i < stored.size(); ++i)
        storedAnew += stored[i] != settings[i];
    // The number of keys is unchanged and only the changed control's key holds a new value.
    QCOMPARE(storedAnew, 1);
}

void TestSettingsDialog::confirmTurningEverythingOff()
{
    // A stored recent search and an autostart entry exist so that clearing and removal can be
    // observed. `writeAutostartEntry` is expected to return 0 here.
    saveSetting(SettingsApplication, Settings::recentSearchesSection, QStringLiteral("Sira-1"), QStringLiteral("ağaç"));
    QCOMPARE(writeAutostartEntry(u"Mirsel"_qs, u"mirsel -simge"_qs), 0);
    auto form = shownDialog(AllOn, true);

    // The user clicks through both pages.
    const auto click = [this](const char *name) {
        auto *checkBox = control<QCheckBox>(QString::fromUtf8(name));
        // Focus first, so the change counts as the user's.
        checkBox->setFocus();
        checkBox->click();
    };
    const auto choose = [this](const char *name, int index) {
        auto *list = control<QComboBox>(QString::fromUtf8(name));
        list->setFocus();
        list->setCurrentIndex(index);
    };
    choose("YazıTipleriKutusu", QFontDatabase::families().indexOf("DejaVu Serif"));
    choose("YazıTipiBoyutuKutusu", 0);
    choose("YazıZeminiRengiKutusu", 2);
    // Back on the first page so the check boxes are visible and can take focus.
    control<QTabWidget>(QStringLiteral("SekmeNesnesi"))->setCurrentIndex(0);
    // Start-with-session is cleared first; while it is on, the background box is disabled and the
    // next click would not register.
    click("BaşlangıçtaAçılsınOnayı");
    click("ArkaPlandaÇalışsınOnayı");
    click("SonArananSözcükleriSaklaOnayı");
    choose("KısayolTuşuKutusu", 'Q' - 64);
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // The dialog is out of the way before the main window comes up.
    QCOMPARE(m_mainWindow.calls, QStringList({"simgeyi sil", "göster", "arananları boşalt", "değişti"}));
    QCOMPARE(storedSettings(), StoredPairs({{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "0"},
                                        {Settings::keepRecentSearches.key, "0"}, {Settings::hotkey.key, "81"},
                                        {Settings::fontName.key, "DejaVu Serif"}, {Settings::fontSize.key, "0"},
                                        {Settings::background.key, "2"}}));
    QVERIFY(getAllSettings(SettingsApplication, Settings::recentSearchesSection).isEmpty());
    QVERIFY(!QFile::exists(autostartFile()));
    // 0x7f has seven bits set, matching the seven preferences all changed here.
    QCOMPARE(m_mainWindow.changes, PreferenceChanges::fromInt(0x7f));
    const Preferences &format = m_mainWindow.changedTo;
    QCOMPARE(format.fontName, QStringLiteral("DejaVu Serif"));
    QCOMPARE(format.fontSize, 0);
    QCOMPARE(format.background, 2);
    // OK writes the new values into `programSettings`, so the hotkey is now 'Q' (81).
    QCOMPARE(programSettings.hotkey, 'Q');
    QCOMPARE(programSettings.runInBackground, 0);
}

void TestSettingsDialog::confirmTurningEverythingOn()
{
    // No recent searches stored: deleting them fails, silently.
    auto form = shownDialog(AllOff);
    auto *startWithSessionBox = control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    startWithSessionBox->setFocus();
    startWithSessionBox->click();
    auto *recentSearches = control<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"));
    recentSearches->setFocus();
    recentSearches->click();
    // Turning start-with-session on also turns the background on, so three preferences change and
    // the tray icon is added.
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Keep-recent-searches is turned on here, and the expected calls include no clearing of the
    // list.
    QCOMPARE(m_mainWindow.calls, QStringList({"simge ekle", "değişti"}));
    QCOMPARE(m_mainWindow.changes, PreferenceChange::StartWithSession | PreferenceChange::RunInBackground
                                       | PreferenceChange::KeepRecentSearches);
    QCOMPARE(storedSettings().mid(0, 4), StoredPairs({{Settings::startWithSession.key, "1"}, {Settings::runInBackground.key, "1"},
                                                  {Settings::keepRecentSearches.key, "1"}, {Settings::hotkey.key, "75"}}));
    const QString entry = fileText(autostartFile());
    // The `Exec` line must hold the command built by `autostartCommand` for the program in the
    // data folder with the "-simge" argument.
    QVERIFY2(entry.contains(QStringLiteral("\nExec=") + autostartCommand(dataFolder() + "mirsel", {"-simge"}) + "\n"),
             qPrintable(entry));
    QVERIFY2(entry.contains(QStringLiteral("mirsel -simge\n")), qPrintable(entry));
}

void TestSettingsDialog::failedRunEntryIsReportedAndConfirmingGoesOn()
{
    // A file where the autostart folder belongs: the entry cannot be written.
    QFile blocker(m_configFolder->filePath(QStringLiteral("autostart")));
    // A plain file named "autostart" blocks creating the folder of that name.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto form = shownDialog(AllOff);
    auto *startWithSessionBox = control<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    startWithSessionBox->setFocus();
    startWithSessionBox->click();

    // The error dialog: read it and go on ("Evet").
    QStringList errors;
    QTimer answerer;
    // OK opens a modal message box and `mouseClick` does not return until it closes. The timer,
    // firing every 20 ms, runs inside that modal loop, records the box's text and answers Yes.
    connect(&answerer, &QTimer::timeout, this, [&errors] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->isVisible()) {
                errors << box->text();
                box->button(QMessageBox::Yes)->click();
            }
        }
    });
    answerer.start(20);
    QTest::mouseClick(okButton(), Qt::LeftButton);

    // Exactly one error box appears.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("başlatma kaydı yazılamadı")), qPrintable(errors[0]));
    // The reported error code must not be zero.
    QVERIFY2(!errors[0].contains(QStringLiteral("Hata Kodu: 0\n")), qPrintable(errors[0]));
    // After the error is accepted, confirming carries on: the dialog is accepted, the signal is
    // sent and the setting is stored.
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Keep-recent-searches stays off here, and the expected calls still include clearing the list.
    QCOMPARE(m_mainWindow.calls, QStringList({"simge ekle", "arananları boşalt", "değişti"}));
    QCOMPARE(storedSettings().first(), qMakePair(Settings::startWithSession.key, QStringLiteral("1")));
}

void TestSettingsDialog::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("İptal") << "İptal";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window frame") << "frame";
}

void TestSettingsDialog::cancelStoresNothing()
{
    QFETCH(QString, how);
    auto form = shownDialog(AllOff);
    const Preferences current = programSettings;
    // The reset changes every control, so a cancel that stored anything would show up.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi")), Qt::LeftButton);

    if (how == u"İptal")
        QTest::mouseClick(control<QPushButton>(QStringLiteral("İptalDüğmesi")), Qt::LeftButton);
    else if (how == u"Esc")
        QTest::keyClick(form.get(), Qt::Key_Escape);
    else
        form->close();

    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(storedSettings(), AllOff);
    QCOMPARE(programSettings.startWithSession, current.startWithSession);
    QCOMPARE(programSettings.hotkey, current.hotkey);
    QCOMPARE(programSettings.fontName, current.fontName);
    // No autostart entry is written, although the reset turned start-with-session on.
    QVERIFY(!QFile::exists(autostartFile()));
    QVERIFY(m_mainWindow.calls.isEmpty());
}

// "Tamam" after a change of colour alone keeps the look the window has.
void TestSettingsDialog::aMissingFontIsKeptAsTheWindowDrawsIt()
{
    // A stored family that is not installed; the dialog shows the application's family instead.
    auto form = shownDialog({{Settings::fontName.key, "Arial Yok"}}, true);
    auto *background = control<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"));
    background->setFocus();
    background->setCurrentIndex(3);
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QCOMPARE(programSettings.fontName, applicationFamily());
    QCOMPARE(m_mainWindow.changedTo.fontName, applicationFamily());
    // Although only the colour changed, the family the window actually draws with is what gets
    // stored and reported.
    QCOMPARE(getSetting(SettingsApplication, Settings::section, Settings::fontName.key), applicationFamily());
}

void TestSettingsDialog::theSampleIsShownWholeAtEverySize_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("DejaVu Sans") << "DejaVu Sans";
    QTest::newRow("DejaVu Sans Mono, wider") << "DejaVu Sans Mono";
}

void TestSettingsDialog::theSampleIsShownWholeAtEverySize()
{
    QFETCH(QString, family);
    // A desktop with small type makes a narrow dialog, and the sample wraps
    // to more lines.
    const QFont desktopFont = QApplication::font();
    // A 6-point application font makes the dialog smaller and the sample box narrower.
    QApplication::setFont(QFont(desktopFont.family(), 6));
    // Restores the desktop font on every exit, including an early return from a failed `QVERIFY2`.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    auto form = shownDialog({{Settings::fontName.key, family}, {Settings::fontSize.key, "0"}}, true);
    auto *sizes = control<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"));
    sizes->setFocus();
    for (int size = 0; size < sizes->count(); ++size) {
        sizes->setCurrentIndex(size);
        // Lets the layout and the document size settle before measuring.
        QCoreApplication::processEvents();
        // The laid-out text must fit in the visible area at every size, with nothing hidden below.
        QVERIFY2(sample()->document()->size().height() <= sample()->viewport()->height(),
                 qPrintable(u"%1: %2 in %3"_qs.arg(sizes->currentText()).arg(sample()->document()->size().height())
                                .arg(sample()->viewport()->height())));
    }
}

// Started with -simge, the run stays in the background even when the stored
// preference says otherwise; looking at the settings must not change that.
void TestSettingsDialog::theRunsBackgroundModeSurvivesTheDialog()
{
    // The dialog is built by hand because `shownDialog` would call `readProgramSettings` and
    // overwrite the running value set below.
    store({{Settings::startWithSession.key, "0"}, {Settings::runInBackground.key, "0"}});
    readProgramSettings();
    // The running value differs from the stored "0".
    programSettings.runInBackground = 1;
    SettingsDialog form(m_mainWindow);
    m_form = &form;
    m_mainWindow.watch(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The box shows the running value, not the stored one.
    QVERIFY(control<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isChecked());
    QTest::mouseClick(control<QPushButton>(QStringLiteral("İptalDüğmesi")), Qt::LeftButton);

    QCOMPARE(programSettings.runInBackground, 1);
    // Cancel leaves both the running value and the stored text as they were.
    QCOMPARE(getSetting(SettingsApplication, Settings::section, Settings::runInBackground.key), u"0"_qs);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
