#pragma once

#include <QObject>

#include <memory>

// Whether the desktop has a tray to show the program's icon in, and word
// when one turns up later: at the start of a session the program may be
// running before the panel is.
class TrayHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;

signals:
    // The desktop had no tray, and now has one.
    void appeared();
};

// The tray of the running desktop session, over D-Bus and on an X server.
std::unique_ptr<TrayHost> createTrayHost(QObject *parent = nullptr);
