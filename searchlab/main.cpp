// searchlab: lets a learner try the sentinel search on a table of their own
// and watch it step by step: the sentinel written into slot 0, each slot
// compared from the last one down, and where the scan stopped; then how many
// tests the search made against a loop that tests the index on every step.
//
// Reads a table, then numbers to search for, one a line, until `q` or the end
// of the input, and ends with status 0; with status 1 and a line on standard
// error when standard input or output fails. A line it cannot understand gets
// a one-line message and changes nothing.
#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/index_list.h"
#include "common/line_input.h"
#include "common/stream_status.h"
#include "search/demo_table.h"
#include "search/seq_search.h"

namespace {

constexpr const char* ProgramName = "searchlab";

constexpr int32_t MaxValues = 1000;

// A search table: the data in slots 1 to n, slot 0 for the sentinel.
struct Table {
    int32_t r[MaxValues + 1];
    int32_t n;
};

// Outcome of reading a table line.
enum class TableLine { kRead, kNotNumbers, kTooMany, kTooLong };

// Reads `line` into `table`: its integers, or the demo's table when the line
// is blank. On any outcome but kRead, `table` is left untouched.
TableLine ReadTable(const Line* line, Table* table)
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
        if (!WordToInt(word, &read.r[read.n + 1])) {
            return TableLine::kNotNumbers;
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

// The longest listing shown whole; a longer one shows its first and last
// ShownAtEachEnd items.
constexpr int32_t ListedWhole = 40;
constexpr int32_t ShownAtEachEnd = 20;

// Shows how many numbers `table` holds and lists them with their slots.
void ShowTable(const Table* table)
{
    PrintValue("数表共", table->n, "个数，");
    PrintValue("存放在下标1到", table->n, "，下标0留给哨兵（下标:数）：\n");
    IndexList list = StartIndexList(stdout);
    for (int32_t i = 1; i <= table->n; ++i) {
        if (table->n > ListedWhole && i == ShownAtEachEnd + 1) {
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
void ShowStep(const Table* table, int32_t i, int32_t k, int32_t stop)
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

// Searches `table` for `k` with SeqSearch and shows every step, the result as
// searchdemo words it, and the line "comparisons=C bounded_value_tests=V
// bounded_index_tests=I": the slots the sentinel search compared, and the
// value and index tests of `for (i = n; i >= 1; --i) if (r[i] == k) return i;`.
void SearchAndShow(Table* table, int32_t k)
{
    const int32_t fun = SeqSearch(table->r, table->n, k);

    PrintValue("把 ", k, " 写入 r[0] 作为哨兵：");
    PrintValue("r[0] = ", table->r[0], "\n");
    // The scan compares slots n, n-1, ..., down to the one it stopped at.
    const int32_t comparisons = table->n - fun + 1;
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

    // The bounded loop tests the index before each value; when the key is
    // absent its last index test (i >= 1 at i = 0) fails and ends it.
    const int32_t value_tests = fun != 0 ? table->n - fun + 1 : table->n;
    const int32_t index_tests = fun != 0 ? value_tests : table->n + 1;
    PrintValue("comparisons=", comparisons, " ");
    PrintValue("bounded_value_tests=", value_tests, " ");
    PrintValue("bounded_index_tests=", index_tests, "\n");
}

// Reads a table line by line until one can be read. Returns kLine with the
// table read into `table`, or what ended the asking.
Answer AskForTable(Table* table, Line* line)
{
    for (;;) {
        const Answer answer = Ask(ProgramName, "请输入数表：", line);
        if (answer != Answer::kLine) {
            return answer;
        }
        switch (ReadTable(line, table)) {
        case TableLine::kRead:
            return Answer::kLine;
        case TableLine::kNotNumbers:
            std::puts("数表只能包含以空白分隔的整数，请重新输入");
            break;
        case TableLine::kTooMany:
            PrintValue("数表最多", MaxValues, "个数，请重新输入\n");
            break;
        case TableLine::kTooLong:
            std::puts("这一行太长，请重新输入");
            break;
        }
    }
}

// Reads the number on `line` into `k`. Returns false, after saying so, when
// the line holds anything but one integer.
bool ReadKey(const Line* line, int32_t* k)
{
    TextCursor text = WholeLine(line);
    if (line->too_long || !WordToInt(NextWord(&text), k) || !IsEmpty(NextWord(&text))) {
        std::puts("请输入一个整数（输入 q 退出）");
        return false;
    }
    return true;
}

// True when `line` holds just `word`, blanks around it allowed; for an empty
// `word`, when it holds nothing but blanks.
bool LineIs(const Line* line, const char* word)
{
    TextCursor text = WholeLine(line);
    return !line->too_long && IsWord(NextWord(&text), word) && IsEmpty(NextWord(&text));
}

}  // namespace

int main()
{
    Table table{};
    Line line;

    std::puts(
        "searchlab：在自己的数表上观察带哨兵的顺序查找。\n"
        "先输入数表：一行整数，以空白分隔，最多1000个；\n"
        "直接回车则使用 searchdemo 的数表。然后每行输入一个要查找的数，\n"
        "输入 q 或结束输入时退出。");
    Answer answer = AskForTable(&table, &line);
    if (answer == Answer::kLine) {
        ShowTable(&table);
    }
    while (answer == Answer::kLine) {
        answer = Ask(ProgramName, "请输入一个数:", &line);
        if (answer != Answer::kLine || LineIs(&line, "")) {
            continue;
        }
        if (LineIs(&line, "q")) {
            break;
        }
        int32_t k = 0;
        if (ReadKey(&line, &k)) {
            SearchAndShow(&table, k);
        }
    }
    if (answer == Answer::kFailed) {
        return ExitFailure;
    }
    if (answer == Answer::kEnd) {
        // End the prompt's line, as a terminal user expects.
        std::putchar('\n');
    }
    return FinishOutput(ProgramName);
}
