#!/usr/bin/env bash
# The real program in a real 80 x 25 terminal (tmux), started in an empty directory:
# start-up screen, main menu, a load with no saved pool, Quit, and what stays on
# the display after the program has ended; then a run ended by a hang-up.
# Usage: program_e2e.sh <path to pucktally>
set -euo pipefail
export LC_ALL=C.UTF-8  # so that bash counts characters, not bytes, in ${line:from:length}
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
program=$(realpath "$1")
work=$(mktemp -d)
socket="pucktally-program-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() { echo "FAIL: $*"; echo "--- screen:"; t capture-pane -p -t e2e || true; exit 1; }
screen_text() { t capture-pane -p -t e2e; }
row() { screen_text | sed -n "$1p"; }
columns() {  # columns <row> <from> <to>
  local line
  line=$(row "$1")
  echo "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}
wait_for() {  # wait_for <text>: up to 10 s for the text to appear on the screen
  for _ in $(seq 100); do screen_text | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "\"$1\" never appeared"
}

cat >"$work/.tmux.conf" <<'CONF'
set -g status off
set -g default-terminal tmux-256color
CONF
start_program() {  # in a new empty pool directory; its pid lands in $work/pid
  rm -rf "$work/pool" "$work/rc" "$work/pid"
  mkdir "$work/pool"
  t kill-server 2>/dev/null || true
  t -f "$work/.tmux.conf" new-session -d -s e2e -x 80 -y 25 \
    "cd '$work/pool' && LANG=C.UTF-8 sh -c 'echo \$\$ > $work/pid; exec $program'; echo \$? > '$work/rc'; exec sleep 600"
}
wait_for_end() {
  for _ in $(seq 100); do [ -s "$work/rc" ] && break; sleep 0.1; done
  [ -s "$work/rc" ] || fail "the program did not end"
  [ "$(cat "$work/rc")" = 0 ] || fail "exit code $(cat "$work/rc")"
}

start_program
wait_for "P U C K T A L L Y"
wait_for "Version 2.0"
t send-keys -t e2e x
wait_for "F1    Load Hockey Pool"

[ "$(row 1)" = "$(printf '▒%.0s' $(seq 80))" ] || fail "row 1 is not the shaded backdrop"
row 5 | grep -qF "Pucktally" || fail "heading missing"
[ "$(columns 9 19 61)" = "      ►F1    Load Hockey Pool              " ] || fail "row 9: '$(row 9)'"
[ "$(columns 17 26 35)" = "F9    Quit" ] || fail "row 17: '$(row 17)'"
t capture-pane -p -e -t e2e | sed -n 9p | grep -q '41m' || fail "the highlight is not on red"

t send-keys -t e2e Enter
wait_for "No Hockey Pool has been previously saved!!!"
[ "$(columns 25 2 44)" = "No Hockey Pool has been previously saved!!!" ] || fail "message not at row 25"
t send-keys -t e2e x
t send-keys -t e2e F9
wait_for "Thank you for using Pucktally!"
t send-keys -t e2e x
wait_for_end
row 24 | grep -qF "Thank you for using Pucktally!" || fail "the exit screen did not stay"
row 2 | grep -qF "P U C K T A L L Y" || fail "the exit screen did not stay"
[ "$(t display -p -t e2e '#{cursor_x} #{cursor_y} #{cursor_flag}')" = "0 24 1" ] ||
  fail "cursor at $(t display -p -t e2e '#{cursor_x} #{cursor_y} #{cursor_flag}')"
[ -z "$(ls -A "$work/pool")" ] || fail "files were written: $(ls -A "$work/pool")"

# A hang-up (the window closed) gives the terminal back and ends the run with code 0;
# with no update in this run nothing is written.
start_program
wait_for "P U C K T A L L Y"
t send-keys -t e2e x
wait_for "F1    Load Hockey Pool"
kill -HUP "$(cat "$work/pid")"
wait_for_end
[ "$(t display -p -t e2e '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')" = "0 1 0" ] ||
  fail "terminal not restored: $(t display -p -t e2e '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')"
row 9 | grep -qF "F1    Load Hockey Pool" || fail "the last screen did not stay"
[ -z "$(ls -A "$work/pool")" ] || fail "files were written: $(ls -A "$work/pool")"
echo "PASS"
