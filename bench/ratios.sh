#!/usr/bin/env bash
# Runs the benchmarks, interleaved and repeated so that the pairs see the same
# machine, and prints each one's median time as a ratio to its yardstick:
# std::deque for the queue, std::find and the bounded loop for the search.
# Usage: bench/ratios.sh [path/to/benchmarks] [repetitions]
set -euo pipefail
binary=${1:-build/bench/benchmarks}
repetitions=${2:-10}
if [[ ! -x $binary ]]; then
    echo "bench/ratios.sh: no benchmark program at $binary; it is built when Google Benchmark is installed (apt-get install libbenchmark-dev)" >&2
    exit 1
fi
"$binary" --benchmark_enable_random_interleaving=true \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    time[name] = $3
  }
  function ratio(ours, theirs) {
    if ((ours in time) && (theirs in time) && time[theirs] > 0)
      printf "%-30s %-30s %6.2fx  (%.2f ns / %.2f ns)\n", ours, "vs " theirs, time[ours] / time[theirs], time[ours], time[theirs]
  }
  END {
    ratio("DoubleQueue_TailInHeadOut", "StdDeque_TailInHeadOut")
    ratio("DoubleQueue_HeadInTailOut", "StdDeque_HeadInTailOut")
    split("10 1000 100000", sizes, " ")
    for (i = 1; i <= 3; ++i) {
      ratio("Search_Sentinel/" sizes[i], "Search_StdFindReverse/" sizes[i])
      ratio("Search_Sentinel/" sizes[i], "Search_BoundedLoop/" sizes[i])
    }
  }'
