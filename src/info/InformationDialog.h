#pragma once

#include <QDialog>

class DialogBackdrop;
class LinkLabel;
class LinkOpener;
class QFrame;
class QLabel;
class QUrl;

// What the About and bug-report dialogs have in common: a fixed dialog whose
// background (DialogBackdrop) holds a frame for the texts and "Kapat (Esc)", and
// links on that frame which open their address through the opener.
class InformationDialog : public QDialog
{
    Q_OBJECT

protected:
    InformationDialog(const QString &title, LinkOpener &opener, QWidget *parent);

    QFrame *frame() const { return m_frame; }
    LinkLabel *link(const QString &text, const QUrl &address, const QString &name);
    QLabel *label(const QString &text, const QString &name, const QColor &colour = QColor());

private:
    LinkOpener &m_opener;
    DialogBackdrop *m_backdrop;
    QFrame *m_frame;
};
