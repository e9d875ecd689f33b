/*
 * A list of "---" followed by the letters A to Z that maps between rows and key codes: row 0 means
 * no key, and row n means the code 'A' + n - 1.
 */
#include "KisayolTusuKutusu.h"

namespace {
constexpr int İlkHarf = 'A';
constexpr int SonHarf = 'Z';

bool harfMi(int tuşKodu)
{
    return tuşKodu >= İlkHarf && tuşKodu <= SonHarf;
}
} // namespace

KisayolTusuKutusu::KisayolTusuKutusu(QWidget *parent)
    : QComboBox(parent)
{
    addItem(QStringLiteral("---"));
    for (int harf = İlkHarf; harf <= SonHarf; ++harf)
        addItem(QString(QChar(harf)));
    setCurrentIndex(-1);
}

int KisayolTusuKutusu::seçilenTuş() const
{
    // For example, row 3 shows "C" and gives 67; "---" (row 0) and no selection (-1) both give 0.
    return currentIndex() >= 1 ? currentText().at(0).unicode() : 0;
}

void KisayolTusuKutusu::tuşuSeç(int tuşKodu)
{
    // For example, 'B' (66) selects row 2; any code outside 'A'..'Z', including 0 and lowercase
    // letters, selects "---".
    setCurrentIndex(harfMi(tuşKodu) ? tuşKodu - İlkHarf + 1 : 0);
}

QString KisayolTusuKutusu::tuşAçıklaması(int tuşKodu)
{
    if (!harfMi(tuşKodu))
        return QStringLiteral("kısayol tuşu yok!");
    return QStringLiteral("(CTRL+%1)").arg(QChar(tuşKodu));
}
