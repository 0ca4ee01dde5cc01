#!/usr/bin/env bash
# The Debian package from a fresh optimised build of the sources (cpack -G DEB): lintian
# finds no error in it; its Depends are what the programs load (ncursesw, a package for
# every shared library a command loads, no print library) and it recommends the print
# tools; unpacked into a scratch root (dpkg -x),
# it holds exactly every command on the install list, stripped, with its manual page
# compressed, and the package's copyright and changelog.
# Exit code 77 when lintian is not installed.
# Usage: debian_package_check.sh <source dir> <command...> -- <page...>
source_dir=$1
shift
commands=()
while [ "$1" != "--" ]; do commands+=("$1"); shift; done
shift
pages=("$@")
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
source "$(dirname "$0")/../e2e/tmux_session.sh"

build=$work/build
{ cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPUCKTALLY_TESTS=OFF &&
  cmake --build "$build" -j4 && (cd "$build" && cpack -G DEB); } >"$work/build.log" 2>&1 ||
  { tail -30 "$work/build.log"; fail "the package was not built"; }
package=$(ls "$build"/*.deb)

lintian --fail-on error "$package" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian found errors"; }
depends=$(dpkg-deb -f "$package" Depends)
grep -q "libncursesw6" <<<"$depends" || fail "Depends: $depends"
! grep -q -E "cups|gnutls|avahi" <<<"$depends" || fail "a print library in Depends: $depends"
[ "$(dpkg-deb -f "$package" Recommends)" = cups-client ] ||
  fail "Recommends: $(dpkg-deb -f "$package" Recommends)"

root=$work/root
dpkg -x "$package" "$root"
expected=$(
  for command in "${commands[@]}"; do echo "usr/bin/$command"; done
  for page in "${pages[@]}"; do echo "usr/share/man/man1/$page.gz"; done
  echo usr/share/doc/pucktally/changelog.gz
  echo usr/share/doc/pucktally/copyright
)
unpacked=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[ "$unpacked" = "$(sort <<<"$expected")" ] || fail "the package holds: $unpacked"
for command in "${commands[@]}"; do
  [ -x "$root/usr/bin/$command" ] || fail "$command is not executable"
  # Every shared library the command loads comes with a package the Depends name (the
  # import's CSV reader, digests and name folding among them).
  for library in $(readelf -d "$root/usr/bin/$command" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    owner=$(dpkg -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$library" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$owner" ] || fail "$command loads $library, which no package holds"
    tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$owner" ||
      fail "$command loads $library of $owner; Depends: $depends"
  done
  ! readelf -S --wide "$root/usr/bin/$command" | grep -q -E '\.symtab|\.debug_' ||
    fail "$command is not stripped"
done
for page in "${pages[@]}"; do
  zcat "$root/usr/share/man/man1/$page.gz" | grep -q '^\.TH ' || fail "$page.gz is not its page"
done
zcat "$root/usr/share/doc/pucktally/changelog.gz" | head -1 | grep -q "^pucktally ($(dpkg-deb -f "$package" Version))" ||
  fail "the changelog does not start with the package's version"
echo "PASS"
