#!/usr/bin/env bash
# The rows of bench_bindings in instructions per call, counted by callgrind,
# which the machine's load does not move: each run of a row's side is dumped
# on its own, and the best run of each side is shown.
#
#   bench/instructions.sh [CALLS]    (calls per side, 50000 by default)
set -euo pipefail
command -v valgrind >/dev/null || { echo "instructions.sh needs valgrind (Debian package valgrind)" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${MG_BUILD_DIR:-$root/build}/bin/bench_bindings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" "$bench" "${1:-50000}" >"$work/out" 2>"$work/log" ||
  { cat "$work/log" >&2; exit 1; }
# A dump holds its label ("Client Request: <row>|<side>|<calls>") and its total.
for dump in $(ls -v "$work"/callgrind.*); do
  label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  total=$(sed -n 's/^summary: //p' "$dump")
  [[ -n "$label" ]] && printf '%s|%s\n' "$label" "$total"
done | awk -F'|' '
  { per = $4 / $3
    key = $1 SUBSEP $2
    if (!(key in best) || per < best[key]) best[key] = per
    if (!($1 in seen)) { seen[$1] = 1; order[++rows] = $1 } }
  END {
    printf "%-40s %12s %12s %7s\n", "row", "measured", "baseline", "ratio"
    for (i = 1; i <= rows; i++) {
      m = best[order[i], 0]; b = best[order[i], 1]
      printf "%-40s %12.0f %12.0f %7.2f\n", order[i], m, b, m / b
    } }'
