#pragma once

#include <QComboBox>

// The list in which the user picks the letter that, held with CTRL, brings
// the program forward: "---" for no key, then "A" to "Z", so a letter's
// position is its character code minus 64. Nothing is selected until the
// owner selects, so the owner's first selection is a change like any other.
class HotkeyLetterBox : public QComboBox
{
    Q_OBJECT

public:
    explicit HotkeyLetterBox(QWidget *parent = nullptr);

    // 0 for "---" or no selection, else the selected letter's code (65..90).
    int selectedKey() const;
    // A code outside 65..90 selects "---".
    void selectKey(int keyCode);

    // What the label beside the list says for a key: "kısayol tuşu yok!"
    // or "(CTRL+K)".
    static QString keyDescription(int keyCode);
};
