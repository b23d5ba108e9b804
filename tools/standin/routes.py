"""Requests, answers and the route table shared by the stand-in's modules."""

from urllib.parse import parse_qs, urlsplit


class Request:
    """One request as the route handlers see it."""

    def __init__(self, method, target, headers, reused=False):
        parts = urlsplit(target)
        self.method = method
        # Whether the connection it came on had served a request before (a
        # kept-alive one, on which a client may send it again by itself).
        self.reused = reused
        self.path = parts.path
        self.query = {k: v[-1] for k, v in parse_qs(parts.query, keep_blank_values=True).items()}
        self.headers = headers


class Response:
    """An answer. `truncate_at` sends the headers of the whole body but only
    that many bytes of it before closing the connection (a transfer cut
    short), with a "Connection: close" header unless `announce_close` is
    false (a connection that drops without a word); `stall` waits that many
    seconds after the headers before the body (a stalled transfer); `drop`
    closes the connection without any answer (a refused request)."""

    def __init__(self, status=200, body=b"", content_type="text/plain; charset=utf-8",
                 truncate_at=None, stall=0.0, drop=False, slow=False, announce_close=True):
        self.status = status
        self.body = body if isinstance(body, bytes) else body.encode("utf-8")
        self.content_type = content_type
        self.truncate_at = truncate_at
        self.stall = stall
        self.drop = drop
        self.slow = slow
        self.announce_close = announce_close


class Router:
    """Routes by method and exact path."""

    def __init__(self):
        self._routes = {}

    def add(self, method, path, handler):
        self._routes[(method, path)] = handler

    def find(self, method, path):
        return self._routes.get((method, path))
