#!/usr/bin/env bash
# A window closed while a report waits on a print scheduler that does not answer: the
# program still saves the pool and ends with code 0 within its grace period, since each
# question to the print tools has a deadline shorter than that. The scheduler is the
# test's own, frozen with SIGSTOP once a first report has reached its queue.
# Exit code 77 when the scheduler is not installed.
# Usage: printing_frozen_scheduler_hangup_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/printing_pool.sh"

start_private_scheduler "$work/cups"

mkdir "$work/pool"
write_pool "$work/pool"
cp -r "$work/pool" "$work/pool-before"
start_session program 25 "cd '$work/pool' && env -u PRINTER -u LPDEST HOME='$work' \
  CUPS_SERVER='$work/cups/cups.sock' sh -c 'echo \$\$ > $work/pid; exec $program'"
load_and_start_update
# One goal for each of the three players, then no team eliminated.
for player in "Al Pha" "Be Ta" "Ce Ga"; do
  wait_for "Hockey Player : $player"
  t send-keys -t program 1 Enter Enter
done
end_update_and_open_printer_menu
t send-keys -t program 1
for _ in $(seq 1000); do [ -e "$work/cups/jobs/1" ] && break; sleep 0.01; done
[ -e "$work/cups/jobs/1" ] || fail "the first report did not reach the queue"
wait_for "F1    Print Pool Leaders"

kill -STOP "$(cat "$work/cups/cupsd.pid")"
t send-keys -t program 1
for _ in $(seq 1000); do screen_text | grep -qF "F1    Print Pool Leaders" || break; sleep 0.01; done
kill -HUP "$(cat "$work/pid")"
wait_for_end
cmp -s "$work/pool/PART4.PLX" "$work/pool-before/PART4.PLX" && fail "the update was not saved"
kill -CONT "$(cat "$work/cups/cupsd.pid")"
echo "PASS"
