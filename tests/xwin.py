#!/usr/bin/env python3
"""Looks at the game's real window under X: where it stands, what it shows, and closes it."""
import select
import subprocess
import sys
import time

from PIL import Image
from Xlib import X, Xatom, display, protocol


def find(d, name, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        for w in walk(d.screen().root):
            try:
                if w.get_wm_name() == name and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        time.sleep(0.1)
    raise SystemExit(f"no window named {name}")


def walk(w):
    yield w
    for c in w.query_tree().children:
        yield from walk(c)


def frame_of(d, w):
    root = d.screen().root
    while True:
        parent = w.query_tree().parent
        if parent == root or parent is None:
            return w
        w = parent


def client_origin(d, w):
    t = w.translate_coords(d.screen().root, 0, 0)
    return -t.x, -t.y


def outer(geometry):
    x, y, w, h, border = geometry
    return x, y, w + 2 * border, h + 2 * border


def watch(d, name):
    """Follows every root window from before the game starts until its frame goes away, and checks
    that the frame was first mapped where it stays: centred, never moved or resized afterwards."""
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    print("watching", flush=True)
    known = {}  # root child -> its latest (x, y, width, height, border)
    frame = first = offset = None
    later = []  # the frame's geometries configured after its first map
    end = time.time() + 120
    while True:
        if not d.pending_events():
            if time.time() > end:
                raise SystemExit(f"the frame of {name} never went away" if frame else f"no frame of {name} was mapped")
            select.select([d], [], [], 0.5)
            continue
        e = d.next_event()
        if e.type == X.CreateNotify and e.parent == root:
            known[e.window.id] = (e.x, e.y, e.width, e.height, e.border_width)
        elif e.type == X.ConfigureNotify and e.window.id in known:
            known[e.window.id] = (e.x, e.y, e.width, e.height, e.border_width)
            if e.window.id == frame:
                later.append(known[frame])
        elif e.type == X.MapNotify and frame is None and e.window.id in known:
            # The game's frame is the root window that holds the window of that name.
            try:
                client = next(w for w in walk(e.window) if w.get_wm_name() == name)
                t = client.translate_coords(e.window, 0, 0)
            except Exception:
                continue
            frame, first, offset = e.window.id, known[e.window.id], (-t.x, -t.y)
        elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id == frame:
            break
    sw, sh = d.screen().width_in_pixels, d.screen().height_in_pixels
    fx, fy, fw, fh = outer(first)
    at = lambda g: f"client at ({g[0] + offset[0]},{g[1] + offset[1]})"
    problems = []
    if abs(2 * fx + fw - sw) > 1 or abs(2 * fy + fh - sh) > 1:
        problems.append(f"first mapped with frame {fw}x{fh}+{fx}+{fy}, {at(first)}, not centred on {sw}x{sh}")
    problems += [f"moved after mapping: {at(first)}, then {at(g)} in a frame {g[2]}x{g[3]}"
                 for g in later if g != first]
    if problems:
        raise SystemExit("; ".join(problems))
    print(f"first mapped centred where it stays: {at(first)}", file=sys.stderr)


def wait_for_wm(d, timeout=20.0):
    """Returns once a window manager has announced itself on the root window."""
    root = d.screen().root
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    root.change_attributes(event_mask=X.PropertyChangeMask)
    end = time.time() + timeout
    while root.get_full_property(check, X.AnyPropertyType) is None:
        if not select.select([d], [], [], max(0.0, end - time.time()))[0]:
            raise SystemExit("no window manager came up")
        while d.pending_events():
            d.next_event()


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    return Image.open(path).convert("RGB")


def close(d, w):
    delete = d.intern_atom("WM_DELETE_WINDOW")
    protocols = d.intern_atom("WM_PROTOCOLS")
    ev = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(ev, event_mask=X.NoEventMask)
    d.flush()


def main():
    d = display.Display()
    cmd = sys.argv[1]
    if cmd == "watch":
        return watch(d, "Quillaby")
    if cmd == "wm":
        return wait_for_wm(d)
    w = find(d, "Quillaby")
    if cmd == "origin":
        print(*client_origin(d, w))
    elif cmd == "close":
        close(d, w)
    elif cmd == "lottery":
        # The lottery screen: green field, the four pale-yellow cards at their places, centred window.
        shot = screenshot(sys.argv[2])
        ox, oy = client_origin(d, w)
        geo = w.get_geometry()
        frame = frame_of(d, w).get_geometry()
        sw, sh = d.screen().width_in_pixels, d.screen().height_in_pixels
        problems = []
        if (geo.width, geo.height) != (792, 545):
            problems.append(f"client area {geo.width}x{geo.height}")
        frame_left = -frame_of(d, w).translate_coords(d.screen().root, 0, 0).x
        frame_top = -frame_of(d, w).translate_coords(d.screen().root, 0, 0).y
        if abs(2 * frame_left + frame.width - sw) > 2 or abs(2 * frame_top + frame.height - sh) > 2:
            problems.append(f"frame {frame.width}x{frame.height}+{frame_left}+{frame_top} not centred on {sw}x{sh}")
        # No minimise or maximise button: the Motif hints offer neither function nor decoration.
        mwm = w.get_full_property(d.intern_atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        if mwm is None or mwm.value[1] & 0x18 or mwm.value[2] & 0x60:
            problems.append(f"window hints allow minimise or maximise: {mwm and list(mwm.value)}")
        px = lambda x, y: shot.getpixel((ox + x, oy + y))
        green, pale = (0, 128, 0), (255, 255, 192)
        for x, y, want in [(5, 60, green), (700, 300, green), (100, 530, green)]:
            if px(x, y) != want:
                problems.append(f"({x},{y}) is {px(x, y)}, not green")
        for top in (100, 206, 312, 416):
            for x, y in [(180, top), (632, top + 76), (200, top + 40)]:
                if px(x, y) != pale:
                    problems.append(f"card pixel ({x},{y}) is {px(x, y)}")
            if px(179, top) != green or px(633, top + 76) != green:
                problems.append(f"card at {top} spills over its edges")
        if problems:
            raise SystemExit("; ".join(problems))
        print("lottery screen shown")
    elif cmd == "check-closing":
        # The closing screen: white lettering on green and the OK at (320,450), nothing else.
        shot = Image.open(sys.argv[2]).convert("RGB")
        ox, oy = client_origin(d, w)
        px = lambda x, y: shot.getpixel((ox + x, oy + y))
        white = sum(px(x, y) == (255, 255, 255) for x in range(110, 700, 2) for y in range(100, 180, 2))
        if white < 200:
            raise SystemExit(f"no closing title at (110,100): {white} white pixels")
        if px(5, 60) != (0, 128, 0) or px(700, 300) != (0, 128, 0):
            raise SystemExit("the closing screen is not green")
        if px(320 + 58, 450 + 14) == (0, 128, 0):
            raise SystemExit("no OK button at (320,450)")
        print("closing screen shown")
    elif cmd == "message":
        # A message box of the game: a second, smaller window with the program's caption. Answered
        # with the Enter key, as a player would.
        main_id = w.id
        end = time.time() + 20
        box = None
        while box is None and time.time() < end:
            for c in walk(d.screen().root):
                try:
                    if c.id != main_id and c.get_wm_name() == "Quillaby" and c.get_attributes().map_state == X.IsViewable:
                        box = c
                except Exception:
                    pass
            time.sleep(0.05)
        if box is None:
            raise SystemExit("no message box")
        geo = box.get_geometry()
        if geo.width >= 792 or geo.height >= 545:
            raise SystemExit(f"the message box is {geo.width}x{geo.height}")
        subprocess.run(["xdotool", "key", "Return"], check=True)
        end = time.time() + 20
        while time.time() < end:
            try:
                if box.get_attributes().map_state != X.IsViewable:
                    break
            except Exception:
                break
            time.sleep(0.05)
        else:
            raise SystemExit("the message box stayed open")
        print("message box shown and answered")
    else:
        raise SystemExit(f"unknown command {cmd}")


if __name__ == "__main__":
    main()
