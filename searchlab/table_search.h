// The sentinel search as searchlab shows it: a table of the learner's own,
// read from a line, and a search that shows every step and counts its tests
// against a loop that tests the index on every step.
#ifndef SEARCHLAB_TABLE_SEARCH_H
#define SEARCHLAB_TABLE_SEARCH_H

#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/index_list.h"
#include "common/line_input.h"
#include "search/demo_table.h"
#include "search/seq_search.h"

constexpr int32_t MaxValues = 1000;

// A search table: the data in slots 1 to n, slot 0 for the sentinel.
struct Table {
    int32_t r[MaxValues + 1];
    int32_t n;
};

// Outcome of reading a table line.
enum class TableLine { kRead, kNotNumbers, kTooMany, kTooLong, kOutOfRange };

// Reads `line` into `table`: its integers (ASCII or full-width, blanks
// ideographic or not), or the demo's table when the line is blank. A line
// is judged by its first word that does not fit. On any outcome but kRead,
// `table` is left untouched.
inline TableLine ReadTable(const Line* line, Table* table)
{
    if (line->too_long) {
        return TableLine::kTooLong;
    }
    Table read{};
    TextCursor text = WholeLine(line);
    for (TextCursor word = NextWord(&text); !IsEmpty(word); word = NextWord(&text)) {
        if (read.n == MaxValues) {
            return TableLine::kTooMany;
        }
        const WordNumber number = WordToNumber(word, &read.r[read.n + 1]);
        if (number != WordNumber::kNumber) {
            return number == WordNumber::kOutOfRange ? TableLine::kOutOfRange
                                                     : TableLine::kNotNumbers;
        }
        ++read.n;
    }
    if (read.n == 0) {
        for (int32_t i = 1; i <= N; ++i) {
            read.r[i] = DemoTable[i - 1];
        }
        read.n = N;
    }
    *table = read;
    return TableLine::kRead;
}

// A long listing may show only its first and last ShownAtEachEnd items, with
// a line in place of the rest.
constexpr int32_t ShownAtEachEnd = 20;

// How many lines listing the items of `table` from slot `first` to slot
// `last` takes.
inline int32_t ListingLines(const Table* table, int32_t first, int32_t last)
{
    IndexList list = StartIndexList(nullptr);
    int32_t lines = first <= last ? 1 : 0;
    for (int32_t i = first; i <= last; ++i) {
        if (PlaceIndexItem(&list, i, table->r[i])) {
            ++lines;
        }
    }
    return lines;
}

// True when `table` is listed with the middle left out: only when that takes
// fewer lines than listing it whole.
inline bool ListingElides(const Table* table)
{
    const int32_t n = table->n;
    if (n <= 2 * ShownAtEachEnd) {
        return false;
    }
    const int32_t elided =
        ListingLines(table, 1, ShownAtEachEnd) + 1 + ListingLines(table, n - ShownAtEachEnd + 1, n);
    return elided < ListingLines(table, 1, n);
}

// Shows how many numbers `table` holds and lists them with their slots.
inline void ShowTable(const Table* table)
{
    PrintValue("数表共", table->n, "个数，");
    PrintValue("存放在下标1到", table->n, "，下标0留给哨兵（下标:数）：\n");
    const bool elides = ListingElides(table);
    IndexList list = StartIndexList(stdout);
    for (int32_t i = 1; i <= table->n; ++i) {
        if (elides && i == ShownAtEachEnd + 1) {
            EndIndexList(&list);
            PrintValue("  ……（省略下标", i, "到");
            i = table->n - ShownAtEachEnd;
            PrintValue("", i, "）\n");
            continue;
        }
        WriteIndexItem(&list, i, table->r[i]);
    }
    EndIndexList(&list);
}

// The longest scan shown step by step; a longer one shows its first and last
// StepsAtEachEnd comparisons.
constexpr int32_t StepsShownWhole = 12;
constexpr int32_t StepsAtEachEnd = 5;

// Shows the comparison of slot `i` with the key `k`, where the scan that
// stopped at slot `stop` has reached it.
inline void ShowStep(const Table* table, int32_t i, int32_t k, int32_t stop)
{
    PrintValue("比较 r[", i, "] = ");
    WriteInt(stdout, table->r[i]);
    if (i != stop) {
        PrintValue("，不等于 ", k, "\n");
    } else if (i != 0) {
        PrintValue("，等于 ", k, "，");
        PrintValue("停在下标 ", i, "\n");
    } else {
        PrintValue("，等于 ", k, "，停在下标 0（哨兵）\n");
    }
}

// How many tests a search of a table of `n` values made, when SeqSearch
// returned `fun`: the slots the sentinel search compared (n, n-1, ..., down
// to the one it stopped at), and the value and index tests of the bounded
// loop `for (i = n; i >= 1; --i) if (r[i] == k) return i;`, which tests the
// index before each value and, when the key is absent, ends on a failed
// index test at i = 0.
struct TestCounts {
    int32_t comparisons;
    int32_t value_tests;
    int32_t index_tests;
};

inline TestCounts CountTests(int32_t n, int32_t fun)
{
    const int32_t value_tests = fun != 0 ? n - fun + 1 : n;
    return TestCounts{n - fun + 1, value_tests, fun != 0 ? value_tests : n + 1};
}

// Searches `table` for `k` with SeqSearch and shows every step, the result as
// searchdemo words it, and the line "comparisons=C bounded_value_tests=V
// bounded_index_tests=I" of CountTests. Returns what SeqSearch returned.
inline int32_t SearchAndShow(Table* table, int32_t k)
{
    const int32_t fun = SeqSearch(table->r, table->n, k);
    const TestCounts counts = CountTests(table->n, fun);

    PrintValue("把 ", k, " 写入 r[0] 作为哨兵：");
    PrintValue("r[0] = ", table->r[0], "\n");
    const int32_t comparisons = counts.comparisons;
    for (int32_t i = table->n; i >= fun; --i) {
        const int32_t step = table->n - i + 1;
        if (comparisons > StepsShownWhole && step == StepsAtEachEnd + 1) {
            PrintValue("……（省略", comparisons - 2 * StepsAtEachEnd, "次比较）\n");
            i = fun + StepsAtEachEnd;
            continue;
        }
        ShowStep(table, i, k, fun);
    }

    if (fun != 0) {
        PrintValue("", k, "在数组的下标是");
        PrintValue("", fun, "\n");
    } else {
        std::puts("没有找到");
    }

    PrintValue("comparisons=", counts.comparisons, " ");
    PrintValue("bounded_value_tests=", counts.value_tests, " ");
    PrintValue("bounded_index_tests=", counts.index_tests, "\n");
    return fun;
}

// Reads `line` into `table` as ReadTable does. Returns true when it did;
// otherwise writes one line saying why the line was not taken, and returns
// false with `table` untouched.
inline bool TakeTable(const Line* line, Table* table)
{
    switch (ReadTable(line, table)) {
    case TableLine::kRead:
        return true;
    case TableLine::kNotNumbers:
        std::puts("数表只能包含以空白分隔的整数，请重新输入");
        break;
    case TableLine::kTooMany:
        PrintValue("数表最多", MaxValues, "个数，请重新输入\n");
        break;
    case TableLine::kTooLong:
        std::puts("这一行太长，请重新输入");
        break;
    case TableLine::kOutOfRange:
        SayOutOfRange();
        break;
    }
    return false;
}

// Reads the number on `line` (ASCII or full-width) into `k`. Returns false,
// after saying why in one line, with `k` untouched, when the line holds
// anything but one integer or its integer is outside the 32-bit range.
inline bool ReadKey(const Line* line, int32_t* k)
{
    TextCursor text = WholeLine(line);
    int32_t key = 0;
    const WordNumber number =
        line->too_long ? WordNumber::kNotNumber : WordToNumber(NextWord(&text), &key);
    if (number == WordNumber::kNotNumber || !IsEmpty(NextWord(&text))) {
        std::puts("请输入一个整数（输入 q 退出）");
        return false;
    }
    if (number == WordNumber::kOutOfRange) {
        SayOutOfRange();
        return false;
    }
    *k = key;
    return true;
}

// True when `line` holds just `word`, blanks around it allowed; for an empty
// `word`, when it holds nothing but blanks.
inline bool LineIs(const Line* line, const char* word)
{
    TextCursor text = WholeLine(line);
    return !line->too_long && IsWord(NextWord(&text), word) && IsEmpty(NextWord(&text));
}

#endif
