/*
 * Tests the dialog that picks the letter of the CTRL shortcut. Each test gets a new temporary
 * config folder through XDG_CONFIG_HOME, a cleared ProgramAyarları and a fresh form. It then finds
 * controls by object name and checks what reaches ProgramAyarları.KısayolTuşu and the stored
 * setting. tuşuSeç sets the key the dialog opens with, before show(). A pick the user makes in the
 * list enables the Tamam button; the caller's tuşuSeç does not.
 */
#include "desktop/KisayolTusuFormu.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestKisayolTusuFormu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAsDesigned();
    void callerSelectionLeavesTamamDisabled();
    void everyCloseStoresTheKey_data();
    void everyCloseStoresTheKey();

private:
    // Looks a control up by type and object name among the form's children; findChild gives
    // nullptr when none matches.
    template<typename T> T *denetim(const QString &ad) const { return m_form->findChild<T *>(ad); }
    // Reads the key from the settings store, so a test sees what was written and not only the
    // in-memory ProgramAyarları.
    QString kayıtlıTuş() const { return GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu); }

    std::unique_ptr<QTemporaryDir> m_yapılandırma;
    std::unique_ptr<KisayolTusuFormu> m_form;
};

void TestKisayolTusuFormu::init()
{
    // A new folder per test, set in XDG_CONFIG_HOME before the form reads settings, keeps keys
    // stored by one test out of the next.
    m_yapılandırma = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_yapılandırma->path().toUtf8());
    ProgramAyarları = {};
    m_form = std::make_unique<KisayolTusuFormu>();
}

void TestKisayolTusuFormu::opensAsDesigned()
{
    // Start-up's busy pointer gives way to the normal one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The form is built again here because the one from init was made without a busy cursor set,
    // so only this construction can show the cursor being cleared.
    m_form = std::make_unique<KisayolTusuFormu>();
    QVERIFY(!QGuiApplication::overrideCursor());

    QCOMPARE(m_form->windowTitle(), QStringLiteral("Kısayol Belirleme"));
    auto *liste = denetim<QComboBox>(QStringLiteral("KısayolTuşuKutusu"));
    QStringList girdiler;
    for (int i = 0; i < liste->count(); ++i)
        girdiler << liste->itemText(i);
    // The expected list is "---" followed by A to Z, 27 entries, with nothing selected (index -1).
    QStringList beklenen{"---"};
    for (char harf = 'A'; harf <= 'Z'; ++harf)
        beklenen << QString(QChar(harf));
    QCOMPARE(girdiler, beklenen);
    QCOMPARE(liste->currentIndex(), -1);
    QCOMPARE(denetim<QLabel>(QStringLiteral("TuşEtiketi"))->text(), QStringLiteral("CTRL +"));
    QVERIFY(!denetim<QPushButton>(QStringLiteral("TamamDüğmesi"))->isEnabled());

    QStringList etiketler;
    for (const QLabel *etiket : m_form->findChildren<QLabel *>())
        etiketler << etiket->text();
    QVERIFY(etiketler.contains(QStringLiteral("Kısayol tuşu:")));
    QVERIFY(etiketler.contains(QStringLiteral(
        "CTRL tuşu ile, seçeceğiniz bir tuşa birlikte basarak hangi programda olursanız olun Mirsel programını "
        "kısayoldan aktif hale getirebilir; çalıştığınız programda seçtiğiniz bir metin varsa bunun anlamını "
        "sözlükten arayabilirsiniz. Örneğin, bir web sayfasında anlamını merak ettiğiniz bir sözcüğü fareyle "
        "işaretleyip (seçip) belirlediğiniz kısayola basarsanız, program açılacak ve bu ifadenin anlamı sözlükte "
        "aranacaktır.")));
}

void TestKisayolTusuFormu::callerSelectionLeavesTamamDisabled()
{
    // Setting key 0 from code shows the no-key text, leaves Tamam disabled and writes nothing to
    // the store.
    m_form->tuşuSeç(0);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(denetim<QLabel>(QStringLiteral("TuşEtiketi"))->text(), QStringLiteral("kısayol tuşu yok!"));
    QVERIFY(!denetim<QPushButton>(QStringLiteral("TamamDüğmesi"))->isEnabled());
    QVERIFY(kayıtlıTuş().isEmpty());
}

void TestKisayolTusuFormu::everyCloseStoresTheKey_data()
{
    QTest::addColumn<int>("öncekiTuş");   // KısayolTuşu before the dialog
    QTest::addColumn<int>("seçilenHarf"); // what the user picks, 0 for "---"
    QTest::addColumn<QString>("nasıl");
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<int>("sonrakiTuş");

    // Tamam stores the pick (K as 75, "---" as 0); İptal stores 0; Esc and the window frame keep
    // the earlier key, 66.
    QTest::newRow("K, Tamam") << 0 << int('K') << "Tamam" << "(CTRL+K)" << 75;
    QTest::newRow("---, Tamam") << 66 << 0 << "Tamam" << "kısayol tuşu yok!" << 0;
    QTest::newRow("K, İptal") << 66 << int('K') << "İptal" << "(CTRL+K)" << 0;
    QTest::newRow("K, Esc keeps the key in effect") << 66 << int('K') << "Esc" << "(CTRL+K)" << 66;
    QTest::newRow("K, window frame keeps the key in effect") << 66 << int('K') << "frame" << "(CTRL+K)" << 66;
}

void TestKisayolTusuFormu::everyCloseStoresTheKey()
{
    QFETCH(int, öncekiTuş);
    QFETCH(int, seçilenHarf);
    QFETCH(QString, nasıl);
    QFETCH(QString, etiket);
    QFETCH(int, sonrakiTuş);

    // The settings and the dialog both start from öncekiTuş, as a caller would open it.
    ProgramAyarları.KısayolTuşu = öncekiTuş;
    m_form->tuşuSeç(öncekiTuş);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto *tamam = denetim<QPushButton>(QStringLiteral("TamamDüğmesi"));
    QVERIFY(!tamam->isEnabled());

    // The user picks in the list: focus it and type the letter (or Home for "---").
    auto *liste = denetim<QComboBox>(QStringLiteral("KısayolTuşuKutusu"));
    liste->setFocus();
    // In a focused combo box, typing a letter selects the entry that starts with it, and Home
    // selects the first entry, "---".
    if (seçilenHarf)
        QTest::keyClick(liste, char(seçilenHarf));
    else
        QTest::keyClick(liste, Qt::Key_Home);
    QVERIFY(tamam->isEnabled());
    QCOMPARE(denetim<QLabel>(QStringLiteral("TuşEtiketi"))->text(), etiket);

    if (nasıl == u"Tamam")
        QTest::mouseClick(tamam, Qt::LeftButton);
    else if (nasıl == u"İptal")
        QTest::mouseClick(denetim<QPushButton>(QStringLiteral("İptalDüğmesi")), Qt::LeftButton);
    else if (nasıl == u"Esc")
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
    else
        m_form->close();

    // Every way of closing hides the dialog and leaves the same key both in memory and in the
    // store, as decimal text.
    QVERIFY(!m_form->isVisible());
    QCOMPARE(ProgramAyarları.KısayolTuşu, sonrakiTuş);
    QCOMPARE(kayıtlıTuş(), QString::number(sonrakiTuş));
}

QTEST_MAIN(TestKisayolTusuFormu)
#include "tst_kisayoltusuformu.moc"
