#pragma once

#include "HeadwordEntries.h"
#include "store/DictionaryCatalogue.h"

#include <QAbstractListModel>
#include <vector>

// The headwords of one search in the query's order, each once with the
// numbers of its entries in the dictionary searched. The rows arrive in one
// piece, so the view lays itself out once.
class HeadwordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void fill(int dictionary, std::vector<HeadwordEntries> rows);
    void clear();
    // The dictionary the rows came from: the entry numbers are its own. The
    // list outlives a switch of dictionaries while the search box is empty.
    int dictionary() const { return m_dictionary; }

    const HeadwordEntries &row(int index) const; // throws RuntimeError outside the rows
    // The row of `headword` as spelt; -1 when it is not listed.
    int rowOf(const QString &headword) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_dictionary = 0;
    std::vector<HeadwordEntries> m_rows;
};
