"""The program site's Dornavel pages, as the stand-in plays them.

    GET /html/versionDnv/versionDnv.htm
        The version page: its body says "Version=<code>" (the newest
        version's seven-digit code) and "SHA256=<hex>", the checksum of that
        version's setup archive.
    GET /html/english/history.htm, /html/spanish/historia.htm
        The release notes of every version, newest first: versions
        separated by a line of 15 dashes, lines by "<BR>".
    GET /html/english/news.htm, /html/spanish/noticias.htm
        The site's news.
    GET /files/Dornavel_setup_<label>.tar.gz
        The setup archive of the version on the version page (label: the
        code's second digit, a point and its third and fourth: 0402000 gives
        4.02).

Control (tests), each parameter optional; answers "ok":
    GET /_standin/dnv?version=<text>   what follows "Version=" on the page
                     &page=ok|noversion|garbage|missing
                     &setup=ok|corrupt|missing|slow
                     &history=ok|nomarkers
                     &stall=<seconds>
    GET /_standin/dnv?reset=1          back to the start state (version
                                       0402000, everything ok)

    page=noversion   a page whose first "=" does not follow "Version"
    page=garbage     bytes that are no page at all
    page=missing     404
    setup=corrupt    an archive whose bytes differ from the checksum
    setup=slow       the archive in small pieces, slowly (to cancel it)
    history=nomarkers a history page without the 15-dash separators
    stall=N          the version, history and news pages send their headers,
                     then wait N seconds before their body (a stalled site;
                     0 ends it)
"""

import gzip
import hashlib
import io
import tarfile
import threading
import time

from routes import Response

VERSION_PATH = "/html/versionDnv/versionDnv.htm"
HISTORY_PATHS = {"english": "/html/english/history.htm", "spanish": "/html/spanish/historia.htm"}
NEWS_PATHS = {"english": "/html/english/news.htm", "spanish": "/html/spanish/noticias.htm"}
SETUP_PREFIX = "/files/Dornavel_setup_"
SETUP_SUFFIX = ".tar.gz"
CONTROL_PATH = "/_standin/dnv"

MARKER = "-" * 15

HISTORY = {
    "english": [("4.02", ["New youth players news page", "Update from the program site with checked downloads"]),
                ("4.01", ["Transfer histories of former players", "Club news after every download"]),
                ("3.14", ["Seasons from 100 on"])],
    "spanish": [("4.02", ["Nueva p\u00e1gina de novedades de juveniles",
                          "Actualizaci\u00f3n desde la web con descargas comprobadas"]),
                ("4.01", ["Historial de traspasos de ex jugadores", "Novedades del club tras cada descarga"]),
                ("3.14", ["Temporadas a partir de la 100"])],
}


def label(code):
    return code[1] + "." + code[2:4] if len(code) == 7 and code.isdigit() else ""


def setup_archive(code):
    """A small, reproducible gzip'd tar holding a README of that version."""
    text = ("Dornavel %s\n\nUnpack this archive over the program folder to update it.\n" % label(code)).encode()
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        info = tarfile.TarInfo("Dornavel-%s/README.txt" % label(code))
        info.size = len(text)
        info.mtime = 1700000000
        tar.addfile(info, io.BytesIO(text))
    out = io.BytesIO()
    with gzip.GzipFile(fileobj=out, mode="wb", mtime=0) as gz:
        gz.write(raw.getvalue())
    return out.getvalue()


def history_page(language, markers=True):
    parts = []
    for version, lines in HISTORY[language]:
        parts.append(version + "<BR>" + "".join(line + "<BR>" for line in lines))
    separator = (MARKER + "<BR>") if markers else ""
    body = "Dornavel<BR>" + separator + separator.join(parts) + separator
    return "<html><head><meta charset=\"utf-8\"><title>Dornavel</title></head><body>%s</body></html>\r\n" % body


class DnvSite:
    def __init__(self):
        self._lock = threading.Lock()
        self._router = None
        self.reset()

    def reset(self):
        self.version = "0402000"
        self.page = "ok"
        self.setup = "ok"
        self.history = "ok"
        self.stall = 0.0

    def register(self, router):
        self._router = router
        router.add("GET", VERSION_PATH, self.version_page)
        for language, path in HISTORY_PATHS.items():
            router.add("GET", path, lambda request, language=language: self.history_page(language))
        for language, path in NEWS_PATHS.items():
            router.add("GET", path, lambda request, language=language: self.news_page(language))
        router.add("GET", CONTROL_PATH, self.control)
        self._register_setup()

    def _register_setup(self):
        name = label(self.version)
        if name and self._router:
            self._router.add("GET", SETUP_PREFIX + name + SETUP_SUFFIX, self.setup_file)

    def version_page(self, request):
        with self._lock:
            version, page, stall = self.version, self.page, self.stall
        if page == "missing":
            return Response(404, "Not found\r\n")
        if page == "garbage":
            return Response(body=b"\x00\x01Ver\xffsion==\x02", content_type="application/octet-stream")
        checksum = hashlib.sha256(setup_archive(version)).hexdigest()
        first = "<p>Newest Version=%s</p>" % version if page == "ok" else "<p>Build=%s</p>" % version
        body = ("<html><head><meta charset=\"utf-8\"><title>Dornavel version</title></head><body>\r\n"
                "%s\r\n<p>SHA256=%s</p>\r\n</body></html>\r\n" % (first, checksum))
        return Response(body=body, content_type="text/html; charset=utf-8", stall=stall)

    def history_page(self, language):
        with self._lock:
            markers, stall = self.history == "ok", self.stall
        return Response(body=history_page(language, markers), content_type="text/html; charset=utf-8", stall=stall)

    def news_page(self, language):
        with self._lock:
            stall = self.stall
        text = {"english": "Dornavel news: the stand-in site is up.",
                "spanish": "Novedades de Dornavel: la web de pruebas funciona."}[language]
        page = "<html><head><meta charset=\"utf-8\"><title>Dornavel</title></head><body><p>%s</p></body></html>\r\n"
        return Response(body=page % text, content_type="text/html; charset=utf-8", stall=stall)

    def setup_file(self, request):
        with self._lock:
            version, setup = self.version, self.setup
        if setup == "missing":
            return Response(404, "Not found\r\n")
        body = setup_archive(version)
        if setup == "corrupt":
            body = body[:-1] + bytes([body[-1] ^ 0xFF])
        if setup == "slow":
            # Padding the archive so the transfer lasts long enough to cancel.
            return Response(body=body + b"\0" * (4 * 1024 * 1024), content_type="application/gzip", slow=True)
        return Response(body=body, content_type="application/gzip")

    def control(self, request):
        query = request.query
        with self._lock:
            if "reset" in query:
                self.reset()
            if "version" in query:
                self.version = query["version"]
            if query.get("page") in ("ok", "noversion", "garbage", "missing"):
                self.page = query["page"]
            if query.get("setup") in ("ok", "corrupt", "missing", "slow"):
                self.setup = query["setup"]
            if query.get("history") in ("ok", "nomarkers"):
                self.history = query["history"]
            if "stall" in query:
                self.stall = float(query["stall"] or 0)
        self._register_setup()
        return Response(body="ok\r\n")
