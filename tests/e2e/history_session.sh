# Sourced by the scripts that run pucktally beside pucktally-history over one season:
# the two programs from the command line, the tmux session, the season's model and the
# evening's keys.
# Usage in a script: source "$(dirname "$0")/history_session.sh" (given the two paths).
program=$(realpath "$1")
history=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/tmux_session.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

season() { python3 "$here/history_season.py" "$@"; }
source "$here/evening_session.sh"

generations() { ls "$pool/history" | grep -v '^\.'; }
