#!/usr/bin/python3
"""The window as a screen reader meets it: through the AT-SPI bridge on a private session bus,
under Xvfb. Lists every control's name and role; fails when a box is nameless, two controls of
one panel share a name, or a switch is not a toggle button."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ZORB = os.path.abspath(sys.argv[1])
DEMO = sys.argv[2]
DEADLINE = time.monotonic() + 60
children = []


def start(args, **kw):
    p = subprocess.Popen(args, start_new_session=True, **kw)
    children.append(p)
    return p


def stop_all():
    for p in reversed(children):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for p in reversed(children):
        try:
            p.wait(timeout=3)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()


def wait_for(what, check, seconds=10):
    end = min(DEADLINE, time.monotonic() + seconds)
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def free_display():
    for n in range(90, 190):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return n
    raise SystemExit("no free X display")


def main(home):
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_DATA_HOME=home + "/data")
    env.pop("QT_QPA_PLATFORM", None)
    os.chmod(home, 0o700)

    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    address = bus.stdout.readline().decode().strip()
    if not address:
        raise SystemExit("no session bus")
    env["DBUS_SESSION_BUS_ADDRESS"] = address

    n = free_display()
    start(["Xvfb", ":%d" % n, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
          stderr=subprocess.DEVNULL, env=env)
    wait_for("Xvfb", lambda: os.path.exists("/tmp/.X11-unix/X%d" % n))
    env["DISPLAY"] = ":%d" % n

    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
          stderr=subprocess.DEVNULL)
    # pyatspi finds the accessibility bus through the session bus of this process.
    os.environ.update(env)
    import pyatspi

    work = os.path.join(home, "zorb")
    os.mkdir(work)
    for name in ("zorb.cfg", "conto.dat", "telefoni.txt"):
        shutil.copy(os.path.join(DEMO, name), work)
    start([ZORB], cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
          env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8"))

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "zorb" and app.childCount > 0:
                return app
        return None

    app = wait_for("zorb on the accessibility bus", application, 30)
    window = app[0]
    wait_for("the window's controls", lambda: window.childCount > 10)

    failures = []
    listed = 0

    def walk(node, depth):
        nonlocal listed
        names = {}
        for child in node:
            if child is None:
                continue
            role = child.getRoleName()
            name = child.name
            listed += 1
            print("%s%-16s %s" % ("  " * depth, role, name))
            if role in ("text", "entry", "password text") and not name.strip():
                failures.append("a nameless box under \"%s\"" % node.name)
            if role in ("table cell", "column header", "list item", "scroll bar"):
                continue  # the contents of a grid or a list, named by their text
            if name and name in names:
                failures.append("two controls named \"%s\" under \"%s\"" % (name, node.name))
            names[name] = True
            if role not in ("table", "list", "tree", "tree table"):
                walk(child, depth + 1)

    walk(window, 0)

    switches = {}

    def find_switches(node):
        for child in node:
            if child is None:
                continue
            if child.name in ("Importi in euro", "Stampante", "Modo banca"):
                switches[child.name] = child
            find_switches(child)

    find_switches(window)
    expected = {"Importi in euro": True, "Stampante": False, "Modo banca": True}
    for name, on in expected.items():
        s = switches.get(name)
        if s is None:
            failures.append("no switch \"%s\"" % name)
            continue
        # Qt 6.4's bridge has no toggle-button role and drops "checkable": its toggle button is
        # a push button whose checked state follows the switch.
        state = s.getState()
        if s.getRole() not in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PUSH_BUTTON):
            failures.append("\"%s\" is a %s, not a toggle button" % (name, s.getRoleName()))
        if state.contains(pyatspi.STATE_CHECKED) != on:
            failures.append("\"%s\" should be %s" % (name, "checked" if on else "unchecked"))

    # The reader's own action turns the printer on, and the switch says so.
    printer = switches.get("Stampante")
    if printer is not None:
        printer.queryAction().doAction(0)
        try:
            wait_for("the printer switch checked",
                     lambda: printer.getState().contains(pyatspi.STATE_CHECKED), 10)
        except SystemExit:
            failures.append("\"Stampante\" stays unchecked after its action")

    print("%d objects listed" % listed)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    signal.signal(signal.SIGALRM, lambda *a: (_ for _ in ()).throw(SystemExit("timed out")))
    signal.alarm(80)
    home = tempfile.mkdtemp(prefix="zorb-atspi-")
    try:
        code = main(home)
    finally:
        stop_all()
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(code)
