#!/usr/bin/env bash
# A manual page as man shows it: groff with every warning on must have nothing to say.
# Exit code 77 means groff is missing.
# Usage: man_lint.sh <page>
set -euo pipefail
command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }
page=$1
warnings=$(LC_ALL=C.UTF-8 groff -ww -z -man -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: $page"; echo "$warnings"; exit 1; }
# Every section a user looks for is there.
for section in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT "EXIT STATUS"; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || { echo "FAIL: $page has no $section section"; exit 1; }
done
echo "PASS"
