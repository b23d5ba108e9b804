#!/usr/bin/env python3
"""A loopback HTTP server that misbehaves on purpose, for the HTTP client's
tests, with a few plain pages beside. It prints its port on the first line
of its output.

  /trickle        a body announced as 100 000 bytes, sent 20 bytes a second
  /stall          the headers of a 100 000-byte body, then nothing
  /slow           a body announced as 10 000 000 bytes, sent 2 KB a second
  /big            a body far larger than any cap, sent fast, length announced
  /big-unknown    the same with no length announced (the connection ends it)
  /redirect?to=U  a 302 to the address U
  /ok             a small document
  /cookie         answers the Cookie header it received (empty when none),
                  and sets the cookie "sesion=abc" when none came
  /chppxml.ashx   a small CHPP document, after a second of silence
  /close          takes the request and closes the connection without an
                  answer
  /closed         how many requests for /close arrived so far
"""
import argparse
import http.server
import sys
import threading
import time
import urllib.parse


CERROJO = threading.Lock()
CERRADAS = [0]


class Manejador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        try:
            if url.path == "/trickle":
                self.send_response(200)
                self.send_header("Content-Length", "100000")
                self.end_headers()
                for _ in range(100000):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.05)
            elif url.path == "/stall":
                self.send_response(200)
                self.send_header("Content-Length", "100000")
                self.end_headers()
                self.wfile.flush()
                time.sleep(3600)
            elif url.path == "/slow":
                self.send_response(200)
                self.send_header("Content-Length", "10000000")
                self.end_headers()
                for _ in range(50000):
                    self.wfile.write(b"s" * 200)
                    self.wfile.flush()
                    time.sleep(0.1)
            elif url.path in ("/big", "/big-unknown"):
                self.send_response(200)
                if url.path == "/big":
                    self.send_header("Content-Length", str(300 * 1024 * 1024))
                else:
                    self.send_header("Connection", "close")
                self.end_headers()
                bloque = b"y" * 65536
                for _ in range(300 * 16):
                    self.wfile.write(bloque)
            elif url.path == "/redirect":
                destino = urllib.parse.parse_qs(url.query).get("to", [""])[0]
                self.send_response(302)
                self.send_header("Location", destino)
                self.send_header("Content-Length", "5")
                self.end_headers()
                self.wfile.write(b"moved")
            elif url.path == "/chppxml.ashx":
                time.sleep(1)
                cuerpo = b"<HattrickData><FileName>club.xml</FileName></HattrickData>"
                self.send_response(200)
                self.send_header("Content-Length", str(len(cuerpo)))
                self.end_headers()
                self.wfile.write(cuerpo)
            elif url.path == "/ok":
                cuerpo = b"<HattrickData>ok</HattrickData>"
                self.send_response(200)
                self.send_header("Content-Length", str(len(cuerpo)))
                self.end_headers()
                self.wfile.write(cuerpo)
            elif url.path == "/close":
                with CERROJO:
                    CERRADAS[0] += 1
                self.close_connection = True
            elif url.path == "/closed":
                with CERROJO:
                    cuerpo = str(CERRADAS[0]).encode()
                self.send_response(200)
                self.send_header("Content-Length", str(len(cuerpo)))
                self.end_headers()
                self.wfile.write(cuerpo)
            elif url.path == "/cookie":
                recibida = self.headers.get("Cookie", "").encode()
                self.send_response(200)
                if not recibida:
                    self.send_header("Set-Cookie", "sesion=abc; Path=/")
                self.send_header("Content-Length", str(len(recibida)))
                self.end_headers()
                self.wfile.write(recibida)
            else:
                self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    opciones = argparse.ArgumentParser()
    opciones.add_argument("--port", type=int, default=0)
    argumentos = opciones.parse_args()
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", argumentos.port), Manejador)
    servidor.daemon_threads = True
    print(servidor.server_address[1], flush=True)
    sys.stdout.flush()
    servidor.serve_forever()


if __name__ == "__main__":
    main()
