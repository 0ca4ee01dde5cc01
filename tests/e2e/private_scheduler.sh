#!/usr/bin/env bash
# A CUPS scheduler of the caller's own in a scratch folder, never the machine's: it
# listens on <folder>/cups.sock only (point CUPS_SERVER there), with one raw queue,
# pucktally-test, made the default destination. The queue's socket device is a small
# listener on 127.0.0.1 that keeps what each connection brings as <folder>/jobs/<n>.
# Runs in the foreground until it gets SIGTERM (or the scheduler ends), then stops
# both. <folder>/ready appears once the queue takes jobs; <folder>/cupsd.pid holds the
# scheduler's process id (to stop it, freeze it or end it alone).
# Exit code 77 when the scheduler is not installed.
# Usage: private_scheduler.sh <folder> [cupsd.conf line...]
set -euo pipefail
export PATH="$PATH:/usr/sbin"
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
done
spool=$(realpath -m "$1")
shift
export CUPS_SERVER=$spool/cups.sock
unset PRINTER LPDEST

scheduler=""
listener=""
stop() {
  local process
  for process in $scheduler $listener; do kill "$process" 2>/dev/null || true; done
  [ -z "$scheduler" ] || kill -CONT "$scheduler" 2>/dev/null || true  # a frozen one must see it
  for process in $scheduler $listener; do wait "$process" 2>/dev/null || true; done
  rm -f "$spool/ready"
}
trap stop EXIT
trap 'exit 0' TERM INT

# The scheduler's own folders. As root it refuses to run its helpers as root: they run
# as lp, who must reach the folders.
mkdir -p "$spool"/{serverroot,spool,cache,state,log,tmp} "$spool/jobs"
chmod 755 "$spool"
user=$(id -un)
group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then
  user=lp
  group=lp
  chown lp:lp "$spool"/{spool,cache,state,log,tmp}
fi
{
  cat <<CONF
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
  for line in "$@"; do echo "$line"; done
} >"$spool/cupsd.conf"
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
rm -f "$spool/jobs/port"
python3 - "$spool/jobs" <<'PY' &
import os, socket, sys
folder = sys.argv[1]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(4)
with open(os.path.join(folder, ".port"), "w") as port:
    port.write(str(server.getsockname()[1]))
os.rename(os.path.join(folder, ".port"), os.path.join(folder, "port"))
count = len([name for name in os.listdir(folder) if name.isdigit()])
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
echo "$scheduler" >"$spool/cupsd.pid"
log() { cat "$spool/log/stdout" "$spool/log/error_log" 2>/dev/null >&2; }
for _ in $(seq 1000); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.01; done
lpstat -r 2>/dev/null | grep -q "is running" || { log; echo "the scheduler did not start" >&2; exit 1; }
for _ in $(seq 1000); do [ -s "$spool/jobs/port" ] && break; sleep 0.01; done
[ -s "$spool/jobs/port" ] || { echo "the listener did not start" >&2; exit 1; }
queue=pucktally-test
lpadmin -p "$queue" -E -v "socket://127.0.0.1:$(cat "$spool/jobs/port")" -m raw 2>/dev/null ||
  { log; echo "lpadmin could not add the queue" >&2; exit 1; }
lpadmin -d "$queue"
[ "$(LC_ALL=C lpstat -d)" = "system default destination: $queue" ] ||
  { echo "no default: $(lpstat -d)" >&2; exit 1; }
touch "$spool/ready"
wait "$scheduler" || true
scheduler=""
