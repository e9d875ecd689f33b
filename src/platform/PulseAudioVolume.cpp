/*
 * Turns the volume keys into pactl commands on the default sink, each run as its own child process
 * that nothing waits for. Volume up first reads the current volume and, in the callback, sets an
 * absolute value. Volume down and mute are each a single command. Every process is a child of
 * m_running and deletes itself when it ends or fails to start.
 */
#include "PulseAudioVolume.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString defaultSink = QStringLiteral("@DEFAULT_SINK@");
} // namespace

void PulseAudioVolume::change(GlobalKey key)
{
    switch (key) {
    case GlobalKey::VolumeUp:
        run({QStringLiteral("get-sink-volume"), defaultSink}, [this](const QByteArray &output) {
            // A value of -1 means nothing was parsed and changes nothing. The sum is capped, so a
            // volume just below fullVolume rises to exactly fullVolume and no further.
            const qint64 now = loudestChannel(output);
            // A volume already past full scale was set on purpose elsewhere: left alone.
            if (now >= 0 && now < fullVolume)
                run({QStringLiteral("set-sink-volume"), defaultSink, QString::number(std::min(now + step, fullVolume))});
        });
        break;
    case GlobalKey::VolumeDown:
        // The leading minus makes the change relative, so no query is needed first.
        run({QStringLiteral("set-sink-volume"), defaultSink, QStringLiteral("-%1").arg(step)});
        break;
    case GlobalKey::Mute:
        run({QStringLiteral("set-sink-mute"), defaultSink, QStringLiteral("toggle")});
        break;
    // These keys are not volume keys and are ignored here.
    case GlobalKey::Capture:
    case GlobalKey::Shutdown:
        break;
    }
}

// The largest raw figure over all channels wins: "front-left: 64225 / …, front-right: 65000 / …"
// gives 65000. Output without such a figure gives -1.
qint64 PulseAudioVolume::loudestChannel(const QByteArray &output)
{
    // "Volume: front-left: 64225 /  98% / -0.53 dB,   front-right: …": the
    // words are translated, the raw figures before " /" are not.
    static const QRegularExpression raw(QStringLiteral(":\\s*(\\d+)\\s*/"));
    qint64 loudest = -1;
    for (auto match = raw.globalMatch(QString::fromUtf8(output)); match.hasNext();)
        loudest = std::max(loudest, match.next().captured(1).toLongLong());
    return loudest;
}

void PulseAudioVolume::run(const QStringList &arguments, std::function<void(const QByteArray &output)> then)
{
    // A process still running goes when this object goes.
    auto *process = new QProcess(&m_running);
    QObject::connect(process, &QProcess::finished, process,
                     [process, then = std::move(then)](int exitCode, QProcess::ExitStatus status) {
                         // A failed or crashed query passes nothing on, so volume up then changes
                         // nothing.
                         if (then && status == QProcess::NormalExit && exitCode == 0)
                             then(process->readAllStandardOutput());
                         process->deleteLater();
                     });
    // A program that never started emits no finished signal, so it is freed only here; other
    // errors still end in finished.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) // no pactl: no sound server to ask
            process->deleteLater();
    });
    // pactl gets no input to wait on, and its error messages are dropped.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // "--" keeps a step down ("-3276") from being read as an option.
    process->start(QStringLiteral("pactl"), QStringList{QStringLiteral("--")} + arguments);
}
