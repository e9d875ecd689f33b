#include "MeaningBox.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

const QColor MeaningBox::vurguRengi(0, 0, 255);

MeaningBox::MeaningBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setUndoRedoEnabled(false);
}

void MeaningBox::anlamıGöster(const QString &sözcük, const QString &anlam)
{
    const QString başlık = sözcük + QStringLiteral(": ");
    setPlainText(başlık + anlam);

    QTextCharFormat vurgu;
    vurgu.setFontWeight(QFont::Bold);
    vurgu.setForeground(vurguRengi);
    vurgu.setFontUnderline(true);
    QTextCursor imleç(document());
    imleç.setPosition(başlık.size() - 1, QTextCursor::KeepAnchor); // the headword and the colon, not the blank
    imleç.mergeCharFormat(vurgu);
}

void MeaningBox::biçimlendir(const QString &yazıTipi, int punto, const QColor &zemin, int kenarBoşluğu)
{
    QFont yazı(yazıTipi);
    yazı.setPointSize(punto);
    setFont(yazı);
    document()->setDefaultFont(yazı);
    document()->setDocumentMargin(kenarBoşluğu);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Base, zemin);
    setPalette(renkler);
}

QString MeaningBox::seçiliMetin() const
{
    return textCursor().selection().toPlainText();
}

QMimeData *MeaningBox::createMimeDataFromSelection() const
{
    auto *veri = new QMimeData;
    veri->setText(seçiliMetin());
    return veri;
}
