#pragma once

#include <QProcess>
#include <QStringList>

// A program the tests talk to (an X client, xclip, a bus, a fake
// service): started at construction, its output read line by line,
// stopped at destruction so no test leaves one behind.
class PeerProcess
{
public:
    enum class Diagnostics { Shown, Hidden };

    PeerProcess(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                Diagnostics diagnostics = Diagnostics::Shown)
    {
        if (diagnostics == Diagnostics::Shown)
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, arguments);
        if (m_process.waitForStarted()) {
            m_process.write(input);
            m_process.closeWriteChannel();
        }
    }

    ~PeerProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }

    // Every line written so far.
    QStringList lines()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        QStringList complete = m_output.split(QLatin1Char('\n'));
        complete.removeLast(); // a line still being written
        return complete;
    }

    bool hasLine(const QString &line) { return lines().contains(line); }

private:
    QProcess m_process;
    QString m_output;
};
