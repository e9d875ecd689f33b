/*
 * A combo box offering "---" and the letters A to Z, which converts between its index and a
 * letter's key code.
 */
#include "HotkeyLetterBox.h"

namespace {
constexpr int FirstLetter = 'A';
constexpr int LastLetter = 'Z';

bool isLetter(int keyCode)
{
    return keyCode >= FirstLetter && keyCode <= LastLetter;
}
} // namespace

HotkeyLetterBox::HotkeyLetterBox(QWidget *parent)
    : QComboBox(parent)
{
    addItem(QStringLiteral("---"));
    for (int letter = FirstLetter; letter <= LastLetter; ++letter)
        addItem(QString(QChar(letter)));
    // addItem on an empty box selects the first item, so the selection is cleared again here.
    setCurrentIndex(-1);
}

int HotkeyLetterBox::selectedKey() const
{
    return currentIndex() >= 1 ? currentText().at(0).unicode() : 0;
}

void HotkeyLetterBox::selectKey(int keyCode)
{
    // "K" (75) selects index 75 - 65 + 1 = 11.
    setCurrentIndex(isLetter(keyCode) ? keyCode - FirstLetter + 1 : 0);
}

QString HotkeyLetterBox::keyDescription(int keyCode)
{
    if (!isLetter(keyCode))
        return QStringLiteral("kısayol tuşu yok!");
    return QStringLiteral("(CTRL+%1)").arg(QChar(keyCode));
}
