#!/usr/bin/env bash
# Keys that send sequences, in the real program in a real terminal (tmux, which the
# program puts in keypad-transmit mode), through a small setup: the keypad's digits
# and signs type the characters they show; Alt with Esc or with a cursor key is one
# key, and two Esc presses apart are two; a full field keeps what was typed first and
# holds the cursor after it. The pool saved holds what the keypad typed.
# Usage: keypad_and_alt_keys_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

press() { t send-keys -t keys "$@"; }
settled() { sleep 0.3; }  # past the key decoder's timeouts
wait_for_text_at() {  # wait_for_text_at <row> <column> <text>: up to 10 s for the text there
  for _ in $(seq 1000); do
    [ "$(columns "$1" "$2" $(($2 + ${#3} - 1)))" = "$3" ] && return 0
    sleep 0.01
  done
  fail "not '$3' at column $2 of row $1: '$(row "$1")'"
}
expect_question() {  # expect_question <question>: row 7 asks it, past the decoder's timeouts
  settled
  [ "$(columns 7 2 $((1 + ${#1})))" = "$1" ] || fail "not asked: '$(row 7)'"
}

mkdir "$work/pool"
start_session keys 25 "cd '$work/pool' && $program"
wait_for "P U C K T A L L Y"
[ "$(t display -p -t keys '#{keypad_flag}')" = 1 ] || fail "the keypad is not in application mode"
press -H 1b 1b  # Alt and Esc: the one key that ends the start-up screen
wait_for "F1    Load Hockey Pool"
settled
expect_cell 9 25 "► 96 41 -"  # the highlight stays on Load: no Esc reached the menu

press 2
wait_for "How many people are in the pool? :"
press KP. KP*
wait_for_text_at 5 38 ".*"
press BSpace BSpace KP- KP/
wait_for_text_at 5 38 "-/"
press BSpace BSpace KP+ KP1
wait_for_text_at 5 38 "+1"
press Enter
wait_for "How many players will each person choose? :"
press KP0 KP1
wait_for_text_at 8 47 "01"
press Enter
wait_for "Hit any key to continue."
press Space

wait_for "Will you be giving points for GOALS? [Y/N]"
press -H 1b 1b  # Alt and Esc answers one question
expect_question "Will you be giving points for ASSISTS? [Y/N]"
press -H 1b 1b 5b 41  # so does Alt and Up
expect_question "Will you be giving points for UNASSISTED GOALS? [Y/N]"
press Escape
settled
press Escape  # two Esc presses apart answer two
expect_question "Will you be giving points for POWER PLAY GOALS? [Y/N]"
press y
wait_for "How much is a POWER PLAY GOAL worth? (0 - 10) :"
press KP7
wait_for_text_at 10 51 "7_"
press Enter
expect_question "Will you be giving points for OVERTIME GOALS? [Y/N]"
press n n
wait_for "Press any key to continue."
press Space

wait_for "Enter name of person # 1 in pool :"
press -l "line "
press KP4 KP5 KP6 KP8
wait_for_text_at 7 38 "line 4568_"
press Enter
wait_for "Prepare to enter"
press Space
wait_for "Enter name of hockey player # 1 :"
press -l "wayne gretzky"
press Enter
wait_for "Which team ? [#]"
press KP1 KP2 KP3  # the third does not fit
wait_for_text_at 22 29 "12"
settled
wait_for_text_at 22 29 "12 "
[ "$(t display -p -t keys '#{cursor_x} #{cursor_y} #{cursor_flag}')" = "30 21 1" ] ||
  fail "cursor at $(t display -p -t keys '#{cursor_x} #{cursor_y} #{cursor_flag}'), not after the field"
press BSpace KP9
wait_for_text_at 22 29 "19"
press Enter
wait_for "Press any key to continue."
press Space
wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
press Space
wait_for "Prepare to SAVE your hockey pool."
press Space
wait_for "F1    Load Hockey Pool"
python3 - "$work/pool" <<PY || fail "the pool files do not hold what the keypad typed"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
pool = read_pool(sys.argv[1])
assert pool["weights"] == [0, 0, 0, 0, 7, 0, 0], pool["weights"]
assert pool["enabled"] == [False] * 4 + [True, False, False], pool["enabled"]
assert pool["persons"] == [("Line 4568", [("Wayne Gretzky", 19)], 0)], pool["persons"]
PY
quit_from_main_menu
echo "PASS"
