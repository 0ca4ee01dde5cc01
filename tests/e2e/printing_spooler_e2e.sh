#!/usr/bin/env bash
# The print spooler for real: a CUPS scheduler of the test's own, in a scratch folder,
# with a raw queue whose socket device is a small listener on 127.0.0.1 that keeps what
# each connection brings. The program, pointed at that scheduler, prints the pool
# leaders chosen with real keys: they arrive as one job, byte for byte. A stopped queue,
# one that rejects jobs and a scheduler out of reach are not ready, and nothing is sent;
# started again, the queue takes the next report as a job of its own.
# Exit code 77 (skipped) only when the scheduler is not installed.
# Usage: printing_spooler_e2e.sh <path to pucktally>
program=$(realpath "$1")
for tool in cupsd lpadmin lpstat cupsdisable cupsenable cupsreject cupsaccept; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] ||
    { echo "$tool is not installed"; exit 77; }
done
export PATH="$PATH:/usr/sbin"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/printing_pool.sh"

spool=$work/cups
start_private_scheduler "$spool"
export CUPS_SERVER=$spool/cups.sock
unset PRINTER LPDEST
queue=pucktally-test
ln -s "$spool/jobs" "$work/jobs"
scheduler=$(cat "$spool/cupsd.pid")

jobs_done() { lpstat -W completed -o "$queue" | wc -l; }
jobs_waiting() { lpstat -o "$queue" | wc -l; }

mkdir "$work/pool"
write_pool "$work/pool"
expected_leaders >"$work/leaders"
expected_scorers >"$work/scorers"
start_session program 25 "cd '$work/pool' && CUPS_SERVER='$CUPS_SERVER' $program"
load_pool_and_open_printer_menu

t send-keys -t program 1
wait_for_bytes "$work/jobs/1" "$work/leaders"
for _ in $(seq 1000); do [ "$(jobs_done)" = 1 ] && break; sleep 0.01; done
[ "$(jobs_done)" = 1 ] || fail "$(jobs_done) jobs completed, not one"
wait_for "F1    Print Pool Leaders"
[ "$(row 25)" = "$(printf '▒%.0s' $(seq 80))" ] || fail "row 25 shows: '$(row 25)'"
[ ! -e "$work/pool/LPT1.TXT" ] || fail "the report went to LPT1.TXT as well"

# A choice on a queue that is not ready: nothing is sent, nothing is shown. Keys are
# taken in order, so once the highlight has moved the choice before it is done.
expect_nothing_sent() {  # expect_nothing_sent <why>
  t send-keys -t program 2 Down
  wait_for "►F2    Print Top Scoring Players"
  [ "$(jobs_waiting)" = 0 ] || fail "a job was queued $1: $(lpstat -o)"
  [ "$(jobs_done)" = 1 ] || fail "a job was printed $1"
  [ ! -e "$work/jobs/2" ] || fail "bytes reached the printer $1"
  [ "$(row 25)" = "$(printf '▒%.0s' $(seq 80))" ] || fail "row 25 shows: '$(row 25)'"
}
cupsdisable "$queue"
expect_nothing_sent "on the stopped queue"
cupsenable "$queue"
cupsreject "$queue"
expect_nothing_sent "on the queue that rejects jobs"
cupsaccept "$queue"
t send-keys -t program 2
wait_for_bytes "$work/jobs/2" "$work/scorers"

# Out of reach: the scheduler gone, the printer is not ready either, and nothing is
# printed anywhere else instead.
kill "$scheduler"
while kill -0 "$scheduler" 2>/dev/null; do sleep 0.01; done
t send-keys -t program 1 Down
wait_for "►F2    Print Top Scoring Players"
[ ! -e "$work/pool/LPT1.TXT" ] || fail "the report went to LPT1.TXT"

leave_printer_menu_and_quit
[ ! -e "$work/jobs/3" ] || fail "an extra job arrived"
echo "PASS"
