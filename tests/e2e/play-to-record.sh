# Sourced by the end-to-end tests that play a whole game with the mouse, after xvfb-session.sh:
# on an 800x600 screen with a window manager (so that play, 800x600, shows one screen pixel per
# pixel of the field), from the menu to a new record in the empty table.
#
#   play_to_record DATA NAME RECORDS   clicks "Новая игра", shoots one zumbra, lets ten get away,
#                                      types NAME into the name entry, and waits for the records
#                                      file RECORDS to hold it
#
# It gives the test a scratch folder, $scratch, removed with the session, and fail MESSAGE.
#
# The player sees only the screen and holds only the mouse. On a busy machine a look at the screen
# and the click that follows it can lie seconds apart, and meanwhile the zumbra flies on: so the
# player never shoots where a zumbra was seen. It watches one fly for a while, each look timed as
# it begins, and waits with the cross-hair where the zumbra's straight flight will take it, to
# click as it gets there.

scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Times are microseconds of the wall clock, read by the shell itself: no program to start, nothing
# for a busy machine to hold up. read_clock sets now.
read_clock() { now=${EPOCHREALTIME/[.,]/}; }
# pause MICROSECONDS: a wait the shell times itself (reading from a pipe nobody writes to, until
# the time runs out), where sleep would first have to be started.
mkfifo "$scratch/never"
exec {never_fd}<>"$scratch/never"
pause() {
  (($1 > 0)) || return 0
  local seconds
  printf -v seconds '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000))
  read -rt "$seconds" -u "$never_fd" _ || true
}
ms() { echo $(($1 / 1000)); }

# look FILE: the screen into FILE (xwd); sets seen_at to the time the picture was taken: somewhere
# while xwd ran, which on a busy machine can take a while; the middle is never further off than
# half of it.
look() {
  read_clock
  local start=$now
  xwd -root -silent -out "$1"
  read_clock
  seen_at=$(((start + now) / 2))
}

# The panel's numbers of hits and misses, as checksums of their pixels.
hits_left=205 misses_left=355
# count_sum LEFT [XWD]: the number at LEFT on the screen, or in the look XWD.
count_sum() {
  if [ $# -gt 1 ]; then xwdtopnm "$2" 2>/dev/null; else screen_ppm; fi |
    pamcut -left "$1" -top 528 -width 60 -height 30 | md5sum
}

# The field is watched from 40 to 760 across and 40 to 470 down: the cross-hair waits in the top
# left corner, and the panel begins at 480.
watched() { pamcut -left 40 -top 40 -width 720 -height 430; }

# sighting XWD: "X Y", the middle of what differs from the empty field $field (the level's
# backdrop) in the look XWD, once that is about a zumbra's size and clear of the watched area's
# edges (of a zumbra half in, the middle is not where it seems); nothing while there is none.
# Specks (a spark) are worn away first with the 5x5 template $speck.
sighting() {
  xwdtopnm "$1" 2>/dev/null | watched | pamarith -difference "$field" - | ppmtopgm |
    pgmtopbm -threshold -value 0.08 | pamdepth 255 2>/dev/null | pgmmorphconv -erode "$speck" |
    pnmcrop -black -reportfull 2>/dev/null |
    awk '$1 < 0 && $2 < 0 && $3 < 0 && $4 < 0 && $5 >= 20 && $5 <= 100 && $6 >= 20 && $6 <= 100 {
      print 40 - $1 + int($5 / 2), 40 - $3 + int($6 / 2) }'
}

# flight TIME SIGHTING...: "X Y VX VY": where the straight line fitted through the sightings
# ("TIME X Y" each) puts the zumbra at TIME, and its speed in pixels a second across and down.
flight() {
  local at=$1
  shift
  printf '%s\n' "$@" | awk -v at="$at" '
    { t[NR] = $1; x[NR] = $2; y[NR] = $3 }
    END {
      for (i = 1; i <= NR; i++) { s[i] = (t[i] - t[1]) / 1e6; sm += s[i]; xm += x[i]; ym += y[i] }
      sm /= NR; xm /= NR; ym /= NR
      for (i = 1; i <= NR; i++) { d = s[i] - sm; ss += d * d; sx += d * (x[i] - xm); sy += d * (y[i] - ym) }
      vx = ss > 0 ? sx / ss : 0; vy = ss > 0 ? sy / ss : 0
      q = (at - t[1]) / 1e6 - sm
      printf "%.0f %.0f %.0f %.0f\n", xm + vx * q, ym + vy * q, vx, vy
    }'
}

# How long the player's own hand takes, in microseconds, as measured while playing: to move the
# pointer and see it there (each aim and each time the cross-hair goes back to its corner), and a
# click from its start to its return. Each is the last measured or, when that was quicker, halfway
# between it and the one before: a busy machine is slow in bursts.
point_lag=0 click_lag=0
later_lag() { echo $(($2 > $1 ? $2 : ($1 + $2) / 2)); }
timed_point() {
  read_clock
  local start=$now
  point "$1" "$2" || return 1
  read_clock
  pointed_in=$((now - start))
  point_lag=$(later_lag "$point_lag" "$pointed_in")
}
# park: the cross-hair back to its corner, out of the watched field.
park() { timed_point 10 10; }
timed_click() {
  read_clock
  click_at=$now
  xdotool click 1
  read_clock
  click_lag=$(later_lag "$click_lag" $((now - click_at)))
  clicked_by=$now
}

# follow: looks at the field until one zumbra has been seen in three looks at least, over a second
# or more, however quick or slow the looks; sets track to those sightings, "TIME X Y" each, the
# newest last, and leaves the last look in $scratch/look.xwd. Fails once play is over.
follow() {
  track=()
  local at x y t0 x0 y0
  while :; do
    look "$scratch/look.xwd"
    at=$(sighting "$scratch/look.xwd")
    if [ -z "$at" ]; then
      track=()
      kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended during play" >&2; return 1; }
      # Until one is shot the panel shows no hits; when it goes, so has play.
      [ "$(count_sum $hits_left "$scratch/look.xwd")" = "$no_hits" ] || return 1
      continue
    fi
    read -r x y <<<"$at"
    # A sighting far from the flight seen so far is of another zumbra (the last got away): its
    # flight starts here. No zumbra flies 100 pixels a second, and a sighting is good to 20.
    if ((${#track[@]} > 0)); then
      read -r t0 x0 y0 <<<"${track[-1]}"
      if (((x - x0) ** 2 + (y - y0) ** 2 > (20 + (seen_at - t0) / 10000) ** 2)); then track=(); fi
    fi
    track+=("$seen_at $x $y")
    read -r t0 _ <<<"${track[0]}"
    ((${#track[@]} >= 3 && seen_at - t0 >= 1000000)) && return 0
  done
}

# shoot: the cross-hair goes where the followed zumbra will be a little later than the pointer
# and a click can get there, and the click is timed to land as the zumbra does. Sets shot_x and
# shot_y. Returns 1 when the zumbra will have left the field first, 2 when the pointer would not
# move.
shoot() {
  local land x y vx vy _
  for _ in 1 2 3; do
    read_clock
    land=$((now + point_lag + click_lag + 300000))
    read -r x y vx vy <<<"$(flight "$land" "${track[@]}")"
    # Clear of the field's edges, so that the cross-hair and a bullet hole stay in the watched area.
    ((x >= 60 && x <= 740 && y >= 60 && y <= 450)) || return 1
    timed_point "$x" "$y" || return 2
    read_clock
    # A pointer slower than before leaves no time to click: aim again, further on.
    ((land - now >= click_lag)) || continue
    pause $((land - now - click_lag))
    timed_click
    shot_x=$x shot_y=$y
    read -r _ x y _ <<<"${track[-1]}"
    echo "shot at $shot_x,$shot_y, where a zumbra seen at $x,$y flying $vx,$vy pixels a second was to be" \
      "$(ms $((land - ${track[-1]%% *}))) ms after that look; the pointer took $(ms "$pointed_in") ms," \
      "the click $(ms $((clicked_by - click_at))) ms" \
      "and returned $(ms $((clicked_by - land))) ms from the time planned"
    return 0
  done
  return 1
}

# counted BEFORE_HITS BEFORE_MISSES: waits until the panel counts the shot; "hit" or "miss".
counted() {
  local end=$((SECONDS + 30))
  while ((SECONDS < end)); do
    [ "$(count_sum $hits_left)" != "$1" ] && echo hit && return 0
    [ "$(count_sum $misses_left)" != "$2" ] && echo miss && return 0
    sleep 0.1
  done
  return 1
}

# forget_hole X Y: a missed shot leaves a bullet hole about X, Y for the rest of the level, and
# sparks fly from it for a second or two. Once the spot has stayed still for half a second, the
# sparks are gone and no zumbra is passing over it: the hole becomes part of the empty field.
forget_hole() {
  local left=$(($1 - 60 < 0 ? 0 : $1 - 60 > 680 ? 680 : $1 - 60))
  local top=$(($2 - 60 < 0 ? 0 : $2 - 60 > 390 ? 390 : $2 - 60))
  local end=$((SECONDS + 30)) change
  spot() { screen_ppm | watched | pamcut -left $left -top $top -width 40 -height 40 >"$1"; }
  spot "$scratch/spot.ppm"
  while ((SECONDS < end)); do
    sleep 0.5
    spot "$scratch/spot2.ppm"
    change=$(pamarith -difference "$scratch/spot.ppm" "$scratch/spot2.ppm" | pamsumm -max -brief 2>/dev/null)
    if [ "${change:-1}" = 0 ]; then
      pnmpaste "$scratch/spot2.ppm" $left $top "$field" >"$scratch/field.new" && mv "$scratch/field.new" "$field"
      return 0
    fi
    mv "$scratch/spot2.ppm" "$scratch/spot.ppm"
  done
  echo "FAIL: the field about the bullet hole at $1,$2 did not come to rest" >&2
  return 1
}

# name_entry_shown: whether the name entry's edit box is on the screen, wherever it is: white, some
# 250 pixels wide and 20 high, it alone is left of the screen's white once that is worn away with
# a template 101 pixels wide and 9 high.
name_entry_shown() {
  screen_ppm | ppmtopgm | pgmtopbm -threshold -value 0.97 | pamdepth 255 2>/dev/null |
    pgmmorphconv -erode "$scratch/box.pbm" | pnmcrop -black -reportfull 2>/dev/null |
    awk '$5 >= 100 && $5 <= 250 && $6 >= 3 && $6 <= 30 { found = 1 } END { exit !found }'
}

play_to_record() {
  local data=$1 name=$2 records=$3
  field=$scratch/field.ppm speck=$scratch/speck.pbm
  jpegtopnm "$data/levels/bk1.jpg" 2>/dev/null | watched >"$field"
  # Templates all white: all in.
  printf 'P1 5 5 %025d\n' 0 >"$speck"
  printf 'P1 101 9 %0909d\n' 0 >"$scratch/box.pbm"

  # The menu (640x480, shown at 1.25 times on this screen), once its last item, red, has come:
  # "Новая игра", and play begins once its panel shows.
  wait_pixel 700 440 231 84 82 60 || return 1
  point 500 190 || return 1
  timed_click
  point 10 10 || return 1
  wait_pixel 400 540 255 239 206 60 || { echo "FAIL: play did not begin" >&2; return 1; }
  # The pointer's time is measured in play: the change of screen into play may hold it up once.
  park || return 1
  no_hits=$(count_sum $hits_left)

  # Level 1 sends one zumbra at a time, from an edge straight across at 50 pixels a second; the
  # panel's hit count tells whether it fell. A hit is 10 points and a miss costs one, so up to nine
  # misses still leave the points of a record in the empty table; every zumbra that gets away
  # meanwhile brings the end of the game (ten) nearer.
  local attempt=0 before_hits before_misses result=""
  while ((attempt < 10)); do
    follow || { echo "FAIL: ten zumbras got away before one was shot, in $attempt shots" >&2; return 1; }
    before_hits=$(count_sum $hits_left "$scratch/look.xwd")
    before_misses=$(count_sum $misses_left "$scratch/look.xwd")
    shoot
    case $? in
      1) park || return 1; continue ;;
      2) return 1 ;;
    esac
    attempt=$((attempt + 1))
    park || return 1
    result=$(counted "$before_hits" "$before_misses") || { echo "FAIL: the panel did not count the shot" >&2; return 1; }
    if [ "$result" = hit ]; then
      echo "shot a zumbra on attempt $attempt"
      break
    fi
    echo "missed on attempt $attempt"
    forget_hole "$shot_x" "$shot_y" || return 1
  done
  [ "$result" = hit ] || { echo "FAIL: no zumbra was shot in $attempt attempts" >&2; return 1; }

  # Now ten get away: the game is over, and ten points beat the empty table. The panel goes, and
  # the name entry comes up over the menu.
  echo "waiting for the zumbras to get away"
  local playing end
  playing=$(count_sum $hits_left)
  end=$((SECONDS + 420))
  while [ "$(count_sum $hits_left)" = "$playing" ]; do
    ((SECONDS < end)) || { echo "FAIL: the game did not end" >&2; return 1; }
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended before the name entry" >&2; return 1; }
    sleep 1
  done
  end=$((SECONDS + 60))
  until name_entry_shown; do
    ((SECONDS < end)) || { echo "FAIL: no name entry came up" >&2; return 1; }
    sleep 0.2
  done
  xdotool type --delay 50 "$name"
  xdotool key Return
  end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    grep -q "^$name" "$records" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: the record is not in $records" >&2
  return 1
}
