#pragma once

#include <QDialog>

class KisayolTusuKutusu;
class QLabel;
class QPushButton;

// "Kısayol Belirleme": the first-use choice of the capture key. It sets
// ProgramAyarları.KısayolTuşu and stores it under "Kisayol Tusu" however it
// closes; registering the key is the caller's business.
class KisayolTusuFormu : public QDialog
{
    Q_OBJECT

public:
    explicit KisayolTusuFormu(QWidget *parent = nullptr);

    // The caller's selection before showing; it leaves "Tamam" disabled.
    void tuşuSeç(int tuşKodu);

    void done(int result) override;

private:
    void seçimDeğişti();
    void tamamlandı();
    void vazgeçildi();

    KisayolTusuKutusu *m_kısayolTuşuKutusu;
    QLabel *m_tuşEtiketi;
    QPushButton *m_tamamDüğmesi;
};
