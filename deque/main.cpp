// dequedemo: narrates a fixed script of insertions, reads and removals at both
// ends of a DoubleQueue, then inserts two numbers typed by the user, one at
// each end.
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
#include "deque/double_queue.h"
#include "deque/queue_texts.h"
#ifdef DEMO_REPORT_STATE
#include "web/demo_report.h"
#endif

constexpr const char* ProgramName = "dequedemo";

constexpr const char* UsageText =
    "用法：dequedemo [--help | --version]\n"
    "演示双端队列：队列存放在 100 个槽位的环里，最多容纳 99 个元素。程序在队头插入 5 和 6，\n"
    "在队尾插入 8 和 9，在两端读取和出队并逐步说明；然后读两个整数，第一个插入队头，\n"
    "第二个插入队尾，最后报告队列是否为空。\n"
    "输入：从标准输入读两个整数，像 scanf(\"%d\") 那样读；读不到数时插入上一次得到的值。\n"
    "最后再读两个字符，让控制台窗口停留到按回车为止。\n";

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, ProgramName, UsageText);
    if (!options.run) {
        return options.status;
    }
    DataType x = 0;
    DoubleQueue Q;
    InitQueue(&Q);

    // A refused insertion would print its own message between the narration
    // and the line end; the results are not examined.
    PrintValue("对", 5, HeadInsertText);
    EnQueueHead(&Q, 5);
    std::putchar('\n');
    PrintValue("对", 6, HeadInsertText);
    EnQueueHead(&Q, 6);
    std::putchar('\n');
    PrintValue("对", 8, TailInsertText);
    EnQueueTail(&Q, 8);
    std::putchar('\n');
    PrintValue("对", 9, TailInsertText);
    EnQueueTail(&Q, 9);
    std::putchar('\n');

    // The two removal lines end in a line end and a blank, so the line after
    // each of them begins with a blank.
    if (GetHead(&Q, &x) == 1) {
        PrintValue(HeadValueText, x, "\n");
    }
    if (DeQueueHead(&Q, &x) == 1) {
        PrintValue(HeadRemovedText, x, "\n ");
    }
    if (GetHead(&Q, &x) == 1) {
        PrintValue(HeadValueText, x, "\n");
    }
    if (GetTail(&Q, &x) == 1) {
        PrintValue(TailValueText, x, "\n");
    }
    if (DeQueueTail(&Q, &x) == 1) {
        PrintValue(TailRemovedText, x, "\n ");
    }
    if (GetTail(&Q, &x) == 1) {
        PrintValue(TailValueText, x, "\n");
    }

    // A read that finds no number leaves x as it was, and that value is
    // inserted. Each prompt is flushed so that it is seen before the program
    // waits.
    std::fputs("请输入在队头插入的元素：", stdout);
    if (OutputFailed(ProgramName)) {
        return ExitFailure;
    }
    ReadInt(stdin, &x);
    if (InputFailed(ProgramName)) {
        return ExitFailure;
    }
    EnQueueHead(&Q, x);
    std::fputs("请输入在队尾插入的元素：", stdout);
    if (OutputFailed(ProgramName)) {
        return ExitFailure;
    }
    ReadInt(stdin, &x);
    if (InputFailed(ProgramName)) {
        return ExitFailure;
    }
    EnQueueTail(&Q, x);

    std::puts(Empty(&Q) == 1 ? EmptyText : NotEmptyText);

    // Two characters are read and discarded before the program ends, so a
    // console window stays open until the user presses Enter.
    if (OutputFailed(ProgramName)) {
        return ExitFailure;
    }
    std::getchar();
    std::getchar();
    if (InputFailed(ProgramName)) {
        return ExitFailure;
    }
#ifdef DEMO_REPORT_STATE
    ReportDequeDemo(&Q);
#endif
    return FinishOutput(ProgramName);
}
