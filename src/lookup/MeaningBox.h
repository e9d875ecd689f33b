#pragma once

#include <QTextEdit>

// The meaning of one entry: the headword and its colon in blue, bold and
// underlined, then the meaning as plain text. Copies leave it as plain text
// only, whichever way the user copies.
class MeaningBox : public QTextEdit
{
    Q_OBJECT

public:
    static const QColor emphasisColour;

    explicit MeaningBox(QWidget *parent = nullptr);

    void showMeaning(const QString &word, const QString &meaning);
    void restyle(const QString &fontName, int pointSize, const QColor &background, int margin);
    QString selectedText() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
