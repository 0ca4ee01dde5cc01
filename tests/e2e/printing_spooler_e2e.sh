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
for tool in cupsd lpadmin lpstat cupsdisable cupsenable; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] ||
    { echo "$tool is not installed"; exit 77; }
done
export PATH="$PATH:/usr/sbin"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/printing_pool.sh"

spool=$work/cups
scheduler=""
listener=""
stop_spooler() {  # the scheduler and the listener go with the test, whatever its end
  local status=$? process
  for process in $scheduler $listener; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  cleanup
  exit "$status"
}
trap stop_spooler EXIT

# The scheduler's own folders. As root it refuses to run its helpers as root: they run
# as lp, who must reach the folders.
mkdir -p "$spool"/{serverroot,spool,cache,state,log,tmp} "$work/jobs"
chmod 755 "$work" "$spool"
user=$(id -un)
group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then
  user=lp
  group=lp
  chown lp:lp "$spool"/{spool,cache,state,log,tmp}
fi
cat >"$spool/cupsd.conf" <<CONF
Listen $spool/cups.sock
WebInterface No
Browsing No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$spool/cups-files.conf" <<CONF
ServerRoot $spool/serverroot
RequestRoot $spool/spool
CacheDir $spool/cache
StateDir $spool/state
TempDir $spool/tmp
AccessLog $spool/log/access_log
ErrorLog $spool/log/error_log
PageLog $spool/log/page_log
User $user
Group $group
CONF

# The printer: each connection's bytes become jobs/<n> once the connection closes.
python3 - "$work/jobs" <<'PY' &
import os, socket, sys
folder = sys.argv[1]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(4)
with open(os.path.join(folder, ".port"), "w") as port:
    port.write(str(server.getsockname()[1]))
os.rename(os.path.join(folder, ".port"), os.path.join(folder, "port"))
count = 0
while True:
    connection, _ = server.accept()
    count += 1
    data = b""
    while chunk := connection.recv(65536):
        data += chunk
    connection.close()
    with open(os.path.join(folder, f".{count}"), "wb") as job:
        job.write(data)
    os.rename(os.path.join(folder, f".{count}"), os.path.join(folder, str(count)))
PY
listener=$!

cupsd -f -c "$spool/cupsd.conf" -s "$spool/cups-files.conf" >"$spool/log/stdout" 2>&1 &
scheduler=$!
export CUPS_SERVER=$spool/cups.sock
unset PRINTER LPDEST
spooler_log() { cat "$spool/log/stdout" "$spool/log/error_log" 2>/dev/null; }
for _ in $(seq 1000); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.01; done
lpstat -r 2>/dev/null | grep -q "is running" || { spooler_log; fail "the scheduler did not start"; }
for _ in $(seq 1000); do [ -s "$work/jobs/port" ] && break; sleep 0.01; done
[ -s "$work/jobs/port" ] || fail "the listener did not start"
queue=pucktally-test
lpadmin -p "$queue" -E -v "socket://127.0.0.1:$(cat "$work/jobs/port")" -m raw 2>/dev/null ||
  { spooler_log; fail "lpadmin could not add the queue"; }
lpadmin -d "$queue"
[ "$(lpstat -d)" = "system default destination: $queue" ] || fail "no default: $(lpstat -d)"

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
wait "$scheduler" 2>/dev/null || true
scheduler=""
t send-keys -t program 1 Down
wait_for "►F2    Print Top Scoring Players"
[ ! -e "$work/pool/LPT1.TXT" ] || fail "the report went to LPT1.TXT"

leave_printer_menu_and_quit
[ ! -e "$work/jobs/3" ] || fail "an extra job arrived"
echo "PASS"
