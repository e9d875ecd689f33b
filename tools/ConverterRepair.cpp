/*
 * Repairs FreeDictEntry records damaged in conversion: Turkish letters read in the wrong code
 * page, labels such as "(bot.)" glued to neighbouring letters, "(I.)" standing for "!" or "I", and
 * possessives that lost their "s". The constructor must see every entry first. It gathers labels
 * that stand alone into m_labels, builds m_gluedLabel from them, and counts letter runs into
 * m_vocabulary along with the index headwords' words, which also go into m_englishWords. repair
 * then runs on each entry and adds to m_counts at most once per entry for each kind of change.
 */
#include "ConverterRepair.h"

#include "TextEdit.h"

#include <algorithm>
#include <optional>

namespace {

// A label standing on its own: "(bot.)", not "(kıs.)ım".
const QRegularExpression &freeLabel()
{
    // A label is a letter and up to 11 more characters that are not brackets, spaces or digits,
    // then ".)". The lookarounds reject a letter or apostrophe right before or after it, so glued
    // labels never enter m_labels.
    static const QRegularExpression re(QStringLiteral("(?<![\\p{L}'’])\\((\\p{L}[^()\\s\\d]{0,11})\\.\\)(?![\\p{L}'’])"));
    return re;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'’';
}

QChar charAt(const QString &text, qsizetype at)
{
    // Returns a null QChar outside the text, so callers can look before the start or past the end
    // without a bounds check.
    return at >= 0 && at < text.size() ? text[at] : QChar();
}

bool isAbbreviationEntry(const FreeDictEntry &entry)
{
    return !entry.senses.isEmpty() && FreeDictEntry::spellsOutAbbreviation(entry.senses.first());
}

} // namespace

// "(ýng" is handled before the table runs, since the table alone would give "(ıng" with a dotless
// ı instead of the capital İ.
QString ConverterRepair::repairLetters(QString text)
{
    // The label "(İng.)" (İngilizce) was lower-cased to "(ýng.)" on the way.
    text.replace(QStringLiteral("(ýng"), QStringLiteral("(İng"));
    static const std::pair<char16_t, char16_t> replacements[] = {
        {u'ý', u'ı'}, {u'þ', u'ş'}, {u'ð', u'ğ'}, {u'Ý', u'İ'}, {u'Þ', u'Ş'}, {u'Ð', u'Ğ'}, {u'\u2010', u'-'}};
    for (const auto &[from, to] : replacements)
        text.replace(QChar(from), QChar(to));
    return text;
}

ConverterRepair::ConverterRepair(const std::vector<FreeDictEntry> &entries, const QStringList &indexHeadwords)
{
    for (const FreeDictEntry &entry : entries) {
        QStringList texts = entry.senses;
        texts.append(entry.headword);
        for (const QString &text : std::as_const(texts)) {
            // Labels are taken from repaired letters so they match the text that repair later
            // searches.
            auto it = freeLabel().globalMatch(repairLetters(text));
            while (it.hasNext())
                m_labels.insert(it.next().captured(1));
        }
    }
    // "(I.)" is no label but the converter's "!" or "I".
    m_labels.remove(QStringLiteral("I"));

    // Sorting longest first, then alphabetically, tries longer labels first and keeps the pattern
    // independent of the set's order. Escaping is needed because a label may hold dots.
    QStringList alternatives(m_labels.begin(), m_labels.end());
    std::sort(alternatives.begin(), alternatives.end(),
              [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    for (QString &label : alternatives)
        label = QRegularExpression::escape(label);
    // The captures are the letters glued before, the label and the letters glued after:
    // "ab(cd.)ef" gives "ab", "cd" and "ef".
    m_gluedLabel.setPattern(QStringLiteral("(\\p{L}*)\\((%1)\\.\\)(\\p{L}*)").arg(alternatives.join(u'|')));

    auto learn = [this](const QString &text) {
        QString undamaged = repairLetters(text);
        // Each glued label and its neighbouring letters become a space, so the pieces it splits
        // are never counted as words.
        if (undamaged.contains(u'('))
            undamaged.replace(m_gluedLabel, QStringLiteral(" "));
        qsizetype start = -1;
        // Running to size() lets the last step close a run that ends the text. Each lower-cased
        // letter run is counted, so "Kısa kısa" gives kısa a count of 2.
        for (qsizetype i = 0; i <= undamaged.size(); ++i) {
            const bool letter = i < undamaged.size() && undamaged[i].isLetter();
            if (letter && start < 0)
                start = i;
            else if (!letter && start >= 0) {
                ++m_vocabulary[undamaged.mid(start, i - start).toLower()];
                start = -1;
            }
        }
    };
    for (const FreeDictEntry &entry : entries) {
        learn(entry.headword);
        for (const QString &sense : entry.senses)
            learn(sense);
    }
    for (const QString &headword : indexHeadwords) {
        for (const QString &word : headword.split(u' ', Qt::SkipEmptyParts)) {
            ++m_vocabulary[word.toLower()];
            m_englishWords.insert(word.toLower());
        }
    }
}

bool ConverterRepair::isKnownWord(const QString &word) const
{
    return m_vocabulary.contains(word.toLower());
}

// Turkish adds its endings to a stem: "kısa" + "lan", "çoğal(mak)" + "an".
bool ConverterRepair::hasKnownStem(const QString &joined, qsizetype minimumLength) const
{
    const QString lower = joined.toLower();
    constexpr qsizetype longestEnding = 5;
    // Stems are tried from longest down to minimumLength, only while the cut-off ending has at
    // most 5 letters. A stem counts if it was seen twice or with -mak/-mek. For "kısalan",
    // "kısala", "kısal" and "kısa" are tried.
    for (qsizetype length = lower.size() - 1; length >= minimumLength; --length) {
        if (lower.size() - length > longestEnding)
            break;
        const QString stem = lower.left(length);
        if (m_vocabulary.value(stem) >= 2 || m_vocabulary.contains(stem + QStringLiteral("mak")) || m_vocabulary.contains(stem + QStringLiteral("mek")))
            return true;
    }
    return false;
}

// The checks below run in order, and the first that holds decides between joining before, label
// and after into one word and keepLabel, which puts spaces around the label: "ab", "cd", "ef" give
// "ab (cd.) ef". The label always has a first letter, and after is not empty when before is.
QString ConverterRepair::resolveGlue(const QString &before, const QString &label, const QString &after,
                                     bool closesLabel) const
{
    const QString joined = before + label + after;
    auto keepLabel = [&] {
        QString text = before;
        if (!before.isEmpty())
            text += u' ';
        text += u'(' + label + QStringLiteral(".)");
        if (!after.isEmpty())
            text += u' ' + after;
        return text;
    };

    // A label with an inner dot ("A.B.D.", "k.dili.") is never a word piece.
    if (label.contains(u'.'))
        return keepLabel();
    if (isKnownWord(joined))
        return joined;
    if (before.isEmpty() && (m_englishWords.contains(after.toLower()) || after.front().isUpper()))
        return keepLabel();
    if (after.isEmpty() && (m_englishWords.contains(before.toLower()) || label.front().isUpper()))
        return keepLabel();
    // The minimum length makes the stem take in at least one letter after the label, so the ending
    // comes only from after.
    if (hasKnownStem(joined, before.size() + label.size() + 1))
        return joined;
    if (closesLabel || (before.isEmpty() && after.size() >= 2 && isKnownWord(after)))
        return keepLabel();
    return joined;
}

QString ConverterRepair::fixExclamations(const QString &sense)
{
    static const QRegularExpression converted(QStringLiteral("\\s*\\(I\\.\\)"));
    return TextEdit::replaceEach(sense, converted, [&sense](const QRegularExpressionMatch &match) -> std::optional<QString> {
        qsizetype next = match.capturedEnd();
        while (charAt(sense, next) == u' ')
            ++next;
        const QChar following = charAt(sense, next);
        if (!following.isLower() && !isApostrophe(following))
            return QStringLiteral("!");
        return match.capturedStart() == 0 ? QStringLiteral("I") : QStringLiteral(" I");
    });
}

// "accede to one' wishes", "fool' errand", "the Lord' Prayer": the
// possessive lost its s between two English words, as did the contraction
// in "That' flat". "do' notası" (the note do) and "Berlin' ayıran" are
// Turkish and stay.
QString ConverterRepair::restorePossessives(const QString &sense) const
{
    static const QRegularExpression possessive(QStringLiteral("\\b(\\p{L}\\p{Ll}*)' (\\p{L}\\p{Ll}+)"));
    auto isEnglish = [this](const QString &casedWord) {
        const QString word = casedWord.toLower();
        return m_englishWords.contains(word) || (word.endsWith(u's') && m_englishWords.contains(word.chopped(1)))
               || (word.endsWith(QStringLiteral("es")) && m_englishWords.contains(word.chopped(2)));
    };
    return TextEdit::replaceEach(sense, possessive, [&](const QRegularExpressionMatch &match) -> std::optional<QString> {
        const QString owner = match.captured(1);
        // An owner ending in s is left alone. Both words must be English, possibly with a plural s
        // or es stripped, before "fool' errand" becomes "fool's errand".
        if (owner.endsWith(u's') || !isEnglish(owner) || !isEnglish(match.captured(2)))
            return std::nullopt;
        return owner + QStringLiteral("'s ") + match.captured(2);
    });
}

QString ConverterRepair::repairGluedLabels(const QString &text) const
{
    return TextEdit::replaceEach(text, m_gluedLabel, [&](const QRegularExpressionMatch &match) -> std::optional<QString> {
        if (match.capturedLength(1) == 0 && match.capturedLength(3) == 0)
            return std::nullopt; // a label standing on its own
        // "(çoğ.)bella)" was "(çoğ. -bella)", a plural in the label's parentheses,
        // unless the letters make a word: "(kıs.)ım)" is "kısım)".
        const bool closesLabel = match.capturedLength(1) == 0 && charAt(text, match.capturedEnd()) == u')';
        return resolveGlue(match.captured(1), match.captured(2), match.captured(3), closesLabel);
    });
}

QString ConverterRepair::repairHeadword(const QString &headword, bool isAbbreviation) const
{
    static const QRegularExpression anyLabel(QStringLiteral("\\((\\p{L}[^()\\s\\d]{0,11})\\.\\)"));
    auto isConverted = [this](const QRegularExpressionMatch &m) {
        return m_labels.contains(m.captured(1)) || m.captured(1) == u"I" || m.captured(1) == u"i";
    };
    const QString bareMark = isAbbreviation ? QStringLiteral(".") : QString();

    // "(z.), (z.)", "(ask.)": the whole headword was taken for labels.
    QString withoutLabels = headword;
    withoutLabels.remove(anyLabel);
    // onlyLabels is also true for a headword with no letters at all.
    const bool onlyLabels = std::none_of(withoutLabels.begin(), withoutLabels.end(), [](QChar c) { return c.isLetter(); });

    return TextEdit::replaceEach(headword, anyLabel, [&](const QRegularExpressionMatch &match) -> std::optional<QString> {
        if (!isConverted(match))
            return std::nullopt;
        const QString label = match.captured(1);
        const qsizetype end = match.capturedEnd();
        const QChar previous = charAt(headword, match.capturedStart() - 1);
        const QChar next = charAt(headword, end);
        if (onlyLabels)
            return label + bareMark;
        if (isApostrophe(next))
            return label; // "(i.)'d"
        if (label == u"s" && previous.isLetter())
            return next == u' ' ? QStringLiteral("'s") : QStringLiteral("s"); // "aaron(s.) rod", "marseille(s.)"
        if (isApostrophe(previous))
            return label; // "bird'(s.)-foot"
        if (next.isLetter()) {
            qsizetype after = end;
            while (charAt(headword, after).isLetter())
                ++after;
            // "(i.)g." is the abbreviation "i.g."; "(colloq.)uial" one word.
            return after - end == 1 && charAt(headword, after) == u'.' ? label + u'.' : label;
        }
        if (previous.isLetter() || previous == u'-')
            return label; // "kham(sin.)", "love-in-a-(mist.)"
        if (previous == u'.' || previous == u')' || next == u'(')
            return label + u'.'; // "p.(i.)", "(i.)(f.)(s.)"
        // At the headword's start, with none of the cases above met, the label becomes bare text,
        // with a stop for abbreviation entries.
        if (match.capturedStart() == 0)
            return label + bareMark;
        return std::nullopt; // a real label in the headword: "realize, (İng.) ise"
    });
}

FreeDictEntry ConverterRepair::repair(FreeDictEntry entry)
{
    FreeDictEntry repaired = std::move(entry);
    bool lettersChanged = false;
    // The flag gathers changes over the headword and all senses, so m_counts.letters rises at most
    // once per entry.
    auto fixLetters = [&lettersChanged](QString &text) {
        const QString fixed = repairLetters(text);
        lettersChanged |= fixed != text;
        text = fixed;
    };
    fixLetters(repaired.headword);
    for (QString &sense : repaired.senses)
        fixLetters(sense);
    m_counts.letters += lettersChanged;

    // Taken after the letter repair, so headwordLabels counts only the changes made from here on.
    const QString lettersOnly = repaired.headword;
    repaired.headword = repairHeadword(repaired.headword, isAbbreviationEntry(repaired));
    // "ear(1) /ˈiə wˈɒn/", "easy (1) /ˈiːzi wˈɒn/": a homograph's number,
    // which the pronunciation reads aloud; the entries are told apart by
    // their senses.
    static const QRegularExpression homographNumber(QStringLiteral("\\s*\\(\\d\\)$"));
    if (repaired.headword.contains(homographNumber)) {
        repaired.headword.remove(homographNumber);
        // Removes the last word before the closing slash, the spoken number: "/ˈiə wˈɒn/" becomes
        // "/ˈiə/". This runs only when a number was removed.
        static const QRegularExpression spokenNumber(QStringLiteral(" \\S+/$"));
        repaired.pronunciation.replace(spokenNumber, QStringLiteral("/"));
    }
    // "emphatic(al)" lost its brackets as "emphaticical": both spellings,
    // which SpellingVariants sets apart as "emphatic" and "emphatical".
    static const QRegularExpression doubledEnding(QStringLiteral("^(\\p{L}{3,}ic)ical$"));
    // At least three letters must precede "ic": "emphaticical" becomes "emphatic, -ical".
    repaired.headword.replace(doubledEnding, QStringLiteral("\\1, -ical"));
    if (repaired.headword != lettersOnly)
        ++m_counts.headwordLabels;

    bool glued = false;
    bool exclaimed = false;
    bool possessives = false;
    for (QString &sense : repaired.senses) {
        // Each sense passes the three stages in order, and each stage's output is compared with
        // its input, so each flag marks whether any sense changed at that stage.
        const QString exclamationsFixed = fixExclamations(sense);
        exclaimed |= exclamationsFixed != sense;
        const QString labelsFixed = repairGluedLabels(exclamationsFixed);
        glued |= labelsFixed != exclamationsFixed;
        sense = restorePossessives(labelsFixed);
        possessives |= sense != labelsFixed;
    }
    m_counts.gluedLabels += glued;
    m_counts.exclamations += exclaimed;
    m_counts.possessives += possessives;
    return repaired;
}
