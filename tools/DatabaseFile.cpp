/*
 * Turns the builder's rows into a database file. prepared drops empty and repeated rows and puts ’
 * in place of ' in headwords. write passes each dictionary's prepared rows, then the English
 * irregular forms, to a DictionaryWriter under a temporary name, finishes it and renames it onto
 * the target path. Any exception removes the temporary file and is rethrown, so counts come back
 * only after a successful rename.
 */
#include "DatabaseFile.h"

#include "base/RuntimeError.h"
#include "store/DictionaryWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>

std::vector<DictionaryRow> DatabaseFile::prepared(const std::vector<DictionaryRow> &rows)
{
    // Keyed on the pair after the apostrophe swap, so "don't" and "don’t" with the same meaning
    // become one row, and the first one keeps its place.
    QSet<std::pair<QString, QString>> seen;
    std::vector<DictionaryRow> unique;
    unique.reserve(rows.size());
    for (const DictionaryRow &row : rows) {
        DictionaryRow typographic{QString(row.headword).replace(u'\'', u'’'), row.meaning};
        if (typographic.headword.isEmpty())
            continue;
        // QSet::insert does not say whether the pair was new, so comparing the size before and
        // after tells it.
        const auto size = seen.size();
        seen.insert({typographic.headword, typographic.meaning});
        if (seen.size() != size)
            unique.push_back(std::move(typographic));
    }
    return unique;
}

std::array<int, DictionaryCatalogue::count> DatabaseFile::write(const QString &path, const QString &password,
                                                                const DictionaryRows &rows,
                                                                const std::vector<IrregularForm> &englishIrregularForms)
{
    // For /out/Mirsel.vtb and pid 4242 this is /out/.Mirsel.vtb.yapiliyor-4242. It sits in the
    // same folder, so rename stays on one file system, and the pid keeps two builds running at
    // once apart.
    const QString temporary = QFileInfo(path).absolutePath() + QStringLiteral("/.%1.yapiliyor-%2")
                                                                   .arg(QFileInfo(path).fileName())
                                                                   .arg(QCoreApplication::applicationPid());
    QFile::remove(temporary);
    std::array<int, DictionaryCatalogue::count> counts{};
    try {
        {
            DictionaryWriter writer(temporary, password);
            // counts[dictionary] records the rows left after prepared, not the rows received.
            for (size_t dictionary = 0; dictionary < rows.size(); ++dictionary) {
                const auto unique = prepared(rows[dictionary]);
                for (const DictionaryRow &row : unique)
                    writer.addEntry(static_cast<int>(dictionary), row.headword, row.meaning);
                counts[dictionary] = static_cast<int>(unique.size());
            }
            for (const IrregularForm &irregular : englishIrregularForms)
                writer.addEnglishIrregularForm(irregular.form, irregular.lemma);
            writer.finish();
        }
        // rename(2) replaces the old file in one step.
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
            throw RuntimeError(1004, QStringLiteral("%1 yerine konamadı: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    } catch (...) {
        // Runs for any failure, the writer's or the rename's, so the file at path is left as it
        // was.
        QFile::remove(temporary);
        throw;
    }
    return counts;
}
