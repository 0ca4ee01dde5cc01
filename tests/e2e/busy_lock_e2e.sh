#!/usr/bin/env bash
# The real program in a real 80 x 25 terminal (tmux) while another program holds the pool's
# lock: a load that waits shows the notice on row 25, and ends in the read error that keys
# typed during the wait do not take away, or goes on once the lock is let go;
# the save at Quit waits too, keys typed meanwhile change nothing, and the update reaches
# the disk once the other program is done. Then a SIGTERM during that wait: the save is
# given up when the grace runs out, the program ends by SIGTERM with the terminal given
# back and the cursor on the last row, and the files keep the earlier update; a SIGTERM
# during that wait with the other program done within the grace: the hang-up save runs
# once, not inside the Quit's save, and saves the update.
# Usage: busy_lock_e2e.sh <path to pucktally>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_session.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }
mkdir "$work/pool"
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; cleanup' EXIT

python3 - "$work/pool" <<PY
import sys; sys.path.insert(0, "$here")
from pool_files import write_pool
write_pool(sys.argv[1], weights=[1, 2, 0, 0, 0, 0, 0], enabled=[1, 1, 0, 0, 0, 0, 0],
           persons=[("Alice", [("Ann Shared", 5)], 0), ("Bob", [("Ann Shared", 5)], 0)],
           players=[("Ann Shared", 5, [0] * 7, True, 0)])
PY

hold_lock() {  # another program takes the lock and keeps it until let_go
  rm -f "$work/held"
  python3 -c 'import fcntl, sys, time
lock = open(sys.argv[1], "a")
fcntl.flock(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(600)' "$work/pool/PLX.LOCK" "$work/held" &
  holder=$!
  for _ in $(seq 500); do [ -e "$work/held" ] && return 0; sleep 0.01; done
  fail "the other program did not get the lock"
}
let_go() {
  kill "$holder"
  wait "$holder" 2>/dev/null || true
  holder=""
}
expect_notice() {
  wait_for "Pool files in use by another program.  Waiting..."
  [ "$(columns 25 2 50)" = "Pool files in use by another program.  Waiting..." ] ||
    fail "the notice is not at column 2 of row 25: '$(row 25)'"
  expect_cell 25 2 "P 93 41 -"
}
expect_goals() {  # expect_goals <goals of Ann Shared on disk>
  python3 - "$work/pool" "$1" <<PY || fail "the pool files do not hold $1 goals"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
goals = read_pool(sys.argv[1])["players"][0][2][1]
assert goals == int(sys.argv[2]), goals
PY
}
# Starts the program, loads the pool and updates Ann Shared by <goals>.
start_and_update() {
  rm -f "$work/pid"
  start_session busy 25 "cd '$work/pool' && sh -c 'echo \$\$ > $work/pid; exec $program'"
  load_and_start_update
  wait_for "Hockey Player : Ann Shared"
  wait_for ":  __"
  t send-keys -t busy -l "$1"
  t send-keys -t busy Enter
  sleep 0.2
  t send-keys -t busy Enter
  wait_for "End of Players.  Hit any key to continue."
  t send-keys -t busy x
  wait_for "Have any teams been eliminated from playoffs? [Y/N]"
  t send-keys -t busy n
  wait_for "F1    Load Hockey Pool"
}
quit_into_the_wait() {
  t send-keys -t busy F9
  wait_for "Thank you for using Pucktally!"
  t send-keys -t busy x
  expect_notice
}

# A load that waits its 10 s out, with keys typed meanwhile: none of them takes the read
# error away; the first key pressed after it appeared does.
start_session busy 25 "cd '$work/pool' && exec $program"
wait_for "P U C K T A L L Y"
t send-keys -t busy x
wait_for "F1    Load Hockey Pool"
before=$(row 25)
hold_lock
t send-keys -t busy F1
expect_notice
# A letter would take the message away at once, a lone Esc 30 ms later; either would
# move the highlight had it reached the menu instead.
t send-keys -t busy a Escape
for _ in $(seq 200); do screen_text | grep -qF "Error while reading." && break; sleep 0.05; done
sleep 0.5
[ "$(columns 25 2 41)" = "Error while reading. Please check drive." ] ||
  fail "the read error is not on row 25: '$(row 25)'"
t send-keys -t busy x
for _ in $(seq 500); do [ "$(row 25)" = "$before" ] && break; sleep 0.01; done
[ "$(row 25)" = "$before" ] || fail "row 25 is not put back: '$(row 25)'"
# No key of the wait reached the menu: the highlight has not moved.
sleep 1
[ "$(row 25)" = "$before" ] || fail "row 25 shows: '$(row 25)'"
screen_text | grep -qF "►F1    Load Hockey Pool" || fail "the highlight moved"

# A load that waits: the notice, then the main menu as it was once the lock is let go.
t send-keys -t busy F1
expect_notice
let_go
for _ in $(seq 500); do [ "$(row 25)" = "$before" ] && break; sleep 0.01; done
[ "$(row 25)" = "$before" ] || fail "row 25 is not put back: '$(row 25)'"
t send-keys -t busy F1
wait_for "Hockey Pool already loaded!"

# The save at Quit waits, keys typed meanwhile change nothing, and the update is saved.
start_and_update 3
hold_lock
quit_into_the_wait
t send-keys -t busy a Enter Escape
sleep 0.5
expect_goals 0
let_go
wait_for_end
expect_goals 3

# A SIGTERM during that wait ends the program by SIGTERM; the files keep 3 goals.
start_and_update 1
hold_lock
quit_into_the_wait
kill -TERM "$(cat "$work/pid")"
for _ in $(seq 1000); do [ -s "$work/rc" ] && break; sleep 0.01; done
[ "$(cat "$work/rc" 2>/dev/null)" = 143 ] || fail "exit code $(cat "$work/rc" 2>/dev/null), not 143"
[ "$(t display -p -t busy '#{alternate_on} #{mouse_any_flag}')" = "0 0" ] ||
  fail "terminal not restored: $(t display -p -t busy '#{alternate_on} #{mouse_any_flag}')"
expect_cursor_on_last_row
let_go
expect_goals 3

# A SIGTERM during that wait, the other program done within the grace: the Quit's wait
# ends at once and the hang-up save runs once, after the Quit's save let go of the lock
# file (the program holds one handle on it, its own), and saves the update as the save of
# a closed window does, with exit code 0.
start_and_update 2
hold_lock
quit_into_the_wait
pid=$(cat "$work/pid")
generations=$(ls "$work/pool/history" | wc -l)
kill -TERM "$pid"
sleep 1
handles=$(find "/proc/$pid/fd" -lname "$work/pool/PLX.LOCK" | wc -l)
[ "$handles" = 1 ] || fail "$handles handles on PLX.LOCK during the hang-up save's wait"
let_go
wait_for_end
expect_cursor_on_last_row
expect_goals 5
[ "$(ls "$work/pool/history" | wc -l)" = $((generations + 1)) ] ||
  fail "generations kept: $(ls "$work/pool/history")"
newest=$(ls "$work/pool/history" | tail -1)
[ "$(head -1 "$work/pool/history/$newest/generation.txt")" = "kind: saved" ] ||
  fail "the save is kept as $(head -1 "$work/pool/history/$newest/generation.txt")"
echo "PASS"
