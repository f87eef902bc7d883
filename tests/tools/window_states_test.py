#!/usr/bin/env python3
"""tools/window-states in the test session: a window that is mapped is
marked normal (iconic when its hints ask for that), and withdrawn once it is
unmapped, as Wine waits for before it hides or shows a window again."""
import ctypes
import importlib.machinery
import importlib.util
import os
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "window-states")
PROPERTY_CHANGE_MASK = 1 << 22
STATE_HINT = 1 << 1


def load_tool():
    loader = importlib.machinery.SourceFileLoader("window_states", TOOL)
    spec = importlib.util.spec_from_loader("window_states", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class Hints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("input", ctypes.c_int), ("initial_state", ctypes.c_int),
                ("rest", ctypes.c_long * 6)]


@unittest.skipUnless(os.environ.get("DISPLAY"), "runs in the test session, on its display")
class WindowStates(unittest.TestCase):
    def setUp(self):
        tool = load_tool()
        self.tool = tool
        self.xlib = xlib = tool.load_xlib()
        xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
        xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + \
            [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        for name in ("XMapWindow", "XUnmapWindow", "XDestroyWindow"):
            getattr(xlib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XSetWMHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Hints)]
        xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                            ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                            ctypes.POINTER(ctypes.POINTER(ctypes.c_long))]
        self.display = xlib.XOpenDisplay(None)
        self.assertTrue(self.display)
        self.wm_state = xlib.XInternAtom(self.display, b"WM_STATE", 0)
        root = xlib.XDefaultRootWindow(self.display)
        # Off the screen, so no test beside this one sees it.
        self.window = xlib.XCreateSimpleWindow(self.display, root, -200, -200, 40, 30, 0, 0, 0)
        xlib.XSelectInput(self.display, self.window, PROPERTY_CHANGE_MASK)

    def tearDown(self):
        self.xlib.XDestroyWindow(self.display, self.window)
        self.xlib.XCloseDisplay(self.display)

    def state(self):
        kind, form, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_long)()
        self.xlib.XGetWindowProperty(self.display, self.window, self.wm_state, 0, 2, 0, self.wm_state,
                                     ctypes.byref(kind), ctypes.byref(form), ctypes.byref(count),
                                     ctypes.byref(left), ctypes.byref(data))
        value = data[0] if count.value else None
        if data:
            self.xlib.XFree(data)
        return value

    # The keeper answers with a property change; ctest's limit ends a run
    # in which it never does.
    def await_state(self, wanted):
        event = self.tool.Event()
        while self.state() != wanted:
            self.xlib.XNextEvent(self.display, ctypes.byref(event))

    def test_a_mapped_window_is_normal_and_an_unmapped_one_withdrawn(self):
        self.xlib.XMapWindow(self.display, self.window)
        self.await_state(self.tool.NORMAL)
        self.xlib.XUnmapWindow(self.display, self.window)
        self.await_state(self.tool.WITHDRAWN)

    def test_a_window_hinted_iconic_is_marked_iconic(self):
        hints = Hints(flags=STATE_HINT, initial_state=self.tool.ICONIC)
        self.xlib.XSetWMHints(self.display, self.window, ctypes.byref(hints))
        self.xlib.XMapWindow(self.display, self.window)
        self.await_state(self.tool.ICONIC)


if __name__ == "__main__":
    unittest.main()
