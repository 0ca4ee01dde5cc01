#!/usr/bin/env bash
# Setting up a pool in the real program in a real 80 x 25 terminal (tmux), typed key by
# key: a small pool step by step, checking the screens on the way, then the largest
# pool (30 people with 20 picks each, all different, in descending team order) typed in
# full. Each ends back at the main menu with the four pool files on disk.
# Usage: setup_e2e.sh <path to pucktally>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

start_program() {  # in a new empty pool folder
  rm -rf "$work/pool"
  mkdir "$work/pool"
  start_session setup 25 "cd '$work/pool' && $program"
  wait_for "P U C K T A L L Y"
  t send-keys -t setup x
  wait_for "F1    Load Hockey Pool"
}
type_text() { t send-keys -t setup -l "$1"; }
press() { t send-keys -t setup "$@"; }
expect_pool_files() {  # the four files at their sizes
  local sizes
  sizes=$(cd "$work/pool" && stat -c %s PART1.PLX PART2.PLX PART3.PLX PART4.PLX | tr '\n' ' ')
  [ "$sizes" = "20 7 20790 30000 " ] || fail "pool file sizes: $sizes"
}
expect_counts() {  # expect_counts <people> <picks> <players>: the head of PART1.PLX
  local head
  head=$(od -An -tu2 -N6 "$work/pool/PART1.PLX" | xargs)
  [ "$head" = "$1 $2 $3" ] || fail "PART1.PLX starts with $head, not $1 $2 $3"
}
quit_program() {
  press F9
  wait_for "Thank you for using Pucktally!"
  press x
  wait_for_end
}

# The small pool, one screen at a time.
start_program
press 2
wait_for "How many people are in the pool? :"
expect_cell 2 32 "S 31 44 -"
type_text 2 && press Enter
wait_for "How many players will each person choose? :"
type_text 2 && press Enter
wait_for "Hit any key to continue."
press Space
wait_for "Will you be giving points for GOALS? [Y/N]"
type_text y
wait_for "How much is a GOAL worth? (0 - 10) :"
type_text 3 && press Enter
wait_for "Will you be giving points for ASSISTS? [Y/N]"
type_text nnnnnn
wait_for "Press any key to continue."
[ "$(columns 7 2 57)" = "Will you be giving points for SHUTOUTS by goalies? [Y/N]" ] ||
  fail "row 7: '$(row 7)'"
press Space
for person in "ann lee" "BO"; do
  wait_for "Enter name of person #"
  type_text "$person" && press Enter
  wait_for "Prepare to enter"
  press Space
  for pick in "wayne gretzky:6" "mario lemieux:19"; do
    wait_for "Enter name of hockey player #"
    type_text "${pick%:*}" && press Enter
    wait_for "Which team ? [#]"
    expect_cell 8 12 "  93 41 -"
    type_text "${pick#*:}" && press Enter
  done
  wait_for "Press any key to continue."
  press Space
done
wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
expect_cell 14 2 "I 39 49 -"  # progress lines in the terminal's own colours
expect_cell 15 2 "D 97 41 -"
[ "$(columns 16 2 29)" = "Setting up Hockey Player # 2" ] || fail "row 16: '$(row 16)'"
press Space
wait_for "Prepare to SAVE your hockey pool.  Hit ANY key to save."
expect_cell 24 2 "P 31 47 blink"
press Space
wait_for "F1    Load Hockey Pool"
expect_pool_files
expect_counts 2 2 2
before=$(cd "$work/pool" && md5sum PART*.PLX)
quit_program
[ "$(cd "$work/pool" && md5sum PART*.PLX)" = "$before" ] || fail "the saved setup was written again"
[ -z "$(ls "$work/pool" | grep -v -x -e 'PART[1-4].PLX' -e PLX.LOCK)" ] ||
  fail "files left beside the pool: $(ls "$work/pool")"

# The largest pool, each person's keys typed ahead in one go.
start_program
started=$SECONDS
press 2
wait_for "How many people are in the pool? :"
type_text 30 && press Enter && type_text 20 && press Enter && press Space
type_text nnnnnnn && press Space
for ((i = 1; i <= 30; i++)); do
  wait_for "Enter name of person # $i in pool :"
  keys="Person $i"$'\r'" "
  for ((j = 1; j <= 20; j++)); do
    pick=$(((i - 1) * 20 + j))
    keys+="Player $pick"$'\r'"$((24 - (pick - 1) / 25))"$'\r'
  done
  type_text "$keys "
done
wait_for "Hockey Pool Setup Complete.  Hit any key for Main Menu."
[ "$(columns 16 2 31)" = "Setting up Hockey Player # 600" ] || fail "row 16: '$(row 16)'"
[ "$(columns 19 2 6)" = "Done!" ] || fail "the sort did not finish: '$(row 19)'"
press Space
wait_for "Prepare to SAVE your hockey pool."
press Space
wait_for "F1    Load Hockey Pool"
expect_pool_files
expect_counts 30 20 600
# Player 1 of the roster (at offset 0 of PART4.PLX) is the first pick typed for team 1.
[ "$(dd if="$work/pool/PART4.PLX" bs=1 skip=1 count=10 2>/dev/null)" = "Player 576" ] ||
  fail "the roster does not start with Player 576"
[ "$(od -An -tu2 -j31 -N2 "$work/pool/PART4.PLX" | xargs)" = 1 ] || fail "player 1 is not on team 1"
quit_program
echo "PASS (the largest pool took $((SECONDS - started)) s)"
