#!/usr/bin/env python3
"""The desktop program's reminders end to end: on a private session bus with
the test's notification service, the window started at chosen times with
faketime.  Run as: dbus-run-session -- run-under-x.sh python3 THIS APP."""
import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
APP = sys.argv[1]
work = tempfile.mkdtemp(prefix="sd-reminders-")
home = os.path.join(work, "home")
os.makedirs(home)
log = os.path.join(work, "notices.jsonl")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
failures = []
passed = 0


def check(fact, ok, detail=""):
    global passed
    if ok:
        passed += 1
        print("PASS", fact)
    else:
        failures.append(fact)
        print("FAIL", fact, detail)


def notices():
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


# The preload itself rather than the faketime command, which runs the
# program as its child: a signal to it would leave the window running.
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"


def start_app(at):
    return subprocess.Popen([APP], env=dict(env, LD_PRELOAD=FAKETIME_LIB, FAKETIME="@" + at),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_app(at, wait_for, settle):
    """Starts the window at local time `at`, waits until `wait_for` notices
    were logged in all (or 30 s), then `settle` seconds more; stops it."""
    app = start_app(at)
    deadline = time.time() + 30
    while len(notices()) < wait_for and time.time() < deadline:
        time.sleep(0.2)
    time.sleep(settle)
    app.send_signal(signal.SIGTERM)
    try:
        app.wait(10)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()


service = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "support", "notification_service.py"), log])
try:
    for _ in range(100):
        if os.path.exists(log + ".ready"):
            break
        time.sleep(0.1)

    # Nyepi 2026 fell on 19 March (Saka 1948; the government's list of
    # holidays for 2026): the evening before, one notice names it.
    run_app("2026-03-18 19:00:00", 1, 3)
    first = notices()
    check("the evening before Nyepi one notice", len(first) == 1, first)
    if first:
        n = first[0]
        check("it names Nyepi", "Hari Raya Nyepi (Tahun Baru Caka 1948)" in n["body"], n)
        check("it comes from the program, with its icon",
              n["app"] == "Sundrela Rididiri" and n["icon"] == "sundrela-rididiri"
              and n["desktop-entry"] == "sundrela-rididiri", n)
        check("it offers Buka", n["actions"] == ["open", "Buka"], n)

    # A restart the same evening repeats nothing.
    run_app("2026-03-18 19:30:00", 99, 4)
    check("a restart the same evening repeats nothing", len(notices()) == 1, notices())

    # Three days later: what was missed, once, in one notice.
    run_app("2026-03-21 10:00:00", 2, 4)
    later = notices()[1:]
    check("a start three days later gives one notice", len(later) == 1, later)
    if later:
        n = later[0]
        check("it is the notice of missed reminders", n["summary"] == "Pengingat yang terlewat", n)
        check("it lists the Nyepi morning and Ngembak Geni",
              "Hari Raya Nyepi" in n["body"] and "Ngembak Geni" in n["body"], n)
    run_app("2026-03-21 10:05:00", 99, 3)
    check("the missed notice is not shown twice", len(notices()) == 2, notices())

    # An own event on 25 March 2026 reminded 2 days before at 09:30; its
    # name holds markup, which the service renders, so it must come escaped.
    db = sqlite3.connect(os.path.join(home, "Sundrela", "SundrelaRididiri", "events.db"))
    columns = ["EkaWara", "DwiWara", "TriWara", "CaturWara", "PancaWara", "SadWara", "SaptaWara",
               "AstaWara", "SangaWara", "DasaWara", "Wuku", "TanggalCaka", "TipeCaka", "BulanCaka",
               "TahunCaka"]
    cursor = db.execute(
        "INSERT INTO Events (Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, BulanMasehi, "
        "TahunMasehi, " + ", ".join(columns) + ") VALUES (?, '', 1, 1, 25, 3, 2026, "
        + ", ".join(["-1"] * len(columns)) + ")", ("Odalan Dalem & Puseh <img src=x>",))
    db.execute("INSERT INTO Reminders (EventID, DaysBefore, Minute) VALUES (?, 2, ?)",
               (cursor.lastrowid, 9 * 60 + 30))
    db.commit()
    db.close()
    before = len(notices())
    # Waited for by the clock: the notice is due 10 s after the start.
    run_app_started = time.time()
    app = start_app("2026-03-23 09:29:52")
    deadline = time.time() + 30
    own = []
    while time.time() < deadline and not own:
        own = [n for n in notices()[before:] if "Odalan" in n["body"]]
        time.sleep(0.2)
    waited = time.time() - run_app_started
    check("an own event 2 days before is reminded then",
          len(own) == 1 and own[0]["summary"].startswith("2 hari lagi: Rabu, 25 Maret 2026"), own)
    check("it waited for 09:30 rather than coming at the start", waited >= 5, waited)
    if own:
        check("its name reaches the service as plain text (escaped for body-markup)",
              own[0]["body"] == "Odalan Dalem &amp; Puseh &lt;img src=x&gt;", own[0])
    app.send_signal(signal.SIGTERM)
    app.wait(10)
finally:
    service.terminate()
    service.wait()

print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
