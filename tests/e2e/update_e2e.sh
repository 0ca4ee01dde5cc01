#!/usr/bin/env bash
# The stats update in the real program in a real 80 x 25 terminal (tmux): a two-person
# pool written byte by byte in the file layout, loaded, updated with real keystrokes, one
# team eliminated, Quit, and the four files read back field by field. Then a second run
# updates once more and is hung up half way through a further update: the files hold
# the completed update and nothing of the interrupted one.
# Usage: update_e2e.sh <path to pucktally>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tmux_session.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }
mkdir "$work/pool"

# Two people with two picks each, sharing Ann Shared; goals worth 2, assists 1.
python3 - "$work/pool" <<PY
import sys; sys.path.insert(0, "$here")
from pool_files import write_pool
unscored = [0] * 7
write_pool(sys.argv[1], weights=[1, 2, 0, 0, 0, 0, 0], enabled=[1, 1, 0, 0, 0, 0, 0],
           persons=[("Alice", [("Ann Shared", 5), ("Bo One", 12)], 0),
                    ("Bob", [("Ann Shared", 5), ("Cy Two", 13)], 0)],
           players=[(name, team, unscored, True, 0)
                    for name, team in [("Ann Shared", 5), ("Bo One", 12), ("Cy Two", 13)]])
PY

# expect_pool "<player: name team goals assists active points>..." "<person totals>"
expect_pool() {
  python3 - "$work/pool" "$1" "$2" <<PY || fail "the pool files do not read back as expected"
import sys; sys.path.insert(0, "$here")
from pool_files import read_pool
pool = read_pool(sys.argv[1])
assert pool["weights"] == [1, 2, 0, 0, 0, 0, 0], pool["weights"]
assert pool["enabled"] == [True, True] + [False] * 5, pool["enabled"]
assert [(person[0], len(person[1])) for person in pool["persons"]] == [("Alice", 2), ("Bob", 2)]
players = []
for name, team, stats, active, points in pool["players"]:
    assists, goals, *others = stats
    assert others == [0] * 5, others
    players.append(f"{name} {team} {goals} {assists} {int(active)} {points}")
totals = [str(person[2]) for person in pool["persons"]]
expected_players = sys.argv[2].split(";")
assert players == expected_players, f"players {players}, not {expected_players}"
assert totals == sys.argv[3].split(), f"totals {totals}, not {sys.argv[3]}"
PY
}

start_program() {  # the program's pid lands in $work/pid
  rm -f "$work/pid"
  start_session update 25 "cd '$work/pool' && sh -c 'echo \$\$ > $work/pid; exec $program'"
  load_and_start_update
  wait_for "Update Hockey Pool"
}
wait_for_field() {  # wait_for_field <row>: up to 10 s for an empty field on that row
  for _ in $(seq 1000); do [[ "$(row "$1")" == *":  __"* ]] && return 0; sleep 0.01; done
  fail "no empty field on row $1"
}
type_value() {  # type_value <text> <row>: into the field on that row, then Enter
  wait_for_field "$2"
  [ -n "$1" ] && t send-keys -t update -l "$1"
  t send-keys -t update Enter
}
player() {  # player <name> <goals> <assists>
  wait_for "Hockey Player : $1"
  type_value "$2" 10
  type_value "$3" 12
  for _ in $(seq 1000); do row 6 | grep -qF "Hockey Player : $1" || return 0; sleep 0.01; done
}
end_of_players() {  # end_of_players [key]: the end message taken off by the key (x), then
  # the first question for eliminated teams
  wait_for "End of Players.  Hit any key to continue."
  expect_cell 24 2 "E 93 41 -"
  t send-keys -t update -l "${1:-x}"
  wait_for "Have any teams been eliminated from playoffs? [Y/N]"
}

start_program
wait_for "Hockey Player : Ann Shared"
[ "$(columns 4 2 47)" = "Enter individual hockey players recent points." ] || fail "row 4: '$(row 4)'"
expect_cell 4 2 "E 32 44 -"
[ "$(columns 7 2 32)" = "Team          : St. Louis Blues" ] || fail "row 7: '$(row 7)'"
[ "$(columns 10 2 28)" = "Enter Number of goals :  __" ] || fail "row 10: '$(row 10)'"
expect_cell 10 2 "E 96 44 -"
expect_cell 10 27 "_ 93 44 -"
player "Ann Shared" 3 1
player "Bo One" 2 ""
player "Cy Two" 1 4
end_of_players "é"  # two bytes, one key: the question after it still waits for its answer
sleep 0.3
[ "$(columns 4 2 52)" = "Have any teams been eliminated from playoffs? [Y/N]" ] ||
  fail "the question was answered by half a character: '$(row 4)'"
t send-keys -t update y
wait_for "Which team ? [#]"
row 6 | grep -qF "Which team was eliminated?" || fail "row 6: '$(row 6)'"
t send-keys -t update -l 12
t send-keys -t update Enter
wait_for "Have any OTHER teams been eliminated from the playoffs? [Y/N]"
t send-keys -t update n
wait_for "F1    Load Hockey Pool"
quit_from_main_menu
expect_pool "Ann Shared 5 3 1 1 7;Bo One 12 2 0 0 4;Cy Two 13 1 4 1 6" "11 13"

# A later run: Bo One of the eliminated Boston Bruins is no longer asked for.
start_program
player "Ann Shared" 1 ""
player "Cy Two" "" ""
end_of_players
t send-keys -t update n
wait_for "F1    Load Hockey Pool"
t send-keys -t update F3
wait_for "Hockey Player : Ann Shared"
type_value 5 10
wait_for_field 12  # the hang-up comes while the assists field waits
kill -HUP "$(cat "$work/pid")"
wait_for_end
expect_pool "Ann Shared 5 4 1 1 9;Bo One 12 2 0 0 4;Cy Two 13 1 4 1 6" "13 15"
echo "PASS"
