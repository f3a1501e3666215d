#!/usr/bin/env bash
# usage: real_window_test.sh GAME DRIVER
# Plays the game in a real window on a virtual display: the mouse clicks Settings and then the Sound switch, and
# SIGTERM ends the game. The save must then hold the switch turned off, which shows that the window's clicks reach the
# controls and that the game saves when it is told to end. The driver says where the two controls are.
set -euo pipefail
game=$1
driver=$2

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: needs xvfb-run and xdotool (scripts/setup xvfb xauth xdotool)"
  exit 77
fi
if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' env ON_VIRTUAL_DISPLAY=1 "$0" "$@"
fi

folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
  echo "$1" >&2
  echo "The game's last words:" >&2
  tail -n 20 "$folder/log" >&2
  exit 1
}
# waits SECONDS DESCRIPTION COMMAND...: runs the command every tenth of a second until it succeeds.
wait_for() {
  local tries=$(($1 * 10)) what=$2
  shift 2
  until "$@" >/dev/null 2>&1; do
    ((--tries > 0)) || fail "The game never showed $what."
    sleep 0.1
  done
}

# The libraries of the graphics stack do not free everything; the game's own leaks are caught by the other tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$game" --data-dir "$folder/data" 2>"$folder/log" &
pid=$!

wait_for 30 "a window" xdotool search --name '^Brimtower$'
window=$(xdotool search --name '^Brimtower$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT * 9 == WIDTH * 16)) || fail "The window is ${WIDTH}x$HEIGHT, not 9:16."

# Where the driver, in a window of the same size, finds a widget: its point in canvas units.
positions=$("$driver" - <<END
window $WIDTH $HEIGHT
widgets
tap Settings
wait 1
widgets
END
)
# click NAME: clicks the widget's centre, turning canvas units (1920 high, from the centre, y up) into pixels.
click() {
  local x y
  read -r x y < <(awk -v name="/$1 at" 'index($0, name) { print $(NF - 1), $NF; exit }' <<<"$positions")
  [[ -n $x ]] || fail "The driver knows no widget $1."
  xdotool mousemove --window "$window" $((WIDTH / 2 + x * HEIGHT / 1920)) $((HEIGHT / 2 - y * HEIGHT / 1920)) click 1
}

# A slow frame is clamped, so on a busy machine the game's clock runs behind the wall clock: the pauses are generous.
wait_for 60 "a level" grep -q '"level_started"' "$folder/data/analytics.jsonl"
sleep 5
click Settings
sleep 4
click Sound
sleep 2

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "SIGTERM ended the game with status $status."
grep -q '"SoundState":false' "$folder/data/player_data.json" || fail "The save does not hold the sound turned off."
echo "Clicked Settings and Sound; the game saved on SIGTERM."
