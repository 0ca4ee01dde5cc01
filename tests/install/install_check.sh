#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: exactly the commands in bin/ and their
# manual pages in share/man/man1/, the pages shown by `man -l` without a warning,
# and the installed program started from there in a real terminal (tmux) and quit.
# Usage: install_check.sh <build dir> <command...> -- <page...>
build=$1
shift
commands=()
while [ "$1" != "--" ]; do commands+=("$1"); shift; done
shift
pages=("$@")
source "$(dirname "$0")/../e2e/tmux_session.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

expected=$(
  for command in "${commands[@]}"; do echo "bin/$command"; done
  for page in "${pages[@]}"; do echo "share/man/man1/$page"; done
)
landed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$landed" = "$(sort <<<"$expected")" ] || fail "installed files: $landed"
for command in "${commands[@]}"; do
  [ -x "$prefix/bin/$command" ] || fail "bin/$command is not executable"
done

if command -v man >/dev/null; then
  for page in "${pages[@]}"; do
    shown=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$prefix/share/man/man1/$page" 2>"$work/man.err")
    [ ! -s "$work/man.err" ] || fail "man -l $page: $(cat "$work/man.err")"
    grep -q "^NAME" <<<"$shown" || fail "man -l $page shows no NAME"
  done
fi

# The program runs from the prefix: start-up screen, main menu, Quit, exit code 0.
mkdir "$work/pool"
start_session installed 25 "cd '$work/pool' && '$prefix/bin/pucktally'"
wait_for "P U C K T A L L Y"
t send-keys -t installed x
wait_for "F1    Load Hockey Pool"
quit_from_main_menu
echo "PASS"
