/*
 * Checks DatabaseFile, which cleans dictionary rows and writes them, catalogue by catalogue, into
 * one file that DictionaryDatabase::open reads back with the same password. One test checks the
 * cleaning alone, one writes a file twice and searches it, and one makes the last step fail. The
 * temporary directory belongs to the test object, so all three tests share it.
 */
#include "DatabaseFile.h"
#include "base/RuntimeError.h"
#include "store/DictionaryDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used both to write each file and to open it again.
const QString password = QStringLiteral("xY9z01");

} // namespace

class TestDatabaseFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void preparesTheRows()
    {
        // Expected: the straight apostrophe becomes ’, so the first two rows coincide and one is
        // dropped; one headword with two meanings keeps both rows; a row without a headword is
        // dropped; input order is kept.
        const auto rows = DatabaseFile::prepared({{u"ain't"_qs, u"değil"_qs},
                                                  {u"ain’t"_qs, u"değil"_qs},
                                                  {u"a"_qs, u"bir"_qs},
                                                  {u"a"_qs, u"la notası"_qs},
                                                  {QString(), u"başlıksız"_qs}});
        const std::vector<DictionaryRow> expected{{u"ain’t"_qs, u"değil"_qs}, {u"a"_qs, u"bir"_qs}, {u"a"_qs, u"la notası"_qs}};
        QCOMPARE(rows, expected);
    }

    void writesADatabaseTheProgramReads()
    {
        const QString path = m_dir.filePath(u"Mirsel.vtb"_qs);
        DictionaryRows rows;
        rows[0] = {{u"ağaç"_qs, u"tree"_qs}};
        rows[1] = {{u"ain't"_qs, u"/ˈeɪnt/\ndeğil"_qs}, {u"ain't"_qs, u"/ˈeɪnt/\ndeğil"_qs}};
        rows[6] = {{u"aorta"_qs, u"(anat.) aort"_qs}};
        const auto counts = DatabaseFile::write(path, password, rows);
        // One count per catalogue: catalogue 1 gives 1 because its two identical rows are written
        // once, and catalogues given no rows give 0.
        QCOMPARE(counts, (std::array<int, DictionaryCatalogue::count>{1, 1, 0, 0, 0, 0, 1}));
        // Written twice: the second build replaces the first.
        DatabaseFile::write(path, password, rows);

        const auto db = DictionaryDatabase::open(path, password);
        // The pattern uses ’ and a trailing *, yet finds the row written with a straight
        // apostrophe, and finds it once.
        const auto found = db->searchHeadwords(1, u"ain’*"_qs);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(db->meaning(1, found[0].number), u"/ˈeɪnt/\ndeğil"_qs);
        QCOMPARE(db->searchHeadwords(6, u"AORTA"_qs).size(), size_t(1));
        // Only the finished file is left in the directory, with no hidden or working file from
        // either build.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Mirsel.vtb"_qs});
    }

    void aFailedBuildLeavesNoFileBehind()
    {
        // The target is taken by a folder, so the final rename fails.
        QDir(m_dir.path()).mkpath(u"taken/Mirsel.vtb/inside"_qs);
        const QString path = m_dir.filePath(u"taken/Mirsel.vtb"_qs);
        DictionaryRows rows;
        rows[1] = {{u"a"_qs, u"bir"_qs}};
        QVERIFY_THROWS_EXCEPTION(RuntimeError, DatabaseFile::write(path, password, rows));
        // Nothing half-built is left beside the folder that blocked the rename.
        QCOMPARE(QDir(m_dir.filePath(u"taken"_qs)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Mirsel.vtb"_qs});
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "tst_databasefile.moc"
