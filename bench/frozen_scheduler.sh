#!/usr/bin/env bash
# A report through a print scheduler that does not answer, in a real 80 x 25 terminal
# (tmux), against the same report through the scheduler answering, in the same run: the
# time from the key that chooses the report to the printer menu shown again. The
# scheduler is the bench's own (tests/e2e/private_scheduler.sh), frozen with SIGSTOP
# once a first report has reached its queue, so the program knows the destination and
# asks whether it is ready. Target: the menu back within the deadline of one question
# to the print tools (kPrintToolDeadline in printing/printer_spooler.h).
# Usage: frozen_scheduler.sh <pucktally>
program=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/tmux_session.sh"
source "$root/tests/e2e/printing_pool.sh"
deadline_s=$(sed -n 's/.*kPrintToolDeadline{\([0-9]*\)}.*/\1/p' "$root/printing/printer_spooler.h")
rounds=5

start_private_scheduler "$work/cups"
scheduler=$(cat "$work/cups/cupsd.pid")

mkdir "$work/pool"
write_pool "$work/pool"
start_session program 25 "cd '$work/pool' && env -u PRINTER -u LPDEST HOME='$work' CUPS_SERVER='$work/cups/cups.sock' '$program'"
load_pool_and_open_printer_menu

menu_back_ms() {  # the leaders chosen: ms from the key to the menu shown again
  local start
  start=$(date +%s%N)
  t send-keys -t program 1
  for _ in $(seq 1000); do screen_text | grep -qF "F1    Print Pool Leaders" || break; sleep 0.002; done
  for _ in $(seq 10000); do screen_text | grep -qF "F1    Print Pool Leaders" && break; sleep 0.002; done
  echo $((($(date +%s%N) - start) / 1000000))
}
answering=()
frozen=()
for _ in $(seq $rounds); do  # in turns, so that the machine's load falls on both alike
  answering+=("$(menu_back_ms)")
  kill -STOP "$scheduler"
  frozen+=("$(menu_back_ms)")
  kill -CONT "$scheduler"
done
jobs=$(ls "$work/cups/jobs" | grep -c '^[0-9]*$' || true)
leave_printer_menu_and_quit

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "(g) a report chosen, to the printer menu shown again ($rounds of each, in turns; median, slowest)"
printf '    scheduler answering:  %5d ms, %5d ms\n' "$(median "${answering[@]}")" \
  "$(printf '%s\n' "${answering[@]}" | sort -n | tail -1)"
printf '    scheduler frozen:     %5d ms, %5d ms  (target within the deadline of %d ms)\n' \
  "$(median "${frozen[@]}")" "$(printf '%s\n' "${frozen[@]}" | sort -n | tail -1)" "$((deadline_s * 1000))"
echo "    jobs printed: $jobs of the $rounds the scheduler answered (none from the frozen tries)"
