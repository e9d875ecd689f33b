// The window's icon in the notification area: one icon however often it is
// shown, the window's tray menu, a click that brings the window back, and a
// tray that turns up after the program.

#include "base/LookupTexts.h"
#include "desktop/SystemTrayIcon.h"
#include "FakePlatform.h"
#include "lookup/MainWindowFixture.h"
#include "lookup/StatusLine.h"

#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowFixture;

class TestSystemTrayIcon : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { prepare(m_folder); }
    void init() { resetSettings(); }

    void oneIconWithTheTitleAndTheTrayMenu()
    {
        Window p;
        FakeTrayHost host;
        SystemTrayIcon icon(*p.form, host);
        QVERIFY(p.form->findChildren<QSystemTrayIcon *>().isEmpty());
        icon.show(u"Başlık"_qs);
        icon.show(u"Başlık"_qs);
        const auto made = p.form->findChildren<QSystemTrayIcon *>();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0]->toolTip(), u"Başlık"_qs);
        QCOMPARE(made[0]->contextMenu(), p.form->menus().trayMenu);
        QVERIFY(made[0]->isVisible());
        icon.hide();
        QVERIFY(!made[0]->isVisible());
    }

    void aClickShowsTheWindow_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        // StatusNotifierItem hosts send Trigger alone; X11 trays send Trigger before DoubleClick.
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << false;
        QTest::newRow("menu") << int(QSystemTrayIcon::Context) << false;
    }

    void aClickShowsTheWindow()
    {
        QFETCH(int, reason);
        Window p;
        FakeTrayHost host;
        SystemTrayIcon icon(*p.form, host);
        icon.show(u"Başlık"_qs);
        auto *made = p.form->findChild<QSystemTrayIcon *>();
        p.form->hide();
        emit made->activated(QSystemTrayIcon::ActivationReason(reason));
        QTEST(p.form->isVisible(), "shown");
    }

    // Started with the session before the panel: minimised, no icon; once
    // the panel's tray is up, the icon, and the window goes to the tray as
    // it would have at the start, unless the user has brought it back.
    void aTrayThatAppearsLaterTakesTheMinimisedWindow_data()
    {
        QTest::addColumn<bool>("broughtBack");
        QTest::newRow("still minimised") << false;
        QTest::newRow("brought back by the user") << true;
    }

    void aTrayThatAppearsLaterTakesTheMinimisedWindow()
    {
        QFETCH(bool, broughtBack);
        FakeTrayHost host;
        host.available = false;
        MainWindow form(dictionaries(), nullptr, nullptr, {u"-simge"_qs});
        SystemTrayIcon icon(form, host);
        form.setTrayIcon(&icon);
        form.load();
        QVERIFY(form.isMinimized());
        QVERIFY(form.findChildren<QSystemTrayIcon *>().isEmpty());
        if (broughtBack)
            form.showNormal();

        host.appear();
        const auto made = form.findChildren<QSystemTrayIcon *>();
        QCOMPARE(made.size(), 1);
        QVERIFY(made[0]->isVisible());
        QCOMPARE(form.isVisible(), broughtBack);
        if (!broughtBack)
            QCOMPARE(form.controls().statusLine->text(), LookupText::searchRequest);
    }
};

QTEST_MAIN(TestSystemTrayIcon)
#include "tst_systemtrayicon.moc"
