#include "DatabaseBuild.h"
#include "Fixtures.h"
#include "base/RuntimeError.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"
#include "store/SqlCipher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString password = QStringLiteral("tEst42");

QStringList headwords(const std::vector<HeadwordRow> &rows)
{
    QStringList list;
    for (const HeadwordRow &row : rows)
        list.append(row.headword);
    return list;
}

// The package unpacked into the cache as fetch-sources.cmake leaves it, with
// an empty `folder`; returns that folder.
QString cachePackage(const QString &cache, const QString &package, const QString &folder)
{
    const QDir root(QDir(cache).filePath(package));
    root.mkpath(u"usr/share/doc/"_qs + package);
    root.mkpath(folder);
    Fixtures::writeFile(root.filePath(u".surum"_qs), "1.0-1");
    Fixtures::writeFile(root.filePath(u"usr/share/doc/%1/copyright"_qs.arg(package)), "Files: *\nLicense: GPL-2+\n");
    return root.filePath(folder);
}

// The database's content without the cipher: SQLCipher draws a fresh random
// initialisation vector for every page it writes, so only the decrypted pages
// can be the same from one build to the next.
QByteArray decrypted(const QString &path, const QString &plainPath)
{
    // The attached file is created through the main connection's flags.
    sqlite3 *db = SqlCipher::openKeyed(path, password.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const QByteArray attach = "ATTACH DATABASE '" + QFile::encodeName(plainPath) + "' AS plain KEY ''";
    SqlCipher::execute(db, attach.constData());
    SqlCipher::execute(db, "SELECT sqlcipher_export('plain')");
    SqlCipher::execute(db, "DETACH DATABASE plain");
    sqlite3_close(db);
    QFile plain(plainPath);
    plain.open(QIODevice::ReadOnly);
    return plain.readAll();
}

} // namespace

class TestDatabaseBuild : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Result
    {
        QString progress;
        QString notice;
        QString databasePath;
    };

    Result build(const QString &cache, const QString &outputName, bool allowMissing)
    {
        const QString output = m_dir.filePath(outputName);
        QDir().mkpath(output);
        BuildSettings settings;
        settings.outputFolder = output;
        settings.sourceCache = cache;
        settings.password = password;
        settings.allowMissingSources = allowMissing;
        QString progressText;
        QTextStream progress(&progressText);
        DatabaseBuild(settings, progress).run();
        QFile notice(QDir(output).filePath(u"KAYNAKLAR.txt"_qs));
        notice.open(QIODevice::ReadOnly);
        return {progressText, QString::fromUtf8(notice.readAll()), QDir(output).filePath(QLatin1String(DatabaseFormat::fileName))};
    }

    static std::unique_ptr<DictionaryDatabase> open(const Result &result)
    {
        return DictionaryDatabase::open(result.databasePath, password);
    }

    QString sources(const QString &name, bool withEnglishTurkish, bool truncatedTurkishEnglish)
    {
        const QString cache = m_dir.filePath(name);
        if (withEnglishTurkish)
            Fixtures::writeDictd(cachePackage(cache, u"dict-freedict-eng-tur"_qs, u"usr/share/dictd"_qs), u"freedict-eng-tur"_qs,
                                 {{u"00databaseshort"_qs, u"English-Turkish\n"_qs},
                                  {u"aint"_qs, u"ain't /ˈeɪnt/\n1. değil\n"_qs},
                                  {u"brush"_qs, u"brush /bɹˈʌʃ/\n1. fırça\n2. (elek.) kömür\n"_qs},
                                  {u"aorta"_qs, u"aorta /eɪˈɔːtə/\n1. (anat.) aort, ana atardamar\n"_qs},
                                  {u"colombia"_qs, u"colombia /kəlˈʌmbiə/\n1. Kolombiya\n"_qs}});
        const QString turkishEnglish = cachePackage(cache, u"dict-freedict-tur-eng"_qs, u"usr/share/dictd"_qs);
        Fixtures::writeDictd(turkishEnglish, u"freedict-tur-eng"_qs, {{u"ağaç"_qs, u"ağaç /aːˈatʃ/\ntree\n"_qs}});
        if (truncatedTurkishEnglish)
            QFile(turkishEnglish + u"/freedict-tur-eng.dict.dz"_qs).resize(12);
        const QString english = cachePackage(cache, u"hunspell-en-us"_qs, u"usr/share/hunspell"_qs);
        Fixtures::writeFile(english + u"/en_US.dic"_qs, "6\ncopy\ncut\nfile\nfolder\npaste\nColombia\n");
        Fixtures::writeFile(english + u"/en_US.aff"_qs, "SET UTF-8\n");
        const QString coreutils = cachePackage(cache, u"coreutils"_qs, u"usr/share/locale/tr/LC_MESSAGES"_qs);
        Fixtures::writeFile(coreutils + u"/coreutils.mo"_qs,
                            Fixtures::moCatalogue({{"_Copy", "_Kopyala"}, {"Remove %s", "%s kaldır"}, {"Paste", "Yapıştır"},
                                                   {"Cut", "Kes"}, {"Folder", "Klasör"}, {"File", "Dosya"}}));
        if (withEnglishTurkish) {
            const QString wordNet = cachePackage(cache, u"wordnet-base"_qs, u"usr/share/wordnet"_qs);
            for (const char *list : {"noun.exc", "adj.exc", "adv.exc"})
                Fixtures::writeFile(QDir(wordNet).filePath(QLatin1String(list)), "children child\n");
            Fixtures::writeFile(QDir(wordNet).filePath(u"verb.exc"_qs), "went go\n");
            Fixtures::writeFile(QDir(wordNet).filePath(u"cntlist.rev"_qs), "child%1:18:00:: 1 54\n");
            for (const char *partOfSpeech : {"noun", "verb", "adj", "adv"}) {
                Fixtures::writeFile(QDir(wordNet).filePath(u"data."_qs + QLatin1String(partOfSpeech)), "");
                Fixtures::writeFile(QDir(wordNet).filePath(u"index."_qs + QLatin1String(partOfSpeech)), "");
            }
            Fixtures::writeFile(QDir(cache).filePath(u"wordnet-base/usr/share/doc/wordnet-base/copyright"_qs),
                                "Files: *\nLicense: WordNet3.0\n WordNet 3.0 Copyright 2006 by Princeton University.\n");
            // An npm package names its licence in its package.json, and has no Debian copyright file.
            const QDir kenet(QDir(cache).filePath(u"nlptoolkit-wordnet"_qs));
            kenet.mkpath(u"package"_qs);
            Fixtures::writeFile(kenet.filePath(u".surum"_qs), "1.0.7");
            Fixtures::writeFile(kenet.filePath(u"package/package.json"_qs), R"({"name": "nlptoolkit-wordnet", "author": "A. Yazar", "license": "ISC"})");
            Fixtures::writeFile(kenet.filePath(u"package/turkish_wordnet.xml"_qs),
                                "<SYNSETS>\n<SYNSET><ID>TUR10-1</ID><SYNONYM><LITERAL>bağımlılık<SENSE>1</SENSE></LITERAL>"
                                "</SYNONYM><ILR>ENG31-1-n<TYPE>SYNONYM</TYPE></ILR></SYNSET>\n</SYNSETS>\n");
            Fixtures::writeFile(kenet.filePath(u"package/english_wordnet_version_31.xml"_qs),
                                "<SYNSETS>\n<SYNSET><ID>ENG31-1-n</ID><SYNONYM><LITERAL>dependence<SENSE>0</SENSE></LITERAL>"
                                "</SYNONYM></SYNSET>\n</SYNSETS>\n");
        }
        return cache;
    }

private slots:
    void buildsEveryDictionaryFromItsSources()
    {
        const Result result = build(sources(u"complete"_qs, true, false), u"complete-out"_qs, true);
        const auto db = open(result);
        QCOMPARE(headwords(db->searchHeadwords(1, u"ain’t"_qs)), QStringList{u"ain’t"_qs});
        QCOMPARE(headwords(db->searchHeadwords(0, u"a*"_qs)), (QStringList{u"ağaç"_qs, u"ana atardamar"_qs, u"aort"_qs}));
        QCOMPARE(headwords(db->searchHeadwords(5, u"*"_qs)), QStringList{u"brush"_qs});
        // The source lower-cased the name; the spelling reference gives it back its capital.
        QCOMPARE(headwords(db->searchHeadwords(1, u"colombia"_qs)), QStringList{u"Colombia"_qs});
        const auto colombia = db->searchHeadwords(0, u"Kolombiya"_qs);
        QCOMPARE(colombia.size(), size_t(1));
        QCOMPARE(db->meaning(0, colombia[0].number), u"Colombia"_qs);
        QCOMPARE(headwords(db->searchHeadwords(6, u"*"_qs)), QStringList{u"aorta"_qs});
        const auto copy = db->searchHeadwords(3, u"copy"_qs);
        QCOMPARE(copy.size(), size_t(1));
        QCOMPARE(db->meaning(3, copy[0].number), u"kopyala"_qs);
        QCOMPARE(db->englishIrregularLemmas(u"went"_qs), QStringList{u"go"_qs});
        QCOMPARE(db->englishIrregularLemmas(u"children"_qs), QStringList{u"child"_qs});

        QVERIFY(result.progress.contains(u"1. İngilizce - Türkçe: 4 madde"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: libreoffice-l10n-tr"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: libgtk-3-common"_qs)); // gtk30.mo is not in the fixture
        for (const char *package : {"dict-freedict-eng-tur", "dict-freedict-tur-eng", "coreutils"})
            QVERIFY2(result.notice.contains(u"Paket: %1 1.0-1\n  Lisans: GPL-2+"_qs.arg(QLatin1String(package))), package);
        QVERIFY(result.notice.contains(u"Paket: wordnet-base 1.0-1\n  Lisans: WordNet3.0\n"
                                       "    WordNet 3.0 Copyright 2006 by Princeton University.\n"_qs));
        // KeNet translates what no other source has.
        const auto dependence = db->searchHeadwords(0, u"bağımlılık"_qs);
        QCOMPARE(dependence.size(), size_t(1));
        QCOMPARE(db->meaning(0, dependence[0].number), u"dependence"_qs);
        // Its licence asks for the notice with every copy; the package ships none, so the build writes ISC's own.
        QVERIFY(result.notice.contains(u"Paket: nlptoolkit-wordnet 1.0.7\n  Lisans: ISC\n    Copyright (c) A. Yazar\n"_qs));
        QVERIFY(result.notice.contains(u"Permission to use, copy, modify"_qs));
    }

    void failsOnAMissingSourceAndWritesNothing()
    {
        const QString cache = sources(u"missing"_qs, false, false);
        const QString output = m_dir.filePath(u"missing-out"_qs);
        try {
            build(cache, u"missing-out"_qs, false);
            QFAIL("the build went on without dict-freedict-eng-tur");
        } catch (const RuntimeError &error) {
            QVERIFY2(error.text().contains(u"dict-freedict-eng-tur"_qs), qPrintable(error.text()));
            QVERIFY(error.text().contains(u"npm:nlptoolkit-wordnet"_qs)); // as the list of sources names it
            QVERIFY(error.text().contains(u"--eksik-kaynakla"_qs));
        }
        QVERIFY(!QFileInfo::exists(QDir(output).filePath(QLatin1String(DatabaseFormat::fileName))));
        QVERIFY(!QFileInfo::exists(QDir(output).filePath(u"KAYNAKLAR.txt"_qs)));
    }

    void buildsThePartialDatabaseOnlyWhenAskedTo()
    {
        const Result result = build(sources(u"partial"_qs, false, true), u"partial-out"_qs, true);
        const auto db = open(result);
        QVERIFY(result.progress.contains(u"Debian paketi: dict-freedict-eng-tur"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: dict-freedict-tur-eng"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: wordnet-base"_qs));
        QVERIFY(result.progress.contains(u"npm paketi: nlptoolkit-wordnet"_qs));
        QVERIFY(db->englishIrregularLemmas(u"went"_qs).isEmpty());
        QVERIFY(db->searchHeadwords(1, u"*"_qs).empty());
        QCOMPARE(headwords(db->searchHeadwords(3, u"*"_qs)),
                 (QStringList{u"copy"_qs, u"cut"_qs, u"file"_qs, u"folder"_qs, u"paste"_qs}));
        QVERIFY(!result.notice.contains(u"dict-freedict"_qs));
        QVERIFY(!result.notice.contains(u"wordnet-base"_qs));
    }

    void theSameSourcesGiveTheSameDatabase()
    {
        const QString cache = sources(u"twice"_qs, true, false);
        const QByteArray first = decrypted(build(cache, u"first"_qs, true).databasePath, m_dir.filePath(u"first.plain"_qs));
        // As in a second run of the builder, hashes iterate in another order.
        QHashSeed::resetRandomGlobalSeed();
        const QByteArray second = decrypted(build(cache, u"second"_qs, true).databasePath, m_dir.filePath(u"second.plain"_qs));
        QVERIFY(first.size() > 4096);
        QVERIFY(first == second);
    }

    // The real sources, when the build has fetched them.
    void buildsFromTheDebianPackages()
    {
        const QString cache = QStringLiteral(MIRSEL_SOURCE_CACHE);
        if (!QFileInfo::exists(cache + u"/.tamam"_qs))
            QSKIP("the source packages have not been fetched");
        const Result result = build(cache, u"real"_qs, false);
        const auto db = open(result);

        QVERIFY(db->searchHeadwords(1, u"*"_qs).size() > 36000);
        QVERIFY(db->searchHeadwords(0, u"*"_qs).size() > 30000);
        QVERIFY(db->searchHeadwords(1, u"(*"_qs).empty()); // no headword begins with a label
        QCOMPARE(headwords(db->searchHeadwords(1, u"ain’t"_qs)), QStringList{u"ain’t"_qs});
        QCOMPARE(headwords(db->searchHeadwords(1, u"aaron’s rod"_qs)), QStringList{u"aaron’s rod"_qs});
        const auto iris = db->searchHeadwords(1, u"iris"_qs);
        QVERIFY(!iris.empty());
        QVERIFY(db->meaning(1, iris[0].number).contains(u"renkli kısım"_qs));
        for (int dictionary : {2, 3, 4, 5, 6})
            QVERIFY2(!db->searchHeadwords(dictionary, u"*"_qs).empty(), qPrintable(QString::number(dictionary)));
        QVERIFY(result.notice.contains(QRegularExpression(u"Paket: dict-freedict-eng-tur \\d\\S*\n  Lisans: GPL-2\\+"_qs)));
        QCOMPARE(db->englishIrregularLemmas(u"went"_qs), QStringList{u"go"_qs});
        QVERIFY(result.notice.contains(QRegularExpression(u"Paket: wordnet-base \\d\\S*\n  Lisans: WordNet3.0\n"
                                                          "(    .*\n|\n)*    WordNet 3.0 Copyright 2006 by Princeton University."_qs)));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseBuild)
#include "tst_databasebuild.moc"
