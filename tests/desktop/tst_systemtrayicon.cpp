// The window's icon in the notification area: one icon however often it is
// shown, the window's tray menu, and a double click that brings the window
// back.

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

    void onlyADoubleClickShowsTheWindow()
    {
        Window p;
        SystemTrayIcon icon(*p.form);
        icon.show(u"Başlık"_qs);
        auto *made = p.form->findChild<QSystemTrayIcon *>();
        p.form->hide();
        emit made->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!p.form->isVisible());
        emit made->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(p.form->isVisible());
    }
};

QTEST_MAIN(TestSystemTrayIcon)
#include "tst_systemtrayicon.moc"
