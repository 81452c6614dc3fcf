#!/usr/bin/env python3
"""A notification service for tests: owns org.freedesktop.Notifications on
the session bus, renders body markup (as the capability says), writes every
Notify call as one JSON line to LOG, and emits ActionInvoked for the last
notice when the file LOG.invoke appears (its text: the action key)."""
import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Service(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 1

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body", "body-markup", "actions"]

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        nid = self.next_id
        self.next_id += 1
        entry = {"id": nid, "app": str(app), "icon": str(icon), "summary": str(summary),
                 "body": str(body), "actions": [str(a) for a in actions],
                 "desktop-entry": str(hints.get("desktop-entry", ""))}
        with open(self.log, "a", encoding="utf-8") as out:
            out.write(json.dumps(entry, ensure_ascii=False) + "\n")
        self.last = nid
        return nid

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.NotificationClosed(nid, 3)

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("test-notifications", "sundrela", "1", "1.2")

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass


def main():
    log = sys.argv[1]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Service(bus, log)
    service.last = 0
    _name = dbus.service.BusName(NAME, bus, do_not_queue=True)

    def poll():
        trigger = log + ".invoke"
        if os.path.exists(trigger):
            with open(trigger, encoding="utf-8") as f:
                key = f.read().strip()
            os.remove(trigger)
            service.ActionInvoked(dbus.UInt32(service.last), key)
        return True

    GLib.timeout_add(100, poll)
    with open(log + ".ready", "w"):
        pass
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
