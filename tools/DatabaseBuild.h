#pragma once

#include "DatabaseFile.h"
#include "FreeDictEntry.h"
#include "SourceNotice.h"

#include <QString>
#include <QTextStream>
#include <optional>

// Where the builder finds its sources and puts its output.
struct BuildSettings
{
    QString outputFolder;
    QString dictdFolder = QStringLiteral("/usr/share/dictd");
    QString catalogueFolder = QStringLiteral("/usr/share/locale/tr/LC_MESSAGES");
    QString libreOfficeRoot; // libreoffice-l10n-tr unpacked; empty when not fetched
    QString wordNetFolder = QStringLiteral("/usr/share/wordnet"); // wordnet-base's exception lists
    QString password;
};

// Builds Mirsel.vtb and KAYNAKLAR.txt from the Debian packages: reads each
// source, tells on `progress` what it found, and names the package of each
// source that is missing or unreadable while building the rest.
class DatabaseBuild
{
public:
    DatabaseBuild(BuildSettings settings, QTextStream &progress);

    void run(); // throws RuntimeError when the output cannot be written

private:
    // The source's articles, or nothing when it
    // is missing or damaged; `feeds` tells the notice what it is used for.
    std::optional<std::vector<FreeDictEntry>> readFreeDict(const QString &name, const QString &package,
                                                           const QString &feeds, QStringList *indexHeadwords);
    void addFreeDict();
    void addSystemCatalogues();
    void addLibreOffice();
    void addWordNetExceptions();
    void reportMissing(const QString &what, const QString &package, const QString &reason);

    BuildSettings m_settings;
    QTextStream &m_progress;
    DictionaryRows m_rows;
    std::vector<IrregularForm> m_englishIrregularForms;
    SourceNotice m_notice;
};
