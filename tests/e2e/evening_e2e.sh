#!/usr/bin/env bash
# A whole season in a real 80 x 25 terminal (tmux), typed key by key as a user would,
# starting in an empty folder: set up a pool of 3 people with 3 picks each (one player
# picked by two people, one name on two teams) and quit; start again, load, run two
# updates (the second eliminates a team), look at the three report screens, print the
# three reports and quit; start again, load and look at what the season left. The pool
# files and the printed reports are compared with the ones evening_season.py works out
# on its own from the pool's rules and byte layouts.
# Usage: evening_e2e.sh <path to pucktally>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_session.sh"

# The season needs every menu item behind it.
root=$(cd "$here/../.." && pwd)
missing=()
for feature in setup update reports printing; do
  [ -d "$root/$feature" ] || missing+=("$feature/")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: the evening needs ${missing[*]}, not in this tree yet"
  exit 77
fi
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

season() { python3 "$here/evening_season.py" "$@"; }
source "$here/evening_session.sh"
pool_file_times() { (cd "$pool" && stat -c '%n %y' PART?.PLX); }
printed_size() { stat -c %s "$pool/LPT1.TXT" 2>/dev/null || echo 0; }
wait_for_printed() {  # wait_for_printed <bytes>: up to 10 s for LPT1.TXT to hold that many
  for _ in $(seq 1000); do
    [ "$(printed_size)" -ge "$1" ] && return 0
    sleep 0.01
  done
  fail "LPT1.TXT holds $(printed_size) bytes, not $1"
}

# The three report screens, row by row as the model lays them out; each person is
# asked for by name in capitals, which finds the name as stored.
view_reports() {  # view_reports <person...>
  local person
  press 4
  wait_for_at 24 2 "Press any key to return to Main Menu."
  expect_rows leaders
  press x
  wait_for "$main_menu"
  press 5
  wait_for_at 24 2 "Press any key to return to Main Menu."
  expect_rows scorers
  press x
  wait_for "$main_menu"
  for person in "$@"; do
    press 6
    wait_for_at 16 13 "Enter name of person :"
    type_line "${person^^}"
    wait_for_at 24 50 "Hit any key to continue."
    wait_for_at 1 $((40 - ${#person} / 2)) "$person"
    expect_rows person "$person"
    press x
    wait_for "$main_menu"
  done
}

# The three printed reports, one after another to the file printer.
print_reports() {
  local leaders scorers person
  leaders=$(season report leaders)
  scorers=$(season report scorers)
  person=$(season report person)
  press 7
  wait_for "F4    Return to Main Menu"
  press 1
  wait_for_printed "$leaders"
  press 2
  wait_for_printed $((leaders + scorers))
  press 3
  wait_for_at 16 13 "Enter name of person :"
  type_line "$(season printed-person)"
  wait_for_printed $((leaders + scorers + person))
  wait_for "F4    Return to Main Menu"
  press 4
  wait_for "$main_menu"
}
expect_printed() {
  season printed "$work/expected/LPT1.TXT"
  cmp "$work/expected/LPT1.TXT" "$pool/LPT1.TXT" ||
    fail "LPT1.TXT differs: $(diff <(tr -d '\r' <"$work/expected/LPT1.TXT") <(tr -d '\r' <"$pool/LPT1.TXT") | head -20)"
}

mapfile -t people < <(season people)

# The first evening: the pool is set up, which saves it; quitting saves nothing more.
start_evening
set_up_pool
expect_files setup
times=$(pool_file_times)
quit_from_main_menu
[ "$(pool_file_times)" = "$times" ] || fail "Quit wrote the pool that setup had just saved"

# The season: two updates, the report screens, the printed reports; Quit saves.
start_evening
load_pool
update_pool 1
update_pool 2
view_reports "${people[1]}"
print_reports
quit_from_main_menu
expect_files season
expect_printed

# The next evening shows what the season left, and quitting writes nothing.
times=$(pool_file_times)
start_evening
load_pool
view_reports "${people[@]}"
quit_from_main_menu
[ "$(pool_file_times)" = "$times" ] || fail "Quit wrote a pool that was only loaded and viewed"
expect_files season
expect_printed
echo "PASS"
