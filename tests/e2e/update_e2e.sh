#!/usr/bin/env bash
# The stats update in the real program in a real 80 x 25 terminal (tmux): a two-person
# pool written byte by byte in the file layout, loaded, updated with real keystrokes, one
# team eliminated, Quit, and the four files read back field by field. Then a second run
# updates once more and is hung up half way through a further update: the files hold
# the completed update and nothing of the interrupted one.
# Usage: update_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }
mkdir "$work/pool"

# Two people with two picks each, sharing Ann Shared; goals worth 2, assists 1.
python3 - "$work/pool" <<'PY'
import struct, sys, os
os.chdir(sys.argv[1])
def name(text):
    return bytes([len(text)]) + text.encode().ljust(30, b"\0")
weights = [1, 2, 0, 0, 0, 0, 0]  # assists, goals, unassisted, short-handed, power play, overtime, shutouts
open("PART1.PLX", "wb").write(struct.pack("<10h", 2, 2, 3, *weights))
open("PART2.PLX", "wb").write(bytes([1, 1, 0, 0, 0, 0, 0]))
people = [("Alice", [("Ann Shared", 5), ("Bo One", 12)]), ("Bob", [("Ann Shared", 5), ("Cy Two", 13)])]
part3 = b""
for person, picks in people:
    slot = name(person) + b"".join(name(n) for n, _ in picks) + name("") * (20 - len(picks))
    slot += struct.pack("<20h", *([t for _, t in picks] + [0] * (20 - len(picks))))
    part3 += slot + struct.pack("<h", 0)
open("PART3.PLX", "wb").write(part3.ljust(20790, b"\0"))
part4 = b""
for player, team in [("Ann Shared", 5), ("Bo One", 12), ("Cy Two", 13)]:
    part4 += name(player) + struct.pack("<8h", team, *[0] * 7) + bytes([1]) + struct.pack("<h", 0)
open("PART4.PLX", "wb").write(part4.ljust(30000, b"\0"))
PY

# expect_pool "<player: name team goals assists active points>..." "<person totals>"
expect_pool() {
  python3 - "$work/pool" "$1" "$2" <<'PY' || fail "the pool files do not read back as expected"
import struct, sys, os
os.chdir(sys.argv[1])
sizes = {"PART1.PLX": 20, "PART2.PLX": 7, "PART3.PLX": 20790, "PART4.PLX": 30000}
for file, size in sizes.items():
    assert os.path.getsize(file) == size, f"{file} has {os.path.getsize(file)} bytes"
part1 = struct.unpack("<10h", open("PART1.PLX", "rb").read())
assert part1 == (2, 2, 3, 1, 2, 0, 0, 0, 0, 0), part1
assert open("PART2.PLX", "rb").read() == bytes([1, 1, 0, 0, 0, 0, 0])
part3, part4 = open("PART3.PLX", "rb").read(), open("PART4.PLX", "rb").read()
def text(data, at):
    return data[at + 1:at + 1 + data[at]].decode()
players = []
for j in range(3):
    slot = part4[50 * j:50 * j + 50]
    team, assists, goals, *others = struct.unpack("<8h", slot[31:47])
    assert others == [0] * 5, others
    players.append(f"{text(slot, 0)} {team} {goals} {assists} {slot[47]} {struct.unpack('<h', slot[48:50])[0]}")
totals = [str(struct.unpack("<h", part3[693 * i + 691:693 * i + 693])[0]) for i in range(2)]
assert [text(part3, 0), text(part3, 693)] == ["Alice", "Bob"]
expected_players = sys.argv[2].split(";")
assert players == expected_players, f"players {players}, not {expected_players}"
assert totals == sys.argv[3].split(), f"totals {totals}, not {sys.argv[3]}"
PY
}

start_program() {  # the program's pid lands in $work/pid
  rm -f "$work/pid"
  start_session update 25 "cd '$work/pool' && sh -c 'echo \$\$ > $work/pid; exec $program'"
  wait_for "P U C K T A L L Y"
  t send-keys -t update x
  wait_for "F1    Load Hockey Pool"
  t send-keys -t update F1
  sleep 0.2
  t send-keys -t update F3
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
end_of_players() {  # the end message taken off, then the first question for eliminated teams
  wait_for "End of Players.  Hit any key to continue."
  expect_cell 24 2 "E 93 41 -"
  t send-keys -t update x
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
end_of_players
t send-keys -t update y
wait_for "Which team ? [#]"
row 6 | grep -qF "Which team was eliminated?" || fail "row 6: '$(row 6)'"
t send-keys -t update -l 12
t send-keys -t update Enter
wait_for "Have any OTHER teams been eliminated from the playoffs? [Y/N]"
t send-keys -t update n
wait_for "F1    Load Hockey Pool"
t send-keys -t update F9
wait_for "Thank you for using Pucktally!"
t send-keys -t update x
wait_for_end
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
