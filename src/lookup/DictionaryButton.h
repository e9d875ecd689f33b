#pragma once

#include <QLabel>

struct DictionaryEntry;

// One dictionary's button: a flat panel with the dictionary's caption,
// inset and underlined while its dictionary is the current one. It is a tab
// stop of the window and answers the space bar and Enter like a push
// button; a click leaves the focus where it was, in the search box.
class DictionaryButton : public QLabel
{
    Q_OBJECT

public:
    DictionaryButton(const DictionaryEntry &dictionary, QWidget *parent = nullptr);

    int dictionary() const { return m_dictionary; }
    void setSelected(bool selected);
    bool selected() const { return frameShadow() == QFrame::Sunken; }

signals:
    void clicked(int dictionary);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_dictionary;
};
