#!/usr/bin/env bash
# The toolkit demo on the terminal backend in a real terminal (tmux): glyphs and
# colours as drawn, the codes of keys and mouse clicks, the notice in a window
# that is too small and the redraw once it is large enough, and the last screen
# with the cursor on row 25 after the program has ended.
# Usage: toolkit_demo_e2e.sh <path to toolkit_demo>
set -euo pipefail
export LC_ALL=C.UTF-8  # so that bash counts characters, not bytes
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
program=$(realpath "$1")
work=$(mktemp -d)
socket="pucktally-toolkit-$$"
t() { tmux -L "$socket" "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() { echo "FAIL: $*"; echo "--- screen:"; t capture-pane -p -t demo || true; exit 1; }
screen_text() { t capture-pane -p -t demo; }
wait_for() {  # wait_for <text>: up to 10 s for the text to appear on the screen
  for _ in $(seq 1000); do screen_text | grep -qF -- "$1" && return 0; sleep 0.01; done
  fail "\"$1\" never appeared"
}

# cell <row> <column>: the glyph there, its SGR foreground and background, and
# "blink" or "-", read from the pane's escape sequences. These carry on from
# line to line, so every line above counts too.
cell() {
  local line fg=39 bg=49 blink=- i=0 column=0 character parameters codes k
  line=$(t capture-pane -p -e -N -t demo | head -n "$1" | tr -d '\n')
  column=$((-80 * ($1 - 1)))
  while ((i < ${#line})); do
    character=${line:i:1}
    if [[ $character == $'\e' ]]; then
      parameters=${line:i+2}
      parameters=${parameters%%m*}
      i=$((i + 3 + ${#parameters}))
      IFS=';' read -ra codes <<<"${parameters:-0}"
      for ((k = 0; k < ${#codes[@]}; k++)); do
        case ${codes[k]} in
          0) fg=39 bg=49 blink=- ;;
          5) blink=blink ;;
          25) blink=- ;;
          38 | 48) k=$((k + 2)) ;;  # 256-colour forms, not used by the demo
          3[0-9] | 9[0-7]) fg=${codes[k]} ;;
          4[0-9] | 10[0-7]) bg=${codes[k]} ;;
        esac
      done
      continue
    fi
    column=$((column + 1))
    if ((column == $2)); then
      echo "$character $fg $bg $blink"
      return
    fi
    i=$((i + 1))
  done
  echo "nothing"
}
expect_cell() {  # expect_cell <row> <column> <glyph fg bg blink>
  local found
  found=$(cell "$1" "$2")
  [ "$found" = "$3" ] || fail "cell $2,$1 is '$found', not '$3'"
}

key_count=0
expect_key() {  # expect_key <tmux key name> <code>
  key_count=$((key_count + 1))
  t send-keys -t demo "$1"
  wait_for "KEY $2 (#$key_count)"
}

cat >"$work/.tmux.conf" <<'CONF'
set -g status off
set -g default-terminal tmux-256color
CONF
# Too small at first: one row short.
t -f "$work/.tmux.conf" new-session -d -s demo -x 80 -y 24 \
  "LANG=C.UTF-8 '$program'; echo \$? > '$work/rc'; exec sleep 600"

wait_for "Pucktally needs a window of at least 80 x 25; this one is 80 x 24."
wait_for "enlarge it."
t send-keys -t demo a  # swallowed while the notice shows
sleep 0.5              # nothing on the screen tells when it was read
t resize-window -t demo -x 80 -y 25
wait_for "Press keys; q ends."
screen_text | grep -qF "Pucktally needs" && fail "the notice stayed after the resize"

# Glyphs and colours: SGR 97 white, 96 light cyan, 93 yellow; 44 blue, 41 red.
expect_cell 1 1 "▒ 97 44 -"
expect_cell 25 80 "▒ 97 44 -"
expect_cell 5 10 "╔ 96 44 -"
expect_cell 5 11 "═ 96 44 -"
expect_cell 5 70 "╗ 96 44 -"
expect_cell 6 10 "║ 96 44 -"
expect_cell 16 10 "╚ 96 44 -"
expect_cell 16 70 "╝ 96 44 -"
expect_cell 7 12 "► 96 41 -"
expect_cell 7 14 "M 97 41 -"
expect_cell 9 12 "B 93 41 blink"

# Keys; the first one counted shows the key pressed over the notice was swallowed.
expect_key F1 187
expect_key F9 195
expect_key Up 200
expect_key Down 208
expect_key Left 203
expect_key Right 205
expect_key Home 199
expect_key End 207
expect_key IC 210
expect_key DC 211
expect_key Enter 13
started=$(date +%s%N)
expect_key Escape 27  # on its own: no further byte has to follow
echo "Esc answered within $((($(date +%s%N) - started) / 1000000)) ms"
# Mouse reports as the terminal sends them: left and right press at column 5, row 5.
key_count=$((key_count + 1))
t send-keys -t demo -H 1b 5b 3c 30 3b 35 3b 35 4d
wait_for "KEY 133 (#$key_count)"
key_count=$((key_count + 1))
t send-keys -t demo -H 1b 5b 3c 32 3b 35 3b 35 4d
wait_for "KEY 132 (#$key_count)"

expect_key q 113
for _ in $(seq 1000); do [ -s "$work/rc" ] && break; sleep 0.01; done
[ -s "$work/rc" ] || fail "the program did not end"
[ "$(cat "$work/rc")" = 0 ] || fail "exit code $(cat "$work/rc")"
expect_cell 1 1 "▒ 97 44 -"
expect_cell 7 12 "► 96 41 -"
expect_cell 9 12 "B 93 41 blink"
screen_text | grep -qF "KEY 113 (#$key_count)" || fail "the last screen did not stay"
[ "$(t display -p -t demo '#{cursor_x} #{cursor_y} #{cursor_flag}')" = "0 24 1" ] ||
  fail "cursor at $(t display -p -t demo '#{cursor_x} #{cursor_y} #{cursor_flag}')"
echo "PASS"
