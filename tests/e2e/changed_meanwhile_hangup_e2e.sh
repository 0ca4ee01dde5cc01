#!/usr/bin/env bash
# The window closed after an update of a pool that pucktally-history corrected while the
# program had it loaded, in a real 80 x 25 terminal (tmux): the save at the hang-up makes
# the update again on the corrected pool, so both reach the pool files, and its
# generation names the correction's as the one it was made on.
# Usage: changed_meanwhile_hangup_e2e.sh <path to pucktally> <path to pucktally-history>
source "$(dirname "$0")/history_session.sh"
correction() {  # correction <folder>: Mark Messier of Edmonton, whom the third update leaves alone
  "$history" -C "$1" correct "mark messier" --team EDM goals=9 >"$work/out" 2>"$work/err" ||
    fail "the correction: $(cat "$work/err")"
}

# The season after its repairs, its third update still to come.
season files reinstated "$pool"
start_evening
load_pool
correction "$pool"
[ "$(generations | wc -l)" = 2 ] || fail "the correction kept $(generations | tr '\n' ' ')"
update_pool 3
wait_for "$main_menu"
shell=$(t display -p -t evening '#{pane_pid}')
pucktally=$(ps -o pid= --ppid "$shell" | tr -d ' ')
[ -n "$pucktally" ] || fail "the program's process is not to be found"
# The window closes as a terminal's does: the pane and its processes go at once.
t kill-pane -t evening
socket=""  # its only pane gone, the tmux server has ended too
for _ in $(seq 1000); do kill -0 "$pucktally" 2>/dev/null || break; sleep 0.01; done
kill -0 "$pucktally" 2>/dev/null && fail "the program did not end"

# What the update and then the correction, one after the other, would have given.
season files update3 "$work/expected"
correction "$work/expected"
for part in 1 2 3 4; do
  cmp "$work/expected/PART$part.PLX" "$pool/PART$part.PLX" ||
    fail "PART$part.PLX is not the update made again on the correction"
done
mapfile -t kept < <(generations)
[ "${#kept[@]}" = 3 ] || fail "generations: ${kept[*]}"
note=$pool/history/${kept[2]}/generation.txt
grep -qx "kind: saved" "$note" || fail "the hang-up's generation: $(cat "$note")"
grep -qx "loaded: ${kept[1]}" "$note" || fail "not made on the correction: $(cat "$note")"
grep -qx "change: made again on the pool another program saved meanwhile" "$note" ||
  fail "not marked as made again: $(cat "$note")"
ls -d "$pool"/unsaved-* 2>/dev/null && fail "a pool was kept aside"
echo "PASS"
