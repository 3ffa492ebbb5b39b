// Lists of "index:value" pairs, the way the interactive programs show which
// slot holds which value: items two blanks apart, each line indented by two
// blanks and wrapped before it would pass 80 columns.
#ifndef COMMON_INDEX_LIST_H
#define COMMON_INDEX_LIST_H

#include <cstdint>
#include <cstdio>

#include "common/console_io.h"

constexpr int32_t ScreenWidth = 80;

struct IndexList {
    std::FILE* out;  // nullptr for a list that is only measured
    int32_t column;  // columns used on the current line; 0 before the first item
};

inline IndexList StartIndexList(std::FILE* out)
{
    return IndexList{out, 0};
}

// Moves `list` on past the item "index:value", writing nothing. Returns true
// when the item wraps: it starts a new line after items already on one.
inline bool PlaceIndexItem(IndexList* list, int32_t index, int32_t value)
{
    const int32_t width = 2 + DecimalLength(index) + 1 + DecimalLength(value);
    const bool wraps = list->column != 0 && list->column + width > ScreenWidth;
    list->column = (wraps ? 0 : list->column) + width;
    return wraps;
}

// Writes "index:value" as the next item of `list`.
inline void WriteIndexItem(IndexList* list, int32_t index, int32_t value)
{
    if (PlaceIndexItem(list, index, value)) {
        std::putc('\n', list->out);
    }
    std::fputs("  ", list->out);
    WriteInt(list->out, index);
    std::putc(':', list->out);
    WriteInt(list->out, value);
}

// Ends the list's current line, if it has one. Items written after it start
// a new line, so a note can stand on a line of its own between them.
inline void EndIndexList(IndexList* list)
{
    if (list->column != 0) {
        std::putc('\n', list->out);
    }
    list->column = 0;
}

#endif
