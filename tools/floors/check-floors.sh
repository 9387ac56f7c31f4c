#!/usr/bin/env bash
# Checks that every quoted include in the product code runs down the floors listed in floors.txt
# (or stays on its own floor), and prints the include graph of the floors.
#
#   check-floors.sh [--root DIR] [--floors FILE] [--dot SECTION] [--doc FILE [--update]]
#
# --root    the tree to check (default: this repository)
# --floors  the floors file (default: DIR/tools/floors/floors.txt)
# --dot     print the graph of one section (top, engine, game, ...) as Graphviz instead of Markdown
# --doc     FILE (in DIR) shows the graph between the lines <!-- include graph --> and
#           <!-- end of include graph -->: fail when it differs from the printed one
# --update  with --doc: write the printed graph there instead
#
# The graph goes to standard output, the faults (file:line: error: ...) to standard error.
# Exit status: 0 clean, 1 includes against the floors, folders without a floor or a document
# whose graph drifted, 2 bad usage or a bad floors file.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
floors=""
dot=""

doc=""
update=""

usage() { sed -n '5,12s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }

while (($#)); do
  case "$1" in
    --root) root="$(cd "${2:?--root needs a folder}" && pwd)"; shift 2 ;;
    --floors) floors="$(cd "$(dirname "${2:?--floors needs a file}")" && pwd)/$(basename "$2")"; shift 2 ;;
    --dot) dot="${2:?--dot needs a section}"; shift 2 ;;
    --doc) doc="${2:?--doc needs a file}"; shift 2 ;;
    --update) update=yes; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "check-floors: unknown argument $1" >&2; usage >&2; exit 2 ;;
  esac
done
floors="${floors:-$root/tools/floors/floors.txt}"
floorsName="${floors#"$root"/}"

if [ -n "$update" ] && [ -z "$doc" ]; then echo "check-floors: --update needs --doc" >&2; exit 2; fi

cd "$root"
graph="$(mktemp)"
trap 'rm -f "$graph"' EXIT
status=0
find . -path './.*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' |
  LC_ALL=C sort | awk -v floors="$floors" -v floorsName="$floorsName" -v dot="$dot" -f "$here/floors.awk" \
  > "$graph" || status=$?
cat "$graph"
if [ -z "$doc" ] || [ "$status" -eq 2 ]; then exit "$status"; fi

# The document's copy of the graph: the lines between the two markers.
begin='<!-- include graph -->'
end='<!-- end of include graph -->'
if ! grep -qxF "$begin" "$doc" || ! grep -qxF "$end" "$doc"; then
  echo "$doc: error: no lines $begin and $end around the include graph" >&2
  exit 2
fi
if [ -n "$update" ]; then
  { sed -n "1,\|^$begin\$|p" "$doc"; cat "$graph"; sed -n "\|^$end\$|,\$p" "$doc"; } > "$doc.new"
  mv "$doc.new" "$doc"
elif ! sed -n "\|^$begin\$|,\|^$end\$|{\|^$begin\$|d;\|^$end\$|d;p}" "$doc" | diff - "$graph" >&2; then
  echo "$doc: error: its include graph (lines <) differs from the tree's (lines >); write it with" \
       "tools/floors/check-floors.sh --doc $doc --update" >&2
  status=1
fi
exit "$status"
