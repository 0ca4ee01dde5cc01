#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and the address and undefined
# behaviour checks, then runs each in turn (60 seconds each unless a number of
# seconds is given). Not part of the normal build: it needs clang.
#   tests/fuzz/run.sh [seconds]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${PUCKTALLY_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-60}

build() {  # build <target> <sources...>
  target=$1
  shift
  clang++ -std=c++20 -O1 -g -Wall -Wextra -I"$root" \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$@" -o "$out/$target"
}
run() {  # run <target>: over its own corpus
  "$out/$1" -max_total_time="$seconds" -print_final_stats=1 "$out/corpus-$1"
}

mkdir -p "$out/corpus-pool_decoder_fuzz" "$out/corpus-key_decoder_fuzz" \
  "$out/corpus-generation_note_fuzz" "$out/corpus-safe_text_fuzz" \
  "$out/corpus-league_json_fuzz" "$out/corpus-league_csv_fuzz" "$out/corpus-league_names_fuzz"
build pool_decoder_fuzz "$here/pool_decoder_fuzz.cpp" "$root/store/pool_image.cpp" \
  "$root/pool/pool_state.cpp" "$root/pool/teams.cpp"
build key_decoder_fuzz "$here/key_decoder_fuzz.cpp" "$root/ui/key_decoder.cpp"
build generation_note_fuzz "$here/generation_note_fuzz.cpp" "$root/season/generation_note.cpp" \
  "$root/season/generation_names.cpp" "$root/pool/teams.cpp" "$root/pool/pool_state.cpp" \
  "$root/text/text.cpp"
build safe_text_fuzz "$here/safe_text_fuzz.cpp" "$root/text/safe_text.cpp" "$root/text/utf8.cpp" \
  "$root/text/cp437.cpp"
# Both readers of the league's files, built alike.
league_files="$root/import/league_file.cpp $root/import/league_json.cpp $root/import/league_csv.cpp
  $root/import/csv_columns.cpp $root/import/row_values.cpp $root/text/safe_text.cpp
  $root/text/utf8.cpp"
build league_json_fuzz "$here/league_json_fuzz.cpp" $league_files -lcsv
build league_csv_fuzz "$here/league_csv_fuzz.cpp" $league_files -lcsv
build league_names_fuzz "$here/league_names_fuzz.cpp" "$root/import/name_folding.cpp" \
  "$root/import/aliases.cpp" "$root/pool/league_teams.cpp" "$root/pool/teams.cpp" \
  "$root/pool/pool_state.cpp" "$root/text/cp437.cpp" "$root/text/utf8.cpp" -lunistring

# A seed that decodes: 2 people, 3 picks, 4 players, then weights and flags.
printf '\002\000\003\000\004\000\001\000\002\000' > "$out/corpus-pool_decoder_fuzz/seed-small-pool"
# Seeds for the keys: an 80 x 25 window, then reads of a key, a mouse move and a lone Esc.
printf '\117\030\000\003\033[A\005\016\033[<35;1;1M\033[<35;9;9M\050\001\033' \
  > "$out/corpus-key_decoder_fuzz/seed-keys"
# And keys without a code of their own: a UTF-8 character, Alt and a key, Tab, F11.
printf '\117\030\000\012\303\251\033x\t\033[23~' > "$out/corpus-key_decoder_fuzz/seed-other-keys"

# A note as a correction keeps it, and a generation's name.
printf 'kind: correction\nloaded: 20261222T214005.123Z-0003\nfingerprints: 0123456789abcdef 0000000000000000 ffffffffffffffff 000000000000002a\nchange: Ann Lee (TOR): goals 10 -> 1\n' \
  > "$out/corpus-generation_note_fuzz/seed-note"
printf '20261222T214005.123Z-0001' > "$out/corpus-generation_note_fuzz/seed-name"
# A note's words that set a window's title, and a name in code-page letters.
printf 'x\033]0;t\007\302\233 J\303\244\303\244skel\303\244inen' > "$out/corpus-safe_text_fuzz/seed-words"
# A skater and a goalie of the service's summaries, one traded.
printf '{"data":[{"playerId":8478402,"skaterFullName":"Connor McDavid","lastName":"McDavid","teamAbbrevs":"TOR,EDM","goals":12,"assists":20,"ppGoals":4,"shGoals":0,"otGoals":1,"shootingPct":0.15},{"playerId":8478048,"goalieFullName":"Igor Shesterkin","teamAbbrevs":"NYR","shutouts":4,"goals":null}],"total":2}' \
  > "$out/corpus-league_json_fuzz/seed-summaries"
# A spreadsheet with a byte-order mark, CR LF, quoted fields, a total row and a named column.
printf '\357\273\277Player ID,First Name,Last Name,Tm,G,A,PPG,SO,GWG\r\n1,"Ann ""A""",Lee,TOT,3,4,,0,1\r\n2,Tim,St\303\274tzle,"TOR, EDM",1,2,3,,0\r\n' \
  > "$out/corpus-league_csv_fuzz/seed-export"
# An aliases file with a name of accents and a code-page-free team line.
printf '# ours\nVGK = LOS\nTim St\303\274tzle = Stutzle OTT\r\nJean-Guy O\342\200\231Reilly = Oreilly\n' \
  > "$out/corpus-league_names_fuzz/seed-aliases"

run pool_decoder_fuzz
run key_decoder_fuzz
run generation_note_fuzz
run safe_text_fuzz
run league_json_fuzz
run league_csv_fuzz
run league_names_fuzz
