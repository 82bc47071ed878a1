#!/usr/bin/env python3
"""A load on the online table, bounded in count and time, against 127.0.0.1 only: SUBMITTERS
clients send GAMES distinct recorded games between them while READERS clients read the best 100
as fast as they are answered; then nothing sent is lost and nothing is entered twice. Prints the
checks a second for each core checking (the server checks one game a core at once), the reads a second, and the
99th percentile of a read's latency. GAMES (default 24), SUBMITTERS (6) and READERS (8) from the
environment; with POSTGRES=1 the table is in a PostgreSQL the test starts. Usage: load.py BUILD_DIR."""
import concurrent.futures
import os
import sys
import threading
import time

from online import Postgres, Server, begin, check, finish, play_many, read

begin(sys.argv[1])
try:
    count = int(os.environ.get("GAMES", 24))
    submitters = int(os.environ.get("SUBMITTERS", 6))
    readers = int(os.environ.get("READERS", 8))
    games = play_many([{"seed": 300 + seed, "aim": 30 + seed % 60} for seed in range(count)])
    database = Postgres().uri if os.environ.get("POSTGRES") else None
    server = Server("--submissions-per-minute", "100000", "--tokens-per-minute", "100000",
                    "--max-pending-checks", str(submitters), db=database)
    recordings = {file: read(file) for file, _, _ in games}
    tokens = [server.token() for _ in games]

    done = threading.Event()
    latencies = []

    def reader():
        mine = []
        while not done.is_set():
            began = time.perf_counter()
            status, _ = server.call("GET", "/api/top")
            mine.append(time.perf_counter() - began)
            if status != 200:
                mine.append(float("inf"))
        latencies.extend(mine)

    def submit(i):
        file, points, _ = games[i]
        return server.submit(recordings[file], "Игрок", points, token=tokens[i])

    threads = [threading.Thread(target=reader) for _ in range(readers)]
    for t in threads:
        t.start()
    began = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(submitters) as pool:
        answers = list(pool.map(submit, range(len(games))))
    checking = time.perf_counter() - began
    done.set()
    for t in threads:
        t.join()

    statuses = [status for status, _ in answers]
    check("every game sent is entered", statuses.count(201) == len(games), statuses)
    top = server.top()
    check("nothing lost, nothing entered twice", len(top) == len(games) and len({e["id"] for e in top}) == len(games))
    check("every read answered", float("inf") not in latencies)
    latencies.sort()
    p99 = latencies[min(len(latencies) - 1, int(len(latencies) * 0.99))] if latencies else 0
    running = min(len(os.sched_getaffinity(0)), submitters)
    print(f"{len(games)} games checked and entered in {checking:.2f} s by {submitters} clients: "
          f"{len(games) / checking:.2f} checks a second, {len(games) / checking / running:.2f} a core "
          f"({running} checks at once)")
    print(f"{len(latencies)} reads of the best 100 by {readers} clients meanwhile: {len(latencies) / checking:.0f} a "
          f"second, 99th percentile {p99 * 1000:.1f} ms")
    server.stop()
finally:
    finish()
