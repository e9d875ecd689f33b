// The volume keys on Wayland against a real PulseAudio daemon of the test's
// own, with a null sink, in a private runtime folder.

#include "PeerProcess.h"
#include "platform/PulseAudioVolume.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPulseAudioVolume : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<PeerProcess> m_server;

    static QByteArray pactl(const QStringList &arguments)
    {
        QProcess process;
        // -- stops pactl from reading any later argument as an option of its own.
        process.start(QStringLiteral("pactl"), QStringList{u"--"_qs} + arguments);
        process.waitForFinished(5000);
        return process.readAllStandardOutput();
    }

    // The sink's volume in raw units, parsed by the program's own loudestChannel.
    static qint64 volume() { return PulseAudioVolume::loudestChannel(pactl({u"get-sink-volume"_qs, u"@DEFAULT_SINK@"_qs})); }
    static void setVolume(qint64 raw) { pactl({u"set-sink-volume"_qs, u"@DEFAULT_SINK@"_qs, QString::number(raw)}); }
    static bool muted() { return pactl({u"get-sink-mute"_qs, u"@DEFAULT_SINK@"_qs}).contains("yes"); }

private slots:
    void initTestCase()
    {
        for (const char *program : {"pulseaudio", "pactl"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(),
                     "pulseaudio and pulseaudio-utils are installed by scripts/setup.sh");
        QVERIFY(m_home.isValid());
        QDir(m_home.path()).mkpath(u"run"_qs);
        // Owner-only access, as an XDG runtime folder is expected to have.
        QFile::setPermissions(m_home.filePath(u"run"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The daemon and every pactl, the program's own included, meet there.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.filePath(u"run"_qs)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_qs)));
        // Unset so that pactl cannot reach some other server instead of the one in the runtime
        // folder.
        qunsetenv("PULSE_SERVER");
        // -n skips the default script, so only the modules given with -L load: a null sink as the
        // only sink, and the local socket pactl connects to.
        m_server = std::make_unique<PeerProcess>(
            QStringLiteral("pulseaudio"),
            QStringList{u"-n"_qs, u"--daemonize=no"_qs, u"--exit-idle-time=-1"_qs, u"--disallow-exit"_qs,
                        u"-L"_qs, u"module-null-sink"_qs, u"-L"_qs, u"module-native-protocol-unix"_qs},
            QByteArray(), PeerProcess::Diagnostics::Hidden);
        // The test treats a negative value as the server not answering with a sink yet.
        QTRY_VERIFY_WITH_TIMEOUT(volume() >= 0, 10000);
    }

    void cleanupTestCase() { m_server.reset(); }

    void stepsUpAndDownButNeverPastFullScale_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        constexpr qint64 full = PulseAudioVolume::fullVolume;
        constexpr qint64 step = PulseAudioVolume::step;
        QTest::newRow("up from half") << int(GlobalKey::VolumeUp) << full / 2 << full / 2 + step;
        // One step from 98 % would overshoot, so this row expects the result clipped to full
        // scale.
        QTest::newRow("up from 98 %") << int(GlobalKey::VolumeUp) << full * 98 / 100 << full;
        QTest::newRow("up at full scale") << int(GlobalKey::VolumeUp) << full << full;
        // A volume above full, set by some other program, is left as it is by up rather than
        // lowered to full.
        QTest::newRow("up past full scale, set elsewhere") << int(GlobalKey::VolumeUp) << full * 6 / 5 << full * 6 / 5;
        QTest::newRow("down from half") << int(GlobalKey::VolumeDown) << full / 2 << full / 2 - step;
        // Half a step above silence, down ends at zero and not below.
        QTest::newRow("down near silence") << int(GlobalKey::VolumeDown) << step / 2 << qint64(0);
    }

    void stepsUpAndDownButNeverPastFullScale()
    {
        QFETCH(int, key);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        setVolume(before);
        // The server keeps the raw value exactly, so the later comparisons can be exact.
        QCOMPARE(volume(), before);
        PulseAudioVolume sound;
        sound.change(GlobalKey(key));
        QTRY_COMPARE(volume(), after);
        // Nothing else follows a moment later.
        QTest::qWait(300);
        QCOMPARE(volume(), after);
    }

    void muteTurnsOnAndOff()
    {
        const bool before = muted();
        // Mute toggles from whatever state the sink is in, and a second press restores it.
        PulseAudioVolume volume;
        volume.change(GlobalKey::Mute);
        QTRY_COMPARE(muted(), !before);
        volume.change(GlobalKey::Mute);
        QTRY_COMPARE(muted(), before);
    }
};

QTEST_GUILESS_MAIN(TestPulseAudioVolume)
#include "tst_pulseaudiovolume.moc"
