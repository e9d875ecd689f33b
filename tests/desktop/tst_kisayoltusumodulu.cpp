/*
 * Exercises HotkeyHandler on a fixture window, Pencere, whose keys and desktop are fakes. Each
 * test sets the fake desktop's selection, presses a GlobalKey through pencere.tuşlar, and checks
 * the form, what the fake recorded and the stored settings. init stores 75 as the hotkey before
 * each test. ShutdownGuard gives "Kapat" while the shutdown question is open and an empty string
 * once it is answered. Because press(Shutdown) returns only after the answer, the tests answer the
 * question from timers.
 */
#include "lookup/AnaFormFixture.h"
#include "desktop/KisayolTusuModulu.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace AnaFormFixture;

// What the system-wide keys do to the lookup window, with the platform faked:
// the order of the branches, the shutdown question's guard, the capture.
class TestKisayolTusuModulu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasör;

    // pencere is declared before işleyici because işleyici is built from pencere's keys, desktop
    // and form, in declaration order.
    struct Kurulum
    {
        Pencere pencere;
        HotkeyHandler işleyici;
        explicit Kurulum(const QStringList &komutSatırı = {}, DictionaryDatabase *veritabanı = sözlükler())
            : pencere(komutSatırı, veritabanı), işleyici(pencere.tuşlar, pencere.masaüstü, *pencere.form)
        {
        }
    };

    // Keeps only visible top-level message boxes whose text is exactly kapatmaSorusu, so error
    // boxes are never counted or clicked here.
    static QList<QMessageBox *> açıkSorular()
    {
        QList<QMessageBox *> sorular;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()
                                                            && box->text() == HotkeyHandler::kapatmaSorusu)
                sorular << box;
        return sorular;
    }

private slots:
    void initTestCase() { hazırla(m_klasör); }

    void init()
    {
        // Each test starts from reset settings with the hotkey stored as 75, read back before any
        // Kurulum registers keys.
        ayarlarıSıfırla();
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QStringLiteral("75"));
        AyarlarıOku();
    }

    void captureLooksUpTheSelectionWithoutItsBlanks_data()
    {
        QTest::addColumn<QStringList>("komutSatırı");
        QTest::addColumn<QString>("pencereDurumu");
        QTest::newRow("visible") << QStringList{} << u"görünür"_qs;
        QTest::newRow("hidden in the tray") << QStringList{u"-simge"_qs} << u"gizli"_qs;
        QTest::newRow("minimised") << QStringList{} << u"simge durumunda"_qs;
    }

    void captureLooksUpTheSelectionWithoutItsBlanks()
    {
        QFETCH(QStringList, komutSatırı);
        QFETCH(QString, pencereDurumu);
        Kurulum k(komutSatırı);
        // Only this row is minimised by a call; the tray row is hidden by -simge on its command
        // line.
        if (pencereDurumu == u"simge durumunda")
            k.pencere.form->showMinimized();
        // Two leading blanks and a trailing blank and newline must be stripped, leaving the four
        // letters in the box.
        k.pencere.masaüstü.selection = QStringLiteral("  ağaç \n");
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.form->isVisible());
        QVERIFY(!k.pencere.form->isMinimized());
        QCOMPARE(k.pencere.kutu().currentText(), QStringLiteral("ağaç"));
        QCOMPARE(k.pencere.liste(), (QStringList{u"ağaç"_qs, u"ağaççık"_qs}));
        QCOMPARE(k.pencere.anlam(), QStringLiteral("ağaç: ağaç anlamı"));
        QVERIFY(k.pencere.masaüstü.activatedWindows.contains(k.pencere.form.get()));
        // Passes when the box has focus or when no widget of the application has any.
        QTRY_VERIFY(k.pencere.kutu().hasFocus() || !QApplication::focusWidget());
    }

    // Whatever the other program selected, the box gets at most 50
    // characters of it and the window goes on looking words up.
    void captureOfAnOddSelection_data()
    {
        QTest::addColumn<QString>("seçim");
        QTest::addColumn<QString>("kutuda");
        // The expected box text is exactly the first 50 characters, ten repeats of the
        // five-character pattern with the last blank included.
        QTest::newRow("1 MB") << u"ağaç "_qs.repeated(210'000) << u"ağaç "_qs.repeated(10);
        // Only the tab is stripped; the other control characters, NUL included, reach the box
        // unchanged.
        QTest::newRow("control characters") << u"\t\u0001ak\u0000\u001b\u007f\u0008"_qs
                                            << u"\u0001ak\u0000\u001b\u007f\u0008"_qs;
        QTest::newRow("right to left") << u" \u0643\u062a\u0627\u0628 \u05e1\u05e4\u05e8\u202eak\u202c "_qs
                                       << u"\u0643\u062a\u0627\u0628 \u05e1\u05e4\u05e8\u202eak\u202c"_qs;
    }

    void captureOfAnOddSelection()
    {
        QFETCH(QString, seçim);
        Kurulum k;
        k.pencere.masaüstü.selection = seçim;
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QTEST(k.pencere.kutu().currentText(), "kutuda");
        // None of these texts is in the dictionary, so the status must be bulunamadı, with no busy
        // cursor or running search left over.
        QCOMPARE(k.pencere.durum(), AnaForm::bulunamadı);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.pencere.form->AramaSürüyor());

        // A plain capture afterwards proves the window still looks words up.
        k.pencere.masaüstü.selection = u"kitap"_qs;
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QCOMPARE(k.pencere.liste(), QStringList{u"kitap"_qs});
    }

    // A hundred presses within a second, each capture letting the next one in
    // while it runs, with typing in between; without a dictionary every
    // search also waits in its error dialog meanwhile.
    void aStormOfPressesLeavesNothingStuck_data()
    {
        QTest::addColumn<bool>("sözlükVar");
        QTest::newRow("dictionary") << true;
        QTest::newRow("no dictionary") << false;
    }

    void aStormOfPressesLeavesNothingStuck()
    {
        QFETCH(bool, sözlükVar);
        // Without a database every search ends in a modal error dialog.
        Kurulum k({}, sözlükVar ? sözlükler() : nullptr);
        QTimer yanıtlayıcı;
        int hataKutuları = 0;
        // Every 5 ms, clicks Yes on whatever modal message box is up and counts it.
        connect(&yanıtlayıcı, &QTimer::timeout, [&] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++hataKutuları;
                kutu->button(QMessageBox::Yes)->click();
            }
        });
        yanıtlayıcı.start(5);

        // Five selections cycle: a word, an empty string, a word in blanks, one letter, and 80
        // characters, beyond the 50-character cap.
        const QStringList seçimler{u"ağaç"_qs, QString(), u"  kit \n"_qs, u"a"_qs, u"ak"_qs.repeated(40)};
        // Parent of the timers, so any not yet fired are destroyed with it.
        QObject fırtına;
        int basılan = 0, süren = 0, içİçe = 0, aramadaBasılan = 0;
        for (int i = 0; i < 100; ++i) // in pairs, so the second comes while the first is captured
            QTimer::singleShot(i / 2 * 20, &fırtına, [&, i] {
                k.pencere.masaüstü.selection = seçimler[i % seçimler.size()];
                // süren passes 1 only when this press starts inside another press's event loop,
                // which içİçe records.
                içİçe = std::max(içİçe, ++süren);
                aramadaBasılan += k.pencere.form->AramaSürüyor();
                basılan += k.pencere.tuşlar.press(GlobalKey::Capture);
                // Every third press also types one character into the box.
                if (i % 3 == 0)
                    yaz(k.pencere.kutu().lineEdit(), u"ı"_qs);
                --süren;
            });
        // Allows up to 20 s for all hundred presses to return true.
        QTRY_COMPARE_WITH_TIMEOUT(basılan, 100, 20000);
        QVERIFY(içİçe > 1);
        // A press may meet a running search only when there is no dictionary; with a dictionary
        // none may.
        QCOMPARE(aramadaBasılan > 0, !sözlükVar);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.pencere.form->AramaSürüyor());
        // Whatever the captures and typing put together, the box holds at most 50 characters.
        QVERIFY(k.pencere.kutu().currentText().size() <= 50);
        QCOMPARE(hataKutuları > 0, !sözlükVar);

        // A final capture must land cleanly; without a dictionary its error box is clicked by the
        // still-running answerer and the list stays empty.
        k.pencere.masaüstü.selection = u"kitap"_qs;
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(k.pencere.kutu().currentText(), u"kitap"_qs);
        QCOMPARE(k.pencere.liste(), sözlükVar ? QStringList{u"kitap"_qs} : QStringList{});
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!k.pencere.form->AramaSürüyor());
    }

    void captureWithoutSelectionOnlyBringsTheWindowForward()
    {
        Kurulum k({u"-simge"_qs});
        // The form is shown only to type kitap, then hidden so the press has to bring it back.
        k.pencere.form->show();
        yaz(k.pencere.kutu().lineEdit(), QStringLiteral("kitap"));
        k.pencere.form->hide();
        // An empty selection must leave the typed text and its list as they were.
        k.pencere.masaüstü.selection.clear();
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.form->isVisible());
        QCOMPARE(k.pencere.kutu().currentText(), QStringLiteral("kitap"));
        QCOMPARE(k.pencere.liste(), QStringList{u"kitap"_qs});
    }

    void keyZeroHasNoCaptureButTheFixedKeysWork()
    {
        // Key 0 is stored and read before Kurulum, so there is no capture key and press(Capture)
        // reports false.
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QStringLiteral("0"));
        AyarlarıOku();
        Kurulum k({u"-simge"_qs});
        QVERIFY(!k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::VolumeUp));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Mute));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::VolumeDown));
        // The fake desktop records the volume keys in the order they were pressed.
        QCOMPARE(k.pencere.masaüstü.volumeKeys,
                 (QList<GlobalKey>{GlobalKey::VolumeUp, GlobalKey::Mute, GlobalKey::VolumeDown}));
        QVERIFY2(!k.pencere.form->isVisible(), "the volume keys never bring the window forward");
    }

    void shutdownQuestionGuardsItself()
    {
        Kurulum k({u"-simge"_qs});
        k.pencere.masaüstü.selection = QStringLiteral("kitap");
        bool kontrolEdildi = false;
        // Runs inside the question's event loop, because the press(Shutdown) below does not return
        // until the question is answered.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(açıkSorular().size(), 1);
            QCOMPARE(k.işleyici.ShutdownGuard(), QStringLiteral("Kapat"));
            // A second CTRL+F1 only brings the question forward again; the
            // capture key waits for the answer.
            const qsizetype etkinleştirmeler = k.pencere.masaüstü.activatedWindows.size();
            // A second Shutdown press activates exactly one more window without opening a new
            // question, and Capture leaves the box empty despite a selection.
            QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
            QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
            QCOMPARE(açıkSorular().size(), 1);
            QCOMPARE(k.pencere.masaüstü.activatedWindows.size(), etkinleştirmeler + 1);
            QVERIFY(k.pencere.kutu().currentText().isEmpty());
            kontrolEdildi = true;
            // Answering No ends the question's loop so the outer press returns.
            açıkSorular().first()->button(QMessageBox::No)->click();
        });
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
        QVERIFY(kontrolEdildi);
        // After No, the guard is empty again, nothing is powered off, the form stays in the tray
        // and the keys stay registered.
        QCOMPARE(k.işleyici.ShutdownGuard(), QString());
        QCOMPARE(k.pencere.masaüstü.powerOffRequests, 0);
        QVERIFY(!k.pencere.form->isVisible());
        QVERIFY(k.pencere.tuşlar.registered);
    }

    void shutdownConfirmedClosesTheWindowThenAsksToPowerOff()
    {
        Kurulum k;
        // Dictionary 1 is selected so that the value stored when the window closes can be checked.
        k.pencere.form->SözlükSeç(1);
        QSignalSpy bitiş(qApp, &QCoreApplication::aboutToQuit);
        // Clicks Yes from inside the question's loop.
        QTimer::singleShot(0, this, [] { açıkSorular().first()->button(QMessageBox::Yes)->click(); });
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
        QCOMPARE(k.pencere.masaüstü.powerOffRequests, 1);
        QVERIFY(!k.pencere.form->isVisible());
        // After Yes, the keys are unregistered, and closing the window stored the last used
        // dictionary under this key.
        QVERIFY(!k.pencere.tuşlar.registered);
        QCOMPARE(GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, QStringLiteral("Son Kullanilan Sozluk")),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(TestKisayolTusuModulu)
#include "tst_kisayoltusumodulu.moc"
