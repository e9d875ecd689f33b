#pragma once

#include <QDialog>

class HotkeyLetterBox;
class QLabel;
class QPushButton;

// "Kısayol Belirleme": the first-use choice of the capture key. It sets
// programSettings.hotkey and stores it under "Kisayol Tusu" however it
// closes; registering the key is the caller's business.
class HotkeyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HotkeyDialog(QWidget *parent = nullptr);

    // The caller's selection before showing; it leaves "Tamam" disabled.
    void selectKey(int keyCode);

    void done(int result) override;

private:
    void selectionChanged();
    void okClicked();
    void cancelClicked();

    HotkeyLetterBox *m_hotkeyBox;
    QLabel *m_keyLabel;
    QPushButton *m_okButton;
};
