#pragma once

#include <QTextEdit>

// The meaning of one entry: the headword and its colon in blue, bold and
// underlined, then the meaning as plain text. Copies leave it as plain text
// only, whichever way the user copies.
class MeaningBox : public QTextEdit
{
    Q_OBJECT

public:
    static const QColor vurguRengi;

    explicit MeaningBox(QWidget *parent = nullptr);

    void anlamıGöster(const QString &sözcük, const QString &anlam);
    void biçimlendir(const QString &yazıTipi, int punto, const QColor &zemin, int kenarBoşluğu);
    QString seçiliMetin() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
