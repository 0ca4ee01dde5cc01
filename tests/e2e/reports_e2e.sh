#!/usr/bin/env bash
# The three report screens of the real program in a real 80 x 25 terminal (tmux), on a
# pool whose four files are written here byte by byte: the pool leaders over two pages,
# the top scorers over three, one person's picks asked for in small letters, each back
# at the main menu; then Quit, which writes nothing because viewing changed nothing.
# Usage: reports_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

mkdir "$work/pool"
# 20 people with 2 picks each, 40 players on teams 1 to 20 (two a team, so the roster is
# in team order), Goals, Assists and Shutouts enabled; player 3 is eliminated. Besides the
# files it writes what the screens must show, worked out here on its own: lines of
# "name<TAB>text" read back below.
python3 - "$work/pool" "$(dirname "$(realpath "$0")")" >"$work/expected" <<'PY'
import sys
folder = sys.argv[1]
sys.path.insert(0, sys.argv[2])
from pool_files import write_pool
codes = ["TOR", "DET", "CHI", "MIN", "STL", "EDM", "CAL", "WIN", "VAN", "LOS", "MON", "BOS",
         "BUF", "QUE", "HAR", "NYI", "NJD", "WAS", "PIT", "NYR", "PHI", "OTT", "SAN", "TAM"]
ASSISTS, GOALS, UNASSISTED, SHORT, POWER, OVERTIME, SHUTOUTS = range(7)  # storage order
enabled = [1, 1, 0, 0, 0, 0, 1]
weight = [1, 2, 0, 0, 0, 0, 5]

players = []
for j in range(1, 41):
    stats = [0] * 7
    stats[GOALS], stats[ASSISTS] = j % 7, (j * 3) % 5
    stats[SHUTOUTS] = 1 if j % 10 == 0 else 0
    if j == 3:
        stats[GOALS] = 8  # the eliminated player scored enough to be on the first page
    points = sum(s * w for s, w in zip(stats, weight))
    players.append({"name": f"Skater {j:02d}", "team": (j + 1) // 2, "stats": stats,
                    "active": j != 3, "points": points})
persons = []
for i in range(1, 21):
    picks = [players[2 * i - 2], players[2 * i - 1]]
    persons.append({"name": "Anna Berg" if i == 7 else f"Pooler {i:02d}", "picks": picks,
                    "points": sum(p["points"] for p in picks)})

write_pool(folder, weight, enabled,
           [(p["name"], [(pick["name"], pick["team"]) for pick in p["picks"]], p["points"])
            for p in persons],
           [(p["name"], p["team"], p["stats"], p["active"], p["points"]) for p in players])

def at(line, column, text):  # writes text into an 80-column line at a 1-based column
    return line[:column - 1] + text + line[column - 1 + len(text):]

# sorted() is stable: equal points keep pool order, as the program lists them.
leaders = sorted(persons, key=lambda p: -p["points"])
scorers = sorted(players, key=lambda p: -p["points"])
def leader_line(position):
    entry = leaders[position - 1]
    return at(at(" " * 40, 2, f"{position}. {entry['name']}"), 38, str(entry["points"])).rstrip()
def scorer_line(position):
    entry = scorers[position - 1]
    line = at(" " * 60, 2, f"{position}.")
    line = at(at(at(line, 5, codes[entry["team"] - 1]), 9, entry["name"]), 50, str(entry["points"]))
    return line.rstrip()
anna = persons[6]
def pick_line(p):
    line = at(at(" " * 60, 2, codes[p["team"] - 1]), 6, p["name"])
    for k, category in enumerate([GOALS, ASSISTS, SHUTOUTS]):
        line = at(line, 40 + 5 * k, str(p["stats"][category]))
    return line.rstrip()
print(f"leader1\t{leader_line(1)}")
print(f"leader18\t{leader_line(18)}")
print(f"leader19\t{leader_line(19)}")
print(f"scorer1\t{scorer_line(1)}")
print(f"scorer19\t{scorer_line(19)}")
print(f"scorer37\t{scorer_line(37)}")
print(f"scorer40\t{scorer_line(40)}")
eliminated = scorers.index(players[2]) + 1
assert eliminated <= 18
print(f"eliminated\t{scorer_line(eliminated)}")
print(f"pick1\t{pick_line(anna['picks'][0])}")
print(f"pick2\t{pick_line(anna['picks'][1])}")
print(f"total\tTotal Points Accumulated : {anna['points']}")
PY
expected() { awk -F'\t' -v key="$1" '$1 == key { print $2 }' "$work/expected"; }
expect_row() {  # expect_row <row> <expected key>: the row as the line, blanks after it
  local want
  want=$(expected "$2")
  [ "$(columns "$1" 1 80 | sed 's/^║//; s/ *║$//')" = "${want:1}" ] ||
    fail "row $1 is '$(row "$1")', not '$want'"
}
expect_menu() {
  wait_for "F1    Load Hockey Pool"
  expect_cell 9 25 "► 96 41 -"
}
cp -r "$work/pool" "$work/saved"

start_session reports 25 "cd '$work/pool' && '$program'"
wait_for "P U C K T A L L Y"
t send-keys -t reports x
expect_menu
t send-keys -t reports 1  # the load is silent; the menu comes back as it was

# SGR 31 red, 93 yellow, 96 light cyan, 97 white; 44 blue, 41 red, 42 green.
t send-keys -t reports 4
wait_for "Hockey Pool Leaders"
[ "$(columns 2 31 49)" = "Hockey Pool Leaders" ] || fail "row 2: '$(row 2)'"
expect_cell 2 31 "H 31 44 -"
[ "$(columns 4 2 5)" = "Name" ] && [ "$(columns 4 31 48)" = "Points Accumulated" ] ||
  fail "row 4: '$(row 4)'"
expect_cell 4 31 "P 93 44 -"
expect_row 6 leader1
expect_row 23 leader18
expect_cell 6 2 "1 96 44 -"
[ "$(columns 24 2 27)" = "Press any key to continue." ] || fail "row 24: '$(row 24)'"
expect_cell 24 2 "P 93 41 -"
t send-keys -t reports Space
wait_for "Press any key to return to Main Menu."
expect_row 6 leader19
[ "$(columns 8 2 79)" = "$(printf ' %.0s' $(seq 78))" ] || fail "row 8 not cleared: '$(row 8)'"
expect_cell 5 2 "  96 44 -"
t send-keys -t reports Enter
expect_menu

t send-keys -t reports F5
wait_for "Hockey Player Scoring Leaders"
[ "$(columns 4 2 55)" = "Rk Tm  Hockey Player Name                 Total Points" ] ||
  fail "row 4: '$(row 4)'"
expect_row 6 scorer1
expect_cell 6 2 "1 96 44 -"
expect_cell 6 5 "$(expected scorer1 | cut -c5) 93 44 -"
expect_cell 6 9 "S 96 44 -"
screen_text | grep -qF "$(expected eliminated | sed 's/^ *//')" ||
  fail "the eliminated player is not on page 1"
t send-keys -t reports Space
wait_for "$(expected scorer19 | sed 's/^ *//')"
expect_row 6 scorer19
t send-keys -t reports Down
wait_for "Press any key to return to Main Menu."
expect_row 6 scorer37
expect_row 9 scorer40
[ "$(columns 10 2 79)" = "$(printf ' %.0s' $(seq 78))" ] || fail "row 10: '$(row 10)'"
t send-keys -t reports x
expect_menu

t send-keys -t reports 6
wait_for "Enter name of person :"
[ "$(columns 6 30 49)" = "Display Person Stats" ] || fail "row 6: '$(row 6)'"
expect_cell 6 30 "D 32 41 -"
expect_cell 16 13 "E 96 44 -"
expect_cell 15 11 "▒ 97 44 -"
t send-keys -t reports Escape
wait_for "Inappropriate Response.  Hit any key to continue."
expect_cell 25 2 "I 93 41 -"
t send-keys -t reports x
t send-keys -t reports -l "anna berg"
t send-keys -t reports Enter
wait_for "$(expected total)"
[ "$(columns 1 36 44)" = "Anna Berg" ] || fail "row 1: '$(row 1)'"
expect_cell 1 36 "A 93 44 -"
[ "$(columns 2 2 53)" = "Hockey Players :                      Goal Asst Shut" ] ||
  fail "row 2: '$(row 2)'"
expect_row 4 pick1
expect_row 5 pick2
expect_cell 4 2 "$(expected pick1 | cut -c2) 93 44 -"
[ "$(columns 24 2 28)" = "Total Points Accumulated : " ] || fail "row 24: '$(row 24)'"
expect_cell 24 2 "T 31 44 -"
[ "$(columns 24 50 73)" = "Hit any key to continue." ] || fail "row 24: '$(row 24)'"
expect_cell 24 50 "H 93 41 -"
t send-keys -t reports x
expect_menu

quit_from_main_menu
for part in 1 2 3 4; do
  cmp -s "$work/saved/PART$part.PLX" "$work/pool/PART$part.PLX" ||
    fail "viewing the reports changed PART$part.PLX"
done
echo "PASS"
