#!/usr/bin/env bash
# Builds the program and the benchmarks optimised and without sanitizers, then runs
# them all and prints every figure beside its reference, measured in the same run.
# Usage: bench/run.sh [build directory, default build-bench beside bench/]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_programs
echo "$(date); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/setup_roster_bench"
"$build/terminal_bench" "$build/pucktally/pucktally" "$build/plain_curses_paint"
"$here/evening_memory.sh" "$build/pucktally/pucktally" "$build/plain_curses_paint"
"$here/frozen_scheduler.sh" "$build/pucktally/pucktally"
"$build/standings_bench" "$build/pucktally/pucktally-standings"
"$build/history_bench" "$build/pucktally/pucktally-history"
"$build/import_bench" "$build/pucktally/pucktally-import" "$build/pucktally/pucktally-history"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
