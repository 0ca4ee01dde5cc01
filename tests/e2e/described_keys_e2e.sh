#!/usr/bin/env bash
# The toolkit demo on a terminal described only by terminfo: an entry of its own
# whose cursor keys are VT52's (Esc and a letter) and whose Home, End and F1 are
# sequences the fixed table does not know. The keys, sent as that terminal would
# send them, still give their codes; keypad-transmit mode is on while it runs.
# Usage: described_keys_e2e.sh <path to toolkit_demo>
program=$(realpath "$1")
source "$(dirname "$0")/tmux_session.sh"

cat >"$work/described.src" <<'ENTRY'
pucktally-described|tmux with keys of its own,
	kcuu1=\EA, kcud1=\EB, kcuf1=\EC, kcub1=\ED, khome=\EOw, kend=\EOq, kf1=\E[1Z,
	use=tmux-256color,
ENTRY
tic -o "$work/terminfo" "$work/described.src" || fail "tic could not compile the entry"

start_session demo 25 "TERMINFO='$work/terminfo' TERM=pucktally-described '$program'"
wait_for "Press keys; q ends."
[ "$(t display -p -t demo '#{keypad_cursor_flag}')" = 1 ] || fail "keypad-transmit mode is off"

key_count=0
expect_bytes() {  # expect_bytes <code> <the key's bytes in hex...>
  local code=$1
  shift
  key_count=$((key_count + 1))
  t send-keys -t demo -H "$@"
  wait_for "KEY $code (#$key_count)"
}
expect_bytes 200 1b 41        # Up
expect_bytes 208 1b 42        # Down
expect_bytes 205 1b 43        # Right
expect_bytes 203 1b 44        # Left
expect_bytes 199 1b 4f 77     # Home
expect_bytes 207 1b 4f 71     # End
expect_bytes 187 1b 5b 31 5a  # F1
expect_bytes 208 1b 5b 42     # the fixed table's Down still counts
expect_bytes 113 71           # q
wait_for_end
[ "$(t display -p -t demo '#{keypad_cursor_flag} #{mouse_any_flag}')" = "0 0" ] ||
  fail "the terminal was not given back"
echo "PASS"
