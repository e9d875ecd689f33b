#!/usr/bin/python3
# A stand-in for systemd-logind on a private bus: records PowerOff calls
# instead of powering anything off.
#
#   fake-login1.py BUS_ADDRESS accept|refuse
#
# Prints "ready" once it owns the name, then "PowerOff True" (or False)
# per call; with "refuse" it answers as polkit's refusal does.

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class Manager(dbus.service.Object):
    def __init__(self, bus, refuse):
        super().__init__(bus, "/org/freedesktop/login1")
        self.refuse = refuse

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="b", out_signature="")
    def PowerOff(self, interactive):
        print("PowerOff", bool(interactive), flush=True)
        if self.refuse:
            raise dbus.exceptions.DBusException(
                "Interactive authentication required.",
                name="org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    name = dbus.service.BusName("org.freedesktop.login1", bus)
    manager = Manager(bus, sys.argv[2] == "refuse")
    print("ready", flush=True)
    GLib.MainLoop().run()


main()
