#include "HeadwordListModel.h"

#include "base/RuntimeError.h"
#include "store/HeadwordKey.h"

void HeadwordListModel::fill(int dictionary, std::vector<HeadwordRow> rows)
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

const HeadwordRow &HeadwordListModel::row(int index) const
{
    if (index < 0 || size_t(index) >= m_rows.size())
        throw RuntimeError(381, QStringLiteral("Listede %1 numaralı satır yok.").arg(index));
    return m_rows[size_t(index)];
}

int HeadwordListModel::firstRowBeginningWith(const QString &text, HeadwordLanguage language) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (HeadwordKey::beginsWith(m_rows[i].headword, text, language))
            return int(i);
    return -1;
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
