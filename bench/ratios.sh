#!/usr/bin/env bash
# Runs the benchmarks, interleaved and repeated so that the pairs see the same
# machine, and prints each one's time as a ratio to its yardstick: std::deque
# for the queue, std::find and the bounded loop for the search.
#
# The program is launched several times, since where one launch's code and
# memory happen to land can move a ratio by tens of percent. Each launch gives
# a ratio of the median CPU times of its repetitions (CPU time, not wall time,
# so that other processes on a busy machine count less); printed are the
# median of those ratios over the launches, their range, and the median times.
# Usage: bench/ratios.sh [path/to/benchmarks] [repetitions] [launches]
# Google Benchmark's own variables narrow a run, as in
#   BENCHMARK_FILTER='DoubleQueue|StdDeque' bench/ratios.sh
set -euo pipefail
binary=${1:-build/bench/benchmarks}
repetitions=${2:-10}
launches=${3:-5}
if [[ ! -x $binary ]]; then
    echo "bench/ratios.sh: no benchmark program at $binary; it is built when Google Benchmark is installed (apt-get install libbenchmark-dev)" >&2
    exit 1
fi
for value in "$repetitions" "$launches"; do
    if [[ ! $value =~ ^[1-9][0-9]*$ ]]; then
        echo "bench/ratios.sh: the repetitions and the launches must be positive whole numbers, not \"$value\"" >&2
        exit 1
    fi
done

# One line per launch and pair: "ours theirs ratio ours_ns theirs_ns".
launch_ratios() {
    "$binary" --benchmark_enable_random_interleaving=true \
      --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_format=csv 2>/dev/null |
    awk -F, '
      $1 ~ /_median"$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        time[name] = $4
      }
      function ratio(ours, theirs) {
        if ((ours in time) && (theirs in time) && time[theirs] > 0)
          print ours, theirs, time[ours] / time[theirs], time[ours], time[theirs]
      }
      END {
        split("TailInHeadOut HeadInTailOut TailInHeadOut_x512 HeadInTailOut_x512", pairs, " ")
        for (i = 1; i <= 4; ++i)
          ratio("DoubleQueue_" pairs[i], "StdDeque_" pairs[i])
        split("10 1000 100000", sizes, " ")
        for (i = 1; i <= 3; ++i) {
          ratio("Search_Sentinel/" sizes[i], "Search_StdFindReverse/" sizes[i])
          ratio("Search_Sentinel/" sizes[i], "Search_BoundedLoop/" sizes[i])
        }
      }'
}

# The figures hold for one processor: name it beside them.
if [[ -r /proc/cpuinfo ]]; then
    awk -F': ' '/^model name/ { print "processor: " $2; exit }' /proc/cpuinfo
fi
for ((launch = 1; launch <= launches; ++launch)); do
    launch_ratios
done |
awk -v launches="$launches" '
  # The median of the n numbers in `values` (sorted in place).
  function median(values, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
      }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  {
    key = $1 " " $2
    if (!(key in count)) order[++pairs] = key
    n = ++count[key]
    ratios[key, n] = $3; ours[key, n] = $4; theirs[key, n] = $5
  }
  END {
    if (pairs == 0) {
      print "bench/ratios.sh: the benchmark program gave no figures to compare" > "/dev/stderr"
      exit 1
    }
    printf "each ratio: its median over %d launches (lowest-highest); times: median CPU time per iteration\n", launches
    for (p = 1; p <= pairs; ++p) {
      key = order[p]; n = count[key]; split(key, names, " ")
      for (i = 1; i <= n; ++i) { r[i] = ratios[key, i]; a[i] = ours[key, i]; b[i] = theirs[key, i] }
      m = median(r, n)
      printf "%-30s %-33s %6.2fx (%.2f-%.2f)  (%.2f ns / %.2f ns)\n", names[1], "vs " names[2], m, r[1], r[n], median(a, n), median(b, n)
    }
  }'
