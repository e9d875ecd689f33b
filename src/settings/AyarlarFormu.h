#pragma once

#include <QDialog>

class AnaPencereİşlemleri;
class KisayolTusuKutusu;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

// "Ayarlar": the seven preferences of ProgramAyarları, with a preview of the
// meaning box's font. Creating the dialog reads the stored preferences;
// nothing changes, in memory or on disk, until "Tamam". Whoever shows it
// compares KısayolTuşu before and after and re-registers the keys itself.
class AyarlarFormu : public QDialog
{
    Q_OBJECT

public:
    explicit AyarlarFormu(AnaPencereİşlemleri &anaPencere, QWidget *parent = nullptr);

    // Opens on the font page instead of the program page (the meaning box's
    // menu asks for it before showing).
    void yazıTipiSayfasınıSeç();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *programSayfası();
    QWidget *yazıTipiSayfası();

    void ayarlarıGöster();
    void ilkAyarlarıGöster();
    void onayla();

    void başlangıçOnayıDeğişti();
    void kısayolTuşuDeğişti();
    void yazıTipiDeğişti(QComboBox *liste);
    void zeminRengiDeğişti();
    void kullanıcıDeğiştirdiyseTamamıEtkinleştir(const QWidget *denetim);

    void yazıTipiniSeç(const QString &ad);
    void örneğinYazısınıBiçimlendir();
    void örneğinZemininiBiçimlendir();
    void başlangıçKaydınıYaz();

    AnaPencereİşlemleri &m_anaPencere;
    QTabWidget *m_sekmeNesnesi;
    QCheckBox *m_başlangıçtaAçılsınOnayı;
    QCheckBox *m_arkaPlandaÇalışsınOnayı;
    QCheckBox *m_sonArananSözcükleriSaklaOnayı;
    KisayolTusuKutusu *m_kısayolTuşuKutusu;
    QLabel *m_kısayolTuşuEtiketi;
    QComboBox *m_yazıTipleriKutusu;
    QComboBox *m_yazıTipiBoyutuKutusu;
    QComboBox *m_yazıZeminiRengiKutusu;
    QTextEdit *m_örnekKutusu;
    QPushButton *m_tamamDüğmesi;
};
