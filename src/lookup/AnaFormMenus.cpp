/*
 * Fills the lookup window's menu bar and builds the tray menu and the meaning box's context menu.
 * Both pop-ups are parented to the window rather than added to the bar. The three Ayarlar actions
 * are separate QActions, one in each menu.
 */
#include "AnaFormMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

void AnaFormMenus::kur(QMainWindow &pencere)
{
    QMenuBar *çubuk = pencere.menuBar();

    // The & marks the Alt mnemonic of each menu and item.
    ProgramMenüsü = çubuk->addMenu(QStringLiteral("&Program"));
    AyarlarMenüsü1 = ProgramMenüsü->addAction(QStringLiteral("&Ayarlar..."));
    ProgramMenüsü->addSeparator();
    ÇıkışMenüsü1 = ProgramMenüsü->addAction(QStringLiteral("Çıkış"));

    YardımMenüsü = çubuk->addMenu(QStringLiteral("&Yardım"));
    İçindekilerMenüsü = YardımMenüsü->addAction(QStringLiteral("İçi&ndekiler..."));
    DizinMenüsü = YardımMenüsü->addAction(QStringLiteral("&Dizin..."));
    YardımMenüÇizgisi1 = YardımMenüsü->addSeparator();
    // These actions exist but stay hidden in every case, along with the separator that would
    // follow them.
    for (QAction *gizli : {İçindekilerMenüsü, DizinMenüsü, YardımMenüÇizgisi1})
        gizli->setVisible(false);
    HataBildirmeMenüsü = YardımMenüsü->addAction(QStringLiteral("Hata Bildirme..."));
    HakkındaMenüsü = YardımMenüsü->addAction(QStringLiteral("Hakkında"));

    BildirimAlanıMenüsü = new QMenu(QStringLiteral("Bildirim Alanı Menüsü"), &pencere);
    GösterMenüsü = BildirimAlanıMenüsü->addAction(QStringLiteral("Göster"));
    // Göster is marked as the tray menu's default action.
    BildirimAlanıMenüsü->setDefaultAction(GösterMenüsü);
    AyarlarMenüsü2 = BildirimAlanıMenüsü->addAction(QStringLiteral("Ayarlar..."));
    BildirimAlanıMenüsü->addSeparator();
    ÇıkışMenüsü2 = BildirimAlanıMenüsü->addAction(QStringLiteral("Çıkış"));

    SözcüğünAnlamıKutusuPopupMenüsü = new QMenu(QStringLiteral("Sözcüğün Anlamı Kutusu Popup Menüsü"), &pencere);
    TümünüSeçMenüsü = SözcüğünAnlamıKutusuPopupMenüsü->addAction(QStringLiteral("Tümünü Seç"));
    // Ctrl+A and Ctrl+C are set on the actions themselves, so they work only where the actions are
    // added to a visible widget.
    TümünüSeçMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    KopyalaMenüsü = SözcüğünAnlamıKutusuPopupMenüsü->addAction(QStringLiteral("Kopyala"));
    KopyalaMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // Kopyala starts out disabled; nothing in this method enables it again.
    KopyalaMenüsü->setEnabled(false);
    SözcüğünAnlamıKutusuPopupMenüsü->addSeparator();
    AyarlarMenüsü3 = SözcüğünAnlamıKutusuPopupMenüsü->addAction(QStringLiteral("Ayarlar..."));
    // A menu that is never opened does not see its shortcuts; the window does.
    pencere.addAction(TümünüSeçMenüsü);
    pencere.addAction(KopyalaMenüsü);
}
