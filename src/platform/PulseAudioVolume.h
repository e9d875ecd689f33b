#pragma once

#include "GlobalKeys.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

// The volume of the default output, changed through the sound server's own
// client, pactl: PulseAudio answers it, and so does PipeWire's PulseAudio
// service. Where no program may send the desktop a volume key (Wayland),
// this is what the volume keys do. Raising stops at 100 %: the server would
// go on amplifying, and distort.
class PulseAudioVolume
{
public:
    // One step up, one step down, or mute on and off; VolumeUp, VolumeDown
    // and Mute only. Answered asynchronously; a missing server changes nothing.
    void change(GlobalKey key);

    // The raw volume of full scale, and one step of the keys (5 %).
    static constexpr qint64 fullVolume = 65536;
    static constexpr qint64 step = fullVolume / 20;
    // The loudest channel in "pactl get-sink-volume" output; -1 when none.
    static qint64 loudestChannel(const QByteArray &output);

private:
    void run(const QStringList &arguments, std::function<void(const QByteArray &output)> then = {});

    QObject m_running; // parent of the pactl runs still going, ended with this
};
