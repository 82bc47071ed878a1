"""What the online table's tests share: games played and recorded by zumbra3-player, a
zumbra3-server of their own on 127.0.0.1 with its SQLite database in a scratch folder, and the
tally of checks. A test script imports it, calls begin(BUILD_DIR), and ends with finish()."""
import concurrent.futures
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

build = ""
scratch = ""
failures = []
servers = []


def begin(build_dir):
    global build, scratch
    build = os.path.abspath(build_dir)
    scratch = tempfile.mkdtemp(prefix="zumbra3-online-test-")


def finish():
    for running in servers:
        if running.process.poll() is None:
            running.process.kill()
            running.process.wait()
    shutil.rmtree(scratch, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "all held")
    sys.exit(1 if failures else 0)


def check(what, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + (f": {detail}" if detail and not ok else ""), flush=True)
    if not ok:
        failures.append(what)


def read(file):
    with open(file, encoding="utf-8") as f:
        return f.read()


def play(seed, aim=60, table=None, cheat=None, name="Игрок"):
    """One game recorded by zumbra3-player: (file, points, made the player's table)."""
    out = os.path.join(scratch, f"game-{seed}-{aim}-{'t' if table else ''}{cheat or ''}.zs")
    args = [os.path.join(build, "zumbra3-player"), "--seed", str(seed), "--aim", str(aim), "--name", name,
            "--dir", build, out]
    if table:
        args[1:1] = ["--records", table]
    if cheat:
        args[1:1] = ["--cheat", cheat]
    said = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    points = int(re.search(r"points (-?\d+)", said).group(1))
    return out, points, "made the table" in said


def play_many(games):
    """The games of a list of play()'s arguments, four at a time."""
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        return list(pool.map(lambda how: play(**how), games))


class Server:
    """zumbra3-server on a free port of 127.0.0.1 (a new database, or DB again)."""

    def __init__(self, *options, db=None):
        self.db = db or os.path.join(scratch, f"online-{len(servers)}.sqlite")
        servers.append(self)
        self.process = subprocess.Popen(
            [os.path.join(build, "zumbra3-server"), "--port", "0", "--db", self.db, "--data",
             os.path.join(build, "data"), "--scratch", scratch, *options], stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().split()[-1]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=60)

    def kill(self):
        self.process.kill()
        self.process.wait(timeout=60)

    def call(self, method, path, body=None):
        data = b"" if body is None and method == "POST" else (None if body is None else json.dumps(body).encode())
        request = urllib.request.Request(self.url + path.lstrip("/"), data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as reply:
                return reply.status, reply.read().decode()
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode()

    def token(self, age_ms=3_600_000):
        """A start token, as if given AGE_MS ago: the server's clock is the wall's, so the test ages
        the token in the database instead of waiting out the game's length."""
        token = json.loads(self.call("POST", "/api/token")[1])["token"]
        with sqlite3.connect(self.db, timeout=10) as db:
            db.execute("UPDATE tokens SET issued_ms = issued_ms - ? WHERE token = ?", (age_ms, token))
        return token

    def submit(self, recording, name, score, token=None):
        status, body = self.call("POST", "/api/submissions", {
            "token": token or self.token(), "name": name, "score": score, "recording": recording})
        try:
            return status, json.loads(body)
        except ValueError:
            return status, {"error": body}

    def top(self):
        return json.loads(self.call("GET", "/api/top")[1])["entries"]
