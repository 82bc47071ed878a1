# Sourced by the end-to-end tests that play against the online records table (online.sh,
# windows_install.sh), after xvfb-session.sh (its scratch folder and fail).
server_pid="" url=""

# start_online_server SERVER DATA: zumbra3-server on a free port of 127.0.0.1, its database in the
# scratch folder, checking with the game's data in DATA; its address in url. stop_online_server
# stops it (and the test's exit does, should it fail first).
start_online_server() {
  "$1" --port 0 --db "$scratch/online.sqlite" --data "$2" --scratch "$scratch" \
    >"$scratch/server.out" 2>"$scratch/server.err" &
  server_pid=$!
  for _ in $(seq 100); do
    url=$(sed -n 's/^zumbra3-server: \(http:[^ ]*\)$/\1/p' "$scratch/server.out")
    [ -n "$url" ] && return 0
    sleep 0.1
  done
  fail "the server did not start: $(cat "$scratch/server.err")"
}
stop_online_server() {
  [ -n "$server_pid" ] || return 0
  kill "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=""
}

# online_top: the best of the online table, as "NAME SCORE" lines.
online_top() {
  python3 -c 'import json, sys, urllib.request
for e in json.load(urllib.request.urlopen(sys.argv[1] + "api/top", timeout=10))["entries"]:
    print(e["name"], e["score"])' "$url"
}

# await_online NAME SCORE: waits (30 s at most) for NAME with SCORE in the online table.
await_online() {
  for _ in $(seq 150); do
    online_top | grep -qx "$1 $2" && return 0
    sleep 0.2
  done
  return 1
}
