#pragma once

#include "store/DictionaryCatalogue.h"
#include "store/DictionaryDatabase.h"

#include <QAbstractListModel>
#include <vector>

// The headwords of one search in the query's order, each with its entry
// number in the dictionary searched. The rows arrive in one piece, so the
// view lays itself out once.
class HeadwordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void fill(int dictionary, std::vector<HeadwordRow> rows);
    void clear();
    // The dictionary the rows came from: the entry numbers are its own. The
    // list outlives a switch of dictionaries while the search box is empty.
    int dictionary() const { return m_dictionary; }

    const HeadwordRow &row(int index) const; // throws RuntimeError outside the rows
    // The first row whose headword begins with `text`, letters folded as the
    // dictionary's language folds them; -1 when there is none.
    int firstRowBeginningWith(const QString &text, HeadwordLanguage language) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_dictionary = 0;
    std::vector<HeadwordRow> m_rows;
};
