#pragma once

#include "DatabaseFile.h"
#include "DictionaryRow.h"
#include "FreeDictEntry.h"
#include "GlossaryFilter.h"
#include "SourceCache.h"
#include "SourceNotice.h"
#include "SpellingDictionary.h"
#include "WordNetSpellings.h"
#include "WordNetSenses.h"

#include <QSet>
#include <QString>
#include <QTextStream>
#include <optional>

// Where the builder finds its sources and puts its output.
struct BuildSettings
{
    QString outputFolder;
    QString sourceCache; // see SourceCache
    QString password;
    bool allowMissingSources = false; // a partial database instead of a failure
};

// Builds Mirsel.vtb and KAYNAKLAR.txt from the Debian packages in the source
// cache: reads each source and tells on `progress` what it found. A source
// that is missing or unreadable is named by its package; the build then
// fails, unless the settings allow a partial database.
class DatabaseBuild
{
public:
    DatabaseBuild(BuildSettings settings, QTextStream &progress);

    // Throws RuntimeError when a source is missing (and that is not allowed)
    // or the output cannot be written.
    void run();

private:
    // The source's articles, or nothing when it
    // is missing or damaged; `feeds` tells the notice what it is used for.
    std::optional<std::vector<FreeDictEntry>> readFreeDict(const QString &name, const QString &package,
                                                           const QString &feeds, QStringList *indexHeadwords);
    void addSpellingReferences();
    void addFreeDict();
    int respellGluedHeadwords(std::vector<std::vector<FreeDictEntry>> &separatedEntries) const;
    void filterComputingGlossaries();
    void readBackwards(const std::vector<DictionaryRow> &rows, const GlossaryFilter &filter);
    void addTurkishEnglish();
    void addSystemCatalogues();
    void addLibreOffice();
    void addWordNet();
    void addTurkishWordNet();
    enum class Registry { Debian, Npm };
    void reportMissing(const QString &what, const QString &package, const QString &reason,
                       Registry registry = Registry::Debian);

    BuildSettings m_settings;
    QTextStream &m_progress;
    DictionaryRows m_rows;
    SourceCache m_cache;
    SpellingDictionary m_englishSpelling;
    SpellingDictionary m_turkishSpelling;
    std::vector<FreeDictEntry> m_englishTurkish; // repaired
    std::vector<FreeDictEntry> m_englishWords; // the same entries and their run-on words, each with its own senses
    std::vector<FreeDictEntry> m_turkishEnglish;
    std::vector<FreeDictEntry> m_computingTerms; // the glossaries' terms, as Türkçe–İngilizce reads them
    std::vector<FreeDictEntry> m_languageNames;  // LibreOffice's, as Türkçe–İngilizce reads them
    std::vector<FreeDictEntry> m_turkishWordNet;
    std::vector<IrregularForm> m_englishIrregularForms;
    QHash<QString, int> m_englishUsage; // WordNetUsage
    QSet<QString> m_englishMostlyVerbs; // WordNetUsage
    QHash<QString, int> m_englishWordListSizes; // WordListSizes
    QSet<QString> m_englishPhrases; // WordNetPhrases
    WordNetSpellings m_englishWrittenApart;
    WordNetSenses m_englishSenses;
    QHash<int, QSet<QString>> m_subjectNouns; // by glossary: WordNetSubjectNouns
    SourceNotice m_notice;
    QStringList m_missingPackages;
};
