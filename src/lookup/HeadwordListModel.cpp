/*
 * Keeps one search's headwords for a list view and reads the search a page at a time. fill reads
 * the first page and the count, then resets the model with the optional heading row first.
 * fetchMore and fetchAll read on from m_searchRead through readOn, which appends rows with insert
 * notifications. listed groups each page and drops the heading headword, so it appears once. Reads
 * use the database, dictionary and pattern that fill stored.
 */
#include "HeadwordListModel.h"

#include "base/ErrorHandling.h"
#include "base/RuntimeError.h"
#include "store/DictionaryDatabase.h"
#include "store/HeadwordKey.h"

#include <algorithm>

void HeadwordListModel::fill(DictionaryDatabase &database, int dictionary, const QString &pattern, HeadwordEntries first)
{
    const HeadwordLanguage language = DictionaryCatalogue::at(dictionary).language;
    qint64 searchCount = 0;
    // The first page is read before the model changes, so a throw here leaves the list as it was.
    const std::vector<HeadwordRow> firstPage = database.searchHeadwords(dictionary, pattern, 0, pageSize, &searchCount);
    QString heading = !first.numbers.empty() ? first.headword : QString();
    // The pattern's keys are the search's own, so whether the search finds
    // the heading headword is known without reading its rows.
    const bool headingIsNew = !heading.isEmpty()
                              && !HeadwordKey::Pattern(pattern, language).matches(HeadwordKey::sortKey(heading, language));
    std::vector<HeadwordEntries> rows;
    if (!heading.isEmpty())
        rows.push_back(std::move(first));

    beginResetModel();
    m_database = &database;
    m_dictionary = dictionary;
    m_pattern = pattern;
    m_heading = std::move(heading);
    m_searchCount = searchCount;
    // This is the offset of the next read. With fewer rows found than a page, it already passes
    // the count, and canFetchMore returns false.
    m_searchRead = pageSize;
    // For example, 500 found plus a heading that does not match the pattern gives 501; a matching
    // heading is already among the 500.
    m_headwordCount = int(searchCount) + (headingIsNew ? 1 : 0);
    m_rows = std::move(rows);
    for (HeadwordEntries &entries : listed(firstPage))
        m_rows.push_back(std::move(entries));
    endResetModel();
}

void HeadwordListModel::clear()
{
    // An empty list skips the reset, and the database and dictionary are kept either way.
    if (m_rows.empty())
        return;
    beginResetModel();
    m_pattern.clear();
    m_heading.clear();
    m_searchCount = m_searchRead = 0;
    m_headwordCount = 0;
    m_rows.clear();
    endResetModel();
}

std::vector<HeadwordEntries> HeadwordListModel::listed(const std::vector<HeadwordRow> &page) const
{
    std::vector<HeadwordEntries> headwords = HeadwordEntryList::group(page);
    if (!m_heading.isEmpty())
        std::erase_if(headwords, [&](const HeadwordEntries &entries) { return entries.headword == m_heading; });
    return headwords;
}

bool HeadwordListModel::canFetchMore(const QModelIndex &parent) const
{
    // The list is flat, so only the root can fetch.
    return !parent.isValid() && m_searchRead < m_searchCount;
}

void HeadwordListModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        readOn(pageSize);
}

void HeadwordListModel::fetchAll()
{
    if (canFetchMore({}))
        readOn(m_searchCount - m_searchRead);
}

// The view asks from its own events, where an error has no caller to go to:
// it is told, and the list ends with the rows read.
void HeadwordListModel::readOn(qint64 headwords)
{
    std::vector<HeadwordRow> rows;
    bool read = false;
    Procedure(Procedure::OnError::Report)([&] {
        rows = m_database->searchHeadwords(m_dictionary, m_pattern, m_searchRead, headwords);
        read = true;
    });
    if (!read) {
        // Cutting the count to what was read makes canFetchMore false, so the view stops asking.
        m_searchCount = m_searchRead;
        return;
    }
    // The offset advances by the number asked for, matching how fill counts its first page.
    m_searchRead += headwords;
    std::vector<HeadwordEntries> page = listed(rows);
    // A page holding only the heading headword adds nothing, and beginInsertRows needs at least
    // one row.
    if (page.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    std::move(page.begin(), page.end(), std::back_inserter(m_rows));
    endInsertRows();
}

const HeadwordEntries &HeadwordListModel::row(int index) const
{
    if (index < 0 || size_t(index) >= m_rows.size())
        throw RuntimeError(RuntimeError::invalidListRow, QStringLiteral("Listede %1 numaralı satır yok.").arg(index));
    return m_rows[size_t(index)];
}

int HeadwordListModel::rowOf(const QString &headword) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const HeadwordEntries &row) { return row.headword == headword; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

int HeadwordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HeadwordListModel::data(const QModelIndex &index, int role) const
{
    // Rows not read yet, and every role but display, give an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    return m_rows[size_t(index.row())].headword;
}
