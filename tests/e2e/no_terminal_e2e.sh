#!/usr/bin/env bash
# The real program without a usable terminal: output to a file, input from
# /dev/null, a closed input, and a terminal that cannot place the cursor. Each
# start is refused with one line on standard error and exit status 1, before
# anything is drawn. Run from a shell in tmux, so the other side is a terminal.
# Usage: no_terminal_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/pool"
cat >"$work/cases.sh" <<CASES
cd '$work/pool'
'$program' > '$work/out' 2> '$work/err-output'; echo \$? > '$work/rc-output'
'$program' < /dev/null 2> '$work/err-input'; echo \$? > '$work/rc-input'
'$program' <&- 2> '$work/err-closed'; echo \$? > '$work/rc-closed'
TERM=dumb '$program' 2> '$work/err-dumb'; echo \$? > '$work/rc-dumb'
CASES
start_session cases 25 "sh '$work/cases.sh'"
wait_for_end

expect_refused() {  # expect_refused <case> <message>
  [ "$(cat "$work/rc-$1")" = 1 ] || fail "$1: exit status $(cat "$work/rc-$1"), not 1"
  [ "$(cat "$work/err-$1")" = "pucktally: $2" ] || fail "$1: said '$(cat "$work/err-$1")'"
}
expect_refused output "standard output is not a terminal"
expect_refused input "standard input is not a terminal"
expect_refused closed "standard input is closed"
expect_refused dumb 'the terminal of type "dumb" cannot place the cursor'
[ ! -s "$work/out" ] || fail "bytes were written to the file: $(od -c "$work/out" | head -3)"
[ -z "$(ls -A "$work/pool")" ] || fail "files were written: $(ls -A "$work/pool")"
[ "$(t display -p -t cases '#{alternate_on} #{mouse_any_flag}')" = "0 0" ] ||
  fail "the terminal was taken over"
echo "PASS"
