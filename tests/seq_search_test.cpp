#include "search/seq_search.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A table of exactly n + 1 slots on the heap, where the sanitizer build
// catches any read outside it; slot 0 starts with `sentinel`.
std::vector<int32_t> Table(int32_t sentinel, std::initializer_list<int32_t> data)
{
    std::vector<int32_t> r{sentinel};
    r.insert(r.end(), data);
    return r;
}

struct SearchCase {
    const char* what;
    std::vector<int32_t> table;
    int32_t key;
    int32_t position;
};

TEST(SeqSearch, ReturnsTheHighestPositionHoldingTheKey)
{
    const std::vector<int32_t> demo = Table(0, {22, 23, 5, 43, 67, 24, 9, 34, 12, 10});
    const SearchCase cases[] = {
        {"first slot", demo, 22, 1},
        {"middle slot", demo, 67, 5},
        {"last slot", demo, 10, 10},
        {"absent", demo, 11, 0},
        {"negative, absent", demo, -5, 0},
        {"the old sentinel value is no match", demo, 0, 0},
        {"old sentinel equal to the key", Table(7, {1, 2, 3}), 7, 0},
        {"repeated key: the last occurrence wins", Table(0, {4, 9, 4, 9, 1}), 9, 4},
        {"every slot holds the key", Table(0, {6, 6, 6, 6, 6, 6, 6}), 6, 7},
        {"extreme values", Table(0, {INT32_MIN, INT32_MAX, -1}), INT32_MIN, 1},
        {"one slot, found", Table(0, {8}), 8, 1},
        {"one slot, absent", Table(0, {8}), 9, 0},
    };
    for (const SearchCase& c : cases) {
        std::vector<int32_t> r = c.table;
        const auto n = static_cast<int32_t>(r.size() - 1);
        EXPECT_EQ(SeqSearch(r.data(), n, c.key), c.position) << c.what;
        EXPECT_EQ(r[0], c.key) << c.what << ": slot 0 keeps the key";
        for (int32_t i = 1; i <= n; ++i) {
            EXPECT_EQ(r[i], c.table[i]) << c.what << ": data slot " << i << " changed";
        }
    }
}

// Every table length, found at every position and absent, with a table of
// exactly n + 1 slots: covers each way the scan can end within a turn of its
// unrolled loop without stepping below slot 0.
TEST(SeqSearch, AllLengthsAndPositions)
{
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<int32_t> r(static_cast<std::size_t>(n) + 1);
        for (int32_t i = 1; i <= n; ++i) {
            r[i] = 1000 + i;
        }
        for (int32_t target = 1; target <= n; ++target) {
            EXPECT_EQ(SeqSearch(r.data(), n, 1000 + target), target) << "n " << n;
        }
        EXPECT_EQ(SeqSearch(r.data(), n, -1), 0) << "n " << n;
        EXPECT_EQ(r[0], -1);
    }
}

TEST(SeqSearch, EmptyTableReadsOnlyTheSentinelSlot)
{
    int32_t r[1] = {55};
    EXPECT_EQ(SeqSearch(r, 0, 3), 0);
    EXPECT_EQ(r[0], 3);
}

}  // namespace
