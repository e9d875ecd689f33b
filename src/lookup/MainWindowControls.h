#pragma once

#include "store/DictionaryCatalogue.h"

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
class StatusLine;
class Twips;

// The lookup window's controls, each at its designed place in twips. The
// window is never laid out again at run time.
struct MainWindowControls
{
    static constexpr int clientWidth = 9510; // client area under the menu bar, twips
    static constexpr int clientHeight = 6075;
    static constexpr int statusBarHeight = 345;
    static constexpr int searchTextLimit = 50;

    std::array<QLabel *, 3> captions{};
    QComboBox *searchBox = nullptr;
    QPushButton *clearButton = nullptr;
    QCheckBox *wholeWordsBox = nullptr;
    QListView *headwordList = nullptr;
    HeadwordListModel *headwords = nullptr;
    QListWidget *standByList = nullptr;
    QWidget *buttonBackdrop = nullptr;
    std::array<DictionaryButton *, DictionaryCatalogue::count> dictionaryButtons{};
    QFrame *meaningFrame = nullptr;
    MeaningBox *meaningBox = nullptr;
    QFrame *menuLine = nullptr; // the etched line under the menu bar
    StatusLine *statusLine = nullptr; // first panel of the status bar
    QLabel *datePanel = nullptr;

    void build(QMainWindow &window, const Twips &twips);
};
