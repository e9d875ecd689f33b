#pragma once

#include <QByteArrayView>

// A line of WordNet's data and index files, read in place field by field:
// the files hold 230,000 lines, and their fields past the first few
// (pointers, glosses) are mostly not needed.
class WordNetLine
{
public:
    explicit WordNetLine(QByteArrayView line) : m_rest(line) {}

    QByteArrayView next()
    {
        const qsizetype end = m_rest.indexOf(' ');
        const QByteArrayView field = end < 0 ? m_rest : m_rest.first(end);
        m_rest = end < 0 ? QByteArrayView() : m_rest.sliced(end + 1);
        return field;
    }

    // Offsets, counts and ids, decimal or hexadecimal.
    int nextNumber(int base = 10)
    {
        int value = 0;
        for (const char c : next()) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
        }
        return value;
    }

    void skip(int count)
    {
        for (int i = 0; i < count; ++i)
            next();
    }

    bool atEnd() const { return m_rest.isEmpty(); }

    // Each line of a file but the licence's, which is indented.
    template<typename Visit>
    static void eachIn(QByteArrayView text, Visit visit)
    {
        while (!text.isEmpty()) {
            const qsizetype end = text.indexOf('\n');
            const QByteArrayView line = end < 0 ? text : text.first(end);
            text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
            if (!line.isEmpty() && line.front() != ' ')
                visit(WordNetLine(line));
        }
    }

private:
    QByteArrayView m_rest;
};
