#pragma once

#include <QtGlobal>
#include <array>

class DictionaryButton;
class HeadwordListModel;
class MeaningBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QMainWindow;
class QPushButton;
class QWidget;
class Twips;

// The lookup window's controls, each at its designed place in twips. The
// window is never laid out again at run time.
struct AnaFormControls
{
    static constexpr int istemciGenişliği = 9510; // client area under the menu bar, twips
    static constexpr int istemciYüksekliği = 6075;
    static constexpr int durumÇubuğuYüksekliği = 345;
    static constexpr int aramaMetniSınırı = 50;

    std::array<QLabel *, 3> Etiket{};
    QComboBox *ArananSözcükKutusu = nullptr;
    QPushButton *TemizleDüğmesi = nullptr;
    QCheckBox *SadeceTamSözcükBulOnayı = nullptr;
    QListView *SözcükListesi = nullptr;
    HeadwordListModel *sözcükler = nullptr;
    QListWidget *GölgeListe = nullptr;
    QWidget *Altlık = nullptr;
    std::array<DictionaryButton *, 7> SözlükSeçmeDüğmesi{};
    QFrame *ÇerçeveKutusu = nullptr;
    MeaningBox *SözcüğünAnlamıKutusu = nullptr;
    QFrame *menüÇizgisi = nullptr; // the etched line under the menu bar
    QLabel *durumSatırı = nullptr;  // first panel of the status bar
    QLabel *tarihPaneli = nullptr;

    void kur(QMainWindow &pencere, const Twips &ölçü);
};
