// searchdemo: shows a table of ten numbers, reads one and reports its 1-based
// position in the table, found with a sentinel search.
//
// Ends with status 0, also at the end of the input or on input that holds no
// number; with status 1 and a line on standard error when standard input or
// output fails.
//
// Answers --help and --version, and refuses any other argument with status
// 2, as common/program_options.h says; without arguments it runs as above.
#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/program_options.h"
#include "common/stream_status.h"
#include "search/demo_table.h"
#include "search/seq_search.h"
#ifdef DEMO_REPORT_STATE
#include "web/demo_report.h"
#endif

constexpr const char* ProgramName = "searchdemo";

constexpr const char* UsageText =
    "用法：searchdemo [--help | --version]\n"
    "演示带哨兵的顺序查找：显示十个数的数表，读一个数，把它写入下标 0 作为哨兵，\n"
    "从表尾向前查找，报告它的位置（从 1 数起，出现多次时是最后一次的位置），或者没有找到。\n"
    "输入：从标准输入读一个整数，像 scanf(\"%d\") 那样读；读不到数时报告没有找到。\n";

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, ProgramName, UsageText);
    if (!options.run) {
        return options.status;
    }

    // Slot 0 is the sentinel slot, starting at 0; the data are in slots 1 to N.
    int32_t r[N + 1] = {0};
    for (int32_t i = 1; i <= N; ++i) {
        r[i] = DemoTable[i - 1];
    }
    int32_t x = 0;

    for (int32_t i = 1; i <= N; ++i) {
        WriteInt(stdout, r[i]);
        std::putchar('\t');
    }
    std::putchar('\n');
    std::fputs("请输入一个数:", stdout);
    if (OutputFailed(ProgramName)) {
        return ExitFailure;
    }

    // Input that holds no number is not searched for: it is simply not found.
    const bool read = ReadInt(stdin, &x) == 1;
    if (InputFailed(ProgramName)) {
        return ExitFailure;
    }
    const int32_t fun = read ? SeqSearch(r, N, x) : 0;
    if (fun != 0) {
        WriteInt(stdout, x);
        std::fputs("在数组的下标是", stdout);
        WriteInt(stdout, fun);
        std::putchar('\n');
    } else {
        std::puts("没有找到");
    }
#ifdef DEMO_REPORT_STATE
    ReportSearchDemo(r, N, x, read, fun);
#endif
    return FinishOutput(ProgramName);
}
