#include "SubjectGlossaries.h"

#include <QRegularExpression>
#include <algorithm>

const std::vector<SubjectGlossaries::Subject> &SubjectGlossaries::subjects()
{
    // The source's own subject labels, counted over its 36,589 articles.
    static const std::vector<Subject> table{
        // Teknik Terimler: engineering, the sciences and the trades, and the elements, alloys and metric
        // units WordNet files there.
        {2, {"mak", "fiz", "kim", "mim", "oto", "müh", "mat", "geom", "matb", "foto", "hav", "jeol", "min", "mad", "meteor"},
         {"chemical_element", "alloy", "metric_unit"}},
        // Elektronik Terimleri, and the devices and circuits WordNet files there.
        {5, {"elek"}, {"electrical_device", "electronic_device", "electronic_equipment", "electrical_circuit", "transducer"}},
        // Tıp Terimleri: medicine, anatomy, pharmacy, bacteriology, physiology, dentistry, and the
        // diseases, medicines and procedures WordNet files there.
        {6,
         {"tıb", "tıp", "anat", "ecza", "bakt", "fizyol", "dişçi"},
         {"disease", "medicament", "practice_of_medicine", "medical_specialty", "medical_procedure",
          "medical_care", "pathology"}},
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

namespace {

// A sense's own part, before its first run-on entry or example: "(elek) pil"
// of "(elek) pil. cell wall hücre çeperi".
QString ownPart(const QString &sense)
{
    static const QRegularExpression runOn(QStringLiteral("\\.\\s|:"));
    const qsizetype end = sense.indexOf(runOn);
    return end < 0 ? sense : sense.left(end);
}

// The labels a text begins with: "(fiz.), (elek) " of "(fiz.), (elek) indükleme".
QString leadingLabels(const QString &text)
{
    static const QRegularExpression labels(QStringLiteral("^(?:\\s*\\([^()\\s]+\\)\\s*,?)*"));
    return labels.match(text).captured();
}

constexpr qsizetype longestRunOnTerm = 4; // words

// The run-on entries of a sense that carry one of the labels, as terms of
// their own: "friction tape (elek) tecrit şeridi" in "friction".
std::vector<DictionaryRow> runOnTerms(const QString &headword, const QString &sense, const QRegularExpression &labels)
{
    static const QRegularExpression separator(QStringLiteral("\\.\\s"));
    std::vector<DictionaryRow> terms;
    const QStringList segments = sense.split(separator);
    for (qsizetype i = 1; i < segments.size(); ++i) {
        if (!segments[i].contains(labels))
            continue;
        // The term ends where the first label, of any subject, begins: "fuel cell (mak.), (elek) …".
        const qsizetype meaningStart = segments[i].indexOf(u'(');
        const QString term = segments[i].left(meaningStart).trimmed();
        const bool english = !term.isEmpty() && std::none_of(term.begin(), term.end(), [](QChar c) {
            return QStringView(u"çğışöüÇĞİŞÖÜâî").contains(c);
        });
        if (english && term.count(u' ') < longestRunOnTerm && term.contains(headword, Qt::CaseInsensitive)
            && term.compare(headword, Qt::CaseInsensitive) != 0)
            terms.push_back({term, segments[i].mid(meaningStart).trimmed()});
    }
    return terms;
}

// A noun's entry a glossary can show whole: it translates, first of all in
// plain words ("telly: (İng.), (k. dili) televizyon" does not), and as a
// noun ("spark plug: kışkırtmak" translates a verb), and the noun itself
// rather than an abbreviation or a prefix spelt alike ("ans: (kıs.)
// answer", "kilo: (önek) bin"), rather than only naming another entry
// ("earphone: (bak.) headphone").
bool isPlainNounEntry(const FreeDictEntry &entry)
{
    static const QRegularExpression colloquial(QStringLiteral("\\((?:k\\. dili|argo)\\)"));
    static const QRegularExpression infinitive(QStringLiteral("^[^,;.]*m[ae]k\\b"));
    // A symbol ("ho", holmium's) has no entry of its own: "ho" is the call.
    constexpr qsizetype shortestNoun = 3;
    if (entry.senses.isEmpty() || entry.headword.size() < shortestNoun)
        return false;
    const QString &first = entry.senses.front();
    return !first.contains(colloquial) && !first.startsWith(QStringLiteral("(bak.)"))
           && !FreeDictEntry::namesAnAffix(first) && !first.contains(infinitive)
           && !FreeDictEntry::spellsOutAbbreviation(first);
}

} // namespace

std::vector<DictionaryRow> SubjectGlossaries::glossary(const std::vector<std::vector<FreeDictEntry>> &separated,
                                                       const Subject &subject, const QSet<QString> &subjectNouns)
{
    const QRegularExpression labels = labelPattern(subject);
    std::vector<DictionaryRow> rows;
    std::vector<const FreeDictEntry *> unlabelled; // entries of subject nouns without a labelled sense
    for (const std::vector<FreeDictEntry> &entries : separated) {
        for (const FreeDictEntry &entry : entries) {
            FreeDictEntry selected{entry.headword, entry.pronunciation, {}};
            std::vector<DictionaryRow> runOns;
            for (const QString &sense : entry.senses) {
                const QString own = ownPart(sense);
                if (leadingLabels(own).contains(labels))
                    selected.senses.append(own.trimmed());
                // A run-on entry may hold further ones, of the headword's: "brake pedal" in "brake lining".
                for (DictionaryRow &term : runOnTerms(entries.front().headword, sense, labels))
                    runOns.push_back(std::move(term));
            }
            if (!selected.senses.isEmpty())
                rows.push_back({selected.headword, selected.meaning()});
            else if (subjectNouns.contains(entry.headword.toLower()) && isPlainNounEntry(entry))
                unlabelled.push_back(&entry);
            rows.insert(rows.end(), runOns.begin(), runOns.end());
        }
    }
    QSet<QString> listed;
    for (const DictionaryRow &row : rows)
        listed.insert(row.headword.toLower());
    // A run-on entry may stand under each of its words ("patent medicine"): the first one shown.
    for (const FreeDictEntry *entry : unlabelled) {
        const QString key = entry->headword.toLower();
        if (!listed.contains(key)) {
            listed.insert(key);
            rows.push_back({entry->headword, entry->meaning()});
        }
    }
    return rows;
}
