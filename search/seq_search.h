// Sequential search with a sentinel.
#ifndef SEARCH_SEQ_SEARCH_H
#define SEARCH_SEQ_SEARCH_H

#include <cstdint>

// How many slots SeqSearch compares in each turn of its loop.
constexpr int32_t SeqSearchUnroll = 8;

// Searches slots n, n-1, ..., 1 of `r` for `k` and returns the highest
// position holding it, or 0 when none does.
//
// `r` must point to at least n + 1 writable slots, with n >= 0. Slot 0 is the
// sentinel: it is overwritten with `k` before the scan and holds `k` after
// every call. Because the scan always stops at slot 0 at the latest, it tests
// only values, never the index, and no slot below 0 or above n is touched.
inline int32_t SeqSearch(int32_t* r, int32_t n, int32_t k)
{
    int32_t i = n;
    r[0] = k;
    // The plain scan is `while (r[i] != k) --i;`. Here each turn of the loop
    // compares the eight slots i, i-1, ..., i-7 in that order, which the
    // compiler turns into eight straight comparisons: still one per slot, and
    // no test on i at all. A turn starts with i >= 0 and moves on only when
    // none of its slots matched, so none of them was slot 0 and the next turn
    // starts at i >= 0 again; no slot below 0 is ever read.
    static_assert(SeqSearchUnroll == 8, "the unroll pragma below names the same width");
    for (;; i -= SeqSearchUnroll) {
#pragma GCC unroll 8
        for (int32_t j = 0; j < SeqSearchUnroll; ++j) {
            if (r[i - j] == k) {
                return i - j;
            }
        }
    }
}

#endif
