#!/usr/bin/env bash
# A printer file that would hold the program (LPT1.TXT a FIFO nobody reads) in a real
# 80 x 25 terminal: after a completed update, the printer menu refuses it at once and
# stays usable, and hanging up the window then still saves the update.
# Usage: printing_fifo_hangup_e2e.sh <path to pucktally>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_session.sh"
source "$here/printing_pool.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

mkdir "$work/pool"
write_pool "$work/pool"
mkfifo "$work/pool/LPT1.TXT"

start_session program 25 "cd '$work/pool' && sh -c 'echo \$\$ > $work/pid; \
  exec env -u PRINTER -u LPDEST CUPS_SERVER=$work/no-scheduler.sock $program'"
load_and_start_update
# Al Pha gets 4 goals; every other field is left empty (0).
for name in "Al Pha" "Be Ta" "Ce Ga"; do
  wait_for "Hockey Player : $name"
  for field_row in 10 12; do
    for _ in $(seq 1000); do [[ "$(row $field_row)" == *":  __"* ]] && break; sleep 0.01; done
    [ "$name$field_row" = "Al Pha10" ] && t send-keys -t program -l 4
    t send-keys -t program Enter
  done
done
end_update_and_open_printer_menu

t send-keys -t program 1
t send-keys -t program Down
wait_for "►F2    Print Top Scoring Players"  # the menu came back and takes keys
kill -HUP "$(cat "$work/pid")"
wait_for_end

[ -p "$work/pool/LPT1.TXT" ] || fail "LPT1.TXT is no longer the FIFO"
python3 - "$work/pool" <<PY || fail "the completed update was not saved"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
pool = read_pool(sys.argv[1])
players = [(name, stats[1], points) for name, _, stats, _, points in pool["players"]]
assert players == [("Al Pha", 4, 13), ("Be Ta", 0, 9), ("Ce Ga", 0, 9)], players
PY
echo "PASS"
