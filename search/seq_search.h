// Sequential search with a sentinel.
#ifndef SEARCH_SEQ_SEARCH_H
#define SEARCH_SEQ_SEARCH_H

#include <cstdint>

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
    // The plain scan is `while (r[i] != k) --i;`. It is unrolled here to
    // compare four slots per turn, still one comparison per slot and in the
    // same order. A turn starts with i >= 0 and only steps past its four slots
    // when none of them matched, so none of them was slot 0 and the next turn
    // starts at i >= 0 again.
    for (;;) {
        if (r[i] == k) {
            return i;
        }
        if (r[i - 1] == k) {
            return i - 1;
        }
        if (r[i - 2] == k) {
            return i - 2;
        }
        if (r[i - 3] == k) {
            return i - 3;
        }
        i -= 4;
    }
}

#endif
