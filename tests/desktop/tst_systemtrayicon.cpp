// The window's icon in the notification area: one icon however often it is
// shown, the window's tray menu, and a click that brings the window back.

#include "desktop/SystemTrayIcon.h"
#include "lookup/MainWindowFixture.h"

#include <QSystemTrayIcon>
#include <QtTest>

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
        SystemTrayIcon icon(*p.form);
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
        SystemTrayIcon icon(*p.form);
        icon.show(u"Başlık"_qs);
        auto *made = p.form->findChild<QSystemTrayIcon *>();
        p.form->hide();
        emit made->activated(QSystemTrayIcon::ActivationReason(reason));
        QTEST(p.form->isVisible(), "shown");
    }
};

QTEST_MAIN(TestSystemTrayIcon)
#include "tst_systemtrayicon.moc"
