"""The game's CHPP service, as the stand-in plays it.

OAuth 1.0 with an out-of-band verifier, every request signed with HMAC-SHA1
and carrying its OAuth parameters in the query string:

    GET /oauth/request_token.ashx
        Signed with the consumer secret and an empty token secret, with
        oauth_callback=oob. Answers
        "oauth_token=T&oauth_token_secret=S&oauth_callback_confirmed=true".
    GET /oauth/authorize.aspx?oauth_token=T
        The authorisation page: its text says "CHPP Authorize" and it has a
        link (id "grant") that approves the program. An address that also
        carries the token's secret is refused (400): the secret never leaves
        the program. After the approval the page shows the verifier (element
        id "verifier").
    GET /oauth/access_token.ashx
        Signed with the consumer secret and the request token's secret, with
        oauth_token=T and oauth_verifier. Answers
        "oauth_token=A&oauth_token_secret=B" once per approved request token.
    GET /chppxml.ashx?file=...
        Signed with the consumer secret and the access token's secret.
        Serves the fictional demo club of club/ (see club/README); unknown
        documents and teams not of the user answer chpperror.xml documents.
        The club is served as it stands in one of four successive weeks:
        week 1 from club/, week 2 from club/week2/ where a document of that
        week exists there, else from club/; week 3 (a new season) from
        club/week3/, else as week 2; week 4 (the new season's second week)
        from club/week4/, else as week 3. A series' fixtures of another
        season than the week's (leaguefixtures with season=N) come from
        leaguefixtures-<unit>-<N>.xml of the week's folders: in weeks 3
        and 4 the finished season of weeks 1 and 2. Match line-ups and details, orders,
        other clubs' documents and national players' details are made from
        the served match lists (partidos.py). Every document is fetched
        in the week served: its root's FetchedDate is that week's fetch
        day (2024-03-02, 2024-03-09, 2024-05-25, 2024-06-01 in club/) at the time of
        day its file or maker gives, also when it comes from an earlier
        week's folder. Every document is dated in the present: its dates
        and seasons moved so that week 2 is this week (fechas.py).

Every signed request is checked: the consumer key, the signature over the
request as received (https and http base addresses are both tried, so the
stand-in works behind its own TLS), the timestamp (within 300 seconds of the
stand-in's clock) and the nonce (a nonce seen before with the same
timestamp, consumer and token is refused). OAuth failures answer HTTP 401
with "oauth_problem=..." as the service does.

The demo consumer key and secret are CONSUMER_KEY and CONSUMER_SECRET.

Access tokens outlive a restart when the service is given a token file
(standin.py --token-file PATH), as the real service keeps an authorisation
for good: every access token issued, revoked or reset rewrites the file
(JSON, readable by its owner only, replaced in one step), and a new stand-in
reads it at start. A file that cannot be read as such is discarded with a
line on standard error, and the user authorises again. Request tokens and
nonces are not kept.

Control (tests), each parameter optional; answers "ok":
    GET /_standin/chpp?reset=1          forget tokens, nonces and counters,
                                        answers back to normal
    GET /_standin/chpp?answer=normal|oauth_problem|chpperror|truncated|
                              noclose|html|garbage|unavailable
        how the resource endpoint answers a well-signed request:
        oauth_problem  200 with a HattrickData body holding oauth_problem=
        chpperror      200 with a chpperror.xml document
        truncated      the headers announce the whole document, half comes
        noclose        an XML declaration and HattrickData, no closing tag
        html           an HTML error page
        garbage        "<HattrickData>" and bytes that are no XML after it
        unavailable    HTTP 503
    GET /_standin/chpp?week=1|2|3|4     the week of the demo club served
    GET /_standin/chpp?now=YYYY-MM-DD HH:MM:SS
                                        the moment taken for now (of the
                                        present world; empty: the clock's
                                        again): week 2's documents are
                                        fetched then when it is later than
                                        the week's fetch moment (fechas.py)
    GET /_standin/chpp?fail=F:M,F:M     documents that fail in their own way:
                                        F is the request's file= value (lower
                                        case), or that value, "." and a match
                                        id for the one match's documents
                                        (matchdetails.700000104: its details;
                                        matchlineup.700000104: both its
                                        line-ups), or "." and a team id for
                                        one team's documents that name no
                                        match (matches.900101: the club's own
                                        match list, not its opponents',
                                        national teams' or youth team's),
                                        or "." and a season for a series'
                                        fixtures asked for by season
                                        (leaguefixtures.N: that season's),
                                        M one of the answers above, or
                                        refuse     the connection is closed
                                                   without an answer
                                        otherteam  (players) the players of
                                                   another club
                                        empty      (players) the club's
                                                   document without players
                                        zerorate   (worlddetails) every
                                                   CurrencyRate is 0
                                        bare       (matchdetails,
                                                   matchlineup) the match
                                                   without its events or
                                                   line-up
                                        stall      the headers come, the
                                                   body never does (the
                                                   connection stays open)
                                        otherkind  a well-formed document
                                                   of another kind: the
                                                   world's details (the
                                                   club's details when
                                                   those were asked for)
                                        absurd     (arenadetails, economy,
                                                   matches, matchesarchive,
                                                   matchdetails,
                                                   matchlineup,
                                                   leaguefixtures,
                                                   leaguedetails,
                                                   youthplayerlist)
                                                   the document with a
                                                   count no club holds:
                                                   900000000000000000
                                                   terraces, as the last
                                                   week's spectators'
                                                   income, as the home
                                                   goals, as an event's
                                                   minute, as a
                                                   player's stars, as the
                                                   fixtures' season, as
                                                   the table's team ids
                                                   or as a youth player's
                                                   cards
                                        noorders   (matchorders) the
                                                   game's answer for a
                                                   match whose orders
                                                   were not given: its
                                                   MatchData marked
                                                   Available="False"
                                        trained    (players) the club's
                                                   document after a
                                                   training: Diego Medio's
                                                   (500000004) form and
                                                   playmaking one level
                                                   higher
                                        nodate     the document without
                                                   its FetchedDate
                                        turned     the document made
                                                   just after the turn to
                                                   the next game week:
                                                   its FetchedDate that
                                                   week's first minute,
                                                   its figures the same
                                        fail= alone clears the list
    GET /_standin/chpp?drop=W[:N]       the next N (1 unless given) well-signed
                                        resource requests lose their
                                        connection after the service took
                                        them (their nonces are spent); W is
                                        where it drops:
                                        request    before any byte of the
                                                   answer
                                        headers    after the headers of the
                                                   whole document
                                        body       after half the document
                                        reused     before any byte of the
                                                   answer, counting only
                                                   requests that came on a
                                                   kept-alive connection
                                                   which served one before
                                        drop= alone clears it
    GET /_standin/chpp?revoke=1         revokes every access token
    GET /_standin/chpp?plus_token=N     the next N request tokens hold "+"
    GET /_standin/chpp?authorize_stall=S
                                        the next authorisation page sends its
                                        headers, then waits S seconds before
                                        its body (a page that keeps loading)
    GET /_standin/chpp/stats            "requests=R nonces=t1.n1,t2.n2,..." of
                                        the resource endpoint since the reset:
                                        each request's timestamp and nonce, the
                                        pair the service keeps unique
    GET /_standin/chpp/dropped          how many resource requests lost their
                                        connection by drop= since the reset
    GET /_standin/chpp/repeated         the signed requests (of every endpoint)
                                        since the reset that came with a nonce
                                        already seen, so were refused with
                                        nonce_used: their count, then one line
                                        per request with its path and nonce
    GET /_standin/chpp/last             the request items (no OAuth parameter)
                                        of the last resource request
    GET /_standin/chpp/files            "file=count" lines: the resource
                                        requests per document since the reset,
                                        and per match or team as fail= names
                                        them ("matchdetails.700000104=1")
    GET /_standin/chpp?heavy=N:M        N more clubs 910001.. with M finished
                                        matches each (the benchmark's world)
    GET /_standin/chpp/calendar         "days=D seasons=S from=F days_from=E":
                                        how far the documents of club/ are
                                        moved to the present (fechas.py):
                                        their dates by D days, from the date
                                        F on by E days, their seasons by S
"""

import base64
import copy
import datetime
import hashlib
import hmac
import json
import os
import re
import secrets
import sys
import tempfile
import threading
import time
from urllib.parse import quote

from routes import Response
from partidos import World
import fechas
from fechas import Calendar

CONSUMER_KEY = "DnvStandInConsumerKey1"
CONSUMER_SECRET = "StandInConsumerSecretForTheDemoClubOnly0001"

REQUEST_TOKEN_PATH = "/oauth/request_token.ashx"
AUTHORIZE_PATH = "/oauth/authorize.aspx"
ACCESS_TOKEN_PATH = "/oauth/access_token.ashx"
RESOURCES_PATH = "/chppxml.ashx"
CONTROL_PATH = "/_standin/chpp"
STATS_PATH = "/_standin/chpp/stats"
FILES_PATH = "/_standin/chpp/files"
LAST_PATH = "/_standin/chpp/last"
REPEATED_PATH = "/_standin/chpp/repeated"
DROPPED_PATH = "/_standin/chpp/dropped"
CALENDAR_PATH = "/_standin/chpp/calendar"

TIMESTAMP_WINDOW = 300
CLUB_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "club")

# The demo user and his clubs (ids as the documents of club/ give them).
USER_TEAMS = ("900101", "900102")
YOUTH_TEAMS = ("900301",)

ANSWERS = ("normal", "oauth_problem", "chpperror", "truncated", "noclose", "html", "garbage", "unavailable")
# The figure an "absurd" answer puts out of every bound, by the document.
ABSURD_FIGURES = {"matches": b"HomeGoals", "matchesarchive": b"HomeGoals", "matchdetails": b"Minute",
                  "matchlineup": b"RatingStars", "leaguefixtures": b"Season", "leaguedetails": b"TeamID",
                  "youthplayerlist": b"Cards"}
FILE_ANSWERS = ANSWERS + ("refuse", "otherteam", "empty", "zerorate", "bare", "stall", "otherkind", "absurd")
# How long the clock's moment taken for a download stands for the requests
# after it.
ONE_DOWNLOAD = datetime.timedelta(hours=1)
# A training between two downloads of one week.
FILE_ANSWERS += ("trained",)
# A document that does not say when the game made it.
FILE_ANSWERS += ("nodate",)
# A document the game made once the next game week had begun.
FILE_ANSWERS += ("turned",)
# A match without orders, answered as the game does (no failure).
FILE_ANSWERS += ("noorders",)
TRAINED_PLAYER = b"500000004"
TRAINED_FIGURES = (b"PlayerForm", b"PlaymakerSkill")
WEEKS = (1, 2, 3, 4)
# Where a dropped connection is cut (the drop= switch).
DROP_POINTS = ("request", "headers", "body", "reused")


def encode(text):
    return quote(text, safe="-._~")


def signatures(method, urls, params, consumer_secret, token_secret):
    """The request's signature on each of the base URLs it may have been
    signed for, made as they are asked for (its parameters normalised
    once)."""
    pairs = sorted(encode(k) + "=" + encode(v) for k, v in params.items() if k != "oauth_signature")
    rest = "&" + encode("&".join(pairs))
    key = (encode(consumer_secret) + "&" + encode(token_secret)).encode("utf-8")
    return (base64.b64encode(hmac.new(key, (encode(method) + "&" + encode(url) + rest).encode("utf-8"),
                                      hashlib.sha1).digest()).decode("ascii") for url in urls)


def base_urls(request):
    host = request.headers.get("Host", "")
    urls = []
    for scheme, default in (("https", ":443"), ("http", ":80")):
        name = host[:-len(default)] if host.endswith(default) else host
        urls.append("%s://%s%s" % (scheme, name.lower(), request.path))
    return urls


def club_file(name, week=1):
    """Path of a demo club document in a week; None when there is none."""
    for w in range(week, 1, -1):
        path = os.path.join(CLUB_DIR, "week%d" % w, name)
        if os.path.isfile(path):
            return path
    path = os.path.join(CLUB_DIR, name)
    return path if os.path.isfile(path) else None


def fixtures_of_season(name, season, week, calendar):
    """The file of a series' fixtures (`name`, the week's) that answers a
    request for one season (a season of the present, as served): the
    week's own when it is that season's, else the file of that season
    (leaguefixtures-<unit>-<season as club/ names it>.xml); None when the
    week serves no fixtures of that season."""
    path = club_file(name, week)
    if path is None or not season.isdigit():
        return None
    with open(path, "rb") as f:
        named = re.search(rb"<Season>([0-9]+)</Season>", f.read())
    if named is None:
        return None
    own = int(named.group(1))
    if int(season) == calendar.season(own):
        return name
    other = "%s-%d.xml" % (name[:-len(".xml")], int(season) - (calendar.season(own) - own))
    return other if club_file(other, week) is not None else None


def read_club_file(name, week=1):
    with open(club_file(name, week), "rb") as f:
        return f.read()


def without_players(body):
    """A players document whose list holds nobody."""
    start = body.find(b"<PlayerList>")
    end = body.find(b"</PlayerList>")
    if start < 0 or end < 0:
        return body
    return body[:start] + b"<PlayerList />" + body[end + len(b"</PlayerList>"):]


def turned(body):
    """A served document as the game makes it a minute after the turn to the
    game week after its FetchedDate's (weeks start on the weekday of the
    country's first season day); a document without the date unchanged."""
    m = re.search(rb"<FetchedDate>([0-9]{4}-[0-9]{2}-[0-9]{2})", body)
    if not m:
        return body
    day = datetime.date.fromisoformat(m.group(1).decode("ascii"))
    start = fechas.SEASON_STARTS[fechas.COUNTRY]
    turn = day - datetime.timedelta(days=(day - start).days % 7) + datetime.timedelta(days=7)
    return re.sub(rb"<FetchedDate>[^<]*</FetchedDate>",
                  b"<FetchedDate>" + turn.isoformat().encode("ascii") + b" 00:01:00</FetchedDate>", body, count=1)


def trained(body):
    """The players document after a training: TRAINED_PLAYER's
    TRAINED_FIGURES one level higher; a document without him unchanged."""
    start = body.find(b"<PlayerID>" + TRAINED_PLAYER + b"</PlayerID>")
    end = body.find(b"</Player>", start)
    if start < 0 or end < 0:
        return body
    player = body[start:end]
    for element in TRAINED_FIGURES:
        player = re.sub(rb"<(" + element + rb")>(\d+)</\1>",
                        lambda m: b"<%s>%d</%s>" % (m.group(1), int(m.group(2)) + 1, m.group(1)), player, count=1)
    return body[:start] + player + body[end:]


def chpp_error(code, text, file_name):
    now = time.strftime("%Y-%m-%d %H:%M:%S")
    body = ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n"
            "  <FileName>chpperror.xml</FileName>\r\n  <Version>1.1</Version>\r\n"
            "  <UserID>900001</UserID>\r\n  <FetchedDate>%s</FetchedDate>\r\n"
            "  <Error>(%d) %s</Error>\r\n  <ErrorCode>%d</ErrorCode>\r\n"
            "  <ErrorGUID>00000000-0000-0000-0000-000000000000</ErrorGUID>\r\n"
            "  <Server>standin</Server>\r\n  <Request>/chppxml.ashx?file=%s</Request>\r\n"
            "</HattrickData>\r\n" % (now, code, text, code, file_name))
    return Response(body=body, content_type="text/xml; charset=utf-8")


def problem(text):
    return Response(401, "oauth_problem=" + text)


def new_token(plus=False):
    token = secrets.token_hex(8)
    return token[:5] + "+" + token[6:] if plus else token


TOKEN_FILE_VERSION = 1


def read_token_file(path):
    """The access tokens kept in a token file ({token: secret}); an empty
    list when the file does not exist. Raises ValueError when the file is
    damaged: not JSON, another layout, or tokens and secrets that are not
    texts."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return {}
    try:
        content = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise ValueError("not a token file (%s)" % error) from None
    if not isinstance(content, dict) or content.get("version") != TOKEN_FILE_VERSION:
        raise ValueError("not a token file of version %d" % TOKEN_FILE_VERSION)
    tokens = content.get("access_tokens")
    if not isinstance(tokens, dict) or not all(
            isinstance(k, str) and k and isinstance(v, str) and v for k, v in tokens.items()):
        raise ValueError("its access tokens are not pairs of texts")
    return dict(tokens)


def write_token_file(path, tokens):
    """Writes the access tokens beside the file and renames it over the old
    one once it is on disk; owner-only, since it holds the secrets."""
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(prefix=os.path.basename(path) + ".", dir=folder)
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as f:
            json.dump({"version": TOKEN_FILE_VERSION, "access_tokens": tokens}, f, indent=1, sort_keys=True)
            f.write("\n")
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, 0o600)
        os.replace(temporary, path)
    except BaseException:
        try:
            os.unlink(temporary)
        except OSError:
            pass
        raise


class ChppService:
    def __init__(self, token_file=None):
        self._lock = threading.Lock()
        self.token_file = token_file
        self.reset()
        if token_file:
            try:
                self.access_tokens = read_token_file(token_file)
            except ValueError as error:
                sys.stderr.write("standin: token file %s discarded, %s; authorise again\n" % (token_file, error))
            except OSError as error:
                sys.stderr.write("standin: token file %s unreadable (%s); authorise again\n"
                                 % (token_file, error.strerror))

    def _keep_tokens(self):
        """Writes the access tokens to the token file, when there is one. A
        file that cannot be written is reported; the tokens then last as long
        as this process."""
        if not self.token_file:
            return
        try:
            write_token_file(self.token_file, self.access_tokens)
        except OSError as error:
            sys.stderr.write("standin: token file %s not written (%s)\n" % (self.token_file, error.strerror))

    def reset(self):
        self.request_tokens = {}  # token -> {"secret", "verifier", "approved"}
        self.access_tokens = {}   # token -> secret
        self.nonces = set()
        self.repeated_nonces = []  # "path nonce" of each request refused with nonce_used
        self.drop_point = None
        self.drops = 0  # well-signed resource requests still to lose their connection
        self.dropped = 0  # and those that lost it
        self.answer = "normal"
        self.plus_tokens = 0
        self.authorize_stall = 0.0
        self.resource_requests = 0
        self.resource_nonces = []
        self.last_query = ""
        self.week = 1
        self.pinned_now = None  # the moment a test takes for now
        self.taken_now = None  # the clock's, taken for a download
        self.file_answers = {}  # file= value -> answer
        self.file_counts = {}  # file= value -> requests
        self.world = World()
        self.documents = {}  # answers made, by request, week, day and world

    def register(self, router):
        router.add("GET", REQUEST_TOKEN_PATH, self.request_token)
        router.add("GET", AUTHORIZE_PATH, self.authorize)
        router.add("GET", ACCESS_TOKEN_PATH, self.access_token)
        router.add("GET", RESOURCES_PATH, self.resources)
        router.add("GET", CONTROL_PATH, self.control)
        router.add("GET", STATS_PATH, self.stats)
        router.add("GET", FILES_PATH, self.files)
        router.add("GET", LAST_PATH, self.last)
        router.add("GET", REPEATED_PATH, self.repeated)
        router.add("GET", DROPPED_PATH, self.dropped_count)
        router.add("GET", CALENDAR_PATH, self.calendar)

    # --- OAuth checks

    def _check(self, request, token_secret):
        """None when the request is well signed and fresh; else the answer."""
        q = request.query
        for name in ("oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                     "oauth_signature"):
            if name not in q:
                return problem("parameter_absent&oauth_parameters_absent=" + name)
        if q["oauth_consumer_key"] != CONSUMER_KEY:
            return problem("consumer_key_unknown")
        if q["oauth_signature_method"] != "HMAC-SHA1":
            return problem("signature_method_rejected")
        if q.get("oauth_version", "1.0") != "1.0":
            return problem("version_rejected")
        try:
            stamp = int(q["oauth_timestamp"])
        except ValueError:
            return problem("timestamp_refused")
        if abs(stamp - int(time.time())) > TIMESTAMP_WINDOW:
            return problem("timestamp_refused")
        if not any(hmac.compare_digest(made, q["oauth_signature"])
                   for made in signatures("GET", base_urls(request), q, CONSUMER_SECRET, token_secret)):
            return problem("signature_invalid")
        key = (q["oauth_consumer_key"], q.get("oauth_token", ""), q["oauth_timestamp"], q["oauth_nonce"])
        if key in self.nonces:
            self.repeated_nonces.append("%s %s" % (request.path, q["oauth_nonce"]))
            return problem("nonce_used")
        self.nonces.add(key)
        return None

    # --- endpoints

    def request_token(self, request):
        with self._lock:
            refused = self._check(request, "")
            if refused:
                return refused
            if request.query.get("oauth_callback") != "oob":
                return problem("parameter_rejected")
            token = new_token(plus=self.plus_tokens > 0)
            self.plus_tokens = max(0, self.plus_tokens - 1)
            secret = secrets.token_hex(12)
            self.request_tokens[token] = {"secret": secret, "verifier": None, "approved": False}
        return Response(body="oauth_token=%s&oauth_token_secret=%s&oauth_callback_confirmed=true"
                        % (encode(token), secret))

    def authorize(self, request):
        q = request.query
        if "oauth_token_secret" in q:
            return Response(400, "The token's secret is never sent to the authorisation page.\r\n")
        token = q.get("oauth_token", "")
        with self._lock:
            entry = self.request_tokens.get(token)
            if entry is None:
                page = "<html><head><title>Hattrick</title></head><body><p>Unknown or expired token.</p></body></html>"
                return Response(body=page, content_type="text/html; charset=utf-8")
            if q.get("grant") == "1" and not entry["approved"]:
                entry["approved"] = True
                entry["verifier"] = "%07d" % secrets.randbelow(10 ** 7)
            approved, verifier = entry["approved"], entry["verifier"]
            stall, self.authorize_stall = self.authorize_stall, 0.0
        if approved:
            body = ("<p>You have granted Dornavel access to your data.</p>"
                    "<p>Verifier: <b id=\"verifier\">%s</b></p>"
                    "<p>Copy the verifier into Dornavel.</p>" % verifier)
        else:
            body = ("<p>Dornavel (a CHPP product) asks for access to your team's data.</p>"
                    "<p><a id=\"grant\" href=\"%s?oauth_token=%s&amp;grant=1\">Grant access</a></p>"
                    % (AUTHORIZE_PATH, encode(token)))
        page = ("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>CHPP Authorize</title></head>"
                "<body><h1>CHPP Authorize</h1>%s</body></html>\r\n" % body)
        return Response(body=page, content_type="text/html; charset=utf-8", stall=stall)

    def access_token(self, request):
        q = request.query
        with self._lock:
            entry = self.request_tokens.get(q.get("oauth_token", ""))
            if entry is None:
                return problem("token_rejected")
            refused = self._check(request, entry["secret"])
            if refused:
                return refused
            if not entry["approved"] or q.get("oauth_verifier") != entry["verifier"]:
                return problem("verifier_invalid")
            del self.request_tokens[q["oauth_token"]]
            token, secret = secrets.token_hex(8), secrets.token_hex(12)
            self.access_tokens[token] = secret
            self._keep_tokens()
        return Response(body="oauth_token=%s&oauth_token_secret=%s" % (token, secret))

    def resources(self, request):
        q = request.query
        with self._lock:
            self.resource_requests += 1
            self.resource_nonces.append("%s.%s" % (q.get("oauth_timestamp", ""), q.get("oauth_nonce", "")))
            self.last_query = "&".join("%s=%s" % (k, v) for k, v in sorted(q.items())
                                       if not k.startswith("oauth_"))
            secret = self.access_tokens.get(q.get("oauth_token", ""))
            if secret is None:
                return problem("token_rejected")
            refused = self._check(request, secret)
            if refused:
                return refused
            answer = self.answer
            file_name = q.get("file", "")
            self.file_counts[file_name.lower()] = self.file_counts.get(file_name.lower(), 0) + 1
            answer = self.file_answers.get(file_name.lower(), answer)
            # One match's documents, or else one team's, or one season's
            # fixtures.
            subject = q.get("matchID", "") or q.get("teamID", "") or q.get("season", "")
            if subject:
                key = "%s.%s" % (file_name.lower(), subject)
                self.file_counts[key] = self.file_counts.get(key, 0) + 1
                answer = self.file_answers.get(key, answer)
            week = self.week
            present = self._now()
            drop = None
            if self.drops > 0 and (self.drop_point != "reused" or request.reused):
                self.drops -= 1
                self.dropped += 1
                drop = self.drop_point
        if drop in ("request", "reused"):
            return Response(drop=True)
        if drop is not None:
            # The whole document is announced; the connection goes after
            # its headers or half its body, without a word.
            document = self._document(q, week, present)
            document.truncate_at = 0 if drop == "headers" else len(document.body) // 2
            document.announce_close = False
            return document
        if answer == "refuse":
            return Response(drop=True)
        if answer == "unavailable":
            return Response(503, "Service unavailable\r\n")
        if answer == "oauth_problem":
            return Response(body="<HattrickData>oauth_problem=token_rejected</HattrickData>",
                            content_type="text/xml")
        if answer == "chpperror":
            return chpp_error(50, "Unknown error", file_name)
        if answer == "html":
            return Response(body="<html><body>Server Error</body></html>", content_type="text/html")
        if answer == "noclose":
            return Response(body="<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n"
                                 "<FileName>%s.xml</FileName>\r\n" % file_name, content_type="text/xml")
        if answer == "garbage":
            return Response(body="<HattrickData> <<>>", content_type="text/xml")
        if answer == "otherteam" and file_name.lower() == "players":
            calendar = Calendar()
            moment = fechas.fetch_moment(week, present, calendar)
            return Response(body=calendar.body(fechas.fetched_in(read_club_file("players-other.xml"), week, moment)),
                            content_type="text/xml; charset=utf-8")
        if answer == "noorders" and file_name.lower() == "matchorders":
            return Response(body=Calendar().body(self.world.no_orders(q.get("matchID", ""), week)),
                            content_type="text/xml; charset=utf-8")
        if answer == "otherkind":
            other = "teamdetails" if file_name.lower() == "worlddetails" else "worlddetails"
            return self._document({"file": other, "teamID": "900101"}, week, present)
        document = self._document(q, week, present)
        if answer == "stall" and document.status == 200:
            document.stall = 3600
        if answer == "bare" and document.status == 200:
            document.body = re.sub(rb"<(EventList|Lineup)>.*?</\1>", b"", document.body, flags=re.S)
        if answer == "empty" and document.status == 200:
            document.body = without_players(document.body)
        if answer == "zerorate" and document.status == 200:
            document.body = re.sub(rb"<CurrencyRate>[^<]*</CurrencyRate>", b"<CurrencyRate>0</CurrencyRate>",
                                   document.body)
        if answer == "absurd" and document.status == 200:
            element = ABSURD_FIGURES.get(file_name.lower(), b"Terraces|LastIncomeSpectators")
            document.body = re.sub(rb"<(" + element + rb")>[^<]*</\1>",
                                   rb"<\1>900000000000000000</\1>", document.body)
        if answer == "trained" and document.status == 200:
            document.body = trained(document.body)
        if answer == "turned" and document.status == 200:
            document.body = turned(document.body)
        if answer == "nodate" and document.status == 200:
            document.body = re.sub(rb"\s*<FetchedDate>[^<]*</FetchedDate>", b"", document.body, count=1)
        if answer == "truncated" and document.status == 200:
            document.truncate_at = len(document.body) // 2
        return document

    def _now(self):
        """The moment taken for now: the one a test pinned, else
        fechas.now(), taken once for a download (again once it is an hour
        old), so that every document of a download has one moment."""
        if self.pinned_now is not None:
            return self.pinned_now
        present = fechas.now()
        if self.taken_now is None or not datetime.timedelta(0) <= present - self.taken_now <= ONE_DOWNLOAD:
            self.taken_now = present
        return self.taken_now

    def _document(self, q, week=1, present=None):
        """The demo club's answer to a request in a week, moved to the
        present (fechas.py), fetched at `present` when that is the week's
        moment. An answer depends only on the request's own parameters,
        the week, the day taken as today, the fetch moment and the heavy
        world, so each is made once: the copy handed out may be cut or
        changed by the answer mode without touching the one kept."""
        calendar = Calendar()
        moment = fechas.fetch_moment(week, present, calendar)
        key = (tuple(sorted((k, v) for k, v in q.items() if not k.startswith("oauth_"))),
               week, fechas.today(), moment, self.world.heavy)
        with self._lock:
            made = self.documents.get(key)
        if made is None:
            made = self._make_document(q, week, calendar, moment)
            with self._lock:
                self.documents[key] = made
        return copy.copy(made)

    def _make_document(self, q, week, calendar, moment):
        answer = self._week_document(q, week, calendar)
        if answer.status == 200 and isinstance(answer.body, bytes) and b"chpperror.xml" not in answer.body[:300]:
            answer.body = calendar.body(fechas.fetched_in(answer.body, week, moment))
        return answer

    def _week_document(self, q, week, calendar):
        """The demo club's answer to a request in a week, as club/ has it
        (_make_document then dates it in the week and in the present)."""
        file_name = q.get("file", "").lower()
        team = q.get("teamID", q.get("teamid", q.get("teamId", "")))
        player = q.get("playerID", q.get("playerId", q.get("playerid", "")))
        unit = q.get("leagueLevelUnitID", "")
        if team and team not in USER_TEAMS + YOUTH_TEAMS and file_name in ("club", "training", "fans", "economy"):
            return chpp_error(59, "Additional Info: The supplied teamId does not refer to a team managed "
                                  "by the requesting user", file_name)
        made = self._made(file_name, q, week, calendar)
        if made is not None:
            return Response(body=made, content_type="text/xml; charset=utf-8")
        name = None
        if file_name == "teamdetails":
            name = "teamdetails-%s.xml" % team if team else "teamdetails.xml"
        elif file_name == "worlddetails":
            name = "worlddetails.xml"
        elif file_name == "matches":
            name = "matches-youth.xml" if q.get("isYouth") == "true" else "matches-%s.xml" % (team or USER_TEAMS[0])
        elif file_name == "players":
            if q.get("actionType") == "viewOldies":
                name = "players-oldies.xml"
            else:
                name = "players-%s.xml" % (team or USER_TEAMS[0])
        elif file_name in ("club", "training", "fans", "economy"):
            name = "%s-%s.xml" % (file_name, team or USER_TEAMS[0])
        elif file_name == "arenadetails":
            name = "arenadetails-%s.xml" % q.get("arenaID", "")
        elif file_name == "transfersplayer":
            name = "transfers-%s.xml" % player
        elif file_name in ("leaguedetails", "leaguefixtures"):
            name = "%s-%s.xml" % (file_name, unit)
            if file_name == "leaguefixtures" and "season" in q:
                name = fixtures_of_season(name, q["season"], week, calendar)
        elif file_name in ("nationalplayers", "nationalteamdetails"):
            name = "%s-%s.xml" % (file_name, team)
        elif file_name == "regiondetails":
            name = "regiondetails-%s.xml" % q.get("regionID", "")
        elif file_name == "youthplayerlist":
            youth = q.get("youthTeamID", q.get("youthTeamId", ""))
            name = "youthplayerlist-%s.xml" % youth if youth in YOUTH_TEAMS else None
        elif file_name == "playerdetails":
            name = "playerdetails-%s.xml" % player
        ids = (team, q.get("arenaID", ""), player, unit, q.get("youthTeamID", ""))
        if name is None or not all(i.isdigit() or i == "" for i in ids) or club_file(name, week) is None:
            return chpp_error(50, "Unknown file or parameters", file_name)
        return Response(body=read_club_file(name, week), content_type="text/xml; charset=utf-8")

    def _made(self, file_name, q, week, calendar):
        """A document made from the match lists (partidos.py); None when the
        request is not one of those or names nothing known."""
        team = q.get("teamID", q.get("teamid", q.get("teamId", "")))
        ids = [v for k, v in q.items() if not k.startswith("oauth_") and k.lower().endswith("id")]
        if not all(i.isdigit() for i in ids):
            return None
        w = self.world
        if file_name == "matchlineup":
            return w.lineup(q.get("matchID", ""), team, week)
        if file_name == "matchdetails":
            return w.details(q.get("matchID", ""), week)
        if file_name == "matchorders":
            return w.orders(q.get("matchID", ""), team, week)
        if file_name == "regiondetails" and club_file("regiondetails-%s.xml" % q.get("regionID", ""), week) is None:
            return w.region(q.get("regionID", ""), week)
        if file_name == "playerdetails":
            return w.player_details(q.get("playerId", q.get("playerID", "")), week)
        if file_name == "matchesarchive" and team:
            return w.matches_document(team, week, calendar.back_text(q.get("FirstMatchDate", "")),
                                      calendar.back_text(q.get("LastMatchDate", "")))
        if file_name == "matches" and team and club_file("matches-%s.xml" % team, week) is None:
            return w.matches_document(team, week)
        if file_name == "arenadetails" and club_file("arenadetails-%s.xml" % q.get("arenaID", ""), week) is None:
            return w.arena(q.get("arenaID", ""), week)
        if team and team not in USER_TEAMS + YOUTH_TEAMS:
            if file_name == "teamdetails" and club_file("teamdetails-%s.xml" % team, week) is None:
                return w.team_details(team, week, q.get("includeFlags", "").lower() == "true")
            if file_name == "players" and club_file("players-%s.xml" % team, week) is None:
                return w.players(team, week)
        return None

    # --- control

    def control(self, request):
        q = request.query
        with self._lock:
            if "reset" in q:
                self.reset()
                self._keep_tokens()
            if q.get("answer") in ANSWERS:
                self.answer = q["answer"]
            if q.get("week", "").isdigit() and int(q["week"]) in WEEKS:
                self.week = int(q["week"])
            if "now" in q:
                try:
                    self.pinned_now = datetime.datetime.strptime(q["now"], "%Y-%m-%d %H:%M:%S") if q["now"] else None
                except ValueError:
                    return Response(400, "now: YYYY-MM-DD HH:MM:SS\r\n")
            if "fail" in q:
                self.file_answers = {}
                for item in q["fail"].split(","):
                    file_name, _, answer = item.partition(":")
                    if answer in FILE_ANSWERS:
                        self.file_answers[file_name.lower()] = answer
            if "drop" in q:
                point, _, count = q["drop"].partition(":")
                if point in DROP_POINTS:
                    self.drop_point = point
                    self.drops = int(count) if count.isdigit() else 1
                else:
                    self.drop_point, self.drops = None, 0
            if "heavy" in q:
                clubs, _, matches = q["heavy"].partition(":")
                if clubs.isdigit() and matches.isdigit():
                    self.world.heavy = (int(clubs), int(matches))
            if "revoke" in q:
                self.access_tokens.clear()
                self._keep_tokens()
            if "plus_token" in q:
                self.plus_tokens = int(q["plus_token"] or 0)
            if "authorize_stall" in q:
                self.authorize_stall = float(q["authorize_stall"] or 0)
        return Response(body="ok\r\n")

    def files(self, request):
        with self._lock:
            text = "".join("%s=%d\r\n" % item for item in sorted(self.file_counts.items()))
        return Response(body=text)

    def stats(self, request):
        with self._lock:
            text = "requests=%d nonces=%s" % (self.resource_requests, ",".join(self.resource_nonces))
        return Response(body=text)

    def dropped_count(self, request):
        with self._lock:
            text = "%d" % self.dropped
        return Response(body=text)

    def repeated(self, request):
        with self._lock:
            text = "%d\r\n" % len(self.repeated_nonces) + "".join(line + "\r\n" for line in self.repeated_nonces)
        return Response(body=text)

    def calendar(self, request):
        moved = Calendar()
        return Response(body="days=%d seasons=%d from=%s days_from=%d"
                            % (moved.days, moved.seasons["España"], fechas.NEXT.isoformat(), moved.days_next))

    def last(self, request):
        with self._lock:
            return Response(body=self.last_query)
