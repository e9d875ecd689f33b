/*
 * Reads WordNet's four exception lists into form–lemma pairs. parse splits each line at blanks
 * into a form and its lemmas, turning underscores into blanks, and read joins the lists' pairs in
 * noun, verb, adjective, adverb order.
 */
#include "WordNetExceptions.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int sourceError = 1001;
constexpr const char *lists[] = {"noun.exc", "verb.exc", "adj.exc", "adv.exc"};

QString phrase(const QByteArray &word)
{
    return QString::fromUtf8(word).replace(u'_', u' ');
}

} // namespace

std::vector<IrregularForm> WordNetExceptions::parse(const QByteArray &text)
{
    std::vector<IrregularForm> forms;
    for (const QByteArray &line : text.split('\n')) {
        // simplified() trims and collapses blanks; an empty line then splits to one empty word and
        // adds no pair.
        const QList<QByteArray> words = line.simplified().split(' ');
        const QString form = phrase(words.first());
        // A form with two lemmas gives two pairs: "axes ax axis" gives (axes, ax) and (axes,
        // axis).
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString lemma = phrase(words[i]);
            if (lemma != form)
                forms.push_back({form, lemma});
        }
    }
    return forms;
}

std::vector<IrregularForm> WordNetExceptions::read(const QString &folder)
{
    std::vector<IrregularForm> forms;
    for (const char *list : lists) {
        QFile file(QDir(folder).filePath(QLatin1String(list)));
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
        const std::vector<IrregularForm> listed = parse(file.readAll());
        forms.insert(forms.end(), listed.begin(), listed.end());
    }
    return forms;
}
