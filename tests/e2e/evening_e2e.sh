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
pool=$work/pool
mkdir "$pool" "$work/home" "$work/expected"
main_menu="F1    Load Hockey Pool"

press() { t send-keys -t evening "$@"; }
type_line() {  # the text (if any), then Enter
  [ -z "$1" ] || t send-keys -t evening -l -- "$1"
  t send-keys -t evening Enter
}
wait_for_at() {  # wait_for_at <row> <column> <text>: up to 10 s for the text at that place
  for _ in $(seq 1000); do
    [ "$(columns "$1" "$2" $(($2 + ${#3} - 1)))" = "$3" ] && return 0
    sleep 0.01
  done
  fail "\"$3\" never appeared at column $2 of row $1"
}
expect_rows() {  # expect_rows <model command...>: the rows the model gives, columns 2 to 79
  local row text shown
  while IFS=$'\t' read -r row text; do
    shown=$(columns "$row" 2 79)
    [ "$shown" = "$text" ] || fail "row $row is '$shown', not '$text'"
  done < <(season "$@")
}
expect_files() {  # expect_files <setup | season>: the four pool files, byte for byte
  season files "$1" "$work/expected"
  for part in 1 2 3 4; do
    [ -f "$pool/PART$part.PLX" ] || fail "PART$part.PLX was not written"
    cmp "$work/expected/PART$part.PLX" "$pool/PART$part.PLX" ||
      fail "PART$part.PLX after $1 differs (offset, expected, found): $(cmp -l "$work/expected/PART$part.PLX" "$pool/PART$part.PLX" | head -5 | tr '\n' ' ')"
  done
}
pool_file_times() { (cd "$pool" && stat -c '%n %y' PART?.PLX); }
printed_size() { stat -c %s "$pool/LPT1.TXT" 2>/dev/null || echo 0; }
wait_for_printed() {  # wait_for_printed <bytes>: up to 10 s for LPT1.TXT to hold that many
  for _ in $(seq 1000); do
    [ "$(printed_size)" -ge "$1" ] && return 0
    sleep 0.01
  done
  fail "LPT1.TXT holds $(printed_size) bytes, not $1"
}

# Each start is in the pool folder, with no print spooler to be found (no scheduler at
# CUPS_SERVER, no destination named in the environment or in a lpoptions file), so the
# reports go to the file printer LPT1.TXT.
start_evening() {
  start_session evening 25 "cd '$pool' && env -u PRINTER -u LPDEST HOME='$work/home' CUPS_SERVER='$work/no-scheduler.sock' '$program'"
  wait_for "P U C K T A L L Y"
  press x
  wait_for "$main_menu"
}
load_pool() {
  press 1
  # Loading again is refused once the pool is in memory: the load has been done.
  press 1
  wait_for "Hockey Pool already loaded!  Hit any key to return to Main Menu."
  press x
}

set_up_pool() {
  local -a answers person_typed person_stored pick_typed pick_team
  mapfile -t answers < <(season setup)
  local people=${answers[0]} picks=${answers[1]} word key weight kind text value i j k
  press 2
  wait_for_at 5 3 "How many people are in the pool? :"
  type_line "$people"
  wait_for_at 8 3 "How many players will each person choose? :"
  type_line "$picks"
  wait_for "Hit any key to continue."
  press x
  for k in $(seq 2 8); do
    IFS=$'\t' read -r word key weight <<<"${answers[k]}"
    wait_for_at 7 2 "Will you be giving points for $word? [Y/N] "
    press "$key"
    if [ "$weight" != "-" ]; then
      wait_for "worth? (0 - 10) :"
      type_line "$weight"
    fi
  done
  wait_for "Press any key to continue."
  press x
  for line in "${answers[@]:9}"; do
    IFS=$'\t' read -r kind text value <<<"$line"
    if [ "$kind" = person ]; then
      person_typed+=("$text") person_stored+=("$value")
    else
      pick_typed+=("$text") pick_team+=("$value")
    fi
  done
  for ((i = 0; i < people; i++)); do
    wait_for_at 7 2 "Enter name of person # $((i + 1)) in pool :"
    type_line "${person_typed[i]}"
    wait_for_at 10 2 "Prepare to enter ${person_stored[i]}s hockey player picks."
    press x
    for ((j = 0; j < picks; j++)); do
      wait_for_at 7 2 "Enter name of hockey player # $((j + 1)) : "
      type_line "${pick_typed[i * picks + j]}"
      wait_for_at 22 12 "Which team ? [#] "
      type_line "${pick_team[i * picks + j]}"
    done
    wait_for_at 24 2 "Press any key to continue."
    press x
  done
  wait_for_at 23 2 "Hockey Pool Setup Complete.  Hit any key for Main Menu."
  press x
  wait_for_at 24 2 "Prepare to SAVE your hockey pool.  Hit ANY key to save."
  press x
  wait_for "$main_menu"
}

# One update: the players shown one after the other (each told by its name and team),
# the enabled categories' prompts two rows apart from row 10, the values the model
# gives typed into them, then the eliminations.
update_pool() {  # update_pool <update number>
  local number=$1 previous="" screen top bottom name team prompts row prompt value state
  local -a visited=()
  press 3
  wait_for_at 4 2 "Enter individual hockey players recent points."
  for (( ; ; )); do
    state=""
    for _ in $(seq 1000); do
      screen=$(screen_text)
      if grep -qF "End of Players.  Hit any key to continue." <<<"$screen"; then state=end; break; fi
      top=$(sed -n 6p <<<"$screen")
      bottom=$(sed -n 7p <<<"$screen")
      if [[ ${top:1:16} == "Hockey Player : " && ${bottom:1:16} == "Team          : " &&
        "$top$bottom" != "$previous" ]]; then
        state=player
        break
      fi
      sleep 0.01
    done
    [ -n "$state" ] || fail "update $number: neither a player nor the end of the players"
    [ "$state" = end ] && break
    previous=$top$bottom
    name=${top:17:62} team=${bottom:17:62}
    name=${name%"${name##*[! ]}"} team=${team%"${team##*[! ]}"}
    visited+=("$name|$team")
    prompts=$(season values "$number" "$name" "$team" 2>/dev/null) ||
      fail "update $number shows a player who is not in the pool: $name of $team"
    while IFS=$'\t' read -r row prompt value; do
      wait_for_at "$row" 2 "$prompt"
      type_line "$value"
    done <<<"$prompts"
  done
  [ "$(printf '%s\n' "${visited[@]}")" = "$(season visits "$number")" ] ||
    fail "update $number asked for: ${visited[*]}"
  press x
  wait_for_at 4 2 "Have any teams been eliminated from playoffs? [Y/N] "
  for team in $(season eliminated "$number"); do
    press y
    wait_for "Which team was eliminated?"
    wait_for_at 22 12 "Which team ? [#] "
    type_line "$team"
    wait_for_at 4 2 "Have any OTHER teams been eliminated from the playoffs? [Y/N]"
  done
  press n
  wait_for "$main_menu"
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
