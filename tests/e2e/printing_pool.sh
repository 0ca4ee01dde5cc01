# Shared by the printing end-to-end scripts: a small pool written as its four files
# byte by byte, the reports it must print, waiting for bytes to arrive in a file, and a
# print scheduler of the script's own.

write_pool() {  # write_pool <folder>: Ann Lee 120, Bob Orr 45, Cy Young 77; three players
  python3 - "$1" <<PY
import sys; sys.path.insert(0, "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)")
from pool_files import write_pool
# Assists worth 1, goals 2; each person picks one player, whose assists are his points.
players = [("Al Pha", 1, 5), ("Be Ta", 2, 9), ("Ce Ga", 3, 9)]
write_pool(sys.argv[1], weights=[1, 2, 0, 0, 0, 0, 0], enabled=[1, 1, 0, 0, 0, 0, 0],
           persons=[(person, [players[pick][:2]], points)
                    for person, pick, points in [("Ann Lee", 0, 120), ("Bob Orr", 1, 45),
                                                 ("Cy Young", 2, 77)]],
           players=[(name, team, [points, 0, 0, 0, 0, 0, 0], True, points)
                    for name, team, points in players])
PY
}

blanks() { printf "%$1s" ""; }
report_lines() { for line in "$@"; do printf '%s\r\n' "$line"; done; }
report_top() {
  report_lines "$(blanks 28)PUCKTALLY" "$(blanks 34)Version 2.0" " " " "
}
expected_leaders() {
  report_top
  report_lines "$(blanks 34)Pool Leaders" " " "Name$(blanks 27)Points Accumulated" " " \
    "1. Ann Lee$(blanks 31)120" "2. Cy Young$(blanks 30)77" "3. Bob Orr$(blanks 31)45" " "
}
expected_scorers() {  # Be Ta and Ce Ga share 9 points and keep their roster order
  report_top
  report_lines "$(blanks 25)Hockey Player Scoring Leaders" " " \
    "Rk Tm   Hockey Player Name$(blanks 27)Total Points" " " \
    "1. DET  Be Ta$(blanks 45)9" "2. CHI  Ce Ga$(blanks 45)9" "3. TOR  Al Pha$(blanks 44)5" " "
}

wait_for_bytes() {  # wait_for_bytes <file> <expected file>: up to 20 s for the same bytes
  for _ in $(seq 2000); do cmp -s "$1" "$2" && return 0; sleep 0.01; done
  echo "--- $1:"; od -c "$1" 2>/dev/null | head -20
  fail "$1 does not hold the expected bytes"
}

load_pool_and_open_printer_menu() {
  wait_for "P U C K T A L L Y"
  t send-keys -t program x
  wait_for "F1    Load Hockey Pool"
  t send-keys -t program F1
  t send-keys -t program 7
  wait_for "F1    Print Pool Leaders"
}

end_update_and_open_printer_menu() {  # from "End of Players.": no team eliminated, menu item 7
  wait_for "End of Players.  Hit any key to continue."
  t send-keys -t program x
  wait_for "Have any teams been eliminated from playoffs? [Y/N]"
  t send-keys -t program n
  wait_for "F1    Load Hockey Pool"
  t send-keys -t program 7
  wait_for "F1    Print Pool Leaders"
}

leave_printer_menu_and_quit() {  # Esc back to the main menu, then Quit, which must end the run
  t send-keys -t program Escape
  wait_for "F1    Load Hockey Pool"
  quit_from_main_menu
}

# A print scheduler of the script's own (private_scheduler.sh) in <folder>, stopped by
# its process id when the script ends; exit code 77 when none is installed.
scheduler_helper=""
start_private_scheduler() {  # start_private_scheduler <folder>: up, with its queue
  chmod 755 "$work"  # its helpers run as lp, who must reach the folder
  "$(dirname "${BASH_SOURCE[0]}")/private_scheduler.sh" "$1" 2>"$work/scheduler.err" &
  scheduler_helper=$!
  trap 'stop_private_scheduler; cleanup' EXIT
  for _ in $(seq 2000); do
    [ -e "$1/ready" ] && return 0
    kill -0 "$scheduler_helper" 2>/dev/null || break
    sleep 0.01
  done
  local status=0
  wait "$scheduler_helper" || status=$?
  scheduler_helper=""
  [ "$status" != 77 ] || exit 77
  fail "no private scheduler: $(cat "$work/scheduler.err")"
}
stop_private_scheduler() {
  [ -z "$scheduler_helper" ] || { kill "$scheduler_helper"; wait "$scheduler_helper"; } 2>/dev/null || true
  scheduler_helper=""
}
