#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Where the running program and mirsel-ara meet: never a folder another
// local user could have made first.
class TestRuntimeFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString folder() const { return QString::fromStdString(privateRuntimeFolder()); }

    QString makeFolder(const QString &name, QFile::Permissions permissions)
    {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, permissions);
        return path;
    }

    static constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(makeFolder(u"ev"_qs, ownerOnly)));
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(makeFolder(u"tmp"_qs, ownerOnly | QFile::WriteOther | QFile::ExeOther)));
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void takesThePrivateRuntimeFolder()
    {
        const QString runtime = makeFolder(u"run"_qs, ownerOnly);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QCOMPARE(folder(), runtime);
    }

    // Another user's folder or link under the shared temporary folder
    // changes nothing: the fallback is in the user's own cache folder.
    void fallsBackToTheUsersOwnCacheFolder_data()
    {
        QTest::addColumn<bool>("runtimeShared");
        QTest::addColumn<bool>("cacheFromEnvironment");
        QTest::newRow("no runtime folder") << false << false;
        QTest::newRow("runtime folder open to others") << true << false;
        QTest::newRow("XDG_CACHE_HOME") << false << true;
    }

    void fallsBackToTheUsersOwnCacheFolder()
    {
        QFETCH(bool, runtimeShared);
        QFETCH(bool, cacheFromEnvironment);
        if (runtimeShared)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(makeFolder(u"run"_qs, ownerOnly | QFile::ReadOther | QFile::ExeOther)));
        const QString taken = m_dir->filePath(u"tmp/mirsel-"_qs) + QString::number(::getuid());
        QVERIFY(QFile::link(m_dir->filePath(u"baskasi"_qs), taken));
        QString cache = m_dir->filePath(u"ev/.cache"_qs);
        if (cacheFromEnvironment) {
            cache = m_dir->filePath(u"onbellek"_qs);
            qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        }

        QCOMPARE(folder(), cache + u"/mirsel"_qs);
        QCOMPARE(QFile::permissions(folder()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
        QCOMPARE(folder(), cache + u"/mirsel"_qs); // found again as it was made
    }

    // A folder of that name that others may enter is refused, and left as it is.
    void refusesACacheFolderOthersMayEnter()
    {
        const QString shared = makeFolder(u"ev/.cache/mirsel"_qs, ownerOnly | QFile::ReadGroup | QFile::ExeGroup);
        QCOMPARE(folder(), QString());
        QVERIFY(QFile::permissions(shared) & QFile::ReadGroup);
        QVERIFY(QDir().rmdir(shared));
        QVERIFY(QFile::link(m_dir->filePath(u"tmp"_qs), shared));
        QCOMPARE(folder(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
