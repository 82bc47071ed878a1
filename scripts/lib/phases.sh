# Sourced by .ci/run: runs its steps as named phases, in the foreground or beside the others, and
# prints how long each took as a table at the end, whether the run passed or failed.
#   phases_begin FILE        starts the clock; each phase ends up as a line of FILE
#   phase NAME COMMAND...    runs COMMAND; its failure fails the run
#   beside NAME COMMAND...   starts COMMAND in the background (its output in build/NAME.log, shown
#                            when it fails) and goes on
#   await NAME               waits for a phase started beside; its failure fails the run
# Phases started beside that are still running when the run fails are stopped with it.

phases_file=""
phases_start=0
declare -A beside_pid beside_log beside_start

phases_begin() {
  phases_file=$1
  phases_start=$(date +%s)
  mkdir -p "$(dirname "$phases_file")"
  : >"$phases_file"
  trap phases_end EXIT
}

# phase_ran NAME START STATUS: a line of the table, written when the phase ends.
phase_ran() {
  local now
  now=$(date +%s)
  printf '%s\t%s\t%s\t%s\n' "$2" "$((now - $2))" "$3" "$1" >>"$phases_file"
}

phase() {
  local name=$1 start status=0
  shift
  echo "==> $name" >&2
  start=$(date +%s)
  "$@" || status=$?
  phase_ran "$name" "$start" "$status"
  return "$status"
}

beside() {
  local name=$1 log
  shift
  log=build/$(echo "$name" | tr ' ' '-').log
  echo "==> $name (beside the rest; its output in $log)" >&2
  # A session of its own, so that a failed run can stop the phase with everything it started.
  setsid bash -c "$(declare -f phase_ran); start=\$(date +%s); status=0; \"\$@\" || status=\$?
                  phases_file=$(printf %q "$phases_file") phase_ran $(printf %q "$name") \"\$start\" \"\$status\"
                  exit \"\$status\"" bash "$@" >"$log" 2>&1 &
  beside_pid[$name]=$!
  beside_log[$name]=$log
  beside_start[$name]=$(date +%s)
}

await() {
  local name=$1 status=0
  wait "${beside_pid[$name]}" || status=$?
  unset "beside_pid[$name]"
  if [ "$status" -ne 0 ]; then
    echo "==> $name failed (status $status); its output:" >&2
    cat "${beside_log[$name]}" >&2
  else
    echo "==> $name done" >&2
  fi
  return "$status"
}

# The table: each phase with the minute it started at, the time it took and how it ended, in the
# order they started; then the whole run.
phases_end() {
  local status=$? name
  trap - EXIT
  for name in "${!beside_pid[@]}"; do
    kill -- "-${beside_pid[$name]}" 2>/dev/null || true
    wait "${beside_pid[$name]}" 2>/dev/null || true
    phase_ran "$name" "${beside_start[$name]}" stopped
    echo "==> $name stopped" >&2
  done
  local total=$(($(date +%s) - phases_start))
  {
    echo
    printf '%-28s %8s %8s  %s\n' phase started took ended
    sort -n "$phases_file" | while IFS=$'\t' read -r start took result phase; do
      printf '%-28s %8s %8s  %s\n' "$phase" "$(minutes $((start - phases_start)))" "$(minutes "$took")" \
        "$(case $result in 0) echo passed ;; stopped) echo stopped ;; *) echo "failed ($result)" ;; esac)"
    done
    printf '%-28s %8s %8s  %s\n' "the whole run" "" "$(minutes "$total")" \
      "$([ "$status" = 0 ] && echo passed || echo "failed ($status)")"
  } >&2
  exit "$status"
}

# minutes SECONDS: m:ss
minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
