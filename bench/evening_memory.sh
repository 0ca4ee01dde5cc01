#!/usr/bin/env bash
# Peak memory (VmHWM) of the program in a real 80 x 25 terminal (tmux), beside a plain
# ncursesw program in C++ that paints one screen and waits, measured the same way:
# the program at its main menu, and over a whole evening, once with the reports going
# to LPT1.TXT (no scheduler) and once through a print scheduler of the bench's own.
# The evening: start on the largest pool (30 people with 20 picks each, 600 players),
# load it, one update (a goal for every player), the three report screens, the three
# printed reports, quit. The peak is read at the exit screen.
# Usage: evening_memory.sh <pucktally> <plain_curses_paint>
program=$(realpath "$1")
plain=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/tmux_session.sh"
source "$root/tests/e2e/printing_pool.sh"

pool=$work/pool
mkdir "$pool"
python3 - "$pool" <<PY
import sys; sys.path.insert(0, "$root/tests/e2e")
from pool_files import write_pool
players = [(f"Player {p}", 24 - (p - 1) // 25) for p in range(1, 601)]
write_pool(sys.argv[1], weights=[1, 2, 0, 0, 0, 0, 0], enabled=[0, 1, 0, 0, 0, 0, 0],
           persons=[(f"Person {i + 1}", players[20 * i:20 * i + 20], 0) for i in range(30)],
           players=[(name, team, [0] * 7, True, 0) for name, team in sorted(players, key=lambda p: p[1])])
PY

press() { t send-keys -t "$session" "$@"; }
peak_kb() {  # the peak resident size of the program the pane runs, what is resident now
  local pid  # of its own memory and of mapped files (its code and its libraries), and
  pid=$(pgrep -P "$(t display -p -t "$session" '#{pane_pid}')")  # the shared objects mapped
  awk '/^(VmHWM|RssAnon|RssFile):/ {printf "%s ", $2}' "/proc/$pid/status"
  grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$pid/maps" | sort -u | wc -l
}

page_to_end() {  # a report screen, page after page, back to the main menu
  for _ in $(seq 100); do
    screen_text | grep -qF "Press any key to return to Main Menu." && break
    screen_text | grep -qF "Press any key to continue." && press x
    sleep 0.02
  done
  press x
}

start_session plain 25 "'$plain'"
wait_for "P U C K T A L L Y"
plain_kb=$(peak_kb)
press x
wait_for_end

start_session menu 25 "cd '$pool' && env -u PRINTER -u LPDEST HOME='$work' CUPS_SERVER='$work/no-scheduler.sock' '$program'"
wait_for "P U C K T A L L Y"
press x
wait_for "F1    Load Hockey Pool"
menu_kb=$(peak_kb)
quit_from_main_menu

evening() {  # evening <environment>: the whole evening; its peak lands in $evening_kb
  start_session evening 25 "cd '$pool' && env -u PRINTER -u LPDEST HOME='$work' $1 '$program'"
  wait_for "P U C K T A L L Y"
  press x
  wait_for "F1    Load Hockey Pool"
  press 1 3
  wait_for "Enter individual hockey players recent points."
  for _ in $(seq 600); do press 1 Enter; done
  wait_for "End of Players.  Hit any key to continue."
  press x
  wait_for "Have any teams been eliminated from playoffs? [Y/N]"
  press n
  for screen in 4 5; do
    wait_for "F1    Load Hockey Pool"
    press $screen
    page_to_end
  done
  wait_for "F1    Load Hockey Pool"
  press 6
  wait_for "Enter name of person :"
  press -l "PERSON 7"
  press Enter
  wait_for "Hit any key to continue."
  press x
  wait_for "F1    Load Hockey Pool"
  press 7
  wait_for "F4    Return to Main Menu"
  press 1
  wait_for "F4    Return to Main Menu"
  press 2
  wait_for "F4    Return to Main Menu"
  press 3
  wait_for "Enter name of person :"
  press -l "PERSON 7"
  press Enter
  wait_for "F4    Return to Main Menu"
  press 4
  wait_for "F1    Load Hockey Pool"
  press F9
  wait_for "Thank you for using Pucktally!"
  evening_kb=$(peak_kb)
  press x
  wait_for_end
}

cp -r "$pool" "$work/pool-start"
evening "CUPS_SERVER='$work/no-scheduler.sock'"
file_kb=$evening_kb
printed=$(stat -c %s "$pool/LPT1.TXT")

# Again from the same pool files, through a scheduler of the bench's own.
rm -rf "$pool"
cp -r "$work/pool-start" "$pool"
start_private_scheduler "$work/cups"
evening "CUPS_SERVER='$work/cups/cups.sock'"
spooler_kb=$evening_kb
for _ in $(seq 1000); do [ -e "$work/cups/jobs/3" ] && break; sleep 0.01; done
spooled=$(cat "$work/cups/jobs/"[0-9]* | wc -c)
[ ! -e "$pool/LPT1.TXT" ] || fail "the evening through the scheduler printed to LPT1.TXT"

read -r plain_peak plain_anon plain_file plain_objects <<<"$plain_kb"
echo "(f) peak memory (VmHWM), read at the last screen of each (resident then: own + mapped"
echo "    files; shared objects mapped), against plain ncursesw at its screen (target within 1.25"
echo "    at the menu, 1.2 over the evening)"
printf '    plain ncursesw, one screen:     %6d kB (%d + %d; %d objects)\n' \
  "$plain_peak" "$plain_anon" "$plain_file" "$plain_objects"
show() {  # show <what> <peak anon file objects> [what was printed]
  local peak anon file objects
  read -r peak anon file objects <<<"$2"
  printf '    %-31s %6d kB (%d + %d; %d objects)  ratio %.2f%s\n' "$1" "$peak" "$anon" "$file" \
    "$objects" "$(echo "$peak / $plain_peak" | bc -l)" "${3-}"
}
show "pucktally, main menu:" "$menu_kb"
show "pucktally, evening to LPT1.TXT:" "$file_kb" "; $printed bytes printed"
show "pucktally, evening to a queue:" "$spooler_kb" "; $spooled bytes in 3 jobs"
