// The table searchdemo shows, which searchlab offers as its default: N
// numbers, held in slots 1 to N of a table whose slot 0 is the sentinel's.
#ifndef SEARCH_DEMO_TABLE_H
#define SEARCH_DEMO_TABLE_H

#include <cstdint>

constexpr int32_t N = 10;
constexpr int32_t DemoTableSlots = N + 1;  // slot 0, the sentinel's, and slots 1 to N

constexpr int32_t DemoTable[N] = {22, 23, 5, 43, 67, 24, 9, 34, 12, 10};

#endif
