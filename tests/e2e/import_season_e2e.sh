#!/usr/bin/env bash
# A week's import on a real pool folder: the pool and its aliases written from their layout,
# the week's statistics in both forms (the summaries as JSON, the export as CSV) for its
# players, some who changed teams, some not in the pool, two the files cannot tell apart,
# names with accents; then pucktally-import with --dry-run, which saves nothing, and for
# real, its plan and the four files it saves compared with what import_season.py works out
# from the rules alone, its generation with the files' digests, the same files again
# changing nothing, and pucktally-history undo putting the pool back byte for byte; last,
# the same week with the totals of the pool's first day taken off (--since).
# Usage: import_season_e2e.sh <path to pucktally-import> <path to pucktally-history>
set -euo pipefail
export LC_ALL=C.UTF-8
import=$(realpath "$1")
history=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
model() { python3 "$here/import_season.py" "$@"; }

pool=$work/pool
league=$work/league
mkdir "$pool" "$league" "$work/before" "$work/expected"
model pool "$pool"
model league "$league"
cp "$pool"/PART?.PLX "$work/before/"
files=("$league/skaters.json" "$league/goalies.json" "$league/skaters.csv" "$league/goalies.csv")

run_import() {  # run_import <words...>: the command on the pool, which must end with status 0
  "$import" -C "$pool" "$@" >"$work/out" 2>"$work/err" || fail "pucktally-import $*: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "pucktally-import $* wrote: $(cat "$work/err")"
}
same_pool() {  # same_pool <folder> <what>: the pool files are those in the folder
  for part in 1 2 3 4; do
    cmp -s "$1/PART$part.PLX" "$pool/PART$part.PLX" || fail "$2: PART$part.PLX differs"
  done
}
listing() { (cd "$pool" && find . | sort); }

generations() { ls "$pool/history" | grep -v '^\.'; }
# The plan, as the model writes it for the files as named, then the line that ends the run.
expect_plan() {  # expect_plan <last line> [--since <file>...]
  local last=$1
  shift
  { model plan "${files[@]}" "$@"; echo "$last"; } >"$work/plan"
  diff "$work/plan" "$work/out" >"$work/diff" || fail "the plan:"$'\n'"$(cat "$work/diff")"
}

# A dry run writes the plan and leaves the folder as it was, with nothing added.
listing >"$work/listing-before"
run_import --dry-run "${files[@]}"
expect_plan "A dry run: nothing saved."
same_pool "$work/before" "the dry run"
listing | cmp -s - "$work/listing-before" || fail "the dry run left: $(listing)"

# The import: the plan, then the save, kept as the season's second generation after the
# pool found on disk (it had no history), whose note names each file by its digest.
run_import "${files[@]}"
[ "$(generations | wc -l)" = 2 ] || fail "generations: $(generations | tr '\n' ' ')"
found=$(generations | head -1)
imported=$(generations | tail -1)
expect_plan "Saved; kept as generation 2, $imported."
model files "$work/expected"
same_pool "$work/expected" "the import"
for part in 1 2 3 4; do
  cmp -s "$pool/PART$part.PLX" "$pool/history/$imported/PART$part.PLX" ||
    fail "the generation's PART$part.PLX is not the file saved"
  cmp -s "$work/before/PART$part.PLX" "$pool/history/$found/PART$part.PLX" ||
    fail "the found generation's PART$part.PLX is not the pool before"
done
note=$pool/history/$imported/generation.txt
grep -qx "kind: import" "$note" || fail "the note: $(cat "$note")"
(cd "$league" && sha256sum skaters.json goalies.json skaters.csv goalies.csv) |
  sed "s|  |  $league/|" >"$work/digests"
while IFS= read -r line; do
  grep -qxF "change: $line" "$note" || fail "the note has not \"$line\": $(cat "$note")"
done <"$work/digests"
"$history" -C "$pool" list --names >"$work/list" || fail "pucktally-history list"
[ "$(awk '{print $1 " " $7}' "$work/list" | tr '\n' ' ')" = "1 found 2 import " ] ||
  fail "the list: $(cat "$work/list")"

# The same files again: nothing changes, nothing is saved.
listing >"$work/listing-imported"
run_import "${files[@]}"
tail -1 "$work/out" | grep -qx "The pool already holds these counts: nothing changed." ||
  fail "the same files again: $(cat "$work/out")"
same_pool "$work/expected" "the same files again"
listing | cmp -s - "$work/listing-imported" || fail "the same files again left: $(listing)"

# The undo puts the pool back as it was, byte for byte.
"$history" -C "$pool" undo >"$work/out" 2>"$work/err" || fail "pucktally-history undo: $(cat "$work/err")"
same_pool "$work/before" "the undo"
[ "$(generations | wc -l)" = 3 ] || fail "after the undo: $(generations | tr '\n' ' ')"

# The pool as one started mid-season: the league's totals of its first day taken off.
baselines=("$league/start.json" "$league/start.csv")
run_import "${files[@]}" --since "${baselines[0]}" --since "${baselines[1]}"
expect_plan "Saved; kept as generation 4, $(generations | tail -1)." --since "${baselines[@]}"
model files "$work/expected" since
same_pool "$work/expected" "the import since the first day"
echo "PASS"
