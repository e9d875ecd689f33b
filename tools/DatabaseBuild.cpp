#include "DatabaseBuild.h"

#include "ConverterRepair.h"
#include "DictdReader.h"
#include "MoCatalogue.h"
#include "ReverseMerge.h"
#include "SubjectGlossaries.h"
#include "TermMiner.h"
#include "WordNetExceptions.h"
#include "base/RuntimeError.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum Dictionary { TurkishEnglish = 0, EnglishTurkish = 1, InformationTechnology = 3, Computer = 4 };

struct SystemCatalogue
{
    const char *domain;  // file name without ".mo"
    const char *package; // the Debian package that ships it
};

// The system programs whose Turkish catalogues name information-technology
// terms; each is used when its package is installed.
constexpr SystemCatalogue systemCatalogues[] = {
    {"apt", "apt"}, {"libapt-pkg6.0", "libapt-pkg6.0"}, {"bash", "bash"}, {"coreutils", "coreutils"},
    {"diffutils", "diffutils"}, {"dpkg", "dpkg"}, {"findutils", "findutils"}, {"gettext-runtime", "gettext-base"},
    {"git", "git"}, {"glib20", "libglib2.0-data"}, {"gnupg2", "gnupg-l10n"}, {"grep", "grep"},
    {"gtk30", "libgtk-3-common"}, {"Linux-PAM", "libpam-runtime"}, {"make", "make"}, {"PackageKit", "packagekit"},
    {"polkit-1", "polkitd"}, {"sed", "sed"}, {"shadow", "login"}, {"systemd", "systemd"}, {"tar", "tar"},
    {"wget", "wget"}, {"xz", "xz-utils"},
};

constexpr auto libreOfficePackage = "libreoffice-l10n-tr";
constexpr auto libreOfficeCatalogues = "usr/lib/libreoffice/program/resource/tr/LC_MESSAGES";
constexpr auto wordNetPackage = "wordnet-base";

QString caption(int dictionary)
{
    return DictionaryCatalogue::at(dictionary).buttonText;
}

QString copyrightOf(const QString &package)
{
    return QStringLiteral("/usr/share/doc/%1/copyright").arg(package);
}

} // namespace

DatabaseBuild::DatabaseBuild(BuildSettings settings, QTextStream &progress)
    : m_settings(std::move(settings)), m_progress(progress)
{
}

void DatabaseBuild::reportMissing(const QString &what, const QString &package, const QString &reason)
{
    m_progress << QStringLiteral("UYARI: %1 atlandı (%2). Debian paketi: %3\n").arg(what, reason, package);
    m_progress.flush();
}

std::optional<std::vector<FreeDictEntry>> DatabaseBuild::readFreeDict(const QString &name, const QString &package,
                                                                      const QString &feeds, QStringList *indexHeadwords)
{
    const QString base = QDir(m_settings.dictdFolder).filePath(name);
    const QString indexPath = base + QStringLiteral(".index");
    const QString dictPath = base + QStringLiteral(".dict.dz");
    if (!QFileInfo::exists(indexPath) || !QFileInfo::exists(dictPath)) {
        reportMissing(name, package, QStringLiteral("%1 yok").arg(indexPath));
        return std::nullopt;
    }
    try {
        std::vector<FreeDictEntry> entries;
        for (const DictdArticle &article : DictdReader::read(indexPath, dictPath)) {
            entries.push_back(FreeDictEntry::parse(article.text));
            if (indexHeadwords)
                indexHeadwords->append(article.indexHeadword);
        }
        // FreeDict's copyright file has one paragraph per language pair: "eng-tur/*".
        const QString pair = name.section(u'-', 1) + QStringLiteral("/*");
        m_notice.add({feeds, package, QString(),
                      SourceNotice::licence(copyrightOf(package), {pair, QStringLiteral("*")})});
        return entries;
    } catch (const RuntimeError &error) {
        reportMissing(name, package, error.text());
        return std::nullopt;
    }
}

void DatabaseBuild::addFreeDict()
{
    QStringList feeds{caption(EnglishTurkish), caption(TurkishEnglish) + QStringLiteral(" (ters çevrilerek)")};
    for (const SubjectGlossaries::Subject &subject : SubjectGlossaries::subjects())
        feeds.append(caption(subject.dictionary));
    QStringList indexHeadwords;
    auto englishTurkish = readFreeDict(QStringLiteral("freedict-eng-tur"), QStringLiteral("dict-freedict-eng-tur"),
                                       QStringLiteral("FreeDict İngilizce-Türkçe: ") + feeds.join(QStringLiteral(", ")),
                                       &indexHeadwords);
    std::vector<FreeDictEntry> englishEntries;
    if (englishTurkish) {
        ConverterRepair repair(*englishTurkish, indexHeadwords);
        for (FreeDictEntry &entry : *englishTurkish)
            englishEntries.push_back(repair.repair(std::move(entry)));
        const ConverterRepair::Counts &counts = repair.counts();
        m_progress << QStringLiteral("FreeDict İngilizce-Türkçe onarımları (madde): harfler (ý þ ð Ý Þ Ð, U+2010) %1, "
                                     "sözcüğe yapışmış etiketler %2, başlıktaki etiketler %3, \"(I.)\" yerine ! ya da I %4\n")
                          .arg(counts.letters)
                          .arg(counts.gluedLabels)
                          .arg(counts.headwordLabels)
                          .arg(counts.exclamations);
        for (const FreeDictEntry &entry : englishEntries)
            m_rows[EnglishTurkish].push_back({entry.headword, entry.meaning()});
        for (const SubjectGlossaries::Subject &subject : SubjectGlossaries::subjects())
            m_rows[subject.dictionary] = SubjectGlossaries::glossary(englishEntries, subject);
    }

    auto turkishEnglish = readFreeDict(QStringLiteral("freedict-tur-eng"), QStringLiteral("dict-freedict-tur-eng"),
                                       QStringLiteral("FreeDict Türkçe-İngilizce: %1").arg(caption(TurkishEnglish)),
                                       nullptr);
    if (turkishEnglish) {
        for (FreeDictEntry &entry : *turkishEnglish) {
            entry.headword = ConverterRepair::repairLetters(entry.headword);
            for (QString &sense : entry.senses)
                sense = ConverterRepair::repairLetters(sense);
        }
    }
    m_rows[TurkishEnglish] = ReverseMerge::merge(turkishEnglish.value_or(std::vector<FreeDictEntry>{}), englishEntries);
}

void DatabaseBuild::addSystemCatalogues()
{
    TermMiner miner;
    for (const SystemCatalogue &catalogue : systemCatalogues) {
        const QString path = QDir(m_settings.catalogueFolder).filePath(QLatin1String(catalogue.domain) + QStringLiteral(".mo"));
        const QString package = QLatin1String(catalogue.package);
        if (!QFileInfo::exists(path)) {
            reportMissing(QFileInfo(path).fileName(), package, QStringLiteral("%1 yok").arg(path));
            continue;
        }
        try {
            miner.add(MoCatalogue::read(path));
            m_notice.add({QStringLiteral("%1: %2").arg(caption(InformationTechnology), QFileInfo(path).fileName()),
                          package, QString(), SourceNotice::licence(copyrightOf(package))});
        } catch (const RuntimeError &error) {
            reportMissing(QFileInfo(path).fileName(), package, error.text());
        }
    }
    m_rows[InformationTechnology] = miner.rows();
}

void DatabaseBuild::addLibreOffice()
{
    const QString package = QLatin1String(libreOfficePackage);
    const QDir catalogues(QDir(m_settings.libreOfficeRoot).filePath(QLatin1String(libreOfficeCatalogues)));
    const QStringList files = m_settings.libreOfficeRoot.isEmpty()
        ? QStringList()
        : catalogues.entryList({QStringLiteral("*.mo")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        reportMissing(caption(Computer), package,
                      QStringLiteral("paket indirilip açılmamış; apt-get download %1 ile indirilir").arg(package));
        return;
    }
    TermMiner miner;
    try {
        for (const QString &file : files)
            miner.add(MoCatalogue::read(catalogues.filePath(file)));
    } catch (const RuntimeError &error) {
        reportMissing(caption(Computer), package, error.text());
        return;
    }
    const QString doc = QDir(m_settings.libreOfficeRoot).filePath(QStringLiteral("usr/share/doc/") + package);
    m_notice.add({QStringLiteral("LibreOffice Türkçe çevirisi: %1").arg(caption(Computer)), package,
                  SourceNotice::changelogVersion(doc + QStringLiteral("/changelog.Debian.gz")),
                  SourceNotice::licence(doc + QStringLiteral("/copyright"))});
    m_rows[Computer] = miner.rows();
}

void DatabaseBuild::addWordNetExceptions()
{
    const QString package = QLatin1String(wordNetPackage);
    try {
        m_englishIrregularForms = WordNetExceptions::read(m_settings.wordNetFolder);
    } catch (const RuntimeError &error) {
        reportMissing(QStringLiteral("WordNet düzensiz biçimleri"), package, error.text());
        return;
    }
    // The WordNet licence wants its notice and disclaimer on every copy of the data.
    const QString licence = SourceNotice::licence(copyrightOf(package));
    m_notice.add({QStringLiteral("WordNet: %1 sözlüğünde düzensiz sözcük biçimleri").arg(caption(EnglishTurkish)),
                  package, QString(), licence, SourceNotice::licenceText(copyrightOf(package), licence)});
    m_progress << QStringLiteral("WordNet düzensiz biçimleri: %1\n").arg(m_englishIrregularForms.size());
}

void DatabaseBuild::run()
{
    addFreeDict();
    addSystemCatalogues();
    addLibreOffice();
    addWordNetExceptions();

    const QDir output(m_settings.outputFolder);
    const auto counts = DatabaseFile::write(output.filePath(QLatin1String(DatabaseFormat::fileName)),
                                            m_settings.password, m_rows, m_englishIrregularForms);
    for (const DictionaryEntry &dictionary : DictionaryCatalogue::all())
        m_progress << QStringLiteral("%1. %2: %3 madde\n").arg(dictionary.index).arg(dictionary.buttonText)
                          .arg(counts[static_cast<size_t>(dictionary.index)]);
    m_notice.addInstalledVersions();
    m_notice.write(output.filePath(QStringLiteral("KAYNAKLAR.txt")));
    m_progress.flush();
}
