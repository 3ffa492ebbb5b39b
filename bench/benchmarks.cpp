// Compares the queue with std::deque on the same work, and the sentinel
// search with the two usual ways of scanning a table backwards.
// Run with bench/ratios.sh to see each pair as a ratio.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include <benchmark/benchmark.h>

#include "deque/double_queue.h"
#include "search/seq_search.h"

namespace {

constexpr DataType kHeld = 50;  // elements in the queue while it is timed

// Keeps kHeld elements in a DoubleQueue and times `pairs` rounds of putting
// one in at one end with `Insert` and taking one out at the other with
// `Remove`: one round per iteration, or a run of them in a loop of its own.
template <int32_t (*Insert)(DoubleQueue*, DataType), int32_t (*Remove)(DoubleQueue*, DataType*),
          int32_t pairs>
void DoubleQueueThrough(benchmark::State& state)
{
    DoubleQueue Q;
    InitQueue(&Q);
    for (DataType v = 0; v < kHeld; ++v) {
        Insert(&Q, v);
    }
    DataType x = 0;
    DataType v = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < pairs; ++i) {
            Insert(&Q, ++v);
            Remove(&Q, &x);
            benchmark::DoNotOptimize(x);
        }
    }
}

// The same work on std::deque: in at the tail and out at the head when
// `in_at_tail`, the other way round otherwise.
template <bool in_at_tail, int32_t pairs>
void StdDequeThrough(benchmark::State& state)
{
    std::deque<DataType> q;
    const auto insert = [&q](DataType v) {
        if constexpr (in_at_tail) {
            q.push_back(v);
        } else {
            q.push_front(v);
        }
    };
    const auto remove = [&q] {
        DataType x = 0;
        if constexpr (in_at_tail) {
            x = q.front();
            q.pop_front();
        } else {
            x = q.back();
            q.pop_back();
        }
        return x;
    };
    for (DataType v = 0; v < kHeld; ++v) {
        insert(v);
    }
    DataType v = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < pairs; ++i) {
            insert(++v);
            DataType x = remove();
            benchmark::DoNotOptimize(x);
        }
    }
}

// A table of n data slots after the sentinel slot, holding 0..n-1.
std::vector<int32_t> Table(int64_t n)
{
    std::vector<int32_t> r(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 1; i < r.size(); ++i) {
        r[i] = static_cast<int32_t>(i - 1);
    }
    return r;
}

// A key that no table holds, hidden from the optimiser as a typed number
// would be.
int32_t AbsentKey()
{
    int32_t key = -1;
    benchmark::DoNotOptimize(key);
    return key;
}

void Search_Sentinel(benchmark::State& state)
{
    std::vector<int32_t> r = Table(state.range(0));
    const auto n = static_cast<int32_t>(state.range(0));
    const int32_t k = AbsentKey();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeqSearch(r.data(), n, k));
    }
}

void Search_BoundedLoop(benchmark::State& state)
{
    const std::vector<int32_t> r = Table(state.range(0));
    const auto n = static_cast<int32_t>(state.range(0));
    const int32_t k = AbsentKey();
    for (auto _ : state) {
        int32_t i = n;
        while (i > 0 && r[i] != k) {
            --i;
        }
        benchmark::DoNotOptimize(i);
    }
}

void Search_StdFindReverse(benchmark::State& state)
{
    const std::vector<int32_t> r = Table(state.range(0));
    const int32_t k = AbsentKey();
    for (auto _ : state) {
        const auto found = std::find(r.rbegin(), r.rend() - 1, k);
        benchmark::DoNotOptimize(found == r.rend() - 1 ? 0 : r.rend() - 1 - found);
    }
}

}  // namespace

// One pair per iteration, and runs of 512 pairs per iteration, in each direction.
BENCHMARK_TEMPLATE(DoubleQueueThrough, EnQueueTail, DeQueueHead, 1)
    ->Name("DoubleQueue_TailInHeadOut");
BENCHMARK_TEMPLATE(StdDequeThrough, true, 1)->Name("StdDeque_TailInHeadOut");
BENCHMARK_TEMPLATE(DoubleQueueThrough, EnQueueHead, DeQueueTail, 1)
    ->Name("DoubleQueue_HeadInTailOut");
BENCHMARK_TEMPLATE(StdDequeThrough, false, 1)->Name("StdDeque_HeadInTailOut");
BENCHMARK_TEMPLATE(DoubleQueueThrough, EnQueueTail, DeQueueHead, 512)
    ->Name("DoubleQueue_TailInHeadOut_x512");
BENCHMARK_TEMPLATE(StdDequeThrough, true, 512)->Name("StdDeque_TailInHeadOut_x512");
BENCHMARK_TEMPLATE(DoubleQueueThrough, EnQueueHead, DeQueueTail, 512)
    ->Name("DoubleQueue_HeadInTailOut_x512");
BENCHMARK_TEMPLATE(StdDequeThrough, false, 512)->Name("StdDeque_HeadInTailOut_x512");
BENCHMARK(Search_Sentinel)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(Search_StdFindReverse)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(Search_BoundedLoop)->Arg(10)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
