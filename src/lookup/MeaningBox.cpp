/*
 * Shows one dictionary entry as read-only plain text, then styles its title (the headword and
 * colon) through a cursor over the document. restyle changes the font, margin and background of
 * whatever is shown, before or after showMeaning. Copies and drags take their data from
 * createMimeDataFromSelection, which carries only the selection's plain text from selectedText, so
 * the emphasis never leaves the box.
 */
#include "MeaningBox.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

const QColor MeaningBox::emphasisColour(0, 0, 255);

MeaningBox::MeaningBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setUndoRedoEnabled(false);
}

void MeaningBox::showMeaning(const QString &word, const QString &meaning)
{
    const QString title = word + QStringLiteral(": ");
    setPlainText(title + meaning);

    QTextCharFormat emphasis;
    emphasis.setFontWeight(QFont::Bold);
    emphasis.setForeground(emphasisColour);
    emphasis.setFontUnderline(true);
    QTextCursor cursor(document());
    // A fresh cursor sits at 0, so this selects from 0 to title.size() - 1: for "kitap" the title
    // "kitap: " has 7 characters and 0..6 covers "kitap:"; an empty word styles only the colon.
    cursor.setPosition(title.size() - 1, QTextCursor::KeepAnchor); // the headword and the colon, not the blank
    cursor.mergeCharFormat(emphasis);
}

void MeaningBox::restyle(const QString &fontName, int pointSize, const QColor &background, int margin)
{
    QFont styledFont(fontName);
    styledFont.setPointSize(pointSize);
    setFont(styledFont);
    // The merged emphasis sets no family or size, so the title follows this default like the rest
    // of the text.
    document()->setDefaultFont(styledFont);
    document()->setDocumentMargin(margin);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
}

QString MeaningBox::selectedText() const
{
    return textCursor().selection().toPlainText();
}

QMimeData *MeaningBox::createMimeDataFromSelection() const
{
    // Only a text format is set, so no rich-text copy of the selection is offered to other
    // programs.
    auto *mimeData = new QMimeData;
    mimeData->setText(selectedText());
    return mimeData;
}
