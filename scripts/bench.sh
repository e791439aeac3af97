#!/usr/bin/env bash
# Builds and runs every benchmark target there is (bench_menu, bench_macro, bench_core,
# bench_file, bench_filter, and bench_wine of the Windows build where one is configured), each
# TAPWIRE_BENCH_RUNS times (default 5), shows what each prints, and ends with one table of the
# ratios they measured: each benchmark prints a line "RATIO<TAB>what<TAB>ratio<TAB>goal" per
# figure, the goal such as "<= 3", or "-" for none; the table gives each row's median over the
# runs, its range and the verdict of the median, so that a busy machine moves the figures less.
# Exits non-zero when a benchmark fails to build or run; a ratio over its goal is reported in
# the table. The builds run TAPWIRE_JOBS jobs (default 4); the benchmarks run alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
windows_build=${TAPWIRE_WINDOWS_BUILD:-$root/build-windows}
jobs=${TAPWIRE_JOBS:-4}
runs=${TAPWIRE_BENCH_RUNS:-5}
benchmarks=(bench_menu bench_macro bench_core bench_file bench_filter)

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" >/dev/null
targets=$(cmake --build "$build" --target help)
present=()
for name in "${benchmarks[@]}"; do
  grep -qw -- "$name" <<<"$targets" && present+=("$build:$name")
done
# The Windows rows run under Wine, where the Windows build has been configured.
if [ -f "$windows_build/CMakeCache.txt" ]; then
  windows_targets=$(cmake --build "$windows_build" --target help)
  grep -qw bench_wine <<<"$windows_targets" && present+=("$windows_build:bench_wine")
fi
[ ${#present[@]} -eq 0 ] && { echo "bench: no benchmark target in $build" >&2; exit 1; }

# Everything first (the benchmark programs are part of it), so no build runs beside a measurement.
cmake --build "$build" -j "$jobs"
[ -f "$windows_build/CMakeCache.txt" ] && cmake --build "$windows_build" -j "$jobs"

ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT
failed=()
for run in $(seq 1 "$runs"); do
  for entry in "${present[@]}"; do
    dir=${entry%:*}
    name=${entry##*:}
    echo "== $name (run $run of $runs)"
    output=$(mktemp)
    if cmake --build "$dir" -j "$jobs" --target "$name" 2>&1 | tee "$output"; then
      grep -P '^RATIO\t' "$output" | sed "s/^RATIO\t/$name\t/" >>"$ratios" || true
    else
      failed+=("$name")
    fi
    rm -f "$output"
  done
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
  function median(key,   n, i, j, v, t) {
    n = count[key]
    for (i = 1; i <= n; ++i) v[i] = value[key, i] + 0
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    low[key] = v[1]; high[key] = v[n]
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { key = $1 SUBSEP $2
    if (!(key in count)) { order[++rows] = key; bench[key] = $1; what[key] = $2; goal[key] = ($4 == "" ? "-" : $4) }
    value[key, ++count[key]] = $3
    if (length($1) > wb) wb = length($1); if (length($2) > ww) ww = length($2) }
  END {
    if (wb < 9) wb = 9; if (ww < 4) ww = 4
    fmt = "%-" wb "s  %-" ww "s  %8s  %-15s  %-6s  %s\n"
    printf fmt, "benchmark", "what", "median", "min-max (runs)", "goal", "result"
    for (i = 1; i <= rows; ++i) {
      key = order[i]; m = median(key)
      range = sprintf("%.2f-%.2f (%d)", low[key], high[key], count[key])
      printf fmt, bench[key], what[key], sprintf("%.2f", m), range, goal[key], verdict(m, goal[key])
    }
    if (rows == 0) print "(no benchmark printed a RATIO line)"
  }' "$ratios"

if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: failed: ${failed[*]}" >&2
  exit 1
fi
