#!/usr/bin/env bash
# The real program in a real 80 x 25 terminal (tmux), started in an empty directory:
# start-up screen, main menu, a load with no saved pool, Quit, and what stays on
# the display after the program has ended; then a run ended by a hang-up.
# Usage: program_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

start_program() {  # in a new empty pool folder; the program's pid lands in $work/pid
  rm -rf "$work/pool" "$work/pid"
  mkdir "$work/pool"
  start_session program 25 "cd '$work/pool' && sh -c 'echo \$\$ > $work/pid; exec $program'"
}
expect_no_files() {
  [ -z "$(ls -A "$work/pool")" ] || fail "files were written: $(ls -A "$work/pool")"
}

start_program
wait_for "P U C K T A L L Y"
wait_for "Version 2.0"
expect_cell 1 1 "╔ 34 47 -"
expect_cell 8 32 "P 31 47 -"
t send-keys -t program x
wait_for "F1    Load Hockey Pool"

# SGR 97 white, 96 light cyan, 93 yellow, 37 light grey; 44 blue, 41 red.
[ "$(row 1)" = "$(printf '▒%.0s' $(seq 80))" ] || fail "row 1 is not the shaded backdrop"
expect_cell 1 1 "▒ 97 44 -"
[ "$(columns 4 19 61)" = "$(printf '▀%.0s' $(seq 43))" ] || fail "row 4: '$(row 4)'"
expect_cell 4 19 "▀ 96 44 -"
[ "$(columns 5 36 44)" = "Pucktally" ] || fail "row 5: '$(row 5)'"
expect_cell 5 36 "P 97 44 -"
[ "$(columns 7 19 61)" = "$(printf '─%.0s' $(seq 43))" ] || fail "row 7: '$(row 7)'"
[ "$(columns 9 19 61)" = "      ►F1    Load Hockey Pool              " ] || fail "row 9: '$(row 9)'"
expect_cell 9 25 "► 96 41 -"
expect_cell 9 26 "F 97 41 -"
expect_cell 10 26 "F 37 44 -"
[ "$(columns 17 26 35)" = "F9    Quit" ] || fail "row 17: '$(row 17)'"
expect_cell 19 18 "  90 40 -"  # the shadow: dark grey blanks on black

t send-keys -t program Enter
wait_for "No Hockey Pool has been previously saved!!!"
[ "$(columns 25 2 44)" = "No Hockey Pool has been previously saved!!!" ] || fail "message not at row 25"
expect_cell 25 2 "N 93 41 -"
t send-keys -t program x
quit_from_main_menu
row 24 | grep -qF "Thank you for using Pucktally!" || fail "the exit screen did not stay"
row 2 | grep -qF "P U C K T A L L Y" || fail "the exit screen did not stay"
expect_cursor_on_last_row
expect_no_files

# A hang-up (the window closed) gives the terminal back and ends the run with code 0;
# with no update in this run nothing is written, and the shell's next line comes on the
# last row, as after Quit.
start_program
wait_for "P U C K T A L L Y"
t send-keys -t program x
wait_for "F1    Load Hockey Pool"
kill -HUP "$(cat "$work/pid")"
wait_for_end
[ "$(t display -p -t program '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')" = "0 1 0" ] ||
  fail "terminal not restored: $(t display -p -t program '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')"
row 9 | grep -qF "F1    Load Hockey Pool" || fail "the last screen did not stay"
expect_cursor_on_last_row
expect_no_files
echo "PASS"
