#include "RecentSearches.h"

#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

QString turkishLowerCase(QString text)
{
    text.replace(u'I', u'ı').replace(u'İ', u'i');
    return text.toLower();
}

// A combo box moves its edit text to whichever entry becomes current while
// the list changes. The search text must stay exactly as the user left it,
// and no change event may start a search in between.
class EditTextKept
{
public:
    explicit EditTextKept(QComboBox &box)
        : m_box(box), m_blocker(&box), m_text(box.currentText()),
          m_cursor(box.lineEdit() ? box.lineEdit()->cursorPosition() : 0)
    {
    }
    ~EditTextKept()
    {
        m_box.setCurrentIndex(-1);
        m_box.setEditText(m_text);
        if (m_box.lineEdit())
            m_box.lineEdit()->setCursorPosition(m_cursor);
    }

private:
    QComboBox &m_box;
    QSignalBlocker m_blocker;
    QString m_text;
    int m_cursor;
};

int indexInList(const QComboBox &box, const QString &text)
{
    for (int i = 0; i < box.count(); ++i)
        if (RecentSearches::sameText(box.itemText(i), text))
            return i;
    return -1;
}

} // namespace

bool RecentSearches::sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && turkishLowerCase(a) == turkishLowerCase(b);
}

void RecentSearches::add(QComboBox &box, const QString &section) const
{
    const int count = box.count();
    const QString text = box.currentText();
    if (count > capacity || text.isEmpty() || indexInList(box, text) >= 0)
        return;
    {
        EditTextKept kept(box);
        box.insertItem(0, text);
        if (count == capacity)
            box.removeItem(box.count() - 1);
    }
    if (count < capacity) {
        m_writer.store(section, {{Settings::recentSearchKey(count + 1), text}});
        return;
    }
    // Once full, the numbers follow the list from the top, newest first.
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < capacity; ++i)
        pairs.append({Settings::recentSearchKey(i + 1), box.itemText(i)});
    m_writer.store(section, pairs);
}

void RecentSearches::load(QComboBox &box, const QString &section) const
{
    const auto pairs = getAllSettings(m_application, section);
    if (pairs.isEmpty())
        return;
    EditTextKept kept(box);
    for (const auto &pair : pairs)
        box.addItem(pair.second);
}

void RecentSearches::clear(QComboBox &box) const
{
    EditTextKept kept(box);
    box.clear();
}

