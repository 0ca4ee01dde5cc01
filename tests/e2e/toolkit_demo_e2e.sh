#!/usr/bin/env bash
# The toolkit demo on the terminal backend in a real terminal (tmux): glyphs and
# colours as drawn, the codes of keys and mouse clicks, the notice in a window
# that is too small and the redraw once it is large enough, and the last screen
# with the cursor on row 25 after the program has ended.
# Usage: toolkit_demo_e2e.sh <path to toolkit_demo>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

key_count=0
expect_key() {  # expect_key <tmux key name> <code>
  key_count=$((key_count + 1))
  t send-keys -t demo "$1"
  wait_for "KEY $2 (#$key_count)"
}

# Too small at first: one row short.
start_session demo 24 "'$program'"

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
wait_for_end
expect_cell 1 1 "▒ 97 44 -"
expect_cell 7 12 "► 96 41 -"
expect_cell 9 12 "B 93 41 blink"
screen_text | grep -qF "KEY 113 (#$key_count)" || fail "the last screen did not stay"
expect_cursor_on_last_row
echo "PASS"
