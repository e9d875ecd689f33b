#pragma once

#include "HeadwordEntries.h"
#include "store/DictionaryCatalogue.h"

#include <QAbstractListModel>
#include <vector>

class DictionaryDatabase;

// The headwords of one search in the query's order, each once with the
// numbers of its entries in the dictionary searched. A crowded prefix finds
// tens of thousands and the view shows a screenful, so they are read a page
// at a time as the view scrolls to them; the count is known from the start.
// The headword the text was resolved to may head the list, and is then
// nowhere else in it.
class HeadwordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int pageSize = 200; // headwords, many screenfuls

    using QAbstractListModel::QAbstractListModel;

    // The list of `pattern`'s search, headed by `first` unless it has no
    // entries. Throws RuntimeError, and the list is then as it was.
    void fill(DictionaryDatabase &database, int dictionary, const QString &pattern, HeadwordEntries first);
    void clear();
    // The dictionary the rows came from: the entry numbers are its own. The
    // list outlives a switch of dictionaries while the search box is empty.
    int dictionary() const { return m_dictionary; }
    // Every headword of the list, read or not.
    int headwordCount() const { return m_headwordCount; }

    const HeadwordEntries &row(int index) const; // throws RuntimeError outside the rows read
    // The row of `headword` as spelt among the rows read; -1 when it is not there.
    int rowOf(const QString &headword) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Every headword not read yet, in one read: End goes to the last one.
    void fetchAll();

private:
    void readOn(qint64 headwords);
    // The headwords of a page of the search's rows, the heading one left out.
    std::vector<HeadwordEntries> listed(const std::vector<HeadwordRow> &page) const;

    DictionaryDatabase *m_database = nullptr;
    int m_dictionary = 0;
    QString m_pattern;
    QString m_heading; // empty when the list has no heading headword
    qint64 m_searchCount = 0; // headwords the search finds
    qint64 m_searchRead = 0;  // of which read
    int m_headwordCount = 0;
    std::vector<HeadwordEntries> m_rows;
};
