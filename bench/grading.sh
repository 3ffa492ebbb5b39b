#!/usr/bin/env bash
# Prints how long grading 10,000 results codes takes (the median of ten
# runs), as dspractice --grade reads, checks and runs each round again.
# Usage: bench/grading.sh [path/to/practice_benchmarks]
set -euo pipefail
binary=${1:-build/bench/practice_benchmarks}
if [[ ! -x $binary ]]; then
    echo "bench/grading.sh: no benchmark program at $binary; it is built when Google Benchmark is installed (apt-get install libbenchmark-dev)" >&2
    exit 1
fi
"$binary" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
awk -F, '$1 ~ /_median"$/ { printf "grading 10,000 results codes: %.0f ms (median of 10 runs)\n", $3 }'
