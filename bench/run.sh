#!/usr/bin/env bash
# Builds the benchmarks optimised and without sanitizers, then runs them.
# Usage: bench/run.sh [build directory, default build-bench beside bench/]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target terminal_bench backend_first_paint plain_curses_paint
"$build/terminal_bench" "$build/backend_first_paint" "$build/plain_curses_paint"
