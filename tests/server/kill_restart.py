#!/usr/bin/env python3
"""The online table survives its server killed (SIGKILL) while it checks and writes: games are
submitted from several clients at once, the server is killed at a different moment each round,
started again on its database, and then the database is whole, every game it answered "entered"
for is there, and every game whose answer the kill swallowed can be sent again: it is then either
entered, or found to be there already. No game is ever entered twice.
Usage: kill_restart.py BUILD_DIR."""
import concurrent.futures
import json
import sqlite3
import sys
import time
import urllib.error

from online import Server, begin, check, finish, play_many, read

begin(sys.argv[1])
try:
    games = play_many([{"seed": 200 + seed, "aim": 40 + 5 * seed} for seed in range(12)])
    options = ("--submissions-per-minute", "1000", "--tokens-per-minute", "1000")
    server = Server(*options)
    db = server.db
    entered = {}  # recording file: entry id, as answered
    for round_, delay in enumerate([0.2, 0.5, 0.9]):
        pending = [g for g in games if g[0] not in entered]
        tokens = {g[0]: server.token() for g in pending}

        def send(game):
            file, points, _ = game
            try:
                return file, server.submit(read(file), "Игрок", points, token=tokens[file])
            except (urllib.error.URLError, ConnectionError, OSError):
                return file, None  # the answer went with the server

        with concurrent.futures.ThreadPoolExecutor(6) as pool:
            sent = [pool.submit(send, g) for g in pending]
            time.sleep(delay)
            server.kill()
            answers = [f.result() for f in sent]
        lost = [file for file, answer in answers if answer is None]
        for file, answer in answers:
            if answer and answer[0] == 201:
                entered[file] = answer[1]["id"]
        print(f"round {round_ + 1}: killed after {delay} s, {len(answers) - len(lost)} answered, {len(lost)} lost",
              flush=True)
        with sqlite3.connect(db) as check_db:
            whole = check_db.execute("PRAGMA integrity_check").fetchone()[0]
        check(f"round {round_ + 1}: the database is whole after the kill", whole == "ok", whole)
        server = Server(*options, db=db)
        ids = {e["id"] for e in server.top()}
        check(f"round {round_ + 1}: every game answered as entered is there",
              all(i in ids for i in entered.values()), f"{entered} {ids}")

    # Whatever is left is sent again, each with a new token: entered now, or there already.
    for file, points, _ in games:
        if file in entered:
            continue
        status, body = server.submit(read(file), "Игрок", points)
        check(f"{file.rsplit('/', 1)[-1]} sent again: entered or there already", status in (200, 201), f"{status} {body}")
        if status in (200, 201):
            entered[file] = body["id"]
    top = server.top()
    check("each game is in the table once", len(top) == len(games) and len({e["id"] for e in top}) == len(games),
          json.dumps(top))
    server.stop()
finally:
    finish()
