#!/usr/bin/env python3
"""Plays the game's real window under Xvfb with real X input (XTEST): the server, a window manager if
asked, the game; every step waits until the window shows the screen it leads to, and every game must
end with status 0.

    xwin.py smoke GAME SCREENSHOTS   with openbox and a panel: the lottery, the window centred on the
                                     whole screen and never moved, closed
    xwin.py run GAME SCREENSHOTS     no window manager: a whole run, then the window closed in each screen
    xwin.py naming GAME SCREENSHOTS  with openbox: the name typed through a minimise and a switch of
                                     desktop, and a name pasted from several lines
"""
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image
from Xlib import X, XK, Xatom, Xutil, display, error, protocol
from Xlib.ext import xtest

# Generous, for a loaded machine; a wait ends as soon as the screen shows.
TIMEOUT = 30.0

GREEN, WHITE, BLACK, RED = (0, 128, 0), (255, 255, 255), (0, 0, 0), (255, 0, 0)
PALE, BOARD, CYAN = (255, 255, 192), (255, 255, 128), (192, 255, 255)
CARD_TOPS = (100, 206, 312, 416)


def die_with_us():
    # The servers and the game end with this driver, even if it is killed outright.
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def walk(w):
    yield w
    try:
        children = w.query_tree().children
    except error.XError:
        return  # gone while we looked
    for c in children:
        yield from walk(c)


class Shot:
    """One grab of the window's frame, read in the client's coordinates."""

    def __init__(self, image, offset):
        self.image, self.offset = image, offset

    def px(self, x, y):
        x, y = x + self.offset[0], y + self.offset[1]
        if 0 <= x < self.image.width and 0 <= y < self.image.height:
            return self.image.getpixel((x, y))
        return None

    def count(self, colour, x0, y0, x1, y1, step=1):
        return sum(self.px(x, y) == colour for x in range(x0, x1, step) for y in range(y0, y1, step))

    def save(self, path):
        self.image.save(path)


class Game:
    """One run of the program: its window, real input in the window's client coordinates, and its end."""

    def __init__(self, d, proc, wm=False):
        self.d, self.root, self.proc, self.wm = d, d.screen().root, proc, wm
        self.window = self.find_window("no window of the game was shown")
        self.frame = self.window
        while self.frame.query_tree().parent != self.root:
            self.frame = self.frame.query_tree().parent

    @property
    def origin(self):
        """The client area's top left on the screen."""
        t = self.window.translate_coords(self.root, 0, 0)
        return -t.x, -t.y

    def ours(self, w):
        # Matched by process too: the last game's windows may linger a moment after it ended.
        pid = w.get_full_property(self.d.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        return pid is not None and pid.value[0] == self.proc.pid and w.get_wm_name() == "Quillaby"

    def find_window(self, failure, besides=None):
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            self.alive(failure)
            for w in walk(self.root):
                try:
                    if w != besides and w.get_attributes().map_state == X.IsViewable and self.ours(w):
                        return w
                except error.XError:
                    pass
            time.sleep(0.01)
        raise SystemExit(failure)

    def alive(self, waiting):
        if self.proc.poll() is not None:
            raise SystemExit(f"the game ended with status {self.proc.returncode}: {waiting}")

    # ---- Input, as the player gives it

    def at(self, x, y):
        ox, oy = self.origin
        xtest.fake_input(self.d, X.MotionNotify, x=ox + x, y=oy + y)
        self.d.sync()

    def click(self, x, y):
        self.at(x, y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        if self.wm:
            # A window manager holds each press in its grab until it hands it on; a move that comes
            # faster than any hand's would overtake the release and carry it to the new place.
            time.sleep(0.05)

    def key(self, keysym):
        code = self.d.keysym_to_keycode(keysym)
        shift = self.d.keycode_to_keysym(code, 0) != keysym
        if shift:
            xtest.fake_input(self.d, X.KeyPress, self.d.keysym_to_keycode(XK.XK_Shift_L))
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if shift:
            xtest.fake_input(self.d, X.KeyRelease, self.d.keysym_to_keycode(XK.XK_Shift_L))
        self.d.sync()

    def type(self, text):
        for c in text:
            self.key(XK.string_to_keysym(c))

    def paste(self):
        ctrl = self.d.keysym_to_keycode(XK.XK_Control_L)
        xtest.fake_input(self.d, X.KeyPress, ctrl)
        self.key(XK.XK_v)
        xtest.fake_input(self.d, X.KeyRelease, ctrl)
        self.d.sync()

    # ---- The window manager's part, as a taskbar or pager asks for it

    def ask_wm(self, window, message, data):
        ev = protocol.event.ClientMessage(window=window, client_type=self.d.intern_atom(message),
                                          data=(32, data + [0] * (5 - len(data))))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def iconify(self):
        self.ask_wm(self.window, "WM_CHANGE_STATE", [3])  # IconicState
        self.until_mapped(False, "the minimised window")

    def activate(self):
        self.ask_wm(self.window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime])
        self.until_mapped(True, "the restored window")

    def to_desktop(self, n):
        self.ask_wm(self.root, "_NET_CURRENT_DESKTOP", [n, X.CurrentTime])
        self.until_mapped(n == 0, f"desktop {n}")

    def until_mapped(self, mapped, what):
        end = time.monotonic() + TIMEOUT
        while (self.window.get_attributes().map_state == X.IsViewable) != mapped:
            self.alive(f"{what} was not reached")
            if time.monotonic() > end:
                raise SystemExit(f"{what} was not reached within {TIMEOUT:.0f} s")
            time.sleep(0.01)

    def until_focused(self, window=None, what="the window"):
        """Waits until `window`, the game's own by default, has the keyboard."""
        window = window or self.window
        end = time.monotonic() + TIMEOUT
        while getattr(self.d.get_input_focus().focus, "id", None) != window.id:
            self.alive(f"{what} never took the keyboard")
            if time.monotonic() > end:
                raise SystemExit(f"{what} never took the keyboard")
            time.sleep(0.01)

    def close(self):
        protocols = self.d.intern_atom("WM_PROTOCOLS")
        delete = self.d.intern_atom("WM_DELETE_WINDOW")
        ev = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                          data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(ev, event_mask=X.NoEventMask)
        self.d.sync()

    # ---- What the window shows

    def shot(self):
        g = self.frame.get_geometry()
        t = self.frame.translate_coords(self.root, 0, 0)
        sw, sh = self.d.screen().width_in_pixels, self.d.screen().height_in_pixels
        x0, y0 = max(0, -t.x), max(0, -t.y)
        x1, y1 = min(sw, -t.x + g.width + 2 * g.border_width), min(sh, -t.y + g.height + 2 * g.border_width)
        raw = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        image = Image.frombytes("RGB", (x1 - x0, y1 - y0), raw.data, "raw", "BGRX")
        ox, oy = self.origin
        return Shot(image, (ox - x0, oy - y0))

    def until(self, what, missing):
        """Waits until the window shows `what`: `missing(shot)` names what is not there yet, or nothing."""
        end = time.monotonic() + TIMEOUT
        while True:
            self.alive(f"{what} was not shown")
            shot = self.shot()
            problem = missing(shot)
            if not problem:
                return shot
            if time.monotonic() > end:
                raise SystemExit(f"{what} was not shown within {TIMEOUT:.0f} s: {problem}")
            time.sleep(0.01)

    def ended_with_zero(self, after):
        try:
            status = self.proc.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise SystemExit(f"the game did not end within {TIMEOUT:.0f} s after {after}")
        if status != 0:
            raise SystemExit(f"the game ended with status {status} after {after}")


class Xvfb:
    """An Xvfb server on a display it finds free itself, a window manager if asked; all ended on exit."""

    def __init__(self, wm=False):
        self.wm, self.procs, self.game = wm, [], None

    def __enter__(self):
        try:
            self.up()
        except BaseException:
            self.end()
            raise
        return self

    def __exit__(self, *exc):
        self.end()

    def up(self):
        r, w = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], pass_fds=(w,))
        os.close(w)
        # The server writes its display number once it takes connections.
        number = b""
        end = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            if not select.select([r], [], [], max(0.0, end - time.monotonic()))[0] or not (part := os.read(r, 16)):
                raise SystemExit("Xvfb did not start")
            number += part
        os.close(r)
        self.d = display.Display(":" + number.decode().strip())
        if self.wm:
            self.spawn(["openbox", "--config-file", self.openbox_config()],
                       env=dict(os.environ, DISPLAY=self.d.get_display_name()))
            self.wait_for_wm()

    def openbox_config(self):
        """Openbox's own settings, but for the animation of a minimise and a restore: a click while
        it runs goes to no window, and the driver's clicks come sooner than a hand's."""
        with open("/etc/xdg/openbox/rc.xml") as f:
            rc = f.read().replace("<animateIconify>yes</animateIconify>", "<animateIconify>no</animateIconify>")
        self.rc = tempfile.NamedTemporaryFile("w", suffix=".xml")
        self.rc.write(rc)
        self.rc.flush()
        return self.rc.name

    def panel(self, height):
        """A dock along the bottom that keeps its height from other windows, as a taskbar does: the
        work area shrinks, the whole screen stays as it was. Returns once the window manager says so."""
        s = self.d.screen()
        sw, sh = s.width_in_pixels, s.height_in_pixels
        self.dock = s.root.create_window(0, sh - height, sw, height, 0, X.CopyFromParent)
        self.dock.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=sh - height, width=sw, height=height)
        self.dock.change_property(self.d.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                                  [self.d.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        self.dock.change_property(self.d.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                                  [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, sw - 1])
        self.dock.map()
        workarea = self.d.intern_atom("_NET_WORKAREA")
        end = time.monotonic() + TIMEOUT
        while True:
            area = s.root.get_full_property(workarea, X.AnyPropertyType)
            if area is not None and len(area.value) >= 4 and area.value[3] == sh - height:
                return
            if time.monotonic() > end:
                raise SystemExit("the window manager never gave the panel its room")
            time.sleep(0.01)

    def spawn(self, args, **kw):
        self.procs.append(subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, preexec_fn=die_with_us, **kw))

    def wait_for_wm(self):
        """Returns once a window manager answers the frame request that the game makes before its
        window is first shown: announcing itself on the root window comes before it can."""
        root = self.d.screen().root
        probe = root.create_window(0, 0, 10, 10, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        request = protocol.event.ClientMessage(window=probe, client_type=self.d.intern_atom("_NET_REQUEST_FRAME_EXTENTS"),
                                               data=(32, [0] * 5))
        extents = self.d.intern_atom("_NET_FRAME_EXTENTS")
        end = time.monotonic() + TIMEOUT
        while probe.get_full_property(extents, X.AnyPropertyType) is None:
            root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            self.d.flush()
            if time.monotonic() > end:
                raise SystemExit("no window manager came up")
            select.select([self.d], [], [], 0.01)
            while self.d.pending_events():
                self.d.next_event()
        probe.destroy()
        self.d.sync()

    def start(self, path):
        env = dict(os.environ, DISPLAY=self.d.get_display_name())
        env.pop("QT_QPA_PLATFORM", None)
        self.game = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL, preexec_fn=die_with_us)
        return Game(self.d, self.game, self.wm)

    def end(self):
        for p in ([self.game] if self.game else []) + self.procs[::-1]:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


# ---- The screens: each step's input, and what shows that its screen has come

def ok_missing(s, x, y):
    # The OK sprite's top-left corner, up: a black edge with nothing black outside it, a white inner
    # edge (black when pressed), pale cyan inside.
    edge = [s.px(x, y + 2), s.px(x + 2, y)]
    outside = [s.px(x - 1, y + 2), s.px(x + 2, y - 1)]
    if edge != [BLACK] * 2 or BLACK in outside or [s.px(x + 1, y + 2), s.px(x + 2, y + 2)] != [WHITE, CYAN]:
        return f"no OK button at ({x},{y})"


def lottery_missing(s):
    """The lottery: green field, the four pale-yellow cards at their places."""
    problems = [f"({x},{y}) is {s.px(x, y)}, not green" for x, y in [(5, 60), (700, 300), (100, 530)]
                if s.px(x, y) != GREEN]
    for top in CARD_TOPS:
        problems += [f"card pixel ({x},{y}) is {s.px(x, y)}" for x, y in [(180, top), (632, top + 76), (200, top + 40)]
                     if s.px(x, y) != PALE]
        if s.px(179, top) != GREEN or s.px(633, top + 76) != GREEN:
            problems.append(f"card at {top} spills over its edges")
    return "; ".join(problems)


def lottery(g, replay):
    return g.until("the lottery", lottery_missing)


def result(g, replay):
    # Keys pressed before the naming screen must not end up in its name box.
    g.at(400, 130)
    g.type("abc")
    g.click(400, 130)
    # The computer teams' names go on the other three cards last.
    return g.until("the lottery result", lambda s: ok_missing(s, 400, 10) or next(
        (f"no computer team's name on the card at {top}" for top in CARD_TOPS[1:]
         if s.count(WHITE, 20, top + 10, 175, top + 74, 2) < 20), None))


def popup(s):
    # The profile pop-up's grey frame at its place (296,304), over the green.
    return s.px(297, 305) == (223, 223, 223)


def draft(g, replay):
    g.click(450, 20)
    # A hover shows the profile only on the user's turn, so after the computers' first picks; leaving
    # for the board's margin takes it away again.
    g.at(54, 77)
    g.until("the profile on the draft board", lambda s: not popup(s) and "no profile pop-up at (296,304)")
    g.at(18, 50)
    return g.until("the draft board", lambda s: (s.px(18, 50) != BOARD and "no draft board at (8,40)") or
                   (popup(s) and "the profile pop-up stays"))


def draftdone(g, replay):
    g.type("XYZ")
    # Every free cell is the user's to take when the turn comes; taken cells ignore the press.
    for n in range(44):
        x, y = 8 + 24 + 69 * (n % 11), 40 + 15 + 60 * (n // 11)
        g.at(x + 10, y + 10)
        g.click(x + 22, y + 22)
    return g.until("the end of the draft", lambda s: ok_missing(s, 350, 10))


def naming(g, replay):
    g.click(700, 520)
    return g.until("the team naming", lambda s: ok_missing(s, 310, 60) or
                   (s.px(270, 80) != WHITE and "no name box at (110,60)"))


def message_box(g):
    """A message box of the game: a second, smaller window with the program's caption. Answered with
    the Enter key, as a player would, once it has the keyboard."""
    box = g.find_window("no message box", besides=g.window)
    geo = box.get_geometry()
    if geo.width >= 792 or geo.height >= 545:
        raise SystemExit(f"the message box is {geo.width}x{geo.height}")
    g.until_focused(box, "the message box")
    g.key(XK.XK_Return)
    end = time.monotonic() + TIMEOUT
    while True:
        try:
            if box.get_attributes().map_state != X.IsViewable:
                break
        except error.XError:
            break
        if time.monotonic() > end:
            raise SystemExit("the message box stayed open")
        time.sleep(0.01)


def match_format(g, replay):
    # The box is still empty: the first press of the OK is refused with a message.
    g.click(320, 75)
    message_box(g)
    g.type("Tigers")
    g.click(700, 520)
    return g.until("the match format", lambda s: next(
        (f"no choice at ({x},350)" for x in (50, 200, 350) if s.count(WHITE, x, 350, x + 96, 376) < 20), None) or
        (s.px(270, 80) != GREEN and "the name box stays") or (s.px(368, 74) != GREEN and "the naming OK stays"))


def chosen(g, replay):
    g.at(120, 362)
    g.click(100, 362)
    return g.until("the chosen format", lambda s: ok_missing(s, 350, 450) or
                   (s.count(WHITE, 200, 350, 446, 376) and "the other choices stay"))


def league(g, replay):
    g.click(400, 462)
    return g.until("the league table", lambda s: ok_missing(s, 350, 450) or
                   ((s.px(45, 30) != BLACK or s.px(46, 31) != WHITE) and "no league table at (45,30)") or
                   (s.count(RED, 48, 73, 245, 93) < 20 and "no user's team in the league table"))


def battingorder(g, replay):
    g.click(400, 462)
    return g.until("the batting order", lambda s: ok_missing(s, 230, 500) or
                   (s.px(546, 146) != BOARD and "no data card at (544,144)") or
                   (s.px(700, 110) != GREEN and "the league table stays"))


def pitcher(g, replay):
    g.click(280, 512)
    return g.until("the starting pitchers", lambda s: (s.px(288, 514) != GREEN and "the OK stays") or
                   (s.count(WHITE, 400, 12, 640, 36) and "the batting order's title stays"))


def dice(g, replay):
    g.at(108, 124)
    g.click(110, 126)
    g.until("the dice board", lambda s: s.px(722, 322) != (14, 26, 75) and "no dice board at (472,312)")
    if replay:
        # A click on the board throws at once, to the same end as the timer's last tick.
        g.click(600, 400)
    return g.until("the thrown dice", lambda s: ok_missing(s, 230, 500) or
                   (s.count(WHITE, 300, 12, 540, 36) and "the dice's first word stays"))


def closing(g, replay):
    g.click(280, 512)

    def missing(s):
        # White lettering on green and the OK at (320,450), nothing else.
        white = s.count(WHITE, 110, 100, 700, 180, 2)
        if white < 200:
            return f"no closing title at (110,100): {white} white pixels"
        if s.px(5, 60) != GREEN or s.px(700, 300) != GREEN:
            return "the closing screen is not green"
        return ok_missing(s, 320, 450)
    return g.until("the closing screen", missing)


# Each screen in turn; step k leaves the game in the k-th screen.
STEPS = [("lottery", lottery), ("result", result), ("draft", draft), ("draftdone", draftdone), ("naming", naming),
         ("format", match_format), ("chosen", chosen), ("league", league), ("battingorder", battingorder),
         ("pitcher", pitcher), ("dice", dice), ("closing", closing)]


def run(path, out):
    with Xvfb() as x:
        g = x.start(path)
        for name, step in STEPS:
            step(g, replay=False).save(f"{out}/run-{name}.png")
        print("closing screen shown")
        g.click(370, 462)
        g.ended_with_zero("the closing screen's OK")
        print("whole run ended with status 0")
        for k, (last, _) in enumerate(STEPS):
            g = x.start(path)
            for _, step in STEPS[:k + 1]:
                step(g, replay=True)
            g.close()
            g.ended_with_zero(f"closing the window in {last}")
        print("closing the window in every screen ended with status 0")


class Clipboard:
    """Owns the clipboard on a connection of its own and hands its text to whoever asks, as an editor
    that copied it would."""

    def __init__(self, name, text):
        self.d = display.Display(name)
        self.text = text.encode()
        self.owner = self.d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.atoms = {n: self.d.intern_atom(n) for n in ("CLIPBOARD", "TARGETS", "UTF8_STRING", "ATOM")}
        self.owner.set_selection_owner(self.atoms["CLIPBOARD"], X.CurrentTime)
        self.d.sync()
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        a = self.atoms
        while True:
            try:
                e = self.d.next_event()
            except error.ConnectionClosedError:
                return  # the server has gone with the test
            if e.type != X.SelectionRequest:
                continue
            prop = e.property or e.target
            if e.target == a["TARGETS"]:
                e.requestor.change_property(prop, a["ATOM"], 32, [a["TARGETS"], a["UTF8_STRING"]])
            elif e.target == a["UTF8_STRING"]:
                e.requestor.change_property(prop, a["UTF8_STRING"], 8, self.text)
            else:
                prop = X.NONE
            e.requestor.send_event(protocol.event.SelectionNotify(
                time=e.time, requestor=e.requestor, selection=e.selection, target=e.target, property=prop))
            self.d.flush()


def accepted_name(g, typing):
    """Brings a new game to the naming screen, types the name with `typing`, takes it and returns the
    line where the naming screen then shows it."""
    for _, step in STEPS[:5]:
        step(g, replay=True)
    g.until_focused()
    typing(g)
    g.click(700, 520)
    shot = g.until("the match format", lambda s: s.px(270, 80) != GREEN and "the name box stays")
    g.close()
    g.ended_with_zero("closing the window on the match format")
    return shot, [shot.px(x, y) for y in range(60, 84) for x in range(50, 500)]


def naming(path, out):
    with Xvfb(wm=True) as x:
        def through_minimise(g):
            g.type("ab")
            g.iconify()
            g.activate()
            g.until_focused()
            g.type("c")
            g.to_desktop(1)
            g.to_desktop(0)
            g.until_focused()
            g.type("d")

        shot, typed = accepted_name(x.start(path), through_minimise)
        shot.save(f"{out}/naming-minimised.png")
        print("a name typed through a minimise and another desktop was taken")

        clip = Clipboard(x.d.get_display_name(), "cd\r\nEF\tGH")

        def pasted(g):
            g.type("ab")
            g.paste()
        shot, pasted_name = accepted_name(x.start(path), pasted)
        shot.save(f"{out}/naming-pasted.png")
        # Both must read "abcd": a letter lost on the way, or a line break kept, and they differ.
        if pasted_name != typed:
            raise SystemExit("the name typed through a minimise and the one pasted from several lines differ: "
                             "see naming-minimised.png and naming-pasted.png")
        print("a name pasted from several lines kept its first line, and both read alike")


class Watch:
    """Follows every root window from before the game starts, on a connection of its own, so that the
    frame's first place is known: it must be mapped centred and never moved or resized afterwards."""

    def __init__(self, name):
        self.d = display.Display(name)
        self.d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()

    def check(self, frame, offset):
        root = self.d.screen().root
        known = {}  # root child -> its latest (x, y, width, height, border)
        first = None
        later = []  # the frame's geometries configured after its first map
        end = time.monotonic() + TIMEOUT
        while True:
            if not self.d.pending_events():
                if time.monotonic() > end:
                    raise SystemExit("the game's frame never went away")
                select.select([self.d], [], [], 0.5)
                continue
            e = self.d.next_event()
            if e.type == X.CreateNotify and e.parent == root:
                known[e.window.id] = (e.x, e.y, e.width, e.height, e.border_width)
            elif e.type == X.ConfigureNotify and e.window.id in known:
                known[e.window.id] = (e.x, e.y, e.width, e.height, e.border_width)
                if first and e.window.id == frame:
                    later.append(known[frame])
            elif e.type == X.MapNotify and first is None and e.window.id == frame:
                first = known[frame]
            elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id == frame:
                break
        if first is None:
            raise SystemExit("the game's frame was never seen mapped")
        sw, sh = self.d.screen().width_in_pixels, self.d.screen().height_in_pixels
        fx, fy, fw, fh, border = first
        fw, fh = fw + 2 * border, fh + 2 * border
        at = lambda g: f"client at ({g[0] + offset[0]},{g[1] + offset[1]})"
        problems = []
        if abs(2 * fx + fw - sw) > 1 or abs(2 * fy + fh - sh) > 1:
            problems.append(f"first mapped with frame {fw}x{fh}+{fx}+{fy}, {at(first)}, not centred on {sw}x{sh}")
        problems += [f"moved after mapping: {at(first)}, then {at(g)} in a frame {g[2]}x{g[3]}"
                     for g in later if g != first]
        if problems:
            raise SystemExit("; ".join(problems))
        print(f"first mapped centred where it stays: {at(first)}")


def smoke(path, out):
    with Xvfb(wm=True) as x:
        x.panel(40)
        watch = Watch(x.d.get_display_name())
        g = x.start(path)
        lottery(g, replay=False).save(f"{out}/lottery.png")
        d, w = g.d, g.window
        sw, sh = d.screen().width_in_pixels, d.screen().height_in_pixels
        problems = []
        geo = w.get_geometry()
        if (geo.width, geo.height) != (792, 545):
            problems.append(f"client area {geo.width}x{geo.height}")
        frame = g.frame.get_geometry()
        if abs(2 * frame.x + frame.width - sw) > 2 or abs(2 * frame.y + frame.height - sh) > 2:
            problems.append(f"frame {frame.width}x{frame.height}+{frame.x}+{frame.y} not centred on {sw}x{sh}")
        # No minimise or maximise button: the Motif hints offer neither function nor decoration.
        mwm = w.get_full_property(d.intern_atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        if mwm is None or mwm.value[1] & 0x18 or mwm.value[2] & 0x60:
            problems.append(f"window hints allow minimise or maximise: {mwm and list(mwm.value)}")
        if problems:
            raise SystemExit("; ".join(problems))
        print("lottery screen shown")
        frame_id = g.frame.id
        offset = (g.origin[0] - frame.x, g.origin[1] - frame.y)
        g.close()
        g.ended_with_zero("closing the window")
        print("closed with status 0")
        watch.check(frame_id, offset)


def main():
    # A test run that is stopped still ends everything it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    what, path, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    {"smoke": smoke, "run": run, "naming": naming}[what](path, out)


if __name__ == "__main__":
    main()
