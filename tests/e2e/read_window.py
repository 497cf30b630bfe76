#!/usr/bin/python3
"""Reads Velarine's windows back through AT-SPI, as a screen reader sees
them: one line for each object, its role, name, description, text and the
left edge of its box on the screen, tab-separated, menus and their items
included.

    read_window.py
Needs the accessibility bus of the session in DBUS_SESSION_BUS_ADDRESS and
the program started with its accessibility on. Prints nothing and exits 1
when the program is not found within ten seconds.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "velarine":
            return app
    return None


def line(obj):
    obj.clear_cache()
    warnings.simplefilter("ignore", DeprecationWarning)  # the interfaces' successors have no Python binding
    text = ""
    if obj.get_text_iface() is not None:
        text = obj.get_text(0, obj.get_character_count())
    left = ""
    if obj.get_component_iface() is not None:
        left = str(obj.get_extents(Atspi.CoordType.SCREEN).x)
    fields = [obj.get_role_name(), obj.get_name(), obj.get_description(), text, left]
    return "\t".join(f.replace("\n", "\\n").replace("\t", " ") for f in fields)


def walk(obj, depth=0):
    if depth > 20:
        return
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is None:
            continue
        try:
            print(line(child))
        except GLib.Error:
            continue  # gone meanwhile
        walk(child, depth + 1)


end = time.monotonic() + 10
app = application()
while app is None and time.monotonic() < end:
    time.sleep(0.1)
    app = application()
if app is None:
    sys.exit(1)
walk(app)
