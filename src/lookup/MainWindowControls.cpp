/*
 * Builds the lookup window's widget tree once, giving every child a fixed geometry converted from
 * twips through the shared Twips object, so nothing is laid out again at run time. Labels and the
 * check box go through placeCaption, which may widen them; all other controls go through place,
 * which keeps the designed rectangle exactly. The headword list and a disabled stand-by list share
 * one rectangle, with the stand-by list hidden at the start. Dictionary buttons take their places
 * from buttonPlaces by catalogue index, and the tab order is set last, after every control exists.
 */
#include "MainWindowControls.h"

#include "DictionaryButton.h"
#include "HeadwordListModel.h"
#include "MeaningBox.h"
#include "StatusLine.h"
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

// Left, top, width and height in twips, measured inside buttonBackdrop rather than the client
// area.
struct ButtonPlace
{
    int left, top, width, height;
};

// Two rows inside buttonBackdrop; the last button spans both.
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
constexpr int designPointSize = 8;

// Keeps the designed left, top and height, but the width becomes the larger of the converted width
// and the size hint. For example, a 76-pixel design width with a 90-pixel hint gives 90, so a
// caption can grow but never shrinks below its design.
template <typename Control>
Control *placeCaption(Control *control, const Twips &twips, int left, int top, int width, int height)
{
    const QRect position = twips.rect(left, top, width, height);
    control->setGeometry(position.x(), position.y(), qMax(position.width(), control->sizeHint().width()), position.height());
    return control;
}

// Uses the converted design rectangle as it is, with no widening for the content.
template <typename Control>
Control *place(Control *control, const Twips &twips, int left, int top, int width, int height)
{
    control->setGeometry(twips.rect(left, top, width, height));
    return control;
}

} // namespace

void MainWindowControls::build(QMainWindow &window, const Twips &twips)
{
    auto *clientArea = new QWidget(&window);
    clientArea->setObjectName(QStringLiteral("istemciAlanı"));
    // The minimum size is the full designed client area, so the window cannot be shrunk below the
    // place of its lowest, rightmost control.
    clientArea->setMinimumSize(twips.toPixels(clientWidth), twips.toPixels(clientHeight));
    window.setCentralWidget(clientArea);
    // Children of the client area inherit this 8-point font. The status bar is not a child of the
    // client area, so it is given the same font separately.
    QFont styledFont = clientArea->font();
    styledFont.setPointSize(designPointSize);
    clientArea->setFont(styledFont);
    window.statusBar()->setFont(styledFont);

    menuLine = new QFrame(clientArea);
    menuLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line's height is 2 pixels, not twips, and it spans the client width under the menu bar.
    menuLine->setGeometry(0, 0, twips.toPixels(clientWidth), 2);

    captions[0] = placeCaption(new QLabel(QStringLiteral("&Aranan Sözcük:"), clientArea), twips, 270, 270, 1140, 195);
    searchBox = place(new QComboBox(clientArea), twips, 270, 570, 2445, 315);
    searchBox->setEditable(true);
    searchBox->setInsertPolicy(QComboBox::NoInsert);
    searchBox->setCompleter(nullptr); // completing would change what the user typed
    // At most searchTextLimit characters, which is 50, can be typed or pasted.
    searchBox->lineEdit()->setMaxLength(searchTextLimit);
    // The buddy makes the label's mnemonic move focus to the search box.
    captions[0]->setBuddy(searchBox);

    clearButton = place(new QPushButton(QStringLiteral("&Temizle"), clientArea), twips, 270, 1020, 2445, 345);
    wholeWordsBox = placeCaption(new QCheckBox(QStringLiteral("&Sadece tam sözcük bul "), clientArea), twips, 270, 1470, 2445, 285);

    captions[1] = placeCaption(new QLabel(QStringLiteral("B&ulunan Sözcükler:"), clientArea), twips, 270, 1920, 1380, 195);
    headwordList = place(new QListView(clientArea), twips, 270, 2250, 2445, 3570);
    // The model is parented to the view, so it is destroyed with the list.
    headwords = new HeadwordListModel(headwordList);
    headwordList->setModel(headwords);
    headwordList->setUniformItemSizes(true);
    headwordList->setSelectionMode(QAbstractItemView::SingleSelection);
    headwordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    captions[1]->setBuddy(headwordList);

    // Same rectangle as headwordList, so showing one in place of the other swaps them without
    // moving anything.
    standByList = place(new QListWidget(clientArea), twips, 270, 2250, 2445, 3570);
    standByList->setWordWrap(true); // the line is wider than the list
    standByList->addItem(QStringLiteral("Yükleniyor, lütfen bekleyiniz!!"));
    standByList->setEnabled(false);
    standByList->hide();

    buttonBackdrop = place(new QWidget(clientArea), twips, 2970, 240, 6285, 915);
    buttonBackdrop->setAutoFillBackground(true);
    for (const DictionaryEntry &dictionary : DictionaryCatalogue::all()) {
        // Each catalogue entry's index picks both its place and its slot, so every index must be
        // below DictionaryCatalogue::count.
        const ButtonPlace &position = buttonPlaces[size_t(dictionary.index)];
        dictionaryButtons[size_t(dictionary.index)] =
            place(new DictionaryButton(dictionary, buttonBackdrop), twips, position.left, position.top, position.width, position.height);
    }

    captions[2] = placeCaption(new QLabel(QStringLiteral("Sözcüğün Anlamı:"), clientArea), twips, 3000, 1320, 1275, 195);
    meaningFrame = place(new QFrame(clientArea), twips, 3000, 1605, 6195, 4215);
    meaningFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The box sits 30 twips inside meaningFrame on each side: left 3000 becomes 3030, and width
    // 6195 becomes 6135, that is 60 less. The frame draws the border and the box draws none.
    meaningBox = place(new MeaningBox(clientArea), twips, 3030, 1635, 6135, 4155);
    meaningBox->setFrameStyle(QFrame::NoFrame);

    QStatusBar *statusBar = window.statusBar();
    statusLine = new StatusLine(statusBar, twips.toPixels(statusBarHeight));
    // A stretch of 1 lets the status line take the width that the permanent date panel, on the
    // right, leaves free.
    statusBar->addWidget(statusLine, 1);
    datePanel = new QLabel(QStringLiteral("13.02.2022"), statusBar);
    datePanel->setAlignment(Qt::AlignCenter);
    // The panel is as wide as its text plus 240 twips of padding, so the text is never cut off.
    datePanel->setFixedWidth(datePanel->fontMetrics().horizontalAdvance(datePanel->text()) + twips.toPixels(240));
    statusBar->addPermanentWidget(datePanel);

    // The tab order runs down the left column, then to the meaning box.
    QWidget::setTabOrder(searchBox, clearButton);
    QWidget::setTabOrder(clearButton, wholeWordsBox);
    QWidget::setTabOrder(wholeWordsBox, headwordList);
    QWidget::setTabOrder(headwordList, meaningBox);
    QWidget *previous = meaningBox;
    // The dictionary buttons come last in the tab order, in catalogue order, each one after the
    // one before.
    for (DictionaryButton *button : dictionaryButtons) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}
