#!/usr/bin/env bash
# usage: real_window_test.sh GAME DRIVER CLOSE_WINDOW
# Plays the game in a real window on a virtual display. A new player wins level 1 with the mouse and closes the window;
# the next start opens level 2. There the mouse turns the sound off from Settings, and SIGTERM ends the game at once:
# the save must hold the switch turned off. The first start finds pipes in the place of two files, which it takes out
# of the way. So the window's presses, drags and clicks reach the game, and the game saves both
# when its window is closed and when it is told to end. The driver, in a window of the same size, says where to click.
set -euo pipefail
game=$1
driver=$2
close_window=$3

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: needs xvfb-run and xdotool (scripts/setup xvfb xauth xdotool)"
  exit 77
fi
if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
  # The search for a free display starts at a number of this run's own, so that runs side by side do not race for one.
  exec xvfb-run --auto-servernum --server-num=$((100 + $$ % 5000)) --server-args='-screen 0 1280x1024x24' \
    env ON_VIRTUAL_DISPLAY=1 "$0" "$@"
fi

folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
  echo "$1" >&2
  echo "The game's last words:" >&2
  tail -n 20 "$folder/data/brimtower.log" >&2
  echo "What it printed:" >&2
  tail -n 20 "$folder/terminal" >&2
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
analytics=$folder/data/analytics.jsonl
# analytics_say TEXT: whether an event line holds the text; a pipe still in the file's place is not read, since that
# would wait for a writer that never comes.
analytics_say() { [[ -f $analytics ]] && grep -q "$1" "$analytics"; }

# Starts the game and waits for its window.
start_game() {
  "$game" --data-dir "$folder/data" 2>>"$folder/terminal" &
  pid=$!
  wait_for 30 "a window" xdotool search --name '^Brimtower$'
  window=$(xdotool search --name '^Brimtower$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((HEIGHT * 9 == WIDTH * 16)) || fail "The window is ${WIDTH}x$HEIGHT, not 9:16."
}

# Waits for the game to end by itself, which it must do without an error.
await_end() {
  local status=0
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "$1 ended the game with status $status."
}

# A pipe where the analytics' events go and one where the save is written first: neither may stop the game.
mkdir "$folder/data"
mkfifo "$analytics" "$folder/data/player_data.json.tmp"
start_game

# Where the driver, in a window of the same size, finds the level's spots and the widgets: canvas units, 1920 high,
# from the centre, y up. It plays the same first level to reach the same screens.
positions=$("$driver" - <<END
window $WIDTH $HEIGHT
scene Game
spots
throw 1
settle
wait 3
swap
settle
wait 3
throw 0
settle
wait 3
throw 0
settle
wait 4
restart
widgets
tap Settings
wait 1
widgets
END
)
# pixels NAME: the point the driver printed as "NAME at X Y", as pixels of the window.
pixels() {
  local x y
  read -r x y < <(awk -v name="$1 at" 'index($0, name) { print $(NF - 1), $NF; exit }' <<<"$positions")
  [[ -n $x ]] || fail "The driver knows no $1."
  echo $((WIDTH / 2 + x * HEIGHT / 1920)) $((HEIGHT / 2 - y * HEIGHT / 1920))
}
click() {
  read -r x y < <(pixels "$1")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
# throw COLUMN: drags the holder's stack in front of the lane, in a few steps as a hand would.
throw() {
  local from_x from_y to_x to_y step
  read -r from_x from_y < <(pixels holder)
  read -r to_x to_y < <(pixels "lane$1")
  xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1
  for step in 1 2 3 4; do
    sleep 0.05
    xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * step / 4)) $((from_y + (to_y - from_y) * step / 4))
  done
  xdotool mouseup 1
}

wait_for 60 "level 1" analytics_say '"level_started","parameters":{"level":1}'
# Each action waits for the board, and for the first level's guide, to be ready for the next. A slow frame is clamped,
# so on a busy machine the game's clock runs behind the wall clock: the pauses are generous.
sleep 5
throw 1
sleep 5
click next
sleep 5
throw 0
sleep 5
throw 0
wait_for 30 "level 1 won" analytics_say '"level_completed"'
sleep 3
"$close_window" "$window" || fail "The window could not be asked to close."
await_end "Closing the window"

start_game
wait_for 60 "level 2 at the next start" analytics_say '"level_started","parameters":{"level":2}'
sleep 5
click Hud/Header/SafeArea/Settings
sleep 4
click /Sound
sleep 2

kill -TERM "$pid"
# Promptly: a game that waits on something is killed after ten seconds and fails the test.
(sleep 10 && kill -KILL "$pid" 2>/dev/null) &
await_end SIGTERM
grep -q '"SoundState":false' "$folder/data/player_data.json" || fail "The save does not hold the sound turned off."
echo "Won level 1 by mouse, found level 2 after closing the window, and the game saved the sound on SIGTERM."
