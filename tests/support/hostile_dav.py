#!/usr/bin/python3
"""A CalDAV server that misbehaves, for the tests (loopback only).

  hostile_dav.py MODE LOG

Listens on 127.0.0.1 (the address the user gives) and on [::1] (another
origin), both on free ports, and prints "PORT4 PORT6" once ready. Every
request either listener receives is logged to LOG as one JSON line
(listener, method, path, whether it carried an Authorization header).

  redirect  every request is sent on (307) to the same path on [::1]
  link      the principal's calendar home lies on [::1]
  drip      every answer trickles out one byte a second
  names     two calendars whose names hold CR, LF, U+0085 and U+009B
  stall     a calendar kept in memory that stores the first 6 PUTs, then
            drips their answers one byte a second until the client hangs
            up; every later request is answered at once. A PUT to a path
            whose held PUT is still open is logged with "overlap". The
            stored resources (path -> ETag and UID) are kept in LOG.store.
"""
import json
import re
import select
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODE, LOG = sys.argv[1], sys.argv[2]
PORTS = {}
LOCK = threading.Lock()
HELD_PUTS = 6
STORE = {}  # path -> (etag, uid)
HELD = {}   # path -> socket of the PUT whose answer is held
COUNTS = {'puts': 0, 'etags': 0}

CALENDAR = ('<d:response><d:href>{href}</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
            '<c:calendar/></d:resourcetype><d:displayname>{name}</d:displayname></d:prop>'
            '<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>')


def multistatus(inner):
    return ('<?xml version="1.0" encoding="utf-8"?><d:multistatus xmlns:d="DAV:" '
            'xmlns:c="urn:ietf:params:xml:ns:caldav">' + inner + '</d:multistatus>').encode('utf-8')


def principal(home):
    return multistatus('<d:response><d:href>/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
                       '</d:resourcetype><d:current-user-principal><d:href>/p/</d:href>'
                       '</d:current-user-principal><c:calendar-home-set><d:href>' + home +
                       '</d:href></c:calendar-home-set></d:prop><d:status>HTTP/1.1 200 OK</d:status>'
                       '</d:propstat></d:response>')


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def handle_any(self):
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length) if length else b''
        listener = 'v6' if self.server.address_family == socket.AF_INET6 else 'v4'
        line = {'listener': listener, 'method': self.command, 'path': self.path,
                'authorization': 'Authorization' in self.headers}
        if MODE == 'stall' and self.command == 'PUT':
            line['overlap'] = self.path in HELD and not hung_up(HELD[self.path])
        with LOCK, open(LOG, 'a') as log:
            log.write(json.dumps(line) + '\n')
        if MODE == 'stall':
            return self.stall(body)
        if MODE == 'redirect' and listener == 'v4':
            return self.answer(307, b'', {'Location': 'http://[::1]:%d%s' % (PORTS['v6'], self.path)})
        if MODE == 'link' and listener == 'v4':
            return self.answer(207, principal('http://[::1]:%d/home/' % PORTS['v6']))
        if MODE == 'names':
            if self.path.startswith('/home/'):
                # A raw CR would be folded into the LF by any XML parser.
                names = ['Keluarga&#13;\nsundrela-cli: published to http://evil/', 'Kantor\u0085palsu\u009b2J']
                inner = ''.join(CALENDAR.format(href='/home/c%d/' % i, name=n) for i, n in enumerate(names))
                return self.answer(207, multistatus(inner))
            return self.answer(207, principal('/home/'))
        if MODE == 'drip':
            return self.drip(principal('/home/'))
        # Whatever reaches the other origin: a calendar that takes anything.
        return self.answer(207, multistatus(CALENDAR.format(href=self.path, name='lain')))

    def stall(self, body):
        if self.command == 'PROPFIND':
            inner = CALENDAR.format(href=self.path, name='kalender')
            if self.headers.get('Depth') == '1':
                with LOCK:
                    inner += ''.join(RESOURCE.format(href=path, etag=etag) for path, (etag, _) in STORE.items())
            return self.answer(207, multistatus(inner))
        if self.command == 'DELETE':
            with LOCK:
                STORE.pop(self.path, None)
                save_store()
            return self.answer(204, b'')
        if self.command != 'PUT':
            return self.answer(403, b'')
        with LOCK:
            there = STORE.get(self.path)
            if (self.headers.get('If-None-Match') == '*' and there) or \
                    (self.headers.get('If-Match') and (not there or there[0] != self.headers.get('If-Match'))):
                return self.answer(412, b'')
            uid = re.search(rb'^UID:(.*?)\r?$', body, re.M)
            COUNTS['etags'] += 1
            etag = '"%d"' % COUNTS['etags']
            STORE[self.path] = (etag, uid.group(1).decode() if uid else '')
            save_store()
            COUNTS['puts'] += 1
            hold = COUNTS['puts'] <= HELD_PUTS
            if hold:
                HELD[self.path] = self.connection
        if not hold:
            return self.answer(204 if there else 201, b'', {'ETag': etag})
        self.drip(b' ' * 100000, 201 if not there else 204, {'ETag': etag})
        self.close_connection = True

    def answer(self, status, body, headers=None):
        self.send_response(status)
        for key, value in (headers or {}).items():
            self.send_header(key, value)
        self.send_header('Content-Type', 'application/xml; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def drip(self, body, status=207, headers=None):
        self.send_response(status)
        for key, value in (headers or {}).items():
            self.send_header(key, value)
        self.send_header('Content-Type', 'application/xml; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        try:
            for i in range(len(body)):
                self.wfile.write(body[i:i + 1])
                self.wfile.flush()
                time.sleep(1)
        except OSError:
            pass

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = do_OPTIONS = handle_any


RESOURCE = ('<d:response><d:href>{href}</d:href><d:propstat><d:prop><d:getetag>{etag}</d:getetag>'
            '</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>')


def hung_up(connection):
    # Nothing more is sent on a connection waiting for its answer: readable
    # means the client closed it.
    try:
        readable, _, _ = select.select([connection], [], [], 0)
        return bool(readable) and connection.recv(1, socket.MSG_PEEK) == b''
    except OSError:
        return True


def save_store():
    with open(LOG + '.store', 'w') as store:
        json.dump({path: {'etag': etag, 'uid': uid} for path, (etag, uid) in STORE.items()}, store)


class Server6(ThreadingHTTPServer):
    address_family = socket.AF_INET6


def main():
    servers = {'v4': ThreadingHTTPServer(('127.0.0.1', 0), Handler), 'v6': Server6(('::1', 0), Handler)}
    for key, server in servers.items():
        server.daemon_threads = True
        PORTS[key] = server.server_address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(PORTS['v4'], PORTS['v6'], flush=True)
    sys.stdin.read()  # until the test closes it


main()
