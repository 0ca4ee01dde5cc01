#!/usr/bin/env bash
# Closing the window of the real program as a window closes: tmux's `kill-pane` hangs up
# the pane's processes and the terminal goes away a moment later, so more than one hang-up
# comes. After a finished update, with the main menu back, the update is saved (as it is
# with two hang-ups sent 2 ms apart), and a save after SIGTERM that fails as on a full
# disk ends the program by SIGTERM, the files as they were; at the setup's save prompt the setup is saved as its
# own save would have saved it, replacing the pool on disk and starting a new season; a
# setup closed before its roster is built leaves the folder as it was.
# Usage: window_close_e2e.sh <path to pucktally>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_session.sh"
source "$here/printing_pool.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

pool=$work/pool
mkdir "$pool"
write_pool "$pool"

# The pane's shell dies with the window; this one outlives the hang-ups (a trap is reset
# to the default action for the program it starts) to write down how the program ended.
# A full disk is a limit on the size of the files the program writes (ulimit -f, in KB),
# whose signal it is started with ignored, so that such a write only fails.
cat >"$work/run.sh" <<RUN
trap : HUP
sh -c '[ -z "\$1" ] || { trap "" XFSZ; ulimit -f "\$1"; }; echo \$\$ > "$work/pid"
  exec env -u PRINTER -u LPDEST CUPS_SERVER="$work/none.sock" "$program"' sh "\$1"
echo \$? > "$work/status"
RUN
start_in_pool() {  # start_in_pool [the largest file the program may write, in KB]
  rm -f "$work/pid" "$work/status"
  start_session window 25 "cd '$pool' && sh '$work/run.sh' '${1:-}'"
  wait_for "P U C K T A L L Y"
  press x
  wait_for "F1    Load Hockey Pool"
}
press() { t send-keys -t window "$@"; }
type_line() { t send-keys -t window -l -- "$1" && press Enter; }

close_window() {  # close_window <kill-pane, two-hang-ups 2 ms apart or sigterm> [exit status]
  local pid
  pid=$(cat "$work/pid")
  case $1 in
    kill-pane) t kill-pane -t window ;;
    two-hang-ups) kill -HUP "$pid" && sleep 0.002 && kill -HUP "$pid" ;;
    sigterm) kill -TERM "$pid" ;;
  esac
  for _ in $(seq 1000); do [ -s "$work/status" ] && break; sleep 0.01; done
  [ -s "$work/status" ] || fail "$1: the program did not end"
  [ "$(cat "$work/status")" = "${2:-0}" ] || fail "$1: exit status $(cat "$work/status")"
  leftovers=$(ls "$pool" | grep -v -x -e 'PART[1-4].PLX' -e PLX.LOCK -e 'history.*' || true)
  [ -z "$leftovers" ] || fail "$1: files left beside the pool: $leftovers"
}
expect_pool() {  # expect_pool <what> <python checks of `pool`>
  python3 - "$pool" <<PY || fail "$1"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
pool = read_pool(sys.argv[1])
$2
PY
}
newest_kind() { head -1 "$pool/history/$(ls "$pool/history" | tail -1)/generation.txt"; }

# A finished update, the main menu back: Al Pha gets 4 goals, worth 2 points each.
update_then_close() {  # update_then_close <how> [file size limit] [exit status]
  start_in_pool "${2:-}"
  press 1
  sleep 0.2
  press 3
  for name in "Al Pha" "Be Ta" "Ce Ga"; do
    wait_for "Hockey Player : $name"
    for field_row in 10 12; do
      for _ in $(seq 1000); do [[ "$(row $field_row)" == *":  __"* ]] && break; sleep 0.01; done
      [ "$name$field_row" = "Al Pha10" ] && t send-keys -t window -l 4
      press Enter
    done
  done
  wait_for "End of Players.  Hit any key to continue."
  press x
  wait_for "Have any teams been eliminated from playoffs? [Y/N]"
  press n
  wait_for "F1    Load Hockey Pool"
  close_window "$1" "${3:-0}"
}

# PART3.PLX and PART4.PLX do not fit in 16 KB: the save fails, and the program ends by
# SIGTERM (status 128 + 15).
before=$(cd "$pool" && md5sum PART*.PLX)
update_then_close sigterm 16 143
[ "$(cd "$pool" && md5sum PART*.PLX)" = "$before" ] || fail "full disk: the pool files changed"
# The history may be begun for the pool found before the commit, but holds nothing.
[ -z "$(ls -A "$pool/history" 2>/dev/null)" ] || fail "full disk: a generation was kept: $(ls -A "$pool/history")"

updates=0
for how in kill-pane two-hang-ups; do
  update_then_close "$how"
  updates=$((updates + 1))
  expect_pool "$how: the finished update was not saved" "
players = [(name, stats[1], points) for name, _, stats, _, points in pool['players']]
assert players == [('Al Pha', 4 * $updates, 5 + 8 * $updates), ('Be Ta', 0, 9), ('Ce Ga', 0, 9)], players"
  [ "$(newest_kind)" = "kind: saved" ] || fail "$how: the newest generation is $(newest_kind)"
done
[ "$(ls "$pool/history" | wc -l)" = 3 ] || fail "generations: $(ls "$pool/history")"

# A setup: one person, one pick, no category giving points, typed up to where it is closed.
setup_until() {  # setup_until <before-roster or save-prompt>: where the window closes
  start_in_pool
  press 2
  wait_for "How many people are in the pool? :"
  type_line 1
  wait_for "How many players will each person choose? :"
  type_line 1
  wait_for "Hit any key to continue."
  press Space
  wait_for "Will you be giving points for GOALS? [Y/N]"
  t send-keys -t window -l nnnnnnn
  wait_for "Press any key to continue."
  press Space
  wait_for "Enter name of person # 1 in pool :"
  type_line "dee fresh"
  wait_for "Prepare to enter"
  press Space
  wait_for "Enter name of hockey player #"
  if [ "$1" = save-prompt ]; then
    type_line "new guy"
    wait_for "Which team ? [#]"
    type_line 7
    wait_for "Press any key to continue."
    press Space
    wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
    press Space
    wait_for "Prepare to SAVE your hockey pool.  Hit ANY key to save."
  fi
  close_window kill-pane
}

# Before the roster is built there is no pool to save: nothing changes.
before=$(cd "$pool" && md5sum PART*.PLX)
old_season=$(ls "$pool/history")
setup_until before-roster
[ "$(cd "$pool" && md5sum PART*.PLX)" = "$before" ] || fail "a setup half way was saved"
[ "$(ls "$pool/history")" = "$old_season" ] || fail "a setup half way changed the history"

setup_until save-prompt
expect_pool "the setup closed at its save prompt was not saved" '
assert pool["persons"] == [("Dee Fresh", [("New Guy", 7)], 0)], pool["persons"]
assert pool["players"] == [("New Guy", 7, [0] * 7, True, 0)], pool["players"]
assert pool["enabled"] == [False] * 7, pool["enabled"]'
[ "$(ls "$pool/history" | wc -l)" = 1 ] || fail "the new season holds $(ls "$pool/history")"
[ "$(newest_kind)" = "kind: setup" ] || fail "the setup was kept as $(newest_kind)"
moved=$(cd "$pool" && ls -d history-*)
[ "$(wc -l <<<"$moved")" = 1 ] || fail "seasons moved aside: $moved"
[ "$(ls "$pool/$moved")" = "$old_season" ] || fail "the old season moved aside holds $(ls "$pool/$moved")"
echo "PASS"
