#pragma once

class QAction;
class QMainWindow;
class QMenu;

// The menu bar and the two pop-up menus of the lookup window. The pop-ups
// never appear in the menu bar; their shortcuts work window-wide.
struct AnaFormMenus
{
    QMenu *ProgramMenüsü = nullptr;
    QAction *AyarlarMenüsü1 = nullptr;
    QAction *ÇıkışMenüsü1 = nullptr;

    QMenu *YardımMenüsü = nullptr;
    QAction *İçindekilerMenüsü = nullptr; // hidden
    QAction *DizinMenüsü = nullptr;       // hidden
    QAction *YardımMenüÇizgisi1 = nullptr; // hidden
    QAction *HataBildirmeMenüsü = nullptr;
    QAction *HakkındaMenüsü = nullptr;

    QMenu *BildirimAlanıMenüsü = nullptr;
    QAction *GösterMenüsü = nullptr;
    QAction *AyarlarMenüsü2 = nullptr;
    QAction *ÇıkışMenüsü2 = nullptr;

    QMenu *SözcüğünAnlamıKutusuPopupMenüsü = nullptr;
    QAction *TümünüSeçMenüsü = nullptr;
    QAction *KopyalaMenüsü = nullptr;
    QAction *AyarlarMenüsü3 = nullptr;

    void kur(QMainWindow &pencere);
};
