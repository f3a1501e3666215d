#!/usr/bin/env bash
# usage: command_line_test.sh GAME
# Starts the game where it cannot open a window, and beside a copy that holds its folder. A failed start says why on the
# terminal and in its log, and leaves the last log of a run that played as the previous one; a second copy on a folder
# says in one line that the game is already running with it and touches nothing there; and neither waits on a pipe nor
# writes through a link that stands in the log's place.
set -euo pipefail
game=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
mkdir "$data"
fail() {
  echo "$1" >&2
  exit 1
}
# start NAME: runs the game without a display; it must end by itself, at once and with a failure.
start() {
  local status=0
  SDL_VIDEODRIVER=x11 DISPLAY= timeout 20 "$game" --data-dir "$data" >"$folder/$1.out" 2>"$folder/$1.err" || status=$?
  ((status != 124)) || fail "The $1 start did not end by itself."
  ((status == 1)) || fail "The $1 start ended with status $status."
}

printf 'a run that played\n' >"$data/brimtower.log"
start first
start second
[[ $(cat "$data/brimtower.log.1") == "a run that played" ]] || fail "Two failed starts lost the last played run's log."
grep -q 'error: The game could not start: ' "$data/brimtower.log" || fail "The failed start's log does not say why."
[[ $(wc -l <"$folder/second.err") -eq 1 ]] || fail "A failed start printed more than its reason: $(cat "$folder/second.err")"
grep -q '^brimtower: ' "$folder/second.err" || fail "A failed start did not say why on the terminal."

# A link in the log's place, to a file outside the folder, and a pipe in the last log's place.
printf 'someone else'"'"'s\n' >"$folder/outside"
rm "$data/brimtower.log" "$data/brimtower.log.1"
ln -s "$folder/outside" "$data/brimtower.log"
mkfifo "$data/brimtower.log.1"
start linked
[[ $(cat "$folder/outside") == "someone else's" ]] || fail "The log was written through a link."
[[ -f $data/brimtower.log && ! -L $data/brimtower.log ]] || fail "The log is not a file of the folder's own."
rm "$data/brimtower.log"
mkfifo "$data/brimtower.log"
start piped
[[ -f $data/brimtower.log ]] || fail "The log is not a file in place of the pipe."

# Another copy holds the folder: here, this script.
exec 9<"$data"
flock -n 9 || fail "The folder could not be locked for the test."
cp "$data/brimtower.log" "$folder/log.before"
start second-copy
message="brimtower: the game is already running with the folder $data"
[[ $(cat "$folder/second-copy.err") == "$message" ]] || fail "A second copy said: $(cat "$folder/second-copy.err")"
cmp -s "$data/brimtower.log" "$folder/log.before" || fail "A second copy changed the log of the first."
exec 9<&-
echo "Failed starts kept the played run's log and said why, no link or pipe in the log's place held or took the log," \
  "and a second copy on the folder said so and stopped."
