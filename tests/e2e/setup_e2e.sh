#!/usr/bin/env bash
# Setting up a pool in the real program in a real 80 x 25 terminal (tmux), typed key by
# key: a small pool step by step, checking the screens on the way, then the largest
# pool (30 people with 20 picks each, all different, in descending team order) typed in
# full. Each ends back at the main menu with the four pool files on disk.
# Usage: setup_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

start_program() {  # in a new empty pool folder
  rm -rf "$work/pool"
  mkdir "$work/pool"
  start_session setup 25 "cd '$work/pool' && $program"
  wait_for "P U C K T A L L Y"
  t send-keys -t setup x
  wait_for "F1    Load Hockey Pool"
}
type_text() { t send-keys -t setup -l "$1"; }
press() { t send-keys -t setup "$@"; }
expect_cursor_shown() {  # expect_cursor_shown <1 or 0>
  [ "$(t display -p -t setup '#{cursor_flag}')" = "$1" ] || fail "cursor flag not $1"
}
still_asked() {  # still_asked <question>: the question waits on, past the decoder's timeouts
  sleep 0.3
  [ "$(columns 7 2 $((1 + ${#1})))" = "$1" ] || fail "no longer asked: '$(row 7)'"
}
expect_saved_pool() {  # expect_saved_pool <python checks of `pool`>: files of their sizes
  python3 - "$work/pool" <<PY || fail "the pool files do not hold the pool typed in"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
pool = read_pool(sys.argv[1])
$1
PY
}

# The small pool, one screen at a time.
start_program
press 2
wait_for "How many people are in the pool? :"
expect_cell 2 32 "S 31 44 -"
expect_cursor_shown 0
type_text 2 && press Enter
wait_for "How many players will each person choose? :"
type_text 2 && press Enter
wait_for "Hit any key to continue."
press Space
wait_for "Will you be giving points for GOALS? [Y/N]"
# The pointer moved over three cells (the first report only says where it is).
press -H 1b 5b 3c 33 35 3b 31 30 3b 35 4d 1b 5b 3c 33 35 3b 31 31 3b 35 4d \
  1b 5b 3c 33 35 3b 31 31 3b 37 4d
still_asked "Will you be giving points for GOALS? [Y/N]"
type_text y
wait_for "How much is a GOAL worth? (0 - 10) :"
expect_cursor_shown 0
type_text 3 && press Enter
wait_for "Will you be giving points for ASSISTS? [Y/N]"
press Tab  # any key is an answer, known or not: a no
wait_for "Will you be giving points for UNASSISTED GOALS? [Y/N]"
press F11
wait_for "Will you be giving points for SHORT-HANDED GOALS? [Y/N]"
type_text nnnn
wait_for "Press any key to continue."
[ "$(columns 7 2 57)" = "Will you be giving points for SHUTOUTS by goalies? [Y/N]" ] ||
  fail "row 7: '$(row 7)'"
press Space
for person in "ann lee" "BO"; do
  wait_for "Enter name of person #"
  expect_cursor_shown 1
  type_text "$person" && press Enter
  wait_for "Prepare to enter"
  press Space
  for pick in "wayne gretzky:6" "mario lemieux:19"; do
    wait_for "Enter name of hockey player #"
    type_text "${pick%:*}" && press Enter
    wait_for "Which team ? [#]"
    expect_cell 8 12 "  93 41 -"
    type_text "${pick#*:}" && press Enter
  done
  wait_for "Press any key to continue."
  press Space
done
wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
expect_cell 14 2 "I 39 49 -"  # progress lines in the terminal's own colours
expect_cell 15 2 "D 97 41 -"
[ "$(columns 16 2 29)" = "Setting up Hockey Player # 2" ] || fail "row 16: '$(row 16)'"
press Space
wait_for "Prepare to SAVE your hockey pool.  Hit ANY key to save."
expect_cell 24 2 "P 31 47 blink"
press Space
wait_for "F1    Load Hockey Pool"
expect_saved_pool '
assert pool["weights"] == [0, 3, 0, 0, 0, 0, 0], pool["weights"]
assert pool["enabled"] == [False, True] + [False] * 5, pool["enabled"]
picks = [("Wayne Gretzky", 6), ("Mario Lemieux", 19)]
assert pool["persons"] == [("Ann Lee", picks, 0), ("Bo", picks, 0)], pool["persons"]
assert pool["players"] == [("Wayne Gretzky", 6, [0] * 7, True, 0),
                           ("Mario Lemieux", 19, [0] * 7, True, 0)], pool["players"]'
before=$(cd "$work/pool" && md5sum PART*.PLX)
quit_from_main_menu
[ "$(cd "$work/pool" && md5sum PART*.PLX)" = "$before" ] || fail "the saved setup was written again"
[ -z "$(ls "$work/pool" | grep -v -x -e 'PART[1-4].PLX' -e PLX.LOCK -e history)" ] ||
  fail "files left beside the pool: $(ls "$work/pool")"
# The setup's save is the one generation of a new season, its copies the files as saved.
kept=$(ls "$work/pool/history")
[ "$(wc -l <<<"$kept")" = 1 ] || fail "generations after the setup: $kept"
[ "$(cd "$work/pool/history/$kept" && md5sum PART*.PLX)" = "$before" ] || fail "the setup's generation differs"
[ "$(head -1 "$work/pool/history/$kept/generation.txt")" = "kind: setup" ] || fail "not kept as a setup"

# The largest pool, each person's keys typed ahead in one go.
start_program
started=$SECONDS
press 2
wait_for "How many people are in the pool? :"
type_text 30 && press Enter && type_text 20 && press Enter && press Space
type_text nnnnnnn && press Space
for ((i = 1; i <= 30; i++)); do
  wait_for "Enter name of person # $i in pool :"
  keys="Person $i"$'\r'" "
  for ((j = 1; j <= 20; j++)); do
    pick=$(((i - 1) * 20 + j))
    keys+="Player $pick"$'\r'"$((24 - (pick - 1) / 25))"$'\r'
  done
  type_text "$keys "
done
wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
[ "$(columns 16 2 31)" = "Setting up Hockey Player # 600" ] || fail "row 16: '$(row 16)'"
[ "$(columns 19 2 6)" = "Done!" ] || fail "the sort did not finish: '$(row 19)'"
press Space
wait_for "Prepare to SAVE your hockey pool."
press Space
wait_for "F1    Load Hockey Pool"
expect_saved_pool '
persons = pool["persons"]
assert len(persons) == 30 and all(len(picks) == 20 for _, picks, _ in persons)
assert persons[29][1][19] == ("Player 600", 1), persons[29][1][19]
players = pool["players"]
assert len(players) == 600, len(players)
# Team order, and within a team the order typed: team 1 holds players 576 to 600.
assert [name for name, *_ in players[:25]] == [f"Player {k}" for k in range(576, 601)]
assert [team for _, team, *_ in players] == sorted(team for _, team, *_ in players)
assert all(stats == [0] * 7 and active and points == 0 for _, _, stats, active, points in players)'
quit_from_main_menu
echo "PASS (the largest pool took $((SECONDS - started)) s)"
