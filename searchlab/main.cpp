// searchlab: lets a learner try the sentinel search on a table of their own
// and watch it step by step: the sentinel written into slot 0, each slot
// compared from the last one down, and where the scan stopped; then how many
// tests the search made against a loop that tests the index on every step.
//
// Reads a table, then numbers to search for, one a line, until `q` or the end
// of the input, and ends with status 0; with status 1 and a line on standard
// error when standard input or output fails. A line it cannot understand gets
// a one-line message and changes nothing. On a terminal, lines are edited as
// common/line_reader.h says.
//
// Answers --help and --version, and refuses any other argument with status
// 2, as common/program_options.h says; without arguments it runs as above.
#include <cstdio>

#include "common/line_input.h"
#include "common/line_reader.h"
#include "common/program_options.h"
#include "common/stream_status.h"
#include "searchlab/table_search.h"

namespace {

constexpr const char* ProgramName = "searchlab";

constexpr const char* UsageText =
    "用法：searchlab [--help | --version]\n"
    "在自己的数表上观察带哨兵的顺序查找：先输入数表（一行最多 1000 个整数，直接回车则用\n"
    "searchdemo 的数表），再每行输入一个要查找的数，显示每一步比较、结果和比较次数。\n"
    "输入：从标准输入逐行读，输入 q 或输入结束时退出；在终端上可以编辑正在输入的行，\n"
    "用上下方向键找回输入过的行。\n";

// Reads a table line by line until one can be read or the user types `q`.
// Returns kLine with the table read into `table`, kEnd at `q` or at the end
// of the input (`*quit` tells which), or kFailed.
Answer AskForTable(LineReader* reader, Table* table, Line* line, bool* quit)
{
    for (;;) {
        const Answer answer = Ask(reader, "请输入数表：", line);
        if (answer != Answer::kLine) {
            return answer;
        }
        if (LineIs(line, "q")) {
            *quit = true;
            return Answer::kEnd;
        }
        if (TakeTable(line, table)) {
            return Answer::kLine;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, ProgramName, UsageText);
    if (!options.run) {
        return options.status;
    }
    Table table{};
    Line line;
    LineReader reader;
    StartLineReader(&reader, ProgramName);

    std::puts(
        "searchlab：在自己的数表上观察带哨兵的顺序查找。\n"
        "先输入数表：一行整数，以空白分隔，最多1000个；\n"
        "直接回车则使用 searchdemo 的数表。然后每行输入一个要查找的数，\n"
        "输入 q 或结束输入时退出。");
    bool quit = false;
    Answer answer = AskForTable(&reader, &table, &line, &quit);
    if (answer == Answer::kLine) {
        ShowTable(&table);
    }
    while (answer == Answer::kLine) {
        answer = Ask(&reader, "请输入一个数:", &line);
        if (answer != Answer::kLine) {
            continue;
        }
        TableSearch search{};
        const KeyLine outcome = RunKeyLine(&table, &line, &search);
        if (outcome == KeyLine::kQuit) {
            quit = true;
            break;
        }
        if (outcome == KeyLine::kSearched) {
            ShowSearch(&table, &search);
        }
    }
    StopLineReader(&reader);
    if (answer == Answer::kFailed) {
        return ExitFailure;
    }
    if (!quit) {
        // End the prompt's line, as a terminal user expects.
        std::putchar('\n');
    }
    return FinishOutput(ProgramName);
}
