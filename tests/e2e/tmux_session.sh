# Shared by the end-to-end scripts: a program in a detached tmux session with a
# window of 80 x 25 and no status line, read back as text and as coloured cells.
# Source it, then call start_session <name> <rows> <command>; $work is a scratch
# folder removed at the end, and $work/rc receives the program's exit code.
set -euo pipefail
export LC_ALL=C.UTF-8  # so that bash counts characters, not bytes, in ${line:from:length}
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
work=$(mktemp -d)
session=""
socket=""
starts=0
t() { tmux -L "$socket" "$@"; }
cleanup() { [ -z "$socket" ] || t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

cat >"$work/.tmux.conf" <<'CONF'
set -g status off
set -g default-terminal tmux-256color
CONF

start_session() {  # start_session <name> <rows> <command>
  # Each start gets a server of its own: reusing the name of one being shut down races.
  # (A server whose last pane was killed is gone already.)
  [ -z "$socket" ] || t kill-server 2>/dev/null || true
  starts=$((starts + 1))
  socket="pucktally-$1-$$-$starts"
  session=$1
  rm -f "$work/rc"
  t -f "$work/.tmux.conf" new-session -d -s "$session" -x 80 -y "$2" \
    "LANG=C.UTF-8 $3; echo \$? > '$work/rc'; exec sleep 600"
}

fail() { echo "FAIL: $*"; echo "--- screen:"; t capture-pane -p -t "$session" || true; exit 1; }
screen_text() { t capture-pane -p -t "$session"; }
row() { screen_text | sed -n "$1p"; }
columns() {  # columns <row> <from> <to>: the characters there
  local line
  line=$(row "$1")
  echo "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}
wait_for() {  # wait_for <text>: up to 10 s for the text to appear on the screen
  for _ in $(seq 1000); do screen_text | grep -qF -- "$1" && return 0; sleep 0.01; done
  fail "\"$1\" never appeared"
}
wait_for_end() {  # up to 10 s for the program to end, with exit code 0
  for _ in $(seq 1000); do [ -s "$work/rc" ] && break; sleep 0.01; done
  [ -s "$work/rc" ] || fail "the program did not end"
  [ "$(cat "$work/rc")" = 0 ] || fail "exit code $(cat "$work/rc")"
}
load_and_start_update() {  # from the start-up screen: a key, Load, then Update chosen
  wait_for "P U C K T A L L Y"
  t send-keys -t "$session" x
  wait_for "F1    Load Hockey Pool"
  t send-keys -t "$session" F1
  sleep 0.2
  t send-keys -t "$session" F3
}
quit_from_main_menu() {  # F9, the exit screen, a key to end it, and the end with code 0
  t send-keys -t "$session" F9
  wait_for "Thank you for using Pucktally!"
  t send-keys -t "$session" x
  wait_for_end
}
expect_cursor_on_last_row() {
  [ "$(t display -p -t "$session" '#{cursor_x} #{cursor_y} #{cursor_flag}')" = "0 24 1" ] ||
    fail "cursor at $(t display -p -t "$session" '#{cursor_x} #{cursor_y} #{cursor_flag}')"
}

# cell <row> <column>: the glyph there, its SGR foreground and background, and
# "blink" or "-", read from the pane's escape sequences. These carry on from
# line to line, so every line above counts too.
cell() {
  local line fg=39 bg=49 blink=- i=0 column=0 character parameters codes k
  line=$(t capture-pane -p -e -N -t "$session" | head -n "$1" | tr -d '\n')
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
          38 | 48) k=$((k + 2)) ;;  # 256-colour forms, which the backend does not send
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
