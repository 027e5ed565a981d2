#!/usr/bin/python3
"""The window as a screen reader meets it: through the AT-SPI bridge on a private session bus,
under Xvfb. Lists every control's name and role; fails when a box is nameless, two controls of
one panel share a name, a switch is not a toggle button with its state, a message shown is not
announced (each time), Tab pressed on the X server does not walk the controls in reading order
round to the first, the grid's current row is not heard moving with the Down key, one Enter in
the causale box (printer on) asks or prints more than once, or "12,50" typed in euro leaves an
equivalent that is not the box's."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ZORB = os.path.abspath(sys.argv[1])
DEMO = sys.argv[2]
DEADLINE = time.monotonic() + 200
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


heard = []


def hear(event):
    """Keeps what each event said when it came: the name it gave, or the focused object's."""
    if event.type.startswith("object:property-change:accessible-name"):
        data = event.any_data  # the new name, or the object that bears it
        heard.append(("name", data if isinstance(data, str) else getattr(data, "name", ""), None))
    elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        source = event.source
        try:
            heard.append(("focus", source.name, source.description))
        except Exception:  # gone before it was asked
            heard.append(("focus", None, None))


def pump_until(what, check, seconds=20):
    """Lets the bridge's events arrive until check() holds; generous for a loaded machine."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = min(DEADLINE, time.monotonic() + seconds)
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        value = check()
        if value:
            return value
        time.sleep(0.05)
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

    app = wait_for("zorb on the accessibility bus", application, 60)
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
            if child.name == "Un anno indietro: gg/mm/aa" or child.name.startswith("Prefisso "):
                # Labels that are commands: buttons the keyboard reaches.
                if (child.getRole() != pyatspi.ROLE_PUSH_BUTTON
                        or not child.getState().contains(pyatspi.STATE_FOCUSABLE)):
                    failures.append("\"%s\" is a %s that takes %s focus" % (
                        child.name, child.getRoleName(),
                        "the" if child.getState().contains(pyatspi.STATE_FOCUSABLE) else "no"))
            find_switches(child)

    find_switches(window)
    expected = {"Importi in euro": True, "Stampante": False, "Modo banca": True}
    for name, on in expected.items():
        s = switches.get(name)
        if s is None:
            failures.append("no switch \"%s\"" % name)
            continue
        # Qt 6.4's bridge has no toggle-button role and drops "checkable" from a push button:
        # a switch comes as Qt's checkable buttons do, a check box whose checked state follows it.
        state = s.getState()
        if s.getRole() not in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX):
            failures.append("\"%s\" is a %s, not a toggle button" % (name, s.getRoleName()))
        if state.contains(pyatspi.STATE_CHECKED) != on:
            failures.append("\"%s\" should be %s" % (name, "checked" if on else "unchecked"))

    for name, s in switches.items():
        if not s.getState().contains(pyatspi.STATE_FOCUSABLE):
            failures.append("\"%s\" takes no focus" % name)

    pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-name",
                                           "object:state-changed:focused")

    # The reader's own action turns the printer on, off and on, and the switch says so each
    # time; each time its message is announced, the same one twice included.
    printer = switches.get("Stampante")
    messages = ["ATTENZIONE Stampante Attiva !", "Stampante disattivata !",
                "ATTENZIONE Stampante Attiva !"]
    if printer is not None:
        for i, message in enumerate(messages):
            on = i % 2 == 0
            printer.queryAction().doAction(0)
            try:
                pump_until("the printer switch %s" % ("checked" if on else "unchecked"),
                           lambda: printer.getState().contains(pyatspi.STATE_CHECKED) == on)
                pump_until("the message \"%s\" announced" % message,
                           lambda: [h[1] for h in heard if h[0] == "name"].count(message)
                           >= messages[:i + 1].count(message))
            except SystemExit as e:
                failures.append(str(e))
        print("announced: %s" % [h[1] for h in heard if h[0] == "name"])

    # Tab on the X server walks the controls in reading order and comes round to the first.
    order = ["Un anno indietro: gg/mm/aa", "Passo di un giorno o di un mese", "Giorno successivo",
             "Giorno precedente", "Svuota la data", "Svuota la causale", "Salva il movimento",
             "Cancella il movimento", "Segno dell'importo", "Data", "Causale", "Importo",
             "Stampante", "Scegli il file", "Leggi", "Cerca", "Svuota la griglia", "Prima riga",
             "Righe dei mesi", "Modo banca", "Totali entrate e uscite", "Ultima riga",
             "File rapido 1", "File rapido 2", "File rapido 3", "Vai alla griglia", "Aiuto",
             "Importi in euro", "Registro", "Un anno indietro: gg/mm/aa"]

    def focused():
        return [h for h in heard if h[0] == "focus"]

    def tab():
        before = len(focused())
        subprocess.run(["xdotool", "key", "Tab"], env=env, check=True)
        pump_until("the focus to move on Tab", lambda: len(focused()) > before)
        return focused()[-1][1]

    try:
        walked = [tab()]
        while walked[-1] != order[0] and len(walked) < len(order) + 2:
            walked.append(tab())
        for _ in order[1:]:
            walked.append(tab())
        walked = walked[walked.index(order[0]):]
        print("Tab: %s" % walked)
        if walked != order:
            failures.append("Tab walks %s" % walked)
    except (SystemExit, ValueError) as e:
        failures.append("Tab: %s" % e)

    # In the grid, Down moves the current cell a row on, and the reader hears the row.
    try:
        for _ in order[1:-2]:
            tab()
        if tab() != "Registro":
            failures.append("Tab does not reach the grid")
        rows = []
        for _ in range(2):
            before = len(focused())
            subprocess.run(["xdotool", "key", "Down"], env=env, check=True)
            pump_until("the focus to move on Down", lambda: len(focused()) > before)
            rows.append(focused()[-1][2] or "")
        print("Down: %s" % rows)
        numbers = [int(r.split()[1]) for r in rows if r.startswith("Riga ")]
        if len(numbers) != 2 or numbers[1] != numbers[0] + 1:
            failures.append("Down in the grid is heard as %s" % rows)
    except SystemExit as e:
        failures.append("Down: %s" % e)

    # With the printer on, one Enter in the causale box asks once; Enter on the question answers
    # it and prints once. That Enter's release, which comes to the box once the question has
    # gone, must start nothing: no second question, no second printout.
    def dialogs():
        return [c for c in app if c is not None and c.childCount > 0 and
                c.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]

    def printouts():
        return len([f for f in os.listdir(work) if f.endswith(".pdf")])

    try:
        for _ in order:
            if tab() == "Causale":
                break
        subprocess.run(["xdotool", "type", "--delay", "30", "bolletta"], env=env, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        pump_until("the print question", dialogs, 30)
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        pump_until("the printout", lambda: printouts() >= 1, 60)
        # Past the notice that names the file, plus room for a second question to show.
        pump_until("the question to go", lambda: not dialogs(), 30)
        end = time.monotonic() + 4
        while time.monotonic() < end and not dialogs():
            pump_until("a moment", lambda: True)
            time.sleep(0.2)
        if dialogs() or printouts() != 1:
            failures.append("one Enter gave %d printouts and %s" % (
                printouts(), "asked again" if dialogs() else "no second question"))
        print("Enter: %d printout(s), %d question(s) open after" % (printouts(), len(dialogs())))
    except SystemExit as e:
        failures.append("Enter in the causale box: %s" % e)

    # In euro, "12,50" typed at a typist's pace: the comma's message is up while "50" comes,
    # and the equivalent beside the box must be that of what the box ends with.
    def find(node, name):
        for child in node:
            if child is None:
                continue
            if child.name == name or child.name.startswith(name + ": "):
                return child
            found = find(child, name)
            if found is not None:
                return found
        return None

    try:
        amount = find(window, "Importo")
        converted = find(window, "Importo convertito")
        for _ in order:
            if tab() == "Importo":
                break
        subprocess.run(["xdotool", "type", "--delay", "40", "12,50"], env=env, check=True)
        text = amount.queryText()
        pump_until("the amount box to hold 12.50",
                   lambda: text.getText(0, -1) == "12.50" and not
                   [h for h in heard if h[0] == "name" and "virgola" in h[1]] == [], 30)
        lire = lambda: "".join(ch for ch in converted.name.split(":")[-1] if ch.isdigit())
        try:
            pump_until("the equivalent of 12.50", lambda: lire() == "24203", 15)
        except SystemExit:
            failures.append("12,50 typed shows %s beside %s" % (converted.name, text.getText(0, -1)))
        print("Amount: %s beside %s" % (converted.name, text.getText(0, -1)))
    except (SystemExit, AttributeError) as e:
        failures.append("the amount typed: %s (last focus %s)" % (e, focused()[-3:]))

    print("%d objects listed" % listed)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    signal.signal(signal.SIGALRM, lambda *a: (_ for _ in ()).throw(SystemExit("timed out")))
    signal.alarm(230)
    home = tempfile.mkdtemp(prefix="zorb-atspi-")
    try:
        code = main(home)
    finally:
        stop_all()
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(code)
