#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The include graph of a source folder, by unit: a header and its .cpp are one
# node, an arrow runs from a unit to each unit of the folder it includes. The
# units are printed in layers, each including only units of the layers after
# it; a cycle, an arrow running back up, is named and fails.
# Usage: tools/includegraph.sh [--dot] [FOLDER]   (default src/ui)
# With --dot the graph is printed for Graphviz instead (dot -Tsvg).
set -euo pipefail
dot=false
[ "${1:-}" = --dot ] && { dot=true; shift; }
folder=${1:-src/ui}
prefix=$(basename "$folder")

edges=$(for file in "$folder"/*.h "$folder"/*.cpp; do
    unit=$(basename "${file%.*}")
    echo "$unit $unit"   # every unit is a node, even one that includes none of the others
    sed -n "s|^#include \"$prefix/\([^\"]*\)\.h\".*|\1|p" "$file" | while read -r used; do
        [ "$used" = "$unit" ] || echo "$unit $used"
    done
done | sort -u)

if $dot; then
    echo "digraph \"$folder\" {"
    echo "$edges" | awk '$1 != $2 { printf "    \"%s\" -> \"%s\";\n", $1, $2 }'
    echo "}"
    exit 0
fi

# tsort lists a unit before every unit it includes, and names what lies on a cycle.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
if ! order=$(echo "$edges" | tsort 2>"$errors") || [ -s "$errors" ]; then
    cat "$errors" >&2
    echo "an include runs back up in $folder" >&2
    exit 1
fi
# Each unit's layer: one below the lowest of the units that include it.
echo "$order" | tac | while read -r unit; do
    uses=$(echo "$edges" | awk -v u="$unit" '$1 == u && $2 != u { print $2 }' | tr '\n' ' ')
    echo "$unit $uses"
done | awk '
{ depth = 0
  for (i = 2; i <= NF; i++) if (level[$i] + 1 > depth) depth = level[$i] + 1
  level[$1] = depth; units[depth] = units[depth] " " $1; if (depth > top) top = depth }
END { for (d = top; d >= 0; d--) printf "layer %d:%s\n", d, units[d] }'
echo "no include runs back up in $folder"
