#!/usr/bin/env bash
# Checks that every quoted include in the product code runs down the floors listed in floors.txt
# (or stays on its own floor), and prints the include graph of the floors.
#
#   check-floors.sh [--root DIR] [--floors FILE] [--dot SECTION]
#
# --root    the tree to check (default: this repository)
# --floors  the floors file (default: DIR/tools/floors/floors.txt)
# --dot     print the graph of one section (top, engine, game, ...) as Graphviz instead of Markdown
#
# The graph goes to standard output, the faults (file:line: error: ...) to standard error.
# Exit status: 0 clean, 1 includes against the floors or folders without a floor, 2 bad usage or
# a bad floors file.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
floors=""
dot=""

usage() { sed -n '5,9s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }

while (($#)); do
  case "$1" in
    --root) root="$(cd "${2:?--root needs a folder}" && pwd)"; shift 2 ;;
    --floors) floors="$(cd "$(dirname "${2:?--floors needs a file}")" && pwd)/$(basename "$2")"; shift 2 ;;
    --dot) dot="${2:?--dot needs a section}"; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "check-floors: unknown argument $1" >&2; usage >&2; exit 2 ;;
  esac
done
floors="${floors:-$root/tools/floors/floors.txt}"
floorsName="${floors#"$root"/}"

cd "$root"
find . -path './.*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' |
  LC_ALL=C sort | awk -v floors="$floors" -v floorsName="$floorsName" -v dot="$dot" -f "$here/floors.awk"
