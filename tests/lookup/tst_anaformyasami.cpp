// The lookup window's layout, load and close steps, and its commands.

#include "AnaFormFixture.h"
#include "lookup/DictionaryButton.h"
#include "lookup/MeaningBox.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/ProgramValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

using namespace AnaFormFixture;

namespace {

// Reads a stored setting from the program's section. The tests take an empty QString to mean the
// key was never written.
QString ayar(const QString &anahtar)
{
    return GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, anahtar);
}

// Closes the window as `kapat` does it and tells whether the program was
// told to end. The application's own loop runs, as in the program.
bool programBitti(const std::function<void()> &kapat)
{
    // Runs the close action on the first pass of the application loop, as a user's close would.
    QTimer::singleShot(0, kapat);
    // If nothing ends the loop within 200 ms, it exits with 1, so a window that only hid counts as
    // "not ended".
    QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(1); });
    // True only if the close path ended the loop with code 0 before the 200 ms fallback.
    return QCoreApplication::exec() == 0;
}

// Separators are written "-" and hidden actions get a " (gizli)" suffix, so one list comparison
// checks order, text and visibility together.
QStringList başlıklar(const QList<QAction *> &eylemler)
{
    QStringList liste;
    for (QAction *eylem : eylemler)
        liste << (eylem->isSeparator() ? u"-"_qs : eylem->text()) + (eylem->isVisible() ? u""_qs : u" (gizli)"_qs);
    return liste;
}

} // namespace

class TestAnaFormYasami : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasör;

private slots:
    void initTestCase()
    {
        QVERIFY(m_klasör.isValid());
        // The dictionary is built once for the whole run. Only settings are reset between tests.
        hazırla(m_klasör);
    }

    // Before each test, stored settings are wiped and hotkey "0" is stored, so the first-use
    // question is asked only where a test resets with `true`.
    void init() { ayarlarıSıfırla(); }

    void controlsSitAtTheirTwips()
    {
        Pencere p;
        const AnaFormControls &d = p.form->denetimler();
        const Twips &ölçü = p.form->ölçü();
        // ölçü.rect converts twip coordinates into the pixel rectangle the control must occupy
        // exactly.
        QCOMPARE(d.ArananSözcükKutusu->geometry(), ölçü.rect(270, 570, 2445, 315));
        QCOMPARE(d.SözcükListesi->geometry(), ölçü.rect(270, 2250, 2445, 3570));
        // The shadow list sits on the headword list, and it is disabled and hidden (checked
        // further down).
        QCOMPARE(d.GölgeListe->geometry(), d.SözcükListesi->geometry());
        QCOMPARE(d.SözcüğünAnlamıKutusu->geometry(), ölçü.rect(3030, 1635, 6135, 4155));
        QCOMPARE(d.SözlükSeçmeDüğmesi[6]->geometry(), ölçü.rect(4800, 60, 1425, 795));
        QCOMPARE(d.SözlükSeçmeDüğmesi[3]->toolTip(), u"Bilişim Terimleri Sözlüğü"_qs);
        QCOMPARE(d.Etiket[1]->text(), u"B&ulunan Sözcükler:"_qs);
        QCOMPARE(d.SadeceTamSözcükBulOnayı->text(), u"&Sadece tam sözcük bul "_qs);
        QCOMPARE(d.tarihPaneli->text(), u"13.02.2022"_qs);
        QCOMPARE(d.ArananSözcükKutusu->lineEdit()->maxLength(), 50);
        QVERIFY(!d.GölgeListe->isEnabled() && d.GölgeListe->isHidden());
        QCOMPARE(p.form->windowTitle(), ProgramTitle());
        QCOMPARE(p.durum(), AnaForm::aramaİsteği);
    }

    void menusAsDesigned()
    {
        Pencere p;
        const AnaFormMenus &m = p.form->menüler();
        QCOMPARE(başlıklar(p.form->menuBar()->actions()), (QStringList{u"&Program"_qs, u"&Yardım"_qs}));
        QCOMPARE(başlıklar(m.ProgramMenüsü->actions()), (QStringList{u"&Ayarlar..."_qs, u"-"_qs, u"Çıkış"_qs}));
        QCOMPARE(başlıklar(m.YardımMenüsü->actions()),
                 (QStringList{u"İçi&ndekiler... (gizli)"_qs, u"&Dizin... (gizli)"_qs, u"- (gizli)"_qs,
                              u"Hata Bildirme..."_qs, u"Hakkında"_qs}));
        QCOMPARE(başlıklar(m.BildirimAlanıMenüsü->actions()),
                 (QStringList{u"Göster"_qs, u"Ayarlar..."_qs, u"-"_qs, u"Çıkış"_qs}));
        QCOMPARE(m.BildirimAlanıMenüsü->defaultAction(), m.GösterMenüsü);
        QCOMPARE(m.TümünüSeçMenüsü->shortcut(), QKeySequence(u"Ctrl+A"_qs));
        QCOMPARE(m.KopyalaMenüsü->shortcut(), QKeySequence(u"Ctrl+C"_qs));
    }

    void commandLineDecidesVisibilityAndTray_data()
    {
        QTest::addColumn<QStringList>("komutSatırı");
        QTest::addColumn<int>("arkaPlanda");
        QTest::addColumn<bool>("görünür");
        QTest::addColumn<bool>("simge");
        // With no arguments the window shows, and a tray icon appears only when background running
        // is on. "-simge" hides the window and adds the icon even with background running off. Any
        // other argument hides the window without an icon.
        QTest::newRow("empty") << QStringList{} << 1 << true << true;
        QTest::newRow("empty, no background") << QStringList{} << 0 << true << false;
        QTest::newRow("-simge forces background") << QStringList{u"-simge"_qs} << 0 << false << true;
        QTest::newRow("other argument") << QStringList{u"-x"_qs} << 0 << false << false;
    }

    void commandLineDecidesVisibilityAndTray()
    {
        QFETCH(QStringList, komutSatırı);
        QFETCH(int, arkaPlanda);
        // Set in memory after init's reset and before the window is built, so loading sees this
        // value.
        ProgramAyarları.ArkaPlandaÇalışsın = arkaPlanda;
        Pencere p(komutSatırı);
        QTEST(p.form->isVisible(), "görünür");
        QTEST(p.form->bildirimSimgesi() && p.form->bildirimSimgesi()->isVisible(), "simge");
        // Exactly one registration, for key 0, whatever the command line.
        QCOMPARE(p.tuşlar.calls, QStringList{u"register 0"_qs});
        QCOMPARE(ayar(Ayar::ArkaPlandaÇalışsın), QString()); // the forced flag is never stored
    }

    void trayIconOnceWithTheTitle()
    {
        Pencere p;
        p.form->BildirimAlanınaSimgeEkle();
        // A second call must not add a second QSystemTrayIcon child.
        p.form->BildirimAlanınaSimgeEkle();
        QCOMPARE(p.form->findChildren<QSystemTrayIcon *>().size(), 1);
        QCOMPARE(p.form->bildirimSimgesi()->toolTip(), ProgramTitle());
        p.form->BildirimAlanındanSimgeyiSil();
        QVERIFY(!p.form->bildirimSimgesi()->isVisible());
    }

    void keysThatCannotBeGrabbedAreReported()
    {
        Pencere p;
        p.tuşlar.failureSentence = u"CTRL+F1 başka bir program tarafından kullanılıyor."_qs;
        p.form->RegisterHotkeys();
        // The failure sentence appears in the status line after a leading space.
        QCOMPARE(p.durum(), u" CTRL+F1 başka bir program tarafından kullanılıyor."_qs);
    }

    void firstUseQuestionDeclinedIsNotAskedAgain()
    {
        ayarlarıSıfırla(true);
        QString soru;
        // Armed before the window is built, because loading opens the question modally and blocks
        // until the question is answered.
        sonrakiKutuyuYanıtla(QMessageBox::No, &soru);
        bool kısayolFormu = false;
        {
            Pencere p({u"-x"_qs});
            QCOMPARE(soru, AnaForm::ilkKullanımSorusu);
            // Answering No stores "0", and "0" is what stops the question next time.
            QCOMPARE(ayar(Ayar::KısayolTuşu), u"0"_qs);
        }
        // Built with null keys and desktop. Only the first-use path matters here.
        AnaForm ikinci(sözlükler(), nullptr, nullptr, {u"-x"_qs});
        ikinci.setPencereler({.kısayolTuşuİlkKullanım = [&] { kısayolFormu = true; }});
        ikinci.Yükle(); // would hang on an unanswered question
        QVERIFY(!kısayolFormu);
    }

    void firstUseQuestionAcceptedShowsTheHotkeyDialog()
    {
        ayarlarıSıfırla(true);
        bool kısayolFormu = false;
        AnaForm form(sözlükler(), nullptr, nullptr, {u"-x"_qs});
        form.setPencereler({.kısayolTuşuİlkKullanım = [&] { kısayolFormu = true; }});
        // Armed before Yükle, which blocks on the question.
        sonrakiKutuyuYanıtla(QMessageBox::Yes);
        form.Yükle();
        QVERIFY(kısayolFormu);
    }

    void restoresDictionaryAndPosition()
    {
        SonKullanılanSözlüğüKaydet(4);
        PencereKonumunuKaydet(1500, 3000);
        Pencere p;
        QCOMPARE(p.form->CurrentDictionary(), 4);
        QVERIFY(p.form->denetimler().SözlükSeçmeDüğmesi[4]->seçili());
        // Positions are stored in twips and converted to pixels on restore.
        QCOMPARE(p.form->pos(), QPoint(p.form->ölçü().toPixels(1500), p.form->ölçü().toPixels(3000)));
    }

    void titleBarCloseInBackgroundOnlyHides()
    {
        Pencere p;
        // Background running is on by default, so a title-bar close hides the window, leaves the
        // loop running and the hotkey registered, and stores no dictionary.
        QVERIFY(!programBitti([&] { p.form->close(); }));
        QVERIFY(p.form->isHidden());
        QVERIFY(p.tuşlar.registered);
        QCOMPARE(ayar(Ayar::SonKullanılanSözlük), QString());
    }

    void titleBarCloseAsksAndNoKeepsItOpen()
    {
        // With background running off, a title-bar close asks çıkışSorusu first.
        ProgramAyarları.ArkaPlandaÇalışsın = 0;
        Pencere p;
        QString soru;
        sonrakiKutuyuYanıtla(QMessageBox::No, &soru);
        QVERIFY(!programBitti([&] { p.form->close(); }));
        QCOMPARE(soru, AnaForm::çıkışSorusu);
        QVERIFY(p.form->isVisible());
        QCOMPARE(ayar(Ayar::SonKullanılanSözlük), QString());
    }

    void confirmedCloseStoresAndEnds()
    {
        ProgramAyarları.ArkaPlandaÇalışsın = 0;
        Pencere p;
        p.form->SözlükSeç(2);
        // The position is given in twips, so the stored margins can be checked against 600 and
        // 900.
        p.form->move(p.form->ölçü().toPixels(600), p.form->ölçü().toPixels(900));
        p.form->BildirimAlanınaSimgeEkle();
        sonrakiKutuyuYanıtla(QMessageBox::Yes);
        QVERIFY(programBitti([&] { p.form->close(); }));
        QCOMPARE(ayar(Ayar::SonKullanılanSözlük), u"2"_qs);
        QCOMPARE(SolBoşluğuOku().value_or(-1), 600.0);
        QCOMPARE(ÜstBoşluğuOku().value_or(-1), 900.0);
        QVERIFY(!p.form->bildirimSimgesi()->isVisible());
        // The hotkey is released last, after the settings are stored.
        QCOMPARE(p.tuşlar.calls.last(), u"unregister"_qs);
    }

    void exitCommandEndsWithoutQuestionAndMaximisedKeepsNoPosition()
    {
        Pencere p; // background on: a title-bar close would only hide
        p.form->showMaximized();
        // The exit command ends the program even with background running on, and asks no question.
        QVERIFY(programBitti([&] { p.form->menüler().ÇıkışMenüsü2->trigger(); }));
        // No left margin is stored while the window is maximised.
        QVERIFY(!SolBoşluğuOku().has_value());
        QCOMPARE(ayar(Ayar::SonKullanılanSözlük), u"0"_qs);
        QVERIFY(!p.tuşlar.registered);
    }

    void settingsCommand()
    {
        Pencere p;
        QList<bool> açılanlar;
        p.form->setPencereler({.ayarlar = [&](bool yazıTipi) { açılanlar << yazıTipi; }});
        p.form->showMinimized();
        // Opening settings restores the minimised window. This entry passes false to the settings
        // callback.
        p.form->menüler().AyarlarMenüsü1->trigger();
        QVERIFY(!p.form->isMinimized());
        QCOMPARE(p.tuşlar.calls.size(), 1); // the key did not change: no new registration

        p.form->setPencereler({.ayarlar = [&](bool yazıTipi) {
            açılanlar << yazıTipi;
            // Changing the hotkey inside the callback makes the window unregister and register
            // again, with 'K' registered as 75.
            ProgramAyarları.KısayolTuşu = 'K';
        }});
        p.form->menüler().AyarlarMenüsü3->trigger();
        QCOMPARE(açılanlar, (QList<bool>{false, true}));
        QCOMPARE(p.tuşlar.calls, (QStringList{u"register 0"_qs, u"unregister"_qs, u"register 75"_qs}));
    }

    void showCommandRestoresAndActivates()
    {
        Pencere p({u"-simge"_qs});
        // The window starts hidden because of "-simge". Göster shows it and asks the desktop
        // session to activate it once.
        p.form->menüler().GösterMenüsü->trigger();
        QVERIFY(p.form->isVisible() && !p.form->isMinimized());
        QCOMPARE(p.masaüstü.activatedWindows.size(), 1);
    }

    void settingsRestyleTheMeaningAndShowItAgain()
    {
        Pencere p;
        MeaningBox *kutu = p.form->denetimler().SözcüğünAnlamıKutusu;
        // Index 3 of the size table is the starting size.
        QCOMPARE(kutu->font().pointSize(), YazıBoyutları[3]);
        yaz(p.kutu().lineEdit(), u"kitap"_qs);
        ProgramAyarları.YazıBoyutu = 4;
        ProgramAyarları.ZeminRengi = 2;
        // Restyling with size index 4 and background 2 must keep the current meaning text.
        p.form->AnlamKutusunuBiçimlendir();
        QCOMPARE(kutu->font().pointSize(), YazıBoyutları[4]);
        QCOMPARE(kutu->palette().color(QPalette::Base), ZeminRengiAt(2));
        QCOMPARE(kutu->toPlainText(), u"kitap: kitap anlamı"_qs);
    }

    // Its destructor closes the window and the focus leaves the word box,
    // which reports a listed text as picked: by then the window's own parts
    // are gone (the undefined-behaviour sanitizer sees it).
    void destroyedWithTheFocusOnAListedWord()
    {
        Pencere p;
        // Waits until the window is active so the word box can really take focus.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.kutu().setEditText(u"ağ"_qs);
        p.kutu().setEditText(u"kit"_qs);
        // "kit" must be among the box's items, so the focus-out while the window is destroyed
        // reports a listed word.
        QVERIFY(p.kutu().findText(u"kit"_qs) >= 0);
        p.kutu().setFocus();
        QVERIFY(p.kutu().hasFocus());
        // Destroys the window with focus in the box. The test passes if this neither crashes nor
        // triggers a sanitizer report.
        p.form.reset();
    }

    void informationDialogs()
    {
        Pencere p;
        QStringList açılanlar;
        // Callbacks replace the real dialogs, so the order of the menu commands can be recorded
        // without showing any window.
        p.form->setPencereler({.hakkında = [&] { açılanlar << u"hakkında"_qs; },
                               .hataBildirme = [&] { açılanlar << u"hata"_qs; }});
        p.form->menüler().HataBildirmeMenüsü->trigger();
        p.form->menüler().HakkındaMenüsü->trigger();
        QCOMPARE(açılanlar, (QStringList{u"hata"_qs, u"hakkında"_qs}));
    }
};

// Needs the .moc include below because the test class is declared in this .cpp file.
QTEST_MAIN(TestAnaFormYasami)
#include "tst_anaformyasami.moc"
