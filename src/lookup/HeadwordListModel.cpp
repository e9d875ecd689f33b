#include "HeadwordListModel.h"

#include "base/RuntimeError.h"

#include <algorithm>

void HeadwordListModel::fill(int dictionary, std::vector<HeadwordEntries> rows)
{
    beginResetModel();
    m_dictionary = dictionary;
    m_rows = std::move(rows);
    endResetModel();
}

void HeadwordListModel::clear()
{
    if (m_rows.empty())
        return;
    fill(m_dictionary, {});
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
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    return m_rows[size_t(index.row())].headword;
}
