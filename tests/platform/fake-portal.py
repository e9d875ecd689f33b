#!/usr/bin/python3
# A stand-in for the desktop portal's global shortcuts on a private bus.
#
#   fake-portal.py BUS_ADDRESS standard|plasma-5.27|none|backend|refusing|declining|failing
#
# standard     org.freedesktop.portal.Desktop registering shortcuts in
#              BindShortcuts, as the portal standard and Plasma 6.1+ do;
# plasma-5.27  the same, but registering them only from CreateSession's
#              options["shortcuts"], as Plasma 5.27's backend does;
# none         a portal without the GlobalShortcuts interface;
# backend      org.freedesktop.impl.portal.desktop.mirseltest, a backend for
#              Debian's real xdg-desktop-portal frontend;
# refusing     the standard portal ending the session's request (Response 2);
# declining    the standard portal whose user cancels the keys' dialog
#              (Response 1 to BindShortcuts);
# failing      the standard portal answering CreateSession with an error.
#
# Each Response is sent before the method's reply, as a fast portal does.
# Prints "ready", then "bound ID TRIGGER" per registered shortcut (TRIGGER
# "-" when none is preferred) and "closed" per session a client closes. A test
# presses a shortcut with org.mirsel.Test.Activate(session, id) on /test.

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
IMPL_SHORTCUTS = "org.freedesktop.impl.portal.GlobalShortcuts"


def report_bound(shortcuts):
    for shortcut_id, properties in shortcuts:
        print("bound", shortcut_id, properties.get("preferred_trigger", "-"), flush=True)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        print("closed", flush=True)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus, flavour):
        super().__init__(bus, PATH)
        self.bus = bus
        self.flavour = flavour
        self.sessions = []

    def answer(self, sender, token, results, response=0):
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        Request(self.bus, path).Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))
        return dbus.ObjectPath(path)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != SHORTCUTS or self.flavour == "none":
            raise dbus.exceptions.DBusException("No such interface", name="org.freedesktop.DBus.Error.UnknownInterface")
        return dbus.UInt32(1, variant_level=1)

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender):
        if self.flavour == "none":
            raise dbus.exceptions.DBusException("No such interface", name="org.freedesktop.DBus.Error.UnknownMethod")
        print("create", flush=True)
        if self.flavour == "failing":
            raise dbus.exceptions.DBusException("No backend", name="org.freedesktop.DBus.Error.Failed")
        if self.flavour == "refusing":
            return self.answer(sender, options["handle_token"], {}, 2)
        session = "%s/session/%s/%s" % (PATH, sender[1:].replace(".", "_"), options["session_handle_token"])
        self.sessions.append(Session(self.bus, session))
        if self.flavour == "plasma-5.27":
            report_bound(options.get("shortcuts", []))
        # Real portals send the handle as a string, not as an object path.
        return self.answer(sender, options["handle_token"], {"session_handle": dbus.String(session)})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        if self.flavour == "standard":
            report_bound(shortcuts)
        if self.flavour == "declining":
            return self.answer(sender, options["handle_token"], {}, 1)
        return self.answer(sender, options["handle_token"], {"shortcuts": dbus.Array(shortcuts, signature="(sa{sv})")})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass


class Backend(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)

    @dbus.service.method(IMPL_SHORTCUTS, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session, app_id, options):
        return dbus.UInt32(0), dbus.Dictionary({"session_handle": dbus.String(session)}, signature="sv")

    @dbus.service.method(IMPL_SHORTCUTS, in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}")
    def BindShortcuts(self, handle, session, shortcuts, parent_window, options):
        report_bound(shortcuts)
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": dbus.Array(shortcuts, signature="(sa{sv})")},
                                               signature="sv")

    @dbus.service.method(IMPL_SHORTCUTS, in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session):
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

    @dbus.service.signal(IMPL_SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass


class Test(dbus.service.Object):
    def __init__(self, bus, portal):
        super().__init__(bus, "/test")
        self.portal = portal

    @dbus.service.method("org.mirsel.Test", in_signature="ss", out_signature="")
    def Activate(self, session, shortcut_id):
        self.portal.Activated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(0),
                              dbus.Dictionary({}, signature="sv"))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    flavour = sys.argv[2]
    if flavour == "backend":
        portal = Backend(bus)
        name = dbus.service.BusName("org.freedesktop.impl.portal.desktop.mirseltest", bus)
    else:
        portal = Portal(bus, flavour)
        name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    test = Test(bus, portal)
    print("ready", flush=True)
    GLib.MainLoop().run()


main()
