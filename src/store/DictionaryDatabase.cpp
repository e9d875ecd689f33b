#include "DictionaryDatabase.h"

#include "DatabaseFormat.h"
#include "DictionaryCatalogue.h"
#include "HeadwordKey.h"
#include "SqlCipher.h"
#include "base/RuntimeError.h"

#include <QFile>

#include <memory>
#include <string>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

QStringView textArgument(sqlite3_value *value)
{
    const auto *data = reinterpret_cast<const char16_t *>(sqlite3_value_text16(value));
    return QStringView(data, sqlite3_value_bytes16(value) / 2);
}

bool languageArgument(sqlite3_context *context, sqlite3_value *value, HeadwordLanguage *language)
{
    if (HeadwordKey::languageFromCode(textArgument(value), language))
        return true;
    sqlite3_result_error(context, "unknown headword language", -1);
    return false;
}

void resultBlob(sqlite3_context *context, const QByteArray &blob)
{
    sqlite3_result_blob(context, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
}

// mirsel_alt(pattern, language) and mirsel_ust(pattern, language): the key
// range that holds every match, so a prefix is answered from the index.
void lowerBoundFunction(sqlite3_context *context, int, sqlite3_value **args)
{
    HeadwordLanguage language;
    if (languageArgument(context, args[1], &language))
        resultBlob(context, HeadwordKey::Pattern(textArgument(args[0]), language).lowerBound());
}

void upperBoundFunction(sqlite3_context *context, int, sqlite3_value **args)
{
    HeadwordLanguage language;
    if (languageArgument(context, args[1], &language))
        resultBlob(context, HeadwordKey::Pattern(textArgument(args[0]), language).upperBound());
}

// mirsel_araliktir(pattern, language): whether every key of the range
// matches, as for a plain prefix; the query then skips the per-row match.
void wholeRangeFunction(sqlite3_context *context, int, sqlite3_value **args)
{
    HeadwordLanguage language;
    if (languageArgument(context, args[1], &language))
        sqlite3_result_int(context, HeadwordKey::Pattern(textArgument(args[0]), language).rangeMatchesAll());
}

// mirsel_uyar(sortKey, pattern, language): the match itself. The compiled
// pattern is kept with the statement, not rebuilt for every row.
void matchFunction(sqlite3_context *context, int, sqlite3_value **args)
{
    using HeadwordKey::Pattern;
    auto *pattern = static_cast<Pattern *>(sqlite3_get_auxdata(context, 1));
    std::unique_ptr<Pattern> compiled;
    if (!pattern) {
        HeadwordLanguage language;
        if (!languageArgument(context, args[2], &language))
            return;
        compiled = std::make_unique<Pattern>(textArgument(args[1]), language);
        pattern = compiled.get();
    }
    const auto *key = static_cast<const char *>(sqlite3_value_blob(args[0]));
    sqlite3_result_int(context, pattern->matches(QByteArray::fromRawData(key, sqlite3_value_bytes(args[0]))));
    if (compiled)
        sqlite3_set_auxdata(context, 1, compiled.release(), [](void *p) { delete static_cast<Pattern *>(p); });
}

void registerFunctions(sqlite3 *db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    SqlCipher::check(db, sqlite3_create_function(db, "mirsel_alt", 2, flags, nullptr, lowerBoundFunction, nullptr, nullptr));
    SqlCipher::check(db, sqlite3_create_function(db, "mirsel_ust", 2, flags, nullptr, upperBoundFunction, nullptr, nullptr));
    SqlCipher::check(db, sqlite3_create_function(db, "mirsel_uyar", 3, flags, nullptr, matchFunction, nullptr, nullptr));
    SqlCipher::check(db, sqlite3_create_function(db, "mirsel_araliktir", 2, flags, nullptr, wholeRangeFunction, nullptr, nullptr));
}

// The version a file stamps under `name`, or 0 for a file made before the
// stamps.
int stampedVersion(sqlite3 *db, const char *name)
{
    SqlCipher::Statement table(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    table.bind(1, QLatin1String(DatabaseFormat::versionTable));
    if (!table.step())
        return 0;
    SqlCipher::Statement version(db, QStringLiteral("SELECT Deger FROM %1 WHERE Ad = ?1")
                                         .arg(QLatin1String(DatabaseFormat::versionTable)));
    version.bind(1, QLatin1String(name));
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

// A file written with another layout or another folding would answer
// searches wrongly rather than fail, so it is refused before any search.
void checkVersions(sqlite3 *db, const QString &path)
{
    int format = 0;
    int sortKey = 0;
    try {
        format = stampedVersion(db, DatabaseFormat::formatVersionName);
        sortKey = stampedVersion(db, DatabaseFormat::sortKeyVersionName);
    } catch (const RuntimeError &) {
        // Damage past the first page: each search that reaches it reports
        // it, as the window expects of a damaged file.
        return;
    }
    if (format == DatabaseFormat::formatVersion && sortKey == HeadwordKey::algorithmVersion)
        return;
    throw RuntimeError(SQLITE_FORMAT,
                       QStringLiteral("Sözlük dosyası bu Mirsel sürümüyle uyumsuz: %1 (dosya biçimi %2, sıralama "
                                      "anahtarı %3; bu sürüm biçim %4, anahtar %5 bekliyor). Programla gelen "
                                      "Mirsel.vtb dosyasını kullanın ya da veritabanını yeniden derleyin.")
                           .arg(path)
                           .arg(format)
                           .arg(sortKey)
                           .arg(DatabaseFormat::formatVersion)
                           .arg(HeadwordKey::algorithmVersion));
}

// A pipe would stop the open itself, and an empty name opens a new,
// temporary database.
void requireRegularFile(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)))
        throw RuntimeError(SQLITE_NOTADB, QStringLiteral("\"%1\" bir Mirsel sözlüğü değil: düzenli bir dosya değil.").arg(path));
}

void requireStoredQueries(sqlite3 *db, const QString &path)
{
    SqlCipher::Statement table(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Sorgular'"));
    if (!table.step())
        throw RuntimeError(SQLITE_NOTADB, QStringLiteral("\"%1\" bir Mirsel sözlüğü değil.").arg(path));
}

// The stored queries come with the file, and a file from elsewhere may hold
// one that never ends. Each search may run this many virtual machine steps
// (listing every headword of a million-entry dictionary takes 6 million),
// return no more rows than its table holds, and make no text longer than
// this.
constexpr int stepsPerProgressCall = 10'000;
constexpr int progressCallsPerSearch = 2'000;
constexpr int longestValue = 1 << 20;

int progressHandler(void *calls)
{
    return ++*static_cast<int *>(calls) > progressCallsPerSearch;
}

[[noreturn]] void throwOverLimit(int code, const QString &queryName)
{
    throw RuntimeError(code, QStringLiteral("Sözlük dosyasındaki arama sorgusu (%1) izin verilen sınırları aştığı için "
                                            "durduruldu; dosya bozuk ya da başka bir kaynaktan olabilir.")
                                 .arg(queryName));
}

} // namespace

std::unique_ptr<DictionaryDatabase> DictionaryDatabase::open(const QString &path, const QString &password)
{
    requireRegularFile(path);
    sqlite3 *db = nullptr;
    try {
        db = SqlCipher::openKeyed(path, password.toUtf8(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    } catch (const RuntimeError &error) {
        // The engine says what went wrong in English and never says where.
        throw RuntimeError(error.number(), QStringLiteral("Sözlük dosyası açılamadı: %1\n%2").arg(path, error.text()));
    }
    try {
        requireStoredQueries(db, path);
        checkVersions(db, path);
        registerFunctions(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return std::unique_ptr<DictionaryDatabase>(new DictionaryDatabase(db, path, password));
}

std::unique_ptr<DictionaryDatabase> DictionaryDatabase::openAgain() const
{
    return open(m_path, m_password);
}

DictionaryDatabase::DictionaryDatabase(sqlite3 *db, QString path, QString password)
    : m_db(db), m_path(std::move(path)), m_password(std::move(password))
{
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, longestValue);
    sqlite3_progress_handler(m_db, stepsPerProgressCall, progressHandler, &m_progressCalls);
}

DictionaryDatabase::~DictionaryDatabase()
{
    for (auto &statement : m_queries)
        statement.reset();
    for (auto &statement : m_meanings)
        statement.reset();
    m_irregularLemmas.reset();
    sqlite3_close(m_db);
}

SqlCipher::Statement &DictionaryDatabase::storedQuery(int dictionary)
{
    const DictionaryEntry &entry = DictionaryCatalogue::at(dictionary);
    auto &query = m_queries[static_cast<size_t>(dictionary)];
    if (!query) {
        SqlCipher::Statement lookup(m_db, QStringLiteral("SELECT Metin FROM Sorgular WHERE Ad = ?1"));
        lookup.bind(1, entry.queryName());
        if (!lookup.step())
            throw RuntimeError(SQLITE_ERROR, QStringLiteral("no such query: %1").arg(entry.queryName()));
        // Entries are numbered from one, so the highest number is as many rows as a search can find.
        SqlCipher::Statement entries(m_db, QStringLiteral("SELECT max(SozcukNo) FROM %1").arg(entry.tableName()));
        entries.step();
        m_rowLimits[static_cast<size_t>(dictionary)] = entries.integer(0);
        query = std::make_unique<SqlCipher::Statement>(m_db, lookup.text(0));
    }
    return *query;
}

std::vector<HeadwordRow> DictionaryDatabase::searchHeadwords(int dictionary, const QString &pattern, qint64 first,
                                                             qint64 count, qint64 *found)
{
    m_progressCalls = 0;
    SqlCipher::Statement &query = storedQuery(dictionary);
    const qint64 rowLimit = m_rowLimits[static_cast<size_t>(dictionary)];
    query.reset();
    query.bind(1, pattern);
    std::vector<HeadwordRow> rows;
    qint64 steps = 0;
    qint64 headword = -1;  // the number of the row's headword, from 0
    std::string previous; // keeps its buffer from one headword to the next
    try {
        while (query.step()) {
            if (++steps > rowLimit)
                throwOverLimit(SQLITE_INTERRUPT, DictionaryCatalogue::at(dictionary).queryName());
            const QByteArrayView name = query.utf8(0);
            if (headword < 0 || name != QByteArrayView(previous)) {
                ++headword;
                previous.assign(name.data(), size_t(name.size()));
            }
            if (headword - first >= count) {
                if (!found)
                    break;
            } else if (headword >= first) {
                rows.push_back({query.text(0), static_cast<qint32>(query.integer(1))});
            }
        }
    } catch (const RuntimeError &error) {
        query.reset();
        if (error.number() == SQLITE_INTERRUPT || error.number() == SQLITE_TOOBIG)
            throwOverLimit(error.number(), DictionaryCatalogue::at(dictionary).queryName());
        throw;
    }
    query.reset();
    if (found)
        *found = headword + 1;
    return rows;
}

QString DictionaryDatabase::meaning(int dictionary, qint32 number)
{
    m_progressCalls = 0;
    const DictionaryEntry &entry = DictionaryCatalogue::at(dictionary);
    auto &statement = m_meanings[static_cast<size_t>(dictionary)];
    if (!statement)
        statement = std::make_unique<SqlCipher::Statement>(
            m_db, QStringLiteral("SELECT SozcukAnlami FROM %1 WHERE SozcukNo = ?1").arg(entry.tableName()));
    statement->reset();
    statement->bind(1, static_cast<qint64>(number));
    const bool found = statement->step();
    const QString text = found && !statement->isNull(0) ? statement->text(0) : QString();
    statement->reset();
    if (!found)
        throw RuntimeError(SQLITE_NOTFOUND, QStringLiteral("Sözlükte %1 numaralı kayıt yok (%2).")
                                                .arg(number)
                                                .arg(entry.tableName()));
    return text;
}

QStringList DictionaryDatabase::englishIrregularLemmas(const QString &form)
{
    if (!m_hasIrregularForms)
        return {};
    const QString table = QLatin1String(DatabaseFormat::englishIrregularFormsTable);
    if (!m_irregularLemmas) {
        SqlCipher::Statement exists(m_db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
        exists.bind(1, table);
        m_hasIrregularForms = exists.step();
        if (!m_hasIrregularForms)
            return {};
        m_irregularLemmas = std::make_unique<SqlCipher::Statement>(
            m_db, QStringLiteral("SELECT AnaBicim FROM %1 WHERE Bicim = ?1 ORDER BY rowid").arg(table));
    }
    m_irregularLemmas->reset();
    m_irregularLemmas->bind(1, form);
    QStringList lemmas;
    while (m_irregularLemmas->step())
        lemmas << m_irregularLemmas->text(0);
    m_irregularLemmas->reset();
    return lemmas;
}
