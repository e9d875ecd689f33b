/*
 * Drives HotkeyDialog, which picks the letter for the Ctrl hotkey, through its child controls
 * looked up by object name. Before each test, init gives it a fresh temporary config folder,
 * cleared programSettings and a new dialog. The tests check the initial form, that a key set by
 * code leaves Tamam disabled, and how each way of closing sets both programSettings.hotkey and the
 * stored setting.
 */
#include "desktop/HotkeyDialog.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestHotkeyDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAsDesigned();
    void callerSelectionLeavesOkDisabled();
    void everyCloseStoresTheKey_data();
    void everyCloseStoresTheKey();

private:
    // Looks up a child control by object name; yields null if there is no such child.
    template<typename T> T *control(const QString &name) const { return m_form->findChild<T *>(name); }
    QString storedHotkey() const { return getSetting(SettingsApplication, Settings::section, Settings::hotkey.key); }

    // Replacing it in init deletes the previous test's folder, because QTemporaryDir removes its
    // folder on destruction by default.
    std::unique_ptr<QTemporaryDir> m_configFolder;
    std::unique_ptr<HotkeyDialog> m_form;
};

void TestHotkeyDialog::init()
{
    m_configFolder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_configFolder->path().toUtf8());
    // Clears any hotkey an earlier test left in the in-memory settings.
    programSettings = {};
    m_form = std::make_unique<HotkeyDialog>();
}

void TestHotkeyDialog::opensAsDesigned()
{
    // Start-up's busy pointer gives way to the normal one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog is built only after the busy cursor is pushed, so the check shows its constructor
    // removes every override.
    m_form = std::make_unique<HotkeyDialog>();
    QVERIFY(!QGuiApplication::overrideCursor());

    QCOMPARE(m_form->windowTitle(), QStringLiteral("Kısayol Belirleme"));
    auto *list = control<QComboBox>(QStringLiteral("KısayolTuşuKutusu"));
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // "---" for no key followed by A–Z, 27 entries; currentIndex −1 means nothing is chosen when
    // the dialog opens.
    QStringList expected{"---"};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        expected << QString(QChar(letter));
    QCOMPARE(entries, expected);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(control<QLabel>(QStringLiteral("TuşEtiketi"))->text(), QStringLiteral("CTRL +"));
    QVERIFY(!control<QPushButton>(QStringLiteral("TamamDüğmesi"))->isEnabled());

    QStringList labels;
    for (const QLabel *label : m_form->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(QStringLiteral("Kısayol tuşu:")));
    QVERIFY(labels.contains(QStringLiteral(
        "CTRL tuşu ile, seçeceğiniz bir tuşa birlikte basarak hangi programda olursanız olun Mirsel programını "
        "kısayoldan aktif hale getirebilir; çalıştığınız programda seçtiğiniz bir metin varsa bunun anlamını "
        "sözlükten arayabilirsiniz. Örneğin, bir web sayfasında anlamını merak ettiğiniz bir sözcüğü fareyle "
        "işaretleyip (seçip) belirlediğiniz kısayola basarsanız, program açılacak ve bu ifadenin anlamı sözlükte "
        "aranacaktır.")));
}

void TestHotkeyDialog::callerSelectionLeavesOkDisabled()
{
    // A key set by code rather than by the user leaves Tamam disabled and stores nothing.
    m_form->selectKey(0);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(control<QLabel>(QStringLiteral("TuşEtiketi"))->text(), QStringLiteral("kısayol tuşu yok!"));
    QVERIFY(!control<QPushButton>(QStringLiteral("TamamDüğmesi"))->isEnabled());
    QVERIFY(storedHotkey().isEmpty());
}

void TestHotkeyDialog::everyCloseStoresTheKey_data()
{
    QTest::addColumn<int>("previousHotkey");   // hotkey before the dialog
    QTest::addColumn<int>("selectedLetter"); // what the user picks, 0 for "---"
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("keyAfter");

    // keyAfter is the character code of the choice ('K' = 75, "---" = 0). Tamam stores the choice
    // and İptal stores 0 even over a previous 66. Esc and closing the frame keep the previous 66.
    QTest::newRow("K, Tamam") << 0 << int('K') << "Tamam" << "(CTRL+K)" << 75;
    QTest::newRow("---, Tamam") << 66 << 0 << "Tamam" << "kısayol tuşu yok!" << 0;
    QTest::newRow("K, İptal") << 66 << int('K') << "İptal" << "(CTRL+K)" << 0;
    QTest::newRow("K, Esc keeps the key in effect") << 66 << int('K') << "Esc" << "(CTRL+K)" << 66;
    QTest::newRow("K, window frame keeps the key in effect") << 66 << int('K') << "frame" << "(CTRL+K)" << 66;
}

void TestHotkeyDialog::everyCloseStoresTheKey()
{
    QFETCH(int, previousHotkey);
    QFETCH(int, selectedLetter);
    QFETCH(QString, how);
    QFETCH(QString, label);
    QFETCH(int, keyAfter);

    // Memory and dialog both start at the previous key, so only the user's pick changes anything.
    programSettings.hotkey = previousHotkey;
    m_form->selectKey(previousHotkey);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto *okButton = control<QPushButton>(QStringLiteral("TamamDüğmesi"));
    QVERIFY(!okButton->isEnabled());

    // The user picks in the list: focus it and type the letter (or Home for "---").
    auto *list = control<QComboBox>(QStringLiteral("KısayolTuşuKutusu"));
    list->setFocus();
    // A letter typed on the combo jumps to the matching item; Home goes to the first item, "---".
    if (selectedLetter)
        QTest::keyClick(list, char(selectedLetter));
    else
        QTest::keyClick(list, Qt::Key_Home);
    // Only a pick made by the user enables Tamam and updates the label.
    QVERIFY(okButton->isEnabled());
    QCOMPARE(control<QLabel>(QStringLiteral("TuşEtiketi"))->text(), label);

    if (how == u"Tamam")
        QTest::mouseClick(okButton, Qt::LeftButton);
    else if (how == u"İptal")
        QTest::mouseClick(control<QPushButton>(QStringLiteral("İptalDüğmesi")), Qt::LeftButton);
    else if (how == u"Esc")
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
    else
        m_form->close();

    QVERIFY(!m_form->isVisible());
    // Memory and the stored setting must agree after every kind of close, including "0" for no
    // key.
    QCOMPARE(programSettings.hotkey, keyAfter);
    QCOMPARE(storedHotkey(), QString::number(keyAfter));
}

QTEST_MAIN(TestHotkeyDialog)
#include "tst_hotkeydialog.moc"
