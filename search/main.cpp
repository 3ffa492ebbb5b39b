// searchdemo: shows a table of ten numbers, reads one and reports its 1-based
// position in the table, found with a sentinel search.
//
// Ends with status 0, also at the end of the input or on input that holds no
// number; with status 1 and a line on standard error when standard input or
// output fails.
//
// Answers --help and --version, and refuses any other argument with status
// 2, as common/program_options.h says; without arguments it runs as above.
#include "common/program_options.h"
#include "search/search_demo.h"

constexpr const char* UsageText =
    "用法：searchdemo [--help | --version]\n"
    "演示带哨兵的顺序查找：显示十个数的数表，读一个数，把它写入下标 0 作为哨兵，\n"
    "从表尾向前查找，报告它的位置（从 1 数起，出现多次时是最后一次的位置），或者没有找到。\n"
    "输入：从标准输入读一个整数，像 scanf(\"%d\") 那样读；读不到数时报告没有找到。\n";

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, SearchDemoName, UsageText);
    if (!options.run) {
        return options.status;
    }
    SearchDemo demo;
    RunSearchDemo(&demo);
    return demo.status;
}
