#include "HeadwordListModel.h"

#include "startup/RuntimeError.h"
#include "store/HeadwordKey.h"

void HeadwordListModel::doldur(std::vector<HeadwordRow> satırlar)
{
    beginResetModel();
    m_satırlar = std::move(satırlar);
    endResetModel();
}

void HeadwordListModel::boşalt()
{
    if (m_satırlar.empty())
        return;
    doldur({});
}

const HeadwordRow &HeadwordListModel::satır(int sıra) const
{
    if (sıra < 0 || size_t(sıra) >= m_satırlar.size())
        throw RuntimeError(381, QStringLiteral("Listede %1 numaralı satır yok.").arg(sıra));
    return m_satırlar[size_t(sıra)];
}

int HeadwordListModel::başlayanİlkSatır(const QString &metin, HeadwordLanguage dil) const
{
    for (size_t i = 0; i < m_satırlar.size(); ++i)
        if (HeadwordKey::beginsWith(m_satırlar[i].headword, metin, dil))
            return int(i);
    return -1;
}

int HeadwordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_satırlar.size());
}

QVariant HeadwordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_satırlar.size())
        return {};
    return m_satırlar[size_t(index.row())].headword;
}
