#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the program is being ended from outside: the desktop session
// ends (the session manager asks to save, or sends SIGTERM or SIGHUP at
// logout and shutdown) or someone stops the process with SIGINT. The
// program then closes its window as if "Çıkış" were chosen, so its position
// and dictionary are kept.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

signals:
    void ending();

private:
    QSocketNotifier *m_notifier = nullptr;
};
