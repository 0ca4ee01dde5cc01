#!/usr/bin/env bash
# The real program as a job of an interactive shell in tmux. SIGTSTP (what job
# control sends) gives the shell a clean terminal: mouse reporting off, the
# normal screen, the cursor shown, line mode with echo; fg repaints the menu and
# keys work. SIGSTOP, which the program cannot see, then fg (SIGCONT): the menu
# is repainted and keys work again.
# Usage: job_control_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

flags() { t display -p -t shell '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{keypad_cursor_flag}'; }
wait_for_stop() {  # until the program is stopped and the shell has said so
  for _ in $(seq 1000); do
    read -r _ _ state _ <"/proc/$(cat "$work/pid")/stat"
    [ "$state" = T ] && break
    sleep 0.01
  done
  wait_for "Stopped"
}
expect_marker_on_row() {  # the menu's highlight marker, light cyan on red
  for _ in $(seq 1000); do [ "$(cell "$1" 25)" = "► 96 41 -" ] && return 0; sleep 0.01; done
  fail "the marker is not on row $1: $(cell "$1" 25)"
}

mkdir "$work/pool"
start_session shell 25 "cd '$work/pool' && env PS1='shell\$ ' bash --norc --noprofile -i"
wait_for "shell\$"
t send-keys -t shell "sh -c 'echo \$\$ > $work/pid; exec $program'" Enter
wait_for "P U C K T A L L Y"
t send-keys -t shell x
wait_for "F1    Load Hockey Pool"
expect_marker_on_row 9
[ "$(flags)" = "1 0 1 1" ] || fail "while running: $(flags)"

kill -TSTP "$(cat "$work/pid")"
wait_for_stop
[ "$(flags)" = "0 1 0 0" ] || fail "not given back on SIGTSTP: $(flags)"
t send-keys -t shell "echo typed into the shell" Enter
wait_for "typed into the shell"
t send-keys -t shell fg Enter
wait_for "F1    Load Hockey Pool"
[ "$(flags)" = "1 0 1 1" ] || fail "not taken again after fg: $(flags)"
t send-keys -t shell Down
expect_marker_on_row 10

kill -STOP "$(cat "$work/pid")"
wait_for_stop  # on the program's screen: it could not give it back
t send-keys -t shell fg Enter
wait_for "F1    Load Hockey Pool"
[ "$(flags)" = "1 0 1 1" ] || fail "not taken again after SIGSTOP and fg: $(flags)"
t send-keys -t shell Down
expect_marker_on_row 11

t send-keys -t shell F9
wait_for "Thank you for using Pucktally!"
t send-keys -t shell x
for _ in $(seq 1000); do [ "$(flags)" = "0 1 0 0" ] && break; sleep 0.01; done
[ "$(flags)" = "0 1 0 0" ] || fail "not given back at the end: $(flags)"
echo "PASS"
