#!/bin/sh
# Builds the pool decoder fuzz target with clang's libFuzzer and the address and
# undefined behaviour checks, then runs it (60 seconds unless a number of seconds is
# given). Not part of the normal build: it needs clang.
#   tests/fuzz/run.sh [seconds]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${PUCKTALLY_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-60}

mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -Wall -Wextra -I"$root" \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  "$here/pool_decoder_fuzz.cpp" "$root/pool/pool_image.cpp" "$root/pool/pool_state.cpp" \
  "$root/pool/teams.cpp" -o "$out/pool_decoder_fuzz"

# A seed that decodes: 2 people, 3 picks, 4 players, then weights and flags.
printf '\002\000\003\000\004\000\001\000\002\000' > "$out/corpus/seed-small-pool"

"$out/pool_decoder_fuzz" -max_total_time="$seconds" -print_final_stats=1 "$out/corpus"
