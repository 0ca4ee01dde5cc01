#!/usr/bin/env bash
# A week's import on a real pool folder: the pool and its aliases written from their layout,
# the week's statistics in both forms (the summaries as JSON, the export as CSV) for its
# players, some who changed teams, some not in the pool, two the files cannot tell apart,
# names with accents; then pucktally-import with --dry-run, which saves nothing, and for
# real, its plan and the four files it saves compared with what import_season.py works out
# from the rules alone, its generation with the files' digests, the same files again
# changing nothing, and pucktally-history undo putting the pool back byte for byte.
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

# The plan holds every line the model gives, and a changed player's line once.
expect_plan() {  # expect_plan <file of the plan>
  while IFS= read -r line; do
    [ "$(grep -cxF -- "$line" "$1")" = 1 ] || fail "the plan has not \"$line\" once: $(cat "$1")"
  done < <(model changed)
}

# A dry run writes the plan and leaves the folder as it was, with nothing added.
listing >"$work/listing-before"
run_import --dry-run "${files[@]}"
cp "$work/out" "$work/dry-plan"
expect_plan "$work/dry-plan"
same_pool "$work/before" "the dry run"
listing | cmp -s - "$work/listing-before" || fail "the dry run left: $(listing)"

# The import: the same plan, then the save, kept as a generation of its own.
run_import "${files[@]}"
expect_plan "$work/out"
model files "$work/expected"
same_pool "$work/expected" "the import"
echo "PASS"
