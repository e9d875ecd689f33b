#include "SubjectGlossaries.h"

#include <QRegularExpression>

const std::vector<SubjectGlossaries::Subject> &SubjectGlossaries::subjects()
{
    // The source's own subject labels, counted over its 36,589 articles.
    static const std::vector<Subject> table{
        // Teknik Terimler: engineering, the sciences and the trades.
        {2, {"mak", "fiz", "kim", "mim", "oto", "müh", "mat", "geom", "matb", "foto", "hav", "jeol", "min", "mad", "meteor"}},
        // Elektronik Terimleri.
        {5, {"elek"}},
        // Tıp Terimleri: medicine, anatomy, pharmacy, bacteriology, physiology, dentistry.
        {6, {"tıb", "tıp", "anat", "ecza", "bakt", "fizyol", "dişçi"}},
    };
    return table;
}

QRegularExpression SubjectGlossaries::labelPattern(const Subject &subject)
{
    QStringList escaped;
    for (const QString &label : subject.labels)
        escaped.append(QRegularExpression::escape(label));
    // The source writes some labels without their dot: "(kim)".
    return QRegularExpression(QStringLiteral("\\((?:%1)\\.?\\)").arg(escaped.join(u'|')));
}

QStringList SubjectGlossaries::sensesOf(const FreeDictEntry &entry, const QRegularExpression &labels)
{
    QStringList senses;
    for (const QString &sense : entry.senses)
        if (sense.contains(labels))
            senses.append(sense);
    return senses;
}

std::vector<DictionaryRow> SubjectGlossaries::glossary(const std::vector<FreeDictEntry> &entries, const Subject &subject)
{
    const QRegularExpression labels = labelPattern(subject);
    std::vector<DictionaryRow> rows;
    for (const FreeDictEntry &entry : entries) {
        FreeDictEntry selected = entry;
        selected.senses = sensesOf(entry, labels);
        if (!selected.senses.isEmpty())
            rows.push_back({selected.headword, selected.meaning()});
    }
    return rows;
}
