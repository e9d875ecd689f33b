#include "DatabaseBuild.h"
#include "Fixtures.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString password = QStringLiteral("tEst42");

QStringList headwords(const std::vector<HeadwordRow> &rows)
{
    QStringList list;
    for (const HeadwordRow &row : rows)
        list.append(row.headword);
    return list;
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
        std::unique_ptr<DictionaryDatabase> db;
    };

    // Builds from the fixture sources in `sources` into a fresh folder.
    Result build(const QString &sources)
    {
        const QString output = m_dir.filePath(QFileInfo(sources).fileName() + u"-out"_qs);
        QDir().mkpath(output);
        BuildSettings settings;
        settings.outputFolder = output;
        settings.dictdFolder = sources;
        settings.catalogueFolder = sources;
        settings.wordNetFolder = sources;
        settings.password = password;
        QString progressText;
        QTextStream progress(&progressText);
        DatabaseBuild(settings, progress).run();
        QFile notice(QDir(output).filePath(u"KAYNAKLAR.txt"_qs));
        notice.open(QIODevice::ReadOnly);
        return {progressText, QString::fromUtf8(notice.readAll()),
                DictionaryDatabase::open(QDir(output).filePath(QLatin1String(DatabaseFormat::fileName)),
                                         DatabaseFormat::connectString(password))};
    }

    QString sources(const QString &name, bool withEnglishTurkish, bool truncatedTurkishEnglish)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        if (withEnglishTurkish)
            Fixtures::writeDictd(folder, u"freedict-eng-tur"_qs,
                                 {{u"00databaseshort"_qs, u"English-Turkish\n"_qs},
                                  {u"aint"_qs, u"ain't /ˈeɪnt/\n1. değil\n"_qs},
                                  {u"brush"_qs, u"brush /bɹˈʌʃ/\n1. fırça\n2. (elek.) kömür\n"_qs},
                                  {u"aorta"_qs, u"aorta /eɪˈɔːtə/\n1. (anat.) aort, ana atardamar\n"_qs}});
        Fixtures::writeDictd(folder, u"freedict-tur-eng"_qs, {{u"ağaç"_qs, u"ağaç /aːˈatʃ/\ntree\n"_qs}});
        if (truncatedTurkishEnglish) {
            QFile dict(QDir(folder).filePath(u"freedict-tur-eng.dict.dz"_qs));
            dict.resize(12);
        }
        if (withEnglishTurkish) {
            for (const char *list : {"noun.exc", "adj.exc", "adv.exc"})
                Fixtures::writeFile(QDir(folder).filePath(QLatin1String(list)), "children child\n");
            Fixtures::writeFile(QDir(folder).filePath(u"verb.exc"_qs), "went go\n");
        }
        Fixtures::writeFile(QDir(folder).filePath(u"coreutils.mo"_qs),
                            Fixtures::moCatalogue({{"_Copy", "_Kopyala"}, {"Remove %s", "%s kaldır"}}));
        return folder;
    }

private slots:
    void buildsEveryDictionaryFromItsSources()
    {
        const Result result = build(sources(u"complete"_qs, true, false));
        QCOMPARE(headwords(result.db->searchHeadwords(1, u"ain’t"_qs)), QStringList{u"ain’t"_qs});
        QCOMPARE(headwords(result.db->searchHeadwords(0, u"a*"_qs)),
                 (QStringList{u"ağaç"_qs, u"ana atardamar"_qs, u"aort"_qs}));
        QCOMPARE(headwords(result.db->searchHeadwords(5, u"*"_qs)), QStringList{u"brush"_qs});
        QCOMPARE(headwords(result.db->searchHeadwords(6, u"*"_qs)), QStringList{u"aorta"_qs});
        const auto copy = result.db->searchHeadwords(3, u"copy"_qs);
        QCOMPARE(copy.size(), size_t(1));
        QCOMPARE(result.db->meaning(3, copy[0].number), u"kopyala"_qs);
        QCOMPARE(result.db->englishIrregularLemmas(u"went"_qs), QStringList{u"go"_qs});
        QCOMPARE(result.db->englishIrregularLemmas(u"children"_qs), QStringList{u"child"_qs});

        QVERIFY(result.progress.contains(u"1. İngilizce - Türkçe: 3 madde"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: libreoffice-l10n-tr"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: libgtk-3-common"_qs)); // gtk30.mo is not in the fixture
        for (const char *package : {"dict-freedict-eng-tur", "dict-freedict-tur-eng", "coreutils", "wordnet-base"})
            QVERIFY2(result.notice.contains(QLatin1String(package)), package);
    }

    void namesMissingAndDamagedSourcesAndBuildsTheRest()
    {
        const Result result = build(sources(u"partial"_qs, false, true));
        QVERIFY(result.progress.contains(u"Debian paketi: dict-freedict-eng-tur"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: dict-freedict-tur-eng"_qs));
        QVERIFY(result.progress.contains(u"Debian paketi: wordnet-base"_qs));
        QVERIFY(result.db->englishIrregularLemmas(u"went"_qs).isEmpty());
        QVERIFY(result.db->searchHeadwords(1, u"*"_qs).empty());
        QCOMPARE(headwords(result.db->searchHeadwords(3, u"*"_qs)), QStringList{u"copy"_qs});
        QVERIFY(!result.notice.contains(u"dict-freedict"_qs));
        QVERIFY(!result.notice.contains(u"wordnet-base"_qs));
    }

    // The real sources, when this machine has them.
    void buildsFromTheDebianPackages()
    {
        if (!QFileInfo::exists(u"/usr/share/dictd/freedict-eng-tur.index"_qs))
            QSKIP("dict-freedict-eng-tur is not installed");
        const QString output = m_dir.filePath(u"real"_qs);
        QDir().mkpath(output);
        BuildSettings settings;
        settings.outputFolder = output;
        settings.password = password;
        QString progressText;
        QTextStream progress(&progressText);
        DatabaseBuild(settings, progress).run();
        const auto db = DictionaryDatabase::open(QDir(output).filePath(QLatin1String(DatabaseFormat::fileName)),
                                                 DatabaseFormat::connectString(password));

        QVERIFY(db->searchHeadwords(1, u"*"_qs).size() > 36000);
        QVERIFY(db->searchHeadwords(0, u"*"_qs).size() > 30000);
        QVERIFY(db->searchHeadwords(1, u"(*"_qs).empty()); // no headword begins with a label
        QCOMPARE(headwords(db->searchHeadwords(1, u"ain’t"_qs)), QStringList{u"ain’t"_qs});
        QCOMPARE(headwords(db->searchHeadwords(1, u"aaron’s rod"_qs)), QStringList{u"aaron’s rod"_qs});
        const auto iris = db->searchHeadwords(1, u"iris"_qs);
        QVERIFY(!iris.empty());
        QVERIFY(db->meaning(1, iris[0].number).contains(u"renkli kısım"_qs));
        for (int dictionary : {2, 3, 5, 6})
            QVERIFY2(!db->searchHeadwords(dictionary, u"*"_qs).empty(), qPrintable(QString::number(dictionary)));

        QFile notice(QDir(output).filePath(u"KAYNAKLAR.txt"_qs));
        QVERIFY(notice.open(QIODevice::ReadOnly));
        const QString noticeText = QString::fromUtf8(notice.readAll());
        QVERIFY(noticeText.contains(QRegularExpression(u"Paket: dict-freedict-eng-tur \\d\\S*\n  Lisans: GPL-2\\+"_qs)));
        if (QFileInfo::exists(u"/usr/share/wordnet/verb.exc"_qs)) {
            QCOMPARE(db->englishIrregularLemmas(u"went"_qs), QStringList{u"go"_qs});
            QVERIFY(noticeText.contains(u"    WordNet 3.0 Copyright 2006 by Princeton University."_qs));
        }
    }
};

QTEST_GUILESS_MAIN(TestDatabaseBuild)
#include "tst_databasebuild.moc"
