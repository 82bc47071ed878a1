"""What the online table's tests share: games played and recorded by zumbra3-player, a
zumbra3-server of their own on 127.0.0.1 with its SQLite database in a scratch folder, and the
tally of checks. A test script imports it, calls begin(BUILD_DIR), and ends with finish()."""
import concurrent.futures
import glob
import json
import os
import re
import shutil
import socket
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
databases = []


def begin(build_dir):
    global build, scratch
    build = os.path.abspath(build_dir)
    scratch = tempfile.mkdtemp(prefix="zumbra3-online-test-")


def finish():
    for database in databases:
        database.stop()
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
        self.postgres = next((d for d in databases if d.uri == self.db), None)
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
        if self.postgres:
            self.postgres.sql(f"UPDATE tokens SET issued_ms = issued_ms - {int(age_ms)} WHERE token = '{token}'")
        else:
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


class Postgres:
    """A PostgreSQL of the test's own: its data folder in the scratch folder, on a free port of
    127.0.0.1, stopped at the end. As root its programs run as the postgres user, as PostgreSQL
    asks."""

    def __init__(self):
        binaries = sorted(glob.glob("/usr/lib/postgresql/*/bin"))
        if not binaries:
            raise RuntimeError("no PostgreSQL (Debian's postgresql package) on this machine")
        self.bin = binaries[-1]
        self.folder = tempfile.mkdtemp(prefix="postgres-", dir=scratch)
        self.as_user = []
        if os.geteuid() == 0:
            os.chmod(scratch, 0o711)
            shutil.chown(self.folder, "postgres", "postgres")
            self.as_user = ["runuser", "-u", "postgres", "--"]
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        data = os.path.join(self.folder, "data")
        self.run("initdb", "-D", data, "-A", "trust", "-U", "zumbra", "-E", "UTF8", "--no-sync")
        self.run("pg_ctl", "-D", data, "-l", os.path.join(self.folder, "log"), "-w", "-o",
                 f"-p {self.port} -k {self.folder} -c listen_addresses=127.0.0.1 -c fsync=off", "start")
        self.data = data
        databases.append(self)
        self.run("createdb", "-h", "127.0.0.1", "-p", str(self.port), "-U", "zumbra", "zumbra")
        self.uri = f"postgresql://zumbra@127.0.0.1:{self.port}/zumbra"

    def run(self, program, *args):
        subprocess.run(self.as_user + [os.path.join(self.bin, program), *args], check=True,
                       capture_output=True, text=True)

    def sql(self, statement):
        return subprocess.run([os.path.join(self.bin, "psql"), "-h", "127.0.0.1", "-p", str(self.port), "-U", "zumbra",
                               "-d", "zumbra", "-At", "-c", statement], check=True, capture_output=True,
                              text=True).stdout.strip()

    def stop(self):
        if getattr(self, "data", None):
            subprocess.run(self.as_user + [os.path.join(self.bin, "pg_ctl"), "-D", self.data, "-m", "immediate", "stop"],
                           capture_output=True)
            self.data = None
