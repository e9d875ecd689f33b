#include "SenseTidying.h"

#include "TextEdit.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// The fewest uses that make a spelling the label's usual one: "(T.)" and
// "(t)" are too rare to tell whether they are one label.
constexpr int leastUsualUses = 10;

// A label in parentheses that stands on its own, its blanks inside kept out
// of the capture: "( ABD)", "(k.dili.)", "(-ped, - ping)"; not "dioptric(al)".
const QRegularExpression &labelInParentheses()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![\\p{L}'’])\\(\\s*([\\p{L}-][\\p{L}.,\\s-]{0,13}?)\\s*\\)(?![\\p{L}'’])"));
    return re;
}

// What tells two spellings of a label apart only by dots, blanks and case.
QString labelKey(QString spelling)
{
    spelling.remove(QRegularExpression(QStringLiteral("[.\\s]")));
    spelling.replace(u'İ', u'i');
    spelling.replace(u'I', u'ı');
    return spelling.toLower();
}

} // namespace

SenseTidying::SenseTidying(const std::vector<FreeDictEntry> &entries, const SpellingDictionary &turkish)
    : m_turkish(turkish)
{
    std::map<QString, std::map<QString, int>> uses; // key → spelling → uses; ordered, so ties break the same way
    for (const FreeDictEntry &entry : entries) {
        for (const QString &sense : entry.senses) {
            if (!sense.contains(u'('))
                continue;
            auto it = labelInParentheses().globalMatch(sense);
            while (it.hasNext()) {
                const QString label = it.next().captured(1);
                ++uses[labelKey(label)][label];
            }
        }
    }
    for (const auto &[key, spellings] : uses) {
        const auto usual = std::max_element(spellings.begin(), spellings.end(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
        if (usual->second >= leastUsualUses)
            m_spelling.insert(key, usual->first);
    }
}

QString SenseTidying::respelledLabels(const QString &sense)
{
    if (!sense.contains(u'('))
        return sense;
    return TextEdit::replaceEach(sense, labelInParentheses(), [this](const QRegularExpressionMatch &match) -> std::optional<QString> {
        const QString usual = m_spelling.value(labelKey(match.captured(1)));
        const QString respelled = u'(' + usual + u')';
        if (usual.isEmpty() || respelled == match.captured())
            return std::nullopt;
        ++m_counts.respelledLabels;
        return respelled;
    });
}

namespace {

// `sense` with each match of `pattern` replaced, counted in `count` when it
// changed.
QString replacedCounting(const QString &sense, const QRegularExpression &pattern, const QString &replacement, int &count)
{
    QString replaced = sense;
    replaced.replace(pattern, replacement);
    count += replaced != sense;
    return replaced;
}

} // namespace

// "ing. uçak" and "ABD, (argo) tartışma": a label the typist left without
// its parentheses, at the start of the sense.
QString SenseTidying::bareLabelEnclosed(const QString &sense)
{
    static const QRegularExpression bare(QStringLiteral("^([\\p{L}.]{1,10}?)[.,](?:\\s+|$)"));
    const QRegularExpressionMatch match = bare.match(sense);
    if (!match.hasMatch())
        return sense;
    const QString word = match.captured(1);
    const QString usual = m_spelling.value(labelKey(word));
    // Only abbreviations were left bare; "ile, vasıtasıyla" is a translation.
    if (!usual.contains(u'.') || isTurkishWord(QString(word).remove(u'.')))
        return sense;
    ++m_counts.bareLabels;
    const QString rest = sense.mid(match.capturedEnd());
    return rest.isEmpty() ? u'(' + usual + u')' : u'(' + usual + QStringLiteral(") ") + rest;
}

// The colloquial label, the source's most frequent, was typed bare
// anywhere, without its stop too: "pick up the tab kdili parayı çekmek",
// "fury: kdili hiddetle". A letter alone before "dili" is no Turkish.
QString SenseTidying::colloquialLabelEnclosed(const QString &sense)
{
    static const QRegularExpression colloquial(QStringLiteral("(?<![\\p{L}(.])k ?dili\\.?(?![\\p{L})])"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    if (!sense.contains(QStringLiteral("dili")))
        return sense;
    return replacedCounting(sense, colloquial, QStringLiteral("(k. dili)"), m_counts.bareLabels);
}

// So was the label of American usage after an idiom: "captive audience ABD
// zoraki dinleyiciler", "go bail ABD, (argo)"; after a Turkish word "ABD" is
// the country ("ABD başkanı").
QString SenseTidying::americanLabelEnclosed(const QString &sense)
{
    static const QRegularExpression american(QStringLiteral("(?<=\\p{Ll} )ABD(?=,? [\\p{Ll}(])"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    if (!sense.contains(QStringLiteral("ABD")))
        return sense;
    const QString label = m_spelling.value(labelKey(QStringLiteral("ABD")));
    if (label.isEmpty())
        return sense;
    return TextEdit::replaceEach(sense, american, [&](const QRegularExpressionMatch &match) -> std::optional<QString> {
        const qsizetype wordEnd = match.capturedStart() - 1;
        qsizetype wordStart = wordEnd;
        while (wordStart > 0 && sense[wordStart - 1].isLetter())
            --wordStart;
        if (isTurkishWord(sense.mid(wordStart, wordEnd - wordStart)))
            return std::nullopt;
        ++m_counts.bareLabels;
        return u'(' + label + u')';
    });
}


// "(çoğ.) leaves)  yaprak": the converter closed the label where the note
// it began went on ("(çoğ. leaves)"), so the note's words read as the
// translation's.
QString SenseTidying::noteClosedAtItsEnd(const QString &sense)
{
    static const QRegularExpression cutNote(QStringLiteral("\\((\\p{L}+\\.)\\) ([^()]+\\))"));
    return replacedCounting(sense, cutNote, QStringLiteral("(\\1 \\2"), m_counts.closedNotes);
}

// "(ted, ting)": the doubled consonant of "-ted, -ting" lost its hyphens,
// and reads as two words.
QString SenseTidying::endingsHyphenated(const QString &sense)
{
    static const QRegularExpression bareEndings(QStringLiteral("\\((\\p{Ll}{1,2})ed, ?\\1ing\\)"));
    return replacedCounting(sense, bareEndings, QStringLiteral("(-\\1ed, -\\1ing)"), m_counts.hyphenatedEndings);
}

// "(tic.) mark." and "(tic.) (mark)": the trade-mark label "(tic. mark.)"
// came apart, and its second word reads as a translation ("mark vazelin").
QString SenseTidying::tradeMarkLabelJoined(const QString &sense)
{
    static const QRegularExpression tradeMark(QStringLiteral("\\(tic\\.\\)\\s*\\(?mark\\b\\.?\\)?,?"));
    return replacedCounting(sense, tradeMark, QStringLiteral("(tic. mark.)"), m_counts.tradeMarkLabels);
}

QString SenseTidying::withoutStrayMarks(const QString &sense)
{
    qsizetype start = 0;
    while (start < sense.size() && (QStringView(u".,;:)").contains(sense[start]) || sense[start].isSpace()))
        ++start;
    if (start == 0)
        return sense;
    ++m_counts.strayMarks;
    return sense.mid(start);
}

// "bariz .edginess" and "tüfeği.air hammer" are "bariz. edginess" and
// "tüfeği. air hammer": a stop glued to a Turkish word and a following word
// Turkish does not know, outside the parentheses of a label ("(güz.san.)").
QString SenseTidying::stopsPlaced(const QString &sense)
{
    static const QRegularExpression stopAtTheNextWord(QStringLiteral("(?<=[\\p{L})]) \\.(?=\\p{Ll}{2})"));
    static const QRegularExpression stopWithoutBlank(QStringLiteral("(?<![\\p{L}.])(\\p{Ll}{3,})\\.(\\p{Ll}{3,})(?![\\p{L}.])"));
    QString placed = sense;
    placed.replace(stopAtTheNextWord, QStringLiteral(". "));
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = stopWithoutBlank.match(placed, from);
        if (!match.hasMatch())
            break;
        from = match.capturedEnd(1);
        const QStringView before = QStringView(placed).left(match.capturedStart());
        auto turkish = [this](const QString &word) { return isTurkishWord(word) || m_turkish.spells(word); };
        if (before.count(u'(') > before.count(u')') || !turkish(match.captured(1)) || turkish(match.captured(2)))
            continue;
        placed.insert(match.capturedEnd(1) + 1, u' ');
    }
    if (placed != sense)
        ++m_counts.placedStops;
    return placed;
}

// The reference spells "ilaç" as today's Turkish does; the source still
// writes "ilâç".
bool SenseTidying::isTurkishWord(QString word) const
{
    if (m_turkish.contains(word))
        return true;
    word.replace(u'â', u'a').replace(u'î', u'i').replace(u'û', u'u');
    return m_turkish.contains(word);
}

bool SenseTidying::holdsOnlyLabels(const QString &sense) const
{
    if (!sense.contains(u'('))
        return std::none_of(sense.begin(), sense.end(), [](QChar c) { return c.isLetterOrNumber(); });
    QString rest;
    qsizetype last = 0;
    auto it = labelInParentheses().globalMatch(sense);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!m_spelling.contains(labelKey(match.captured(1))))
            continue;
        rest += QStringView(sense).mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
    }
    rest += QStringView(sense).mid(last);
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A note whose bracket closes in a later sense, at most this many on, was
// cut there; one left open longer is a typing slip, not a cut note.
constexpr qsizetype mostSensesInANote = 3;

QStringList SenseTidying::notesRejoined(const QStringList &senses)
{
    const auto openBrackets = [](const QString &text) { return text.count(u'(') - text.count(u')'); };
    QStringList rejoined;
    for (qsizetype i = 0; i < senses.size(); ++i) {
        qsizetype open = openBrackets(senses[i]);
        qsizetype last = i;
        while (open > 0 && last + 1 < senses.size() && last + 1 - i < mostSensesInANote)
            open += openBrackets(senses[++last]);
        if (last == i || open > 0) {
            rejoined.append(senses[i]);
            continue;
        }
        rejoined.append(senses.mid(i, last - i + 1).join(QStringLiteral("; ")));
        ++m_counts.rejoinedNotes;
        i = last;
    }
    return rejoined;
}

namespace {

// A sense whose first rendering, after its labels, is an infinitive:
// "(k. dili) şaka etmek, eğlenmek", not "tüfek yerleştirmek için bulunan
// bölme". A noun that ends as an infinitive does ("ekmek") passes for one.
bool translatesAVerb(const QString &sense)
{
    static const QRegularExpression firstRendering(QStringLiteral("^(?:\\([^()]*\\)[\\s,]*)*([^,;:.()]*)"));
    const QString rendering = firstRendering.match(sense).captured(1).trimmed();
    return rendering.endsWith(QStringLiteral("mak")) || rendering.endsWith(QStringLiteral("mek"));
}

} // namespace

// "(-ped, -ping)", "(-led veya -lled, -ling veya -lling)": the forms of a
// verb whose consonant doubles, which belong to its first sense, not to the
// noun the entry begins with.
QStringList SenseTidying::verbFormsAtTheVerb(QStringList senses)
{
    static const QRegularExpression verbForms(QStringLiteral("\\(-[^()]*ing\\b[^()]*\\)\\s*"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    if (senses.isEmpty())
        return senses;
    const QRegularExpressionMatch note = verbForms.match(senses.front());
    if (!note.hasMatch())
        return senses;
    QString &noun = senses.front();
    const QString withoutNote = QString(noun).remove(note.capturedStart(), note.capturedLength());
    if (translatesAVerb(withoutNote))
        return senses;
    const auto verb = std::find_if(senses.begin() + 1, senses.end(), translatesAVerb);
    if (verb == senses.end())
        return senses;
    verb->prepend(note.captured().trimmed() + u' ');
    noun = withoutNote;
    ++m_counts.movedVerbForms;
    return senses;
}

FreeDictEntry SenseTidying::tidied(FreeDictEntry entry)
{
    QStringList senses;
    for (const QString &sense : notesRejoined(entry.senses)) {
        const QString marked = endingsHyphenated(tradeMarkLabelJoined(noteClosedAtItsEnd(stopsPlaced(withoutStrayMarks(sense)))));
        const QString tidy = respelledLabels(americanLabelEnclosed(colloquialLabelEnclosed(bareLabelEnclosed(marked))));
        if (holdsOnlyLabels(tidy))
            ++m_counts.emptySenses;
        else
            senses.append(tidy);
    }
    entry.senses = verbFormsAtTheVerb(senses);
    return entry;
}
