#!/usr/bin/env bash
# The file printer in a real 80 x 25 terminal: with no print spooler to reach, the
# pool leaders chosen with real keys land in LPT1.TXT byte for byte, and the top
# scorers printed next are appended after them.
# Usage: printing_file_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/printing_pool.sh"

mkdir "$work/pool"
write_pool "$work/pool"
cp -r "$work/pool" "$work/pool-before"
expected_leaders >"$work/leaders"
cat "$work/leaders" >"$work/both"
expected_scorers >>"$work/both"

# No scheduler at that address: the print tools find it not running, so no destination.
start_session program 25 \
  "cd '$work/pool' && env -u PRINTER -u LPDEST CUPS_SERVER='$work/no-scheduler.sock' $program"
load_pool_and_open_printer_menu
[ ! -e "$work/pool/LPT1.TXT" ] || fail "LPT1.TXT exists before anything was printed"

t send-keys -t program 1
wait_for_bytes "$work/pool/LPT1.TXT" "$work/leaders"
wait_for "F1    Print Pool Leaders"
t send-keys -t program Down Enter
wait_for_bytes "$work/pool/LPT1.TXT" "$work/both"
wait_for "F1    Print Pool Leaders"
[ "$(row 25)" = "$(printf '▒%.0s' $(seq 80))" ] || fail "row 25 shows: '$(row 25)'"

leave_printer_menu_and_quit
for part in PART1 PART2 PART3 PART4; do
  cmp -s "$work/pool/$part.PLX" "$work/pool-before/$part.PLX" || fail "$part.PLX changed"
done
echo "PASS"
