#!/usr/bin/python3
"""An independent CalDAV client for the tests (python3-caldav).

  caldav_client.py mkcal SERVER USER PASSWORD NAME ID   prints the new calendar's URL
  caldav_client.py list CALENDAR USER PASSWORD          prints {"href": ical text} as JSON
  caldav_client.py put URL USER PASSWORD < ICS          a plain PUT, as another client
  caldav_client.py import CALENDAR USER PASSWORD < ICS  every entry of an .ics file as its
                                                        own resource under a name of its
                                                        own, as a phone importing a file
"""
import json
import sys
import uuid

import caldav


def main():
    command, url, user, password = sys.argv[1:5]
    client = caldav.DAVClient(url, username=user, password=password)
    if command == "mkcal":
        name, cal_id = sys.argv[5:7]
        calendar = client.principal().make_calendar(name=name, cal_id=cal_id)
        print(calendar.url)
    elif command == "list":
        calendar = caldav.Calendar(client=client, url=url)
        print(json.dumps({str(event.url): event.data for event in calendar.events()}))
    elif command == "put":
        response = client.put(url, sys.stdin.read().encode(),
                               {"Content-Type": "text/calendar; charset=utf-8"})
        if response.status >= 300:
            sys.exit("PUT %s: %s" % (url, response.status))
    elif command == "import":
        text = sys.stdin.read()
        head, _, rest = text.partition("BEGIN:VEVENT")
        for body in ("BEGIN:VEVENT" + rest).split("BEGIN:VEVENT")[1:]:
            event = "BEGIN:VEVENT" + body.split("END:VEVENT")[0] + "END:VEVENT\r\n"
            target = url.rstrip("/") + "/" + str(uuid.uuid4()) + ".ics"
            response = client.put(target, (head + event + "END:VCALENDAR\r\n").encode(),
                                  {"Content-Type": "text/calendar; charset=utf-8"})
            if response.status >= 300:
                sys.exit("PUT %s: %s" % (target, response.status))
    else:
        sys.exit("unknown command " + command)


main()
