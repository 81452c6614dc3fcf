#!/usr/bin/env python3
"""`ics --alarms` read back by python3-icalendar: every reminded entry has
a DISPLAY VALARM whose TRIGGER counts from its all-day start; the UIDs are
those of the export without alarms.  Run as: THIS CLI (HOME is fresh)."""
import datetime
import os
import subprocess
import sys

import icalendar

CLI = sys.argv[1]
os.makedirs(os.environ["HOME"], exist_ok=True)


def export(*extra):
    out = subprocess.run([CLI, "ics", "2026-03-01", "2026-03-31", "--holy-days", *extra],
                         check=True, capture_output=True).stdout
    return icalendar.Calendar.from_ical(out)


failures = []


def check(fact, ok, detail=""):
    print("PASS" if ok else "FAIL", fact, "" if ok else detail)
    if not ok:
        failures.append(fact)


plain = export()
alarmed = export("--alarms")
uids = lambda cal: [str(e["UID"]) for e in cal.walk("VEVENT")]
check("the UIDs do not change", uids(plain) == uids(alarmed))
check("without --alarms no VALARM", not list(plain.walk("VALARM")))

by_summary = {str(e["SUMMARY"]): e for e in alarmed.walk("VEVENT")}
nyepi = by_summary.get("Hari Raya Nyepi (Tahun Baru Caka 1948)")
check("Nyepi 2026 is exported on 19 March", nyepi is not None
      and nyepi["DTSTART"].dt == datetime.date(2026, 3, 19))
if nyepi is not None:
    alarms = [a for a in nyepi.walk("VALARM")]
    triggers = sorted(a["TRIGGER"].dt for a in alarms)
    # The defaults: 18:00 the evening before, 06:00 on the day.
    check("Nyepi alarms the evening before and on the morning",
          triggers == [datetime.timedelta(hours=-6), datetime.timedelta(hours=6)], triggers)
    check("each alarm is a DISPLAY alarm with the name",
          all(str(a["ACTION"]) == "DISPLAY" and "Nyepi" in str(a["DESCRIPTION"]) for a in alarms))
    check("each trigger counts from the start",
          all(a["TRIGGER"].params.get("RELATED", "START") == "START" for a in alarms))
tilem = by_summary.get("Tilem Sasih Kasanga")
check("tilem, off by default, has no alarm", tilem is not None and not list(tilem.walk("VALARM")))

print(f"{7 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
