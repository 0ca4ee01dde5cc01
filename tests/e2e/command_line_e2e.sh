#!/usr/bin/env bash
# The real program's two options, run from a shell in tmux: --version written to the
# terminal, --help to a file with no terminal behind standard input, and both with a
# terminal the program could not use, each ending with status 0 and the terminal never
# taken over. Any other argument is ignored: the full-screen program starts.
# Usage: command_line_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/pool"
cat >"$work/cases.sh" <<CASES
cd '$work/pool'
'$program' --version; echo \$? > '$work/rc-version'
'$program' --help < /dev/null > '$work/help' 2> '$work/err-help'; echo \$? > '$work/rc-help'
TERM=dumb '$program' pool --version > '$work/dumb' 2>&1; echo \$? > '$work/rc-dumb'
CASES
start_session cases 25 "sh '$work/cases.sh'"
wait_for_end

for case in version help dumb; do
  [ "$(cat "$work/rc-$case")" = 0 ] || fail "$case: exit status $(cat "$work/rc-$case")"
done
[ "$(row 1)" = "pucktally (Pucktally) 2.0" ] || fail "row 1 is '$(row 1)'"
[ "$(head -1 "$work/help")" = "Usage: pucktally [--help | --version]" ] ||
  fail "the help begins '$(head -1 "$work/help")'"
grep -qx -- "  --version     show the version and exit" "$work/help" || fail "the help lacks --version"
[ ! -s "$work/err-help" ] || fail "the help wrote to standard error: $(cat "$work/err-help")"
[ "$(cat "$work/dumb")" = "pucktally (Pucktally) 2.0" ] || fail "with TERM=dumb: '$(cat "$work/dumb")'"
[ "$(t display -p -t cases '#{alternate_on} #{mouse_any_flag}')" = "0 0" ] ||
  fail "the terminal was taken over"
[ -z "$(ls -A "$work/pool")" ] || fail "files were written: $(ls -A "$work/pool")"

start_session program 25 "cd '$work/pool' && '$program' --helpful -v pool"
wait_for "P U C K T A L L Y"
t send-keys -t program x
wait_for "F1    Load Hockey Pool"
quit_from_main_menu
echo "PASS"
