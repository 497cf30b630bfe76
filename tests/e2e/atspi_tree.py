"""The real program's accessible tree, as the end-to-end scripts read it
through AT-SPI: its windows and objects found by name, their actions and
text, and the "ok:"/"FAIL:" lines the scripts print (failures counts the
FAIL lines; a script's exit code)."""
import os
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Velarine Version " + os.environ["VELARINE_VERSION"]
failures = 0


def check(what, ok, seen=None):
    global failures
    if ok:
        print(f"ok: {what}", flush=True)
    else:
        failures += 1
        print(f"FAIL: {what}" + (f" (saw {seen!r})" if seen is not None else ""), flush=True)
    return ok


def pump(seconds):
    """Lets the events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while True:
        try:
            found = predicate()
        except GLib.Error:
            found = None  # the tree changed under the question; ask again
        if found or time.monotonic() >= end:
            return found
        pump(0.1)


def fresh(obj):
    obj.clear_cache()
    return obj


def states(obj):
    return fresh(obj).get_state_set()


def showing(obj):
    return states(obj).contains(Atspi.StateType.SHOWING)


def walk(root):
    """Every object below root, depth first."""
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is not None:
            yield child
            yield from walk(child)


def find(root, name, role=None):
    """The first object below root with that name (and role), depth first."""
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is None:
            continue
        if fresh(child).get_name() == name and (role is None or child.get_role() == role):
            return child
        below = find(child, name, role)
        if below is not None:
            return below
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "velarine":
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and fresh(w).get_name() == title and showing(w):
            return w
    return None


def actions(obj):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)  # its successor has no Python binding
        return [fresh(obj).get_action_name(i) for i in range(obj.get_n_actions())]


def press(obj):
    """Presses obj as a screen reader does; false where it has no "Press"."""
    names = actions(obj)
    return "Press" in names and obj.do_action(names.index("Press"))


def text_of(obj):
    fresh(obj)
    return obj.get_text(0, obj.get_character_count())
