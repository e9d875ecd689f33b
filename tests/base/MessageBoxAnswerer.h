/*
 * A 10 ms timer looks for the active modal QMessageBox and records what it showed in seen. Each
 * record holds the title, text, icon, buttons, default button, frame geometry and sorted button
 * labels. The timer then clicks the button for the chosen answer.
 */
#pragma once

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the message boxes the code under test opens, as a user would,
// and keeps what each one showed.
class MessageBoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QRect geometry;
        QStringList buttonTexts;
    };

    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answerOpenBox);
        // The timer keeps firing while the box runs its own event loop, so a blocking call can be
        // answered.
        m_timer.start(10);
    }

    QList<Seen> seen;

private:
    void answerOpenBox()
    {
        // A modal dialog that is not a QMessageBox, or a box not yet shown, is skipped until a
        // later tick.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAbstractButton *defaultButton = box->defaultButton();
        QStringList buttonTexts;
        for (const QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        // Sorting makes the list independent of the order the style lays the buttons out in.
        buttonTexts.sort();
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     defaultButton ? box->standardButton(defaultButton) : QMessageBox::NoButton, box->frameGeometry(),
                     buttonTexts});
        QAbstractButton *button = box->button(m_answer);
        // If the box lacks the requested standard button, its first button is clicked so the
        // blocking call can return.
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
