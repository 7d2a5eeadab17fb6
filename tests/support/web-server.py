"""Serves the files of a folder over HTTPS on loopback, and offers a proxy that leads to it whatever host is asked for.

It prints the two ports, and ends with its standard input. A request is answered with the file that has the last name
of its path. NAME.how may hold a status, an address to redirect to, "stall", or "trickle", which sends a byte every
half second. Requests are noted in the file "log".
"""

import select
import socket
import ssl
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

FOLDER = Path(sys.argv[1])


class Handler(BaseHTTPRequestHandler):
    def note(self):
        with open(FOLDER / "log", "a") as log:
            print(self.command, self.path, self.headers.get("Cookie", "-"), file=log)

    def log_message(self, *_):
        pass

    def do_GET(self):
        self.note()
        name = Path(self.path.partition("?")[0]).name
        file, how_file = FOLDER / name, FOLDER / f"{name}.how"
        body = file.read_bytes() if file.exists() else b""
        how = how_file.read_text() if how_file.exists() else "200" if file.exists() else "404"
        self.send_response(int(how) if how.isdigit() else 200 if how in ("stall", "trickle") else 302)
        if "://" in how:
            self.send_header("Location", how)
        if name == "login.xml":
            self.send_header("Set-Cookie", "session=open")
        self.send_header("Content-Length", len(body) + (100000 if how in ("stall", "trickle") else 0))
        self.end_headers()
        self.wfile.write(body)
        while how == "trickle":
            time.sleep(0.5)
            self.wfile.write(b" ")
            self.wfile.flush()
        if how == "stall":
            self.rfile.read()

    def do_CONNECT(self):
        self.note()
        with socket.create_connection(site.server_address) as far:
            self.send_response(200)
            self.end_headers()
            other = {far: self.connection, self.connection: far}
            while data := (source := select.select(other, [], [])[0][0]).recv(65536):
                other[source].sendall(data)


class Server(ThreadingHTTPServer):
    def handle_error(self, *_):
        """Clients hang up on purpose."""


subprocess.run("openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out ca.pem -subj /CN=test "
               "-addext subjectAltName=IP:127.0.0.1,DNS:service.invalid".split(),
               cwd=FOLDER, check=True, capture_output=True)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(FOLDER / "ca.pem", FOLDER / "key.pem")
site, proxy = Server(("127.0.0.1", 0), Handler), Server(("127.0.0.1", 0), Handler)
site.socket = context.wrap_socket(site.socket, server_side=True)
for server in site, proxy:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(site.server_port, proxy.server_port, flush=True)
sys.stdin.read()
