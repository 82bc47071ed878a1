#!/usr/bin/env python3
"""The online table on PostgreSQL, shared by two servers as behind one balancer: a PostgreSQL of
the test's own (its data folder in a scratch folder, a free port of 127.0.0.1, stopped at the end);
both servers started at once on the new database (the schema made once); real recorded games sent
to either, all accepted with their scores; the same game sent to both at once entered once; a
token given by one spent at the other, and not again; tampered games refused; both give the same
table; a game sent to a server that checks nothing checked by the other; one killed during a
submission and started again: every game answered as entered is there, the rest can be sent
again; a check left held by a server that went taken again and its game entered.
Usage: postgres.py BUILD_DIR."""
import concurrent.futures
import sys
import time
import urllib.error

from online import Postgres, Server, begin, check, finish, play, play_many, read

begin(sys.argv[1])
try:
    games = play_many([{"seed": 700 + seed, "aim": 35 + 6 * seed} for seed in range(12)])
    cheated = play(9, cheat="hopz")
    postgres = Postgres()
    options = ("--submissions-per-minute", "1000", "--tokens-per-minute", "1000")
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        a, b = pool.map(lambda _: Server(*options, db=postgres.uri), range(2))
    check("both servers made the schema once", postgres.sql("SELECT version FROM schema_version") == "3")

    def send(server, game, name="Игрок", token=None):
        file, points, _ = game
        try:
            return server.submit(read(file), name, points, token=token)
        except (urllib.error.URLError, ConnectionError, OSError):
            return None, None

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        answers = list(pool.map(lambda i: send(a if i % 2 else b, games[i]), range(8)))
    check("eight games sent to either server accepted with their scores",
          all(status == 201 and body["score"] == games[i][1] for i, (status, body) in enumerate(answers)), answers)

    # The same game to both at once: entered once.
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        twice = list(pool.map(lambda server: send(server, games[8]), [a, b]))
    statuses = sorted(status for status, _ in twice)
    check("the same game sent to both at once is entered once", statuses == [200, 201] and
          twice[0][1]["id"] == twice[1][1]["id"], twice)

    token = a.token()
    status, body = send(b, games[9], token=token)
    check("a token given by one server is spent at the other", status == 201, f"{status} {body}")
    status, body = send(a, games[10], token=token)
    check("and is not spent again", status == 409, f"{status} {body}")
    status, body = a.submit(read(games[10][0]), "Игрок", games[10][1] + 1)
    check("a score claimed one more is refused", status == 422 and "score claimed" in body["error"], body)
    status, body = b.submit(read(cheated[0]), "Игрок", cheated[1])
    check("a game with the cheat code typed is refused", status == 422 and "cheat" in body["error"], body)
    check("both servers give the same table of ten", a.top() == b.top() and len(a.top()) == 10)

    # A server that checks nothing itself: its games are checked by the other, through the database.
    c = Server(*options, "--checkers", "0", db=postgres.uri)
    status, body = send(c, games[11])
    check("a game sent to a server that checks nothing is checked by another", status == 201, f"{status} {body}")
    c.stop()

    # One server killed while it checks and writes; the other goes on.
    entered = {e["id"] for e in a.top()}
    pending = [games[10]]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        sent = [pool.submit(send, a, game) for game in pending]
        time.sleep(0.3)
        a.kill()
        lost = [game for game, f in zip(pending, sent) if f.result()[0] != 201]
    check("the other server answers meanwhile", b.call("GET", "/api/health")[0] == 200)
    a = Server(*options, db=postgres.uri)
    for game in lost:
        status, body = send(a, game)
        check(f"a game the kill swallowed sent again: entered or there already", status in (200, 201), f"{status} {body}")
    top = a.top()
    check("every game in the table once, none lost", len(top) == 12 and len({e["id"] for e in top}) == 12 and
          entered <= {e["id"] for e in top}, top)
    # A check a server took and never answered (it went): once held twice as long as a check may
    # last, a server takes it again, and the game is entered though nobody waits for it.
    b.stop()
    file, points, _ = play(710, aim=80, name="Забытый")
    token = a.token()
    held = read(file)
    postgres.sql("INSERT INTO checks (token, name, score, recording, queued_ms, taken_ms) VALUES "
                 f"('{token}', 'Забытый', {points}, convert_to($REC${held}$REC$, 'UTF8'), "
                 "(extract(epoch from now()) * 1000)::bigint - 3600000, (extract(epoch from now()) * 1000)::bigint - 3600000)")
    for _ in range(100):
        if any(e["name"] == "Забытый" for e in a.top()):
            break
        time.sleep(0.1)
    check("a check left held by a server that went is taken again, and its game entered",
          [e["score"] for e in a.top() if e["name"] == "Забытый"] == [points])
    a.stop()
finally:
    finish()
