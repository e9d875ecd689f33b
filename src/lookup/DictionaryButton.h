#pragma once

#include <QLabel>

struct DictionaryEntry;

// One dictionary's button: a flat panel with the dictionary's caption,
// inset and underlined while its dictionary is the current one.
class DictionaryButton : public QLabel
{
    Q_OBJECT

public:
    DictionaryButton(const DictionaryEntry &sözlük, QWidget *parent = nullptr);

    int sözlük() const { return m_sözlük; }
    void seçiliOlsun(bool seçili);
    bool seçili() const { return frameShadow() == QFrame::Sunken; }

signals:
    void clicked(int dictionary);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_sözlük;
};
