#pragma once

#include <QDialog>

class Altlik;
class BaglantiEtiketi;
class BağlantıAçıcı;
class QFrame;
class QLabel;
class QUrl;

// What the About and bug-report dialogs have in common: a fixed dialog whose
// background (Altlık) holds a frame for the texts and "Kapat (Esc)", and
// links on that frame which open their address through the opener.
class BilgiPenceresi : public QDialog
{
    Q_OBJECT

protected:
    BilgiPenceresi(const QString &başlık, BağlantıAçıcı &açıcı, QWidget *parent);

    QFrame *çerçeve() const { return m_çerçeve; }
    BaglantiEtiketi *bağlantı(const QString &metin, const QUrl &adres, const QString &ad);
    QLabel *etiket(const QString &metin, const QString &ad, const QColor &renk = QColor());

private:
    BağlantıAçıcı &m_açıcı;
    Altlik *m_altlık;
    QFrame *m_çerçeve;
};
