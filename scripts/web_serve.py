#!/usr/bin/env python3
"""Serves the browser build (scripts/web.sh serve): the right types for .wasm and .data, the gzip copies the build
made when the browser takes gzip, and no caching, so a rebuild shows on the next reload."""

import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".json": "application/json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        # The page names its icon inline; pages without one (a file opened on its own) ask for this.
        if self.path == "/favicon.ico":
            self.send_response(204)
            self.end_headers()
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if accepts_gzip and os.path.isfile(path + ".gz") and os.path.isfile(path):
            with open(path + ".gz", "rb") as gz:
                body = gz.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return _Body(body)
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class _Body:
    """A file-like body for copyfile()."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


class Server(http.server.ThreadingHTTPServer):
    verbose = False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.dir, "index.html")):
        sys.exit(f"no build in {options.dir}: run scripts/web.sh first")
    handler = functools.partial(Handler, directory=options.dir)
    server = Server((options.host, options.port), handler)
    server.verbose = options.verbose
    port = server.server_address[1]
    print(f"Serving {options.dir} at http://127.0.0.1:{port}/", flush=True)
    if options.host == "0.0.0.0":
        print(f"On a phone on the same network: http://ADDRESS:{port}/ with this machine's address", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
