#include "RecentSearches.h"

#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

QString türkçeKüçükHarf(QString metin)
{
    metin.replace(u'I', u'ı').replace(u'İ', u'i');
    return metin.toLower();
}

// A combo box moves its edit text to whichever entry becomes current while
// the list changes. The search text must stay exactly as the user left it,
// and no change event may start a search in between.
class EditTextKept
{
public:
    explicit EditTextKept(QComboBox &kutu)
        : m_kutu(kutu), m_engel(&kutu), m_metin(kutu.currentText()),
          m_imleç(kutu.lineEdit() ? kutu.lineEdit()->cursorPosition() : 0)
    {
    }
    ~EditTextKept()
    {
        m_kutu.setCurrentIndex(-1);
        m_kutu.setEditText(m_metin);
        if (m_kutu.lineEdit())
            m_kutu.lineEdit()->setCursorPosition(m_imleç);
    }

private:
    QComboBox &m_kutu;
    QSignalBlocker m_engel;
    QString m_metin;
    int m_imleç;
};

QString anahtar(int numara)
{
    return QStringLiteral("Sira-%1").arg(numara);
}

int listedekiYeri(const QComboBox &kutu, const QString &metin)
{
    for (int i = 0; i < kutu.count(); ++i)
        if (RecentSearches::aynıMetin(kutu.itemText(i), metin))
            return i;
    return -1;
}

} // namespace

bool RecentSearches::aynıMetin(const QString &a, const QString &b)
{
    return a.size() == b.size() && türkçeKüçükHarf(a) == türkçeKüçükHarf(b);
}

void RecentSearches::ekle(QComboBox &kutu, const QString &bölüm) const
{
    const int adet = kutu.count();
    const QString metin = kutu.currentText();
    if (adet > kapasite || metin.isEmpty() || listedekiYeri(kutu, metin) >= 0)
        return;
    {
        EditTextKept korunan(kutu);
        kutu.insertItem(0, metin);
        if (adet == kapasite)
            kutu.removeItem(kutu.count() - 1);
    }
    if (adet < kapasite) {
        m_yazıcı.sakla(bölüm, {{anahtar(adet + 1), metin}});
        return;
    }
    // Once full, the numbers follow the list from the top, newest first.
    QList<QPair<QString, QString>> çiftler;
    for (int i = 0; i < kapasite; ++i)
        çiftler.append({anahtar(i + 1), kutu.itemText(i)});
    m_yazıcı.sakla(bölüm, çiftler);
}

void RecentSearches::yükle(QComboBox &kutu, const QString &bölüm) const
{
    const auto çiftler = GetAllSettings(m_uygulama, bölüm);
    if (çiftler.isEmpty())
        return;
    EditTextKept korunan(kutu);
    for (const auto &çift : çiftler)
        kutu.addItem(çift.second);
}

void RecentSearches::boşalt(QComboBox &kutu) const
{
    EditTextKept korunan(kutu);
    kutu.clear();
}

