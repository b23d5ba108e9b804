#!/usr/bin/env python3
"""Local stand-in for the outside web services of Dornavel and Tarsimo.

It listens on the loopback interface only (127.0.0.1) and answers from route
modules, each of which plays one outside service:

    tarsimo_site   the program site's Tarsimo pages: the version page that
                   says whether uploads are open, and the price file
                   TransfersAvg.dat
    dnv_site       the program site's Dornavel pages: the version page with
                   the setup archive's checksum, the history and news pages
                   and the setup archive
    chpp           the game's CHPP service: the OAuth endpoints, the
                   authorisation page and the XML resource endpoint serving
                   a fictional demo club

Every module registers its routes on the shared Router; a later module adds
its own routes the same way. Besides the services' own pages there are
control routes under /_standin/ that tests call to choose how a service
behaves (see each module), and /_standin/user-agent, which answers the
User-Agent header of the request.

Usage:
    standin.py [--port N] [--tls-cert PEM --tls-key PEM] [--token-file PATH]

--port 0 (the default) takes a free port. The first line written to
standard output is the port number; the server then runs until it is
stopped (SIGTERM or SIGINT). With --tls-cert and --tls-key it speaks https.
With --token-file the CHPP service keeps the access tokens it issued in that
file, so an authorisation outlives a restart of the stand-in (see chpp.py);
without it they last as long as the process.
"""

import argparse
import signal
import socket
import ssl
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import chpp
import dnv_site
import tarsimo_site
from routes import Request, Response, Router

LOOPBACK = "127.0.0.1"


def user_agent(request):
    return Response(body=request.headers.get("User-Agent", ""))


def make_handler(router):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        server_version = "DornavelStandIn/1"

        def setup(self):
            super().setup()
            # Headers and body leave in two sends on a kept-alive connection;
            # without this the small second send waits for the client's
            # delayed acknowledgement (some 40 ms a request).
            self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            self.served = 0

        def _answer(self, method):
            request = Request(method, self.path, self.headers, reused=self.served > 0)
            self.served += 1
            handler = router.find(method, request.path)
            response = handler(request) if handler else Response(404, b"Not found\r\n")
            if response.drop:
                self.close_connection = True
                return
            body = response.body
            self.send_response(response.status)
            self.send_header("Content-Type", response.content_type)
            self.send_header("Content-Length", str(len(body)))
            if response.truncate_at is not None and response.announce_close:
                self.send_header("Connection", "close")
            self.end_headers()
            if method == "HEAD":
                return
            if response.stall:
                self.wfile.flush()
                time.sleep(response.stall)
            if response.slow:
                try:
                    for start in range(0, len(body), 65536):
                        self.wfile.write(body[start:start + 65536])
                        self.wfile.flush()
                        time.sleep(0.05)
                except OSError:
                    self.close_connection = True
                return
            if response.truncate_at is not None:
                self.wfile.write(body[:response.truncate_at])
                self.wfile.flush()
                self.close_connection = True
                return
            self.wfile.write(body)

        def do_GET(self):
            self._answer("GET")

        def do_HEAD(self):
            self._answer("HEAD")

        def log_message(self, format, *args):
            sys.stderr.write("standin: %s\n" % (format % args))

    return Handler


def build_router(token_file=None, week=None):
    router = Router()
    router.add("GET", "/_standin/user-agent", user_agent)
    tarsimo_site.TarsimoSite().register(router)
    dnv_site.DnvSite().register(router)
    service = chpp.ChppService(token_file)
    if week is not None:
        service.week = week
    service.register(router)
    return router


def main(argv=None):
    parser = argparse.ArgumentParser(description="Local stand-in for Dornavel's outside web services.")
    parser.add_argument("--port", type=int, default=0, help="port to listen on (0: a free one)")
    parser.add_argument("--tls-cert", help="certificate (PEM) to speak https with")
    parser.add_argument("--tls-key", help="private key (PEM) of the certificate")
    parser.add_argument("--token-file", help="file that keeps the access tokens issued across restarts")
    parser.add_argument("--week", type=int, choices=chpp.WEEKS,
                        help="the demo club's week served until a control request chooses another (default 1; "
                             "2 is the game's own week, fetched now)")
    args = parser.parse_args(argv)

    server = ThreadingHTTPServer((LOOPBACK, args.port), make_handler(build_router(args.token_file, args.week)))
    server.daemon_threads = True
    if args.tls_cert or args.tls_key:
        if not (args.tls_cert and args.tls_key):
            parser.error("--tls-cert and --tls-key go together")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    def stop(signum, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
