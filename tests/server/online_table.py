#!/usr/bin/env python3
"""The online records table end to end: zumbra3-server on 127.0.0.1 with SQLite in a scratch
folder, fed real games that zumbra3-player played and recorded (some that made the player's own
table, some that did not), each accepted with its score; then the same games tampered with, each
refused with its reason, the table unchanged by them; a flood from one address slowed to its own
rate. Usage: online_table.py BUILD_DIR."""
import concurrent.futures
import json
import os
import random
import re
import sys

import online
from online import Server, begin, check, finish, play, play_many, read

begin(sys.argv[1])
try:
    # The games: 16 that made the empty table, 6 that met a table of higher scores (no name asked
    # for: entered under the name claimed), and one with a cheat code typed.
    high = os.path.join(online.scratch, "high.zu3")
    with open(high, "wb") as f:
        f.write("".join(f"Мастер\r\n{99999 - i}\r\n0\r\n0\r\n" for i in range(10)).encode("cp1251"))
    made = play_many([{"seed": seed, "aim": 30 + 7 * seed} for seed in range(1, 17)])
    unplaced = play_many([{"seed": 100 + seed, "aim": 20, "table": high} for seed in range(1, 7)])
    cheated = play(7, cheat="hopz")
    check("the games that met a full table made no record there", not any(p[2] for p in unplaced))
    check("the others made one", all(p[2] for p in made))

    server = Server("--submissions-per-minute", "1000", "--tokens-per-minute", "1000")
    status, health = server.call("GET", "/api/health")
    check("health answers", status == 200 and json.loads(health)["ok"], health)

    entered = {}

    def submit(game, name):
        file, points, _ = game
        return file, points, server.submit(read(file), name, points)

    games = [(g, "Игрок") for g in made] + [(g, f"Соня {i}") for i, g in enumerate(unplaced)]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for file, points, (status, body) in pool.map(lambda a: submit(*a), games):
            ok = status == 201 and body.get("score") == points
            check(f"{os.path.basename(file)} accepted with its {points} points", ok, f"{status} {body}")
            if ok:
                entered[body["id"]] = (file, points)
    top = server.top()
    check("the table holds every game, best first",
          [e["score"] for e in top] == sorted((p for _, p in entered.values()), reverse=True), top)
    some_id, (some_file, some_points) = next(iter(entered.items()))
    status, body = server.call("GET", f"/api/entries/{some_id}")
    check("an entry gives back its recording byte for byte",
          status == 200 and json.loads(body)["recording"] == read(some_file))

    # Tampered games, each refused with its reason; none changes the table.
    file, points, _ = made[0]
    text = read(file)
    lines = text.split("\n")
    last_press = max(i for i, line in enumerate(lines) if line.startswith("press "))
    with_hit = "\n".join(lines[:last_press + 1] + [lines[last_press]] + lines[last_press + 1:])
    squeezed = re.sub(r"^pass (.*)$", lambda m: "pass " + " ".join(str(int(n) // 2) for n in m.group(1).split()),
                      text, flags=re.M)
    used = server.token()
    server.call("POST", "/api/submissions", {"token": used, "name": "Игрок", "score": made[1][1],
                                             "recording": read(made[1][0])})  # already entered: spends nothing
    spent = server.token()
    fresh_game = play(40, aim=50)
    status, body = server.submit(read(fresh_game[0]), "Игрок", fresh_game[1], token=spent)
    check("one more game accepted", status == 201, f"{status} {body}")
    before = server.top()
    cases = [
        ("the score claimed one more", text, "Игрок", points + 1, None, 422, "score claimed"),
        ("a shot added", with_hit, "Игрок", points, None, 422, "does not end as recorded"),
        ("its final state taken away", text[:text.rindex("dump ")], "Игрок", points, None, 422, "final state"),
        ("the cheat code typed", read(cheated[0]), "Игрок", cheated[1], None, 422, "cheat code"),
        ("the clock squeezed", squeezed, "Игрок", points, None, 422, "does not end as recorded"),
        ("the token used again", read(made[2][0]) + "\n", "Игрок", made[2][1], spent, 409, "used already"),
        ("the token younger than the game", text + "\n", "Игрок", points, server.token(age_ms=0), 422,
         "lasted longer"),
        ("a token the server never gave", text + "\n", "Игрок", points, "0" * 32, 403, "not one"),
        ("a name of eleven letters", text, "Игрокигроки", points, None, 422, "longer than 10"),
        ("a name the table cannot hold", text, "Player ☺", points, None, 422, "cannot hold"),
        ("a name other than the one typed", text, "Вася", points, None, 422, "name claimed"),
        ("a recording over 4 MB", "# x\n" * (1 << 20) + "x", "Игрок", points, None, 413, "at most"),
        ("garbage", "".join(chr(random.randrange(32, 0x500)) for _ in range(5000)), "Игрок", 10, None, 422,
         "not a recording"),
    ]
    for what, recording, name, score, token, want_status, want_reason in cases:
        status, body = server.submit(recording, name, score, token)
        check(f"{what}: refused, {want_status}", status == want_status and want_reason in body.get("error", ""),
              f"{status} {body}")
    status, body = server.submit(text, "Игрок", points)
    check("the same game again is not entered twice", status == 200 and body.get("already"), f"{status} {body}")
    check("the table unchanged by the refused games", server.top() == before)
    status, page = server.call("GET", "/records")
    check("the records page in Russian lists the entries", status == 200 and "Рекорды" in page and "Соня 0" in page)
    for path in ["/api/../zu3.zu3", "/api/tokens", "/api/entries/-1", "/api/entries/99999"]:
        status, _ = server.call("GET", path)
        check(f"GET {path} gives nothing", status == 404)
    server.stop()

    # A flood from one address: past its rate it is told to wait; the table still answers.
    server = Server("--submissions-per-minute", "3")
    statuses = [server.submit(text, "Игрок", points)[0] for _ in range(6)]
    check("a flood of submissions is slowed to the address's rate", statuses.count(429) >= 3, statuses)
    check("the table still answers reads meanwhile", server.call("GET", "/api/top")[0] == 200)
    server.stop()

    # A restart keeps the table: the database is the server's only state.
    server = Server(db=online.servers[0].db)
    check("a restarted server gives the same table", server.top() == before)
    server.stop()
finally:
    finish()
