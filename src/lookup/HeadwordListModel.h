#pragma once

#include "store/DictionaryCatalogue.h"
#include "store/DictionaryDatabase.h"

#include <QAbstractListModel>
#include <vector>

// The headwords of one search in the query's order, each with its entry
// number. The rows arrive in one piece, so the view lays itself out once.
class HeadwordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void fill(std::vector<HeadwordRow> rows);
    void clear();

    const HeadwordRow &row(int index) const; // throws RuntimeError outside the rows
    // The first row whose headword begins with `text`, letters folded as the
    // dictionary's language folds them; -1 when there is none.
    int firstRowBeginningWith(const QString &text, HeadwordLanguage language) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<HeadwordRow> m_rows;
};
