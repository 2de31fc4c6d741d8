#!/usr/bin/python3
"""A window manager that lags behind its clients, as a real one does on a busy machine: it
handles each request to map a window a while after it came, in the order they came, then maps
the window and gives it the focus, as openbox does for a new window. A window it has focused
that goes away leaves the focus on no window until the manager has caught up and focuses the
window mapped last that is still there. No frames, no decorations.

With --no-focus it never gives a window the focus: it keeps the focus on a window of its own,
taken at its start and again whenever the focused window goes, and ignores the requests to
activate a window that it says it takes: each client takes the focus for the windows it maps
itself.

usage: lagging_wm.py [--no-focus] [LAG_MS]   (the lag of each map request; 5 unless given)
"""

import sys
import time

from Xlib import X, Xatom, display, error

FOCUS = "--no-focus" not in sys.argv[1:]
_ARGS = [a for a in sys.argv[1:] if a != "--no-focus"]
LAG = (int(_ARGS[0]) if _ARGS else 5) / 1000


def main():
    d = display.Display()
    root = d.screen().root
    caught = error.CatchError(error.BadAccess)
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask,
                           onerror=caught)
    d.sync()
    if caught.get_error():
        sys.exit("lagging_wm: another window manager runs")
    # What clients and the tests look for to tell that a window manager runs.
    check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
    supporting = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    utf8 = d.intern_atom("UTF8_STRING")
    check.change_property(supporting, Xatom.WINDOW, 32, [check.id])
    check.change_property(d.intern_atom("_NET_WM_NAME"), utf8, 8, b"lagging")
    root.change_property(supporting, Xatom.WINDOW, 32, [check.id])
    if not FOCUS:
        # It says it takes requests to activate a window, as managers do (so that a toolkit asks
        # it rather than taking the focus itself), and ignores them.
        root.change_property(d.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                             [d.intern_atom("_NET_ACTIVE_WINDOW"), supporting])
        check.map()
        check.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
    d.sync()

    mapped = []  # the windows it has mapped, the last mapped last

    def focus_last():
        if not FOCUS:
            check.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
            return
        for w in reversed(mapped):
            try:
                if w.get_attributes().map_state == X.IsViewable:
                    w.set_input_focus(X.RevertToNone, X.CurrentTime)
                    return
            except error.XError:
                pass

    while True:
        e = d.next_event()
        try:
            if e.type == X.MapRequest:
                time.sleep(LAG)
                e.window.map()
                if FOCUS:
                    e.window.set_input_focus(X.RevertToNone, X.CurrentTime)
                mapped[:] = [w for w in mapped if w.id != e.window.id] + [e.window]
            elif e.type == X.ConfigureRequest:
                values = {}
                for bit, name in ((X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"),
                                  (X.CWHeight, "height"), (X.CWBorderWidth, "border_width")):
                    if e.value_mask & bit:
                        values[name] = getattr(e, name)
                if values:
                    e.window.configure(**values)
            elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.event.id == root.id:
                mapped[:] = [w for w in mapped if w.id != e.window.id]
                if d.get_input_focus().focus in (X.NONE, X.PointerRoot, root):
                    focus_last()
            d.flush()
        except error.XError:
            pass  # a window gone meanwhile


if __name__ == "__main__":
    main()
