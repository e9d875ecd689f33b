/*
 * Turns a lower-case British spelling into an American one. A fixed word table is checked first,
 * and the ending rules run only when it has no entry. The rules are compiled once and run in list
 * order over the running result, and an unchanged word comes back empty.
 */
#include "BritishSpelling.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace {

// One regex on the British form and its replacement, which may use the regex's capture groups as
// \1, \2.
struct Rule
{
    QRegularExpression british;
    QString american;
};

// Each spelling with the endings its words take, after at least two letters
// of the stem ("colour" but not "our"), in an order
// that lets one rule finish another's work: "manoeuvre" → "manoeuver" →
// "maneuver".
const std::vector<Rule> &rules()
{
    // Patterns and replacements are ASCII, so Latin-1 decoding is enough.
    const auto rule = [](const char *british, const char *american) {
        return Rule{QRegularExpression(QString::fromLatin1(british)), QString::fromLatin1(american)};
    };
    // A function-local static, built on the first call and kept; later calls reuse the compiled
    // patterns.
    static const std::vector<Rule> rules{
        rule("(?<=\\w\\w)is(e|es|ed|ing|er|ers|ation|ations|able)$", "iz\\1"),
        rule("(?<=\\w\\w)ys(e|es|ed|ing|er|ers)$", "yz\\1"),
        rule("(?<=\\w\\w)our(s|ed|ing|able|ably|ite|ites|ful|fully|less|er|ers|ist|ists|hood|hoods)?$", "or\\1"),
        // "centre", "fibre", "meagre", "manoeuvre"; not "highres" or "Pierre".
        rule("(?<=\\w\\w)([tbgv])re(s?)$", "\\1er\\2"),
        rule("(?<=\\w\\w)ogue(s?)$", "og\\1"),
        rule("(?<=\\w\\w)ence(s?)$", "ense\\1"),
        rule("(?<=\\w\\w)mme(s?)$", "m\\1"),
        rule("(?<=\\w\\w[^aeiou])eable$", "able"),
        // "anaemia", "paediatric"; "foetus", "oestrogen", but not "toes".
        rule("(?<=\\w)ae(?=\\w)", "e"),
        rule("(?<=\\w)oe(?=\\w\\w)|^oe(?=\\w)", "e"),
    };
    return rules;
}

// Words no ending rule reaches.
QString americanWord(const QString &word)
{
    static const QHash<QString, QString> words{
        {QStringLiteral("grey"), QStringLiteral("gray")},       {QStringLiteral("greys"), QStringLiteral("grays")},
        {QStringLiteral("tyre"), QStringLiteral("tire")},       {QStringLiteral("tyres"), QStringLiteral("tires")},
        {QStringLiteral("plough"), QStringLiteral("plow")},     {QStringLiteral("ploughs"), QStringLiteral("plows")},
        {QStringLiteral("mould"), QStringLiteral("mold")},      {QStringLiteral("moulds"), QStringLiteral("molds")},
        {QStringLiteral("cheque"), QStringLiteral("check")},    {QStringLiteral("cheques"), QStringLiteral("checks")},
        {QStringLiteral("aluminium"), QStringLiteral("aluminum")}, {QStringLiteral("sceptic"), QStringLiteral("skeptic")},
        {QStringLiteral("sceptical"), QStringLiteral("skeptical")}, {QStringLiteral("jewellery"), QStringLiteral("jewelry")},
        {QStringLiteral("pyjamas"), QStringLiteral("pajamas")}, {QStringLiteral("moustache"), QStringLiteral("mustache")},
        {QStringLiteral("storey"), QStringLiteral("story")},    {QStringLiteral("storeys"), QStringLiteral("stories")},
        {QStringLiteral("kerb"), QStringLiteral("curb")},       {QStringLiteral("draught"), QStringLiteral("draft")},
        {QStringLiteral("whilst"), QStringLiteral("while")},    {QStringLiteral("amongst"), QStringLiteral("among")},
    };
    // Returns an empty QString when the word is not in the table, which the caller treats as "not
    // listed".
    return words.value(word);
}

} // namespace

QString BritishSpelling::american(const QString &word)
{
    // A listed word is returned as it stands, and no rule runs on it.
    if (QString listed = americanWord(word); !listed.isEmpty())
        return listed;
    QString american = word;
    // QString::replace changes every match of a rule before the next rule sees the result.
    // Example: "flavoured" matches the "our(ed)" rule and becomes "flavored".
    for (const Rule &rule : rules())
        american.replace(rule.british, rule.american);
    // If no rule changed anything, the caller gets an empty string rather than the word back.
    return american == word ? QString() : american;
}
