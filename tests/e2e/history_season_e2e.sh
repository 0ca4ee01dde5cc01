#!/usr/bin/env bash
# A season with its history, in a real 80 x 25 terminal (tmux) and with pucktally-history:
# the evening's setup and two updates over three runs, the count mistyped at the second
# update corrected and its wrong elimination put back by the command, a third update in a
# fourth run, an undo of that update and a restore of the setup, then the first update
# again over an elimination made meanwhile, kept aside and restored. After each step the
# four pool files are compared with what history_season.py works out from the rules
# alone, and at the end every generation of the season with the save it records, byte for
# byte.
# Usage: history_season_e2e.sh <path to pucktally> <path to pucktally-history>
source "$(dirname "$0")/history_session.sh"
kind_of() { sed -n 's/^kind: //p' "$pool/history/$1/generation.txt"; }
# After each step: the live files are the model's, and the newest generation holds them.
expect_step() {  # expect_step <stage> <kind> <generations so far>
  local newest
  expect_files "$1"
  [ "$(generations | wc -l)" = "$3" ] || fail "after $1: generations $(generations | tr '\n' ' ')"
  newest=$(generations | tail -1)
  [ "$(kind_of "$newest")" = "$2" ] || fail "after $1: the newest is a $(kind_of "$newest")"
  for part in 1 2 3 4; do
    cmp "$pool/PART$part.PLX" "$pool/history/$newest/PART$part.PLX" ||
      fail "after $1: the generation's PART$part.PLX is not the file saved"
  done
}
run_history() {  # run_history <words...>: the command in the pool folder, which must succeed
  "$history" -C "$pool" "$@" >"$work/out" 2>"$work/err" || fail "pucktally-history $*: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "pucktally-history $* wrote: $(cat "$work/err")"
}

start_evening
set_up_pool
quit_from_main_menu
expect_step setup setup 1

for number in 1 2; do
  start_evening
  load_pool
  update_pool "$number"
  quit_from_main_menu
  expect_step "update$number" update $((number + 1))
done

run_history correct "BRETT HULL" --team STL goals=4
grep -qx "Brett Hull (STL): goals 13 -> 4" "$work/out" || fail "the correction said: $(cat "$work/out")"
expect_step corrected correction 4
run_history reinstate edm
expect_step reinstated correction 5

start_evening
load_pool
update_pool 3
quit_from_main_menu
expect_step update3 update 6

run_history undo
expect_step undone undo 7
run_history restore 1
expect_step restored restore 8

# Every generation holds the save it records, and the list says so in order.
mapfile -t expected < <(season stages)
mapfile -t kept < <(generations)
for i in "${!expected[@]}"; do
  IFS=$'\t' read -r stage kind <<<"${expected[i]}"
  season files "$stage" "$work/expected"
  for part in 1 2 3 4; do
    cmp "$work/expected/PART$part.PLX" "$pool/history/${kept[i]}/PART$part.PLX" ||
      fail "generation $((i + 1)) is not the pool after $stage"
  done
  [ "$(kind_of "${kept[i]}")" = "$kind" ] || fail "generation $((i + 1)) is a $(kind_of "${kept[i]}")"
done
# The standings read a generation as they read a pool folder: the setup's, all at 0.
standings=$(dirname "$history")/pucktally-standings
"$standings" --format csv --report leaders "$pool/history/${kept[0]}" >"$work/out" ||
  fail "the standings of the first generation"
[ "$(cut -d, -f3 "$work/out" | tr -d '\r' | sort -u | tr '\n' ' ')" = "0 Points " ] ||
  fail "the first generation's leaders: $(cat "$work/out")"
run_history list
[ "$(awk '{print $1 " " $7}' "$work/out" | tr '\n' ' ')" = \
  "1 setup 2 update 3 update 4 correction 5 correction 6 update 7 undo 8 restore " ] ||
  fail "the list: $(cat "$work/out")"
grep -q "^   6 .* update .*; leader " "$work/out" || fail "the third update's line: $(cat "$work/out")"
grep -q "^   5 .* 1 team put back; leader" "$work/out" || fail "the put back's line: $(cat "$work/out")"

# A repair made while the program has the pool open, of players its update changes too:
# the pool on disk keeps the repair, and Quit keeps the run's pool aside and says where,
# in the message colours; the history lists it, and its restore puts the update back.
start_evening
load_pool
run_history eliminate CAL
mkdir "$work/eliminated"
cp "$pool"/PART?.PLX "$work/eliminated/"
update_pool 1
press F9
wait_for "Thank you for using Pucktally!"
press x
wait_for "Pool changed meanwhile: this run's pool kept in unsaved-"
kept=$(cd "$pool" && ls -d unsaved-*)
[ "$(columns 25 2 74)" = "Pool changed meanwhile: this run's pool kept in $kept." ] ||
  fail "row 25 for $kept"
expect_cell 25 2 "P 93 41 -"
expect_cell 25 74 ". 93 41 -"
press x
wait_for_end
for part in 1 2 3 4; do
  cmp "$work/eliminated/PART$part.PLX" "$pool/PART$part.PLX" || fail "PART$part.PLX was replaced"
done
[ "$(generations | wc -l)" = 9 ] || fail "generations $(generations | tr '\n' ' ')"
season files update1 "$work/expected"
for part in 1 2 3 4; do
  cmp "$work/expected/PART$part.PLX" "$pool/$kept/PART$part.PLX" ||
    fail "$kept/PART$part.PLX is not the run's update"
done
run_history list
[ "$(tail -1 "$work/out")" = "Kept aside, not saved: $kept (restore takes it)" ] ||
  fail "the list: $(cat "$work/out")"
run_history restore "$kept"
expect_step update1 restore 10
echo "PASS"
