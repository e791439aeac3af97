#!/usr/bin/env bash
# Builds and runs every benchmark target there is (bench_menu, bench_macro, bench_core,
# bench_file, bench_filter), shows what each prints, and ends with one table of the ratios they
# measured: each benchmark prints a line "RATIO<TAB>what<TAB>ratio<TAB>goal" per figure, the goal
# such as "<= 3", or "-" for none. Exits non-zero when a benchmark fails to build or run; a ratio
# over its goal is reported in the table. The build runs TAPWIRE_JOBS jobs (default 4); the benchmarks run alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
jobs=${TAPWIRE_JOBS:-4}
benchmarks=(bench_menu bench_macro bench_core bench_file bench_filter)

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" >/dev/null
targets=$(cmake --build "$build" --target help)
present=()
for name in "${benchmarks[@]}"; do
  grep -qw -- "$name" <<<"$targets" && present+=("$name")
done
[ ${#present[@]} -eq 0 ] && { echo "bench: no benchmark target in $build" >&2; exit 1; }

# Everything first (the benchmark programs are part of it), so no build runs beside a measurement.
cmake --build "$build" -j "$jobs"

ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT
failed=()
for name in "${present[@]}"; do
  echo "== $name"
  output=$(mktemp)
  if cmake --build "$build" -j "$jobs" --target "$name" 2>&1 | tee "$output"; then
    grep -P '^RATIO\t' "$output" | sed "s/^RATIO\t/$name\t/" >>"$ratios" || true
  else
    failed+=("$name")
  fi
  rm -f "$output"
done

echo
echo "== ratios"
awk -F'\t' '
  function verdict(ratio, goal,   op, limit) {
    if (goal == "-" || goal == "") return "-"
    op = goal; sub(/[ 0-9.].*$/, "", op)
    limit = goal; sub(/^[<>=]+ */, "", limit); limit += 0
    if (op == "<=") return ratio <= limit ? "pass" : "over"
    if (op == "<") return ratio < limit ? "pass" : "over"
    if (op == ">=") return ratio >= limit ? "pass" : "under"
    if (op == ">") return ratio > limit ? "pass" : "under"
    return "?"
  }
  { bench[NR] = $1; what[NR] = $2; ratio[NR] = $3; goal[NR] = ($4 == "" ? "-" : $4)
    if (length($1) > wb) wb = length($1); if (length($2) > ww) ww = length($2) }
  END {
    if (wb < 9) wb = 9; if (ww < 4) ww = 4
    fmt = "%-" wb "s  %-" ww "s  %8s  %-6s  %s\n"
    printf fmt, "benchmark", "what", "ratio", "goal", "result"
    for (i = 1; i <= NR; ++i) printf fmt, bench[i], what[i], ratio[i], goal[i], verdict(ratio[i] + 0, goal[i])
    if (NR == 0) print "(no benchmark printed a RATIO line)"
  }' "$ratios"

if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: failed: ${failed[*]}" >&2
  exit 1
fi
