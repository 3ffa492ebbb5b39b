// dequelab: lets a learner drive a DoubleQueue by hand, one command a line,
// and shows the ring after every operation: which of its slots hold elements,
// where front and rear are, and the elements from head to tail.
//
// Reads commands until `q` or the end of the input and ends with status 0;
// with status 1 and a line on standard error when standard input or output
// fails. A line it cannot understand gets a one-line message and changes
// nothing. On a terminal, lines are edited as common/line_reader.h says.
//
// Answers --help and --version, and refuses any other argument with status
// 2, as common/program_options.h says; without arguments it runs as above.
#include <cstdio>

#include "common/line_input.h"
#include "common/line_reader.h"
#include "common/program_options.h"
#include "common/stream_status.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"

namespace {

constexpr const char* ProgramName = "dequelab";

constexpr const char* UsageText =
    "用法：dequelab [--help | --version]\n"
    "亲手操作双端队列：每行一条命令，如 hi 5、ti 7、ho、to、h、t、e、init、fill K、help，\n"
    "每次操作后画出 100 个槽位，列出队头到队尾的元素，显示 front、rear 和元素个数。\n"
    "输入：从标准输入逐行读命令，输入 q 或输入结束时退出；在终端上可以编辑正在输入的行，\n"
    "用上下方向键找回输入过的行。\n";

}  // namespace

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, ProgramName, UsageText);
    if (!options.run) {
        return options.status;
    }
    DoubleQueue Q;
    InitQueue(&Q);
    Line line;
    LineReader reader;
    StartLineReader(&reader, ProgramName);

    PrintHelp();
    DrawRing(&Q);
    for (;;) {
        const Answer answer = Ask(&reader, "> ", &line);
        if (answer == Answer::kFailed) {
            StopLineReader(&reader);
            return ExitFailure;
        }
        if (answer == Answer::kEnd) {
            // End the prompt's line, as a terminal user expects.
            std::putchar('\n');
            break;
        }
        const LineResult result = RunLine(&Q, &line);
        if (result.outcome == LineOutcome::kQuit) {
            break;
        }
        if (result.outcome == LineOutcome::kOperation) {
            DrawRing(&Q);
        }
    }
    StopLineReader(&reader);
    return FinishOutput(ProgramName);
}
