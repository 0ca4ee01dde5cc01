# Shared by the end-to-end scripts that type a season into the real program key by key:
# start it in the pool folder, load, set up and update as a user would, and compare the
# pool files with a model. Source it after tmux_session.sh, with $program the program
# and a function `season` that runs the model (the subcommands of evening_season.py).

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
expect_files() {  # expect_files <stage>: the four pool files the model gives, byte for byte
  season files "$1" "$work/expected"
  for part in 1 2 3 4; do
    [ -f "$pool/PART$part.PLX" ] || fail "PART$part.PLX was not written"
    cmp "$work/expected/PART$part.PLX" "$pool/PART$part.PLX" ||
      fail "PART$part.PLX after $1 differs (offset, expected, found): $(cmp -l "$work/expected/PART$part.PLX" "$pool/PART$part.PLX" | head -5 | tr '\n' ' ')"
  done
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
