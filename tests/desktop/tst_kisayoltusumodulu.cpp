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

    struct Kurulum
    {
        Pencere pencere;
        HotkeyHandler işleyici;
        explicit Kurulum(const QStringList &komutSatırı = {})
            : pencere(komutSatırı), işleyici(pencere.tuşlar, pencere.masaüstü, *pencere.form)
        {
        }
    };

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
        if (pencereDurumu == u"simge durumunda")
            k.pencere.form->showMinimized();
        k.pencere.masaüstü.selection = QStringLiteral("  ağaç \n");
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.form->isVisible());
        QVERIFY(!k.pencere.form->isMinimized());
        QCOMPARE(k.pencere.kutu().currentText(), QStringLiteral("ağaç"));
        QCOMPARE(k.pencere.liste(), (QStringList{u"ağaç"_qs, u"ağaççık"_qs}));
        QCOMPARE(k.pencere.anlam(), QStringLiteral("ağaç: ağaç anlamı"));
        QVERIFY(k.pencere.masaüstü.activatedWindows.contains(k.pencere.form.get()));
        QTRY_VERIFY(k.pencere.kutu().hasFocus() || !QApplication::focusWidget());
    }

    void captureWithoutSelectionOnlyBringsTheWindowForward()
    {
        Kurulum k({u"-simge"_qs});
        k.pencere.form->show();
        yaz(k.pencere.kutu().lineEdit(), QStringLiteral("kitap"));
        k.pencere.form->hide();
        k.pencere.masaüstü.selection.clear();
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.form->isVisible());
        QCOMPARE(k.pencere.kutu().currentText(), QStringLiteral("kitap"));
        QCOMPARE(k.pencere.liste(), QStringList{u"kitap"_qs});
    }

    void keyZeroHasNoCaptureButTheFixedKeysWork()
    {
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QStringLiteral("0"));
        AyarlarıOku();
        Kurulum k({u"-simge"_qs});
        QVERIFY(!k.pencere.tuşlar.press(GlobalKey::Capture));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::VolumeUp));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Mute));
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::VolumeDown));
        QCOMPARE(k.pencere.masaüstü.volumeKeys,
                 (QList<GlobalKey>{GlobalKey::VolumeUp, GlobalKey::Mute, GlobalKey::VolumeDown}));
        QVERIFY2(!k.pencere.form->isVisible(), "the volume keys never bring the window forward");
    }

    void shutdownQuestionGuardsItself()
    {
        Kurulum k({u"-simge"_qs});
        k.pencere.masaüstü.selection = QStringLiteral("kitap");
        bool kontrolEdildi = false;
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(açıkSorular().size(), 1);
            QCOMPARE(k.işleyici.ShutdownGuard(), QStringLiteral("Kapat"));
            // A second CTRL+F1 only brings the question forward again; the
            // capture key waits for the answer.
            const qsizetype etkinleştirmeler = k.pencere.masaüstü.activatedWindows.size();
            QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
            QVERIFY(k.pencere.tuşlar.press(GlobalKey::Capture));
            QCOMPARE(açıkSorular().size(), 1);
            QCOMPARE(k.pencere.masaüstü.activatedWindows.size(), etkinleştirmeler + 1);
            QVERIFY(k.pencere.kutu().currentText().isEmpty());
            kontrolEdildi = true;
            açıkSorular().first()->button(QMessageBox::No)->click();
        });
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
        QVERIFY(kontrolEdildi);
        QCOMPARE(k.işleyici.ShutdownGuard(), QString());
        QCOMPARE(k.pencere.masaüstü.powerOffRequests, 0);
        QVERIFY(!k.pencere.form->isVisible());
        QVERIFY(k.pencere.tuşlar.registered);
    }

    void shutdownConfirmedClosesTheWindowThenAsksToPowerOff()
    {
        Kurulum k;
        k.pencere.form->SözlükSeç(1);
        QSignalSpy bitiş(qApp, &QCoreApplication::aboutToQuit);
        QTimer::singleShot(0, this, [] { açıkSorular().first()->button(QMessageBox::Yes)->click(); });
        QVERIFY(k.pencere.tuşlar.press(GlobalKey::Shutdown));
        QCOMPARE(k.pencere.masaüstü.powerOffRequests, 1);
        QVERIFY(!k.pencere.form->isVisible());
        QVERIFY(!k.pencere.tuşlar.registered);
        QCOMPARE(GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, QStringLiteral("Son Kullanilan Sozluk")),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(TestKisayolTusuModulu)
#include "tst_kisayoltusumodulu.moc"
