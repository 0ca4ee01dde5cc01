#!/usr/bin/env bash
# The print system costs nothing until a report is printed: at the main menu the real
# program has mapped no library of a print system, and has run none of its tools (the
# tools on PATH are wrappers that note each call, then run the real one). The first
# report asks them; with no scheduler at CUPS_SERVER it lands in LPT1.TXT. Started
# again with no print tools on PATH at all, the program prints to LPT1.TXT as well.
# Usage: printing_light_start_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/printing_pool.sh"

mkdir "$work/tools"
for tool in lp lpstat; do
  real=$(command -v "$tool") || { echo "$tool is not installed"; exit 77; }
  printf '#!/bin/sh\necho "%s $*" >>"%s/tools.log"\nexec "%s" "$@"\n' "$tool" "$work" "$real" \
    >"$work/tools/$tool"
  chmod +x "$work/tools/$tool"
done
expected_leaders >"$work/leaders"

start_in_pool() {  # start_in_pool <PATH>: a fresh pool folder; the pid lands in $work/pid
  rm -rf "$work/pool" "$work/pid"
  mkdir "$work/pool"
  write_pool "$work/pool"
  start_session program 25 "cd '$work/pool' && env -u PRINTER -u LPDEST HOME='$work' \
    CUPS_SERVER='$work/no-scheduler.sock' PATH='$1' /bin/sh -c 'echo \$\$ > $work/pid; exec $program'"
}

start_in_pool "$work/tools:$PATH"
wait_for "P U C K T A L L Y"
t send-keys -t program x
wait_for "F1    Load Hockey Pool"
maps=$(cat "/proc/$(cat "$work/pid")/maps") || fail "no maps of the program"
grep -q libncursesw <<<"$maps" || fail "the maps do not even show ncursesw"
printing=$(grep -E -o '[^/]*(cups|gnutls|avahi|krb5|gssapi|dbus)[^/ ]*\.so[^ ]*' <<<"$maps" | sort -u || true)
[ -z "$printing" ] || fail "libraries of a print system are mapped: $printing"
[ ! -e "$work/tools.log" ] || fail "print tools ran before the first report: $(cat "$work/tools.log")"
t send-keys -t program F1
t send-keys -t program 7
wait_for "F1    Print Pool Leaders"
t send-keys -t program 1
wait_for_bytes "$work/pool/LPT1.TXT" "$work/leaders"
grep -q "^lpstat " "$work/tools.log" || fail "the first report did not ask the print system"
leave_printer_menu_and_quit

start_in_pool /nonexistent
load_pool_and_open_printer_menu
t send-keys -t program 1
wait_for_bytes "$work/pool/LPT1.TXT" "$work/leaders"
leave_printer_menu_and_quit
echo "PASS"
