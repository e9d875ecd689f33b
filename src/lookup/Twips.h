#pragma once

#include <QRect>
#include <QtMath>

// The window is designed in twips (1/1440 inch). Pixels follow the screen's
// logical dots per inch, so the layout keeps its proportions at any setting.
class Twips
{
public:
    static constexpr int perInch = 1440;

    explicit Twips(qreal dotsPerInch) : m_dotsPerInch(dotsPerInch) {}

    int toPixels(int twips) const { return qRound(twips * m_dotsPerInch / perInch); }
    int fromPixels(int pixels) const { return qRound(pixels * perInch / m_dotsPerInch); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }

private:
    qreal m_dotsPerInch;
};
