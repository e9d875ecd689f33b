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
    bool kullanıcınınDeğişikliği(const QWidget *denetim) const;

    void yazıTipiniSeç(const QString &ad);
    void örneğinYazısınıBiçimlendir();
    void örneğinZemininiBiçimlendir();
    void başlangıçKaydınıYaz();

    AnaPencereİşlemleri &m_anaPencere;
    QTabWidget *m_sekmeNesnesi;
    QCheckBox *m_başlangıçtaAçılsınOnayı = nullptr;
    QCheckBox *m_arkaPlandaÇalışsınOnayı = nullptr;
    QCheckBox *m_sonArananSözcükleriSaklaOnayı = nullptr;
    KisayolTusuKutusu *m_kısayolTuşuKutusu = nullptr;
    QLabel *m_kısayolTuşuEtiketi = nullptr;
    QComboBox *m_yazıTipleriKutusu = nullptr;
    QComboBox *m_yazıTipiBoyutuKutusu = nullptr;
    QComboBox *m_yazıZeminiRengiKutusu = nullptr;
    QTextEdit *m_örnekKutusu = nullptr;
    QPushButton *m_tamamDüğmesi;
};
