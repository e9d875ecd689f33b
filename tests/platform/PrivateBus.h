#pragma once

#include "PeerProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <memory>

// A session bus of the test's own that starts nothing on demand: with the
// standard configuration's service folders, it would start real services
// (a second portal frontend) behind the test's back.
class PrivateBus
{
public:
    explicit PrivateBus(const QString &folder)
    {
        const QString configuration = folder + QStringLiteral("/bus.conf");
        QFile file(configuration);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                      "<busconfig><type>session</type><listen>unix:path=%1/bus</listen>\n"
                                      "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                           .arg(folder)
                           .toUtf8());
        file.close();
        m_daemon = std::make_unique<PeerProcess>(
            QStringLiteral("dbus-daemon"),
            QStringList{QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                        QStringLiteral("--config-file=") + configuration},
            QByteArray(), PeerProcess::Diagnostics::Hidden);
        QElapsedTimer waited;
        waited.start();
        while (m_daemon->lines().isEmpty() && m_daemon->isRunning() && waited.elapsed() < 10000)
            QTest::qWait(20);
        if (!m_daemon->lines().isEmpty())
            m_address = m_daemon->lines().first();
    }

    // Empty when the bus did not start.
    QString address() const { return m_address; }

private:
    std::unique_ptr<PeerProcess> m_daemon;
    QString m_address;
};
