/*
 * Builds every control of the lookup window inside a new central widget and fills this struct's
 * pointers; each widget is parented to that area, the status bar or Altlık. Each control is placed
 * once from its designed rectangle in twips through ölçü, and only captions may grow past that
 * width. The area and the status bar get the 8-point design type before any caption is measured,
 * so the size hints that placeCaption reads use that type. The dictionary buttons come from the
 * catalogue in its order, and the tab chain is set last, once every widget in it exists.
 */
#include "AnaFormControls.h"

#include "DictionaryButton.h"
#include "HeadwordListModel.h"
#include "MeaningBox.h"
#include "Twips.h"
#include "store/DictionaryCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

namespace {

// One dictionary button's designed rectangle inside Altlık, in twips, in the order rect() takes
// them.
struct ButtonPlace
{
    int left, top, width, height;
};

// Two rows inside Altlık; the last button spans both.
constexpr std::array<ButtonPlace, DictionaryCatalogue::count> buttonPlaces{{
    {60, 60, 1515, 375},
    {60, 480, 1515, 375},
    {1620, 60, 1425, 375},
    {1620, 480, 1425, 375},
    {3090, 60, 1665, 375},
    {3090, 480, 1665, 375},
    {4800, 60, 1425, 795},
}};

// The design's type is 8 points; the desktop's own 8-point face may be wider
// than the one the design was drawn with, so a caption widens its control
// rather than lose letters.
constexpr int tasarımPuntosu = 8;

// Keeps the designed left, top and height but takes the caption's size hint when it is wider; it
// never narrows. Example: a designed width that comes to 76 px with a hint of 82 px gives an 82 px
// control.
template <typename Control>
Control *placeCaption(Control *control, const Twips &ölçü, int left, int top, int width, int height)
{
    const QRect yer = ölçü.rect(left, top, width, height);
    control->setGeometry(yer.x(), yer.y(), qMax(yer.width(), control->sizeHint().width()), yer.height());
    return control;
}

// Uses the designed rectangle exactly, whatever the control's size hint.
template <typename Control>
Control *place(Control *control, const Twips &ölçü, int left, int top, int width, int height)
{
    control->setGeometry(ölçü.rect(left, top, width, height));
    return control;
}

} // namespace

void AnaFormControls::kur(QMainWindow &pencere, const Twips &ölçü)
{
    // The minimum size comes from the design's client area, so the window cannot shrink below the
    // fixed layout.
    auto *alan = new QWidget(&pencere);
    alan->setObjectName(QStringLiteral("istemciAlanı"));
    alan->setMinimumSize(ölçü.toPixels(istemciGenişliği), ölçü.toPixels(istemciYüksekliği));
    pencere.setCentralWidget(alan);
    QFont yazı = alan->font();
    yazı.setPointSize(tasarımPuntosu);
    alan->setFont(yazı);
    // The status bar is not a child of the area, so it needs the design's type set on its own.
    pencere.statusBar()->setFont(yazı);

    menüÇizgisi = new QFrame(alan);
    menüÇizgisi->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // This line spans the full client width and is a fixed 2 pixels high rather than a twips
    // height.
    menüÇizgisi->setGeometry(0, 0, ölçü.toPixels(istemciGenişliği), 2);

    Etiket[0] = placeCaption(new QLabel(QStringLiteral("&Aranan Sözcük:"), alan), ölçü, 270, 270, 1140, 195);
    ArananSözcükKutusu = place(new QComboBox(alan), ölçü, 270, 570, 2445, 315);
    ArananSözcükKutusu->setEditable(true);
    ArananSözcükKutusu->setInsertPolicy(QComboBox::NoInsert);
    ArananSözcükKutusu->setCompleter(nullptr); // completing would change what the user typed
    ArananSözcükKutusu->lineEdit()->setMaxLength(aramaMetniSınırı);
    Etiket[0]->setBuddy(ArananSözcükKutusu);

    TemizleDüğmesi = place(new QPushButton(QStringLiteral("&Temizle"), alan), ölçü, 270, 1020, 2445, 345);
    SadeceTamSözcükBulOnayı = placeCaption(new QCheckBox(QStringLiteral("&Sadece tam sözcük bul "), alan), ölçü, 270, 1470, 2445, 285);

    Etiket[1] = placeCaption(new QLabel(QStringLiteral("B&ulunan Sözcükler:"), alan), ölçü, 270, 1920, 1380, 195);
    SözcükListesi = place(new QListView(alan), ölçü, 270, 2250, 2445, 3570);
    // The model is parented to the list view, so the view's lifetime bounds it.
    sözcükler = new HeadwordListModel(SözcükListesi);
    SözcükListesi->setModel(sözcükler);
    SözcükListesi->setUniformItemSizes(true);
    SözcükListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    SözcükListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Etiket[1]->setBuddy(SözcükListesi);

    // The shadow list takes exactly the same rectangle as the headword list and starts hidden and
    // disabled, so that it can be shown over the list to display its loading text.
    GölgeListe = place(new QListWidget(alan), ölçü, 270, 2250, 2445, 3570);
    GölgeListe->addItem(QStringLiteral("Yükleniyor, lütfen bekleyiniz!!"));
    GölgeListe->setEnabled(false);
    GölgeListe->hide();

    Altlık = place(new QWidget(alan), ölçü, 2970, 240, 6285, 915);
    Altlık->setAutoFillBackground(true);
    for (const DictionaryEntry &sözlük : DictionaryCatalogue::all()) {
        // An entry's index selects both its place and its slot; std::array's operator[] does not
        // check it, so every catalogue index must stay below DictionaryCatalogue::count.
        const ButtonPlace &yer = buttonPlaces[size_t(sözlük.index)];
        SözlükSeçmeDüğmesi[size_t(sözlük.index)] =
            place(new DictionaryButton(sözlük, Altlık), ölçü, yer.left, yer.top, yer.width, yer.height);
    }

    Etiket[2] = placeCaption(new QLabel(QStringLiteral("Sözcüğün Anlamı:"), alan), ölçü, 3000, 1320, 1275, 195);
    ÇerçeveKutusu = place(new QFrame(alan), ölçü, 3000, 1605, 6195, 4215);
    ÇerçeveKutusu->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The box sits 30 twips inside the sunken frame on every side (6195 − 60 = 6135 wide), so the
    // frame's border shows around a frameless box.
    SözcüğünAnlamıKutusu = place(new MeaningBox(alan), ölçü, 3030, 1635, 6135, 4155);
    SözcüğünAnlamıKutusu->setFrameStyle(QFrame::NoFrame);

    QStatusBar *durumÇubuğu = pencere.statusBar();
    durumÇubuğu->setFixedHeight(ölçü.toPixels(durumÇubuğuYüksekliği));
    durumSatırı = new QLabel(durumÇubuğu);
    // A stretch of 1 gives the first panel all the width that the permanent panel on the right
    // leaves free.
    durumÇubuğu->addWidget(durumSatırı, 1);
    tarihPaneli = new QLabel(QStringLiteral("13.02.2022"), durumÇubuğu);
    tarihPaneli->setAlignment(Qt::AlignCenter);
    // The panel's width is the advance of its fixed text plus 240 twips of padding, so it never
    // resizes.
    tarihPaneli->setFixedWidth(tarihPaneli->fontMetrics().horizontalAdvance(tarihPaneli->text()) + ölçü.toPixels(240));
    durumÇubuğu->addPermanentWidget(tarihPaneli);

    // The tab chain runs from the search box to the meaning box. The dictionary buttons take tab
    // focus but are not linked into this chain.
    QWidget::setTabOrder(ArananSözcükKutusu, TemizleDüğmesi);
    QWidget::setTabOrder(TemizleDüğmesi, SadeceTamSözcükBulOnayı);
    QWidget::setTabOrder(SadeceTamSözcükBulOnayı, SözcükListesi);
    QWidget::setTabOrder(SözcükListesi, SözcüğünAnlamıKutusu);
}
