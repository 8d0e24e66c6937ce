#!/usr/bin/env python3
"""The built program in a real window on a private X server, driven from
outside with real X input as a person would: the edge, a drag, the unfold bar,
the glide, a length and the return, each checked in a screenshot at the places
the geometry puts the dots and the string; closed by the window manager.

Usage: window_e2e.py PROGRAM ARTEFACT_DIR"""
import math
import os
import subprocess
import sys
import time

PI = 3.1415926534
PROGRAM, ARTEFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTEFACTS, exist_ok=True)


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free display")


display = free_display()
env = dict(os.environ, DISPLAY=display)
env.pop("QT_QPA_PLATFORM", None)
server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
processes = [server]


def x(*args):
    return run(*args, env=env)


def wait_for(condition, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


failures = []
shots = []


def check(ok, message):
    if not ok:
        failures.append(message)


try:
    wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"), 10, "the X server")
    processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
    time.sleep(1)
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    window = x("xdotool", "search", "--sync", "--onlyvisible", "--name", "立体").split()[0]
    time.sleep(1)

    # Where the client area truly is on the screen, as the X server says.
    def geometry():
        out = x("xwininfo", "-id", window)
        values = {}
        for line in out.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def screenshot(name):
        path = os.path.join(ARTEFACTS, name + ".png")
        x("import", "-window", "root", path)
        if path not in shots:
            shots.append(path)
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], env=env,
                             capture_output=True, check=True).stdout
        return raw

    def pixel(raw, sx, sy):
        i = (int(round(sy)) * 1280 + int(round(sx))) * 3
        return raw[i], raw[i + 1], raw[i + 2]

    left, top, width, height = geometry()
    # The menu 「立体」 stands above the client area, inside the window: the
    # client area begins at the first row of the form's own colour.
    whole = screenshot("window")
    menu = next(dy for dy in range(height)
                if pixel(whole, left + 3, top + dy) == (255, 224, 192))
    top, height = top + menu, height - menu
    unit_x, unit_y = width / 40, height / 27

    def at_units(u, v):
        return left + u * unit_x, top + v * unit_y

    # The canvas: 30 x 20 window units from (3, 3), a one-pixel border; its
    # user coordinates run from -3.6 to 3.2 across and from 0.6 r down to
    # -0.4 r, with r from its first layout.
    cx, cy = left + round(3 * unit_x), top + round(3 * unit_y)
    cw, ch = round(30 * unit_x), round(20 * unit_y)
    r = 6.8 * (ch - 2) / (cw - 2)

    def to_screen(ux, uy):
        return (cx + 1 + (ux + 3.6) / 6.8 * (cw - 2), cy + 1 + (0.6 * r - uy) / r * (ch - 2))

    def project(theta, phi, p):
        t, f = PI * theta / 180, PI * phi / 180
        px, py, pz = p
        return (-math.sin(t) * px + math.cos(t) * py,
                -math.cos(t) * math.sin(f) * px - math.sin(t) * math.sin(f) * py + math.cos(f) * pz)

    def box(ae=3, ef=4, fg=5):
        a, b, c = fg / 4, ef / 4, ae / 4
        return {"A": (a, -b, c), "B": (a, b, c), "C": (-a, b, c), "D": (-a, -b, c),
                "E": (a, -b, -c), "F": (a, b, -c), "G": (-a, b, -c), "H": (-a, -b, -c)}

    def near_colour(raw, sx, sy, test, reach=2):
        return any(test(pixel(raw, sx + dx, sy + dy))
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    blue = lambda c: c[2] > 200 and c[0] < 80 and c[1] < 80
    navy = lambda c: 90 < c[2] < 170 and c[0] < 60 and c[1] < 60
    dark = lambda c: max(c) < 110
    white = lambda c: min(c) > 235

    def click_at(sx, sy):
        x("xdotool", "mousemove", str(int(sx)), str(int(sy)))
        time.sleep(0.15)
        x("xdotool", "click", "1")
        time.sleep(0.6)

    def missing_dots(raw, points, theta, phi, step):
        found = []
        for name, p in points.items():
            sx, sy = to_screen(*project(theta, phi, p))
            if not near_colour(raw, sx, sy, blue):
                found.append(f"{step}: the blue dot at {name}")
        return found

    # A step's screenshot, taken again until the picture has settled (a busy
    # machine draws later) or ten seconds have passed.
    def settled(name, problems_in):
        deadline = time.time() + 10
        while True:
            raw = screenshot(name)
            problems = problems_in(raw)
            if not problems or time.time() > deadline:
                failures.extend(problems)
                return raw
            time.sleep(0.3)

    # 1. The edge BF: its string over the box.
    click_at(*at_units(3.5, 24.5 + 0.5))
    pts = box()
    bend = (1.25, 1, -0.75 + 7.5 / 9)
    a, b_, g = (to_screen(*project(50, 16, p)) for p in (pts["A"], bend, pts["G"]))

    def string_problems(raw):
        found = missing_dots(raw, pts, 50, 16, "edge BF")
        for (p, q) in ((a, b_), (b_, g)):
            mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
            if not near_colour(raw, *mid, navy):
                found.append(f"edge BF: the string at {mid}")
        return found

    raw = settled("1-edge-BF", string_problems)
    # A hidden edge, H to G, is dotted: dark and white along it.
    h_, g_ = (to_screen(*project(50, 16, pts[k])) for k in "HG")
    samples = [pixel(raw, h_[0] + (g_[0] - h_[0]) * t / 40, h_[1] + (g_[1] - h_[1]) * t / 40)
               for t in range(12, 28)]
    check(any(dark(c) for c in samples) and any(white(c) for c in samples),
          "edge BF: the hidden edge HG is dotted")

    # 2. Drag the bend point two thirds of the way up BF.
    f_, bb = (to_screen(*project(50, 16, pts[k])) for k in "FB")
    start = to_screen(*project(50, 16, bend))
    target = (f_[0] + (bb[0] - f_[0]) * 0.85, f_[1] + (bb[1] - f_[1]) * 0.85)
    x("xdotool", "mousemove", str(int(start[0])), str(int(start[1])))
    x("xdotool", "mousedown", "1")
    for k in range(1, 11):
        x("xdotool", "mousemove", str(int(start[0] + (target[0] - start[0]) * k / 10)),
          str(int(start[1] + (target[1] - start[1]) * k / 10)))
        time.sleep(0.03)
    x("xdotool", "mouseup", "1")
    time.sleep(0.6)
    mid = ((a[0] + target[0]) / 2, (a[1] + target[1]) / 2)
    settled("2-dragged", lambda raw: [] if near_colour(raw, *mid, navy, reach=3)
            else ["drag: the string runs to the dragged bend point"])

    # 3. The unfold bar to 90: click it, then End.
    click_at(*at_units(25, 24.5 + 0.35))
    x("xdotool", "key", "End")
    time.sleep(0.8)
    opened = {"A'": (1.25 + 2, 1, 0.75), "E'": (1.25 + 2, 1, -0.75)}
    settled("3-unfolded", lambda raw: missing_dots(raw, opened, 50, 16, "unfold 90"))

    # 4. The glide onto the net.
    click_at(*at_units(33.5 + 2.2, 23.5 + 1.6))
    time.sleep(89 * 0.040)
    net = {**{k: pts[k] for k in "BCFG"}, **opened}
    settled("4-net-view", lambda raw: missing_dots(raw, net, 90, 0, "net view"))

    # 5. AE one step longer: the box 3.5 x 4 x 5 from the start view.
    click_at(*at_units(36 + 0.7, 9 + 0.35))
    settled("5-longer-AE", lambda raw: missing_dots(raw, box(3.5), 50, 16, "AE 3.5"))

    # 6. The initial screen again.
    click_at(*at_units(33.5 + 2, 2.3 + 1.8))
    settled("6-initial-screen", lambda raw: missing_dots(raw, box(), 50, 16, "initial screen") + (
        ["initial screen: no string"]
        if near_colour(raw, *((a[0] + g[0]) / 2, (a[1] + g[1]) / 2), navy) else []))
    x("convert", shots[-1], "-crop", f"{width}x{height}+{left}+{top}", "+repage",
      os.path.join(ARTEFACTS, "window.png"))

    # 7. 共有 opens beside the canvas, not over the picture, and Escape
    # closes it.
    click_at(*at_units(19.6 + 1.2, 1.35 + 0.4))
    sheet = None
    deadline = time.time() + 10
    while sheet is None and time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^共有$"], env=env,
                               capture_output=True, text=True).stdout.split()
        sheet = found[0] if found else None
        time.sleep(0.2)
    check(sheet is not None, "共有: the sheet opens")
    if sheet is not None:
        out = x("xwininfo", "-id", sheet)
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        sx, sy = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        sw, sh = int(values["Width"]), int(values["Height"])
        overlaps = sx < cx + cw and cx < sx + sw and sy < cy + ch and cy < sy + sh
        check(not overlaps, f"共有: the sheet at {sx},{sy} {sw}x{sh} lies over the canvas at {cx},{cy} {cw}x{ch}")
        x("xdotool", "windowactivate", "--sync", sheet)
        x("xdotool", "key", "Escape")
        wait_for(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^共有$"], env=env,
                                            capture_output=True, text=True).stdout.split(), 10,
                 "共有 to close on Escape")

    # Closed the way a window manager closes it.
    x("wmctrl", "-c", "立体")
    try:
        status = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        program.kill()
        status = "still running"
    check(status == 0, f"the program exited with {status}")
    output = program.stderr.read().decode(errors="replace")
    check("QPainter" not in output and "Warning" not in output, f"the program wrote: {output}")
finally:
    for p in reversed(processes):
        p.terminate()

if failures:
    print("\n".join(failures))
    print(f"screenshots kept in {ARTEFACTS}")
    sys.exit(1)
for path in shots:
    os.remove(path)
print(f"end-to-end: {len(shots)} steps passed")
