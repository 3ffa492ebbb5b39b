// dequedemo's script: insertions, reads and removals at both ends of a
// DoubleQueue, narrated, then two numbers read from standard input and
// inserted one at each end. The program's main and the page both run it.
#ifndef DEQUE_DEQUE_DEMO_H
#define DEQUE_DEQUE_DEMO_H

#include <cstdio>

#include "common/console_io.h"
#include "common/stream_status.h"
#include "deque/double_queue.h"
#include "deque/queue_texts.h"

constexpr const char* DequeDemoName = "dequedemo";

// Runs the script on `Q`, which it starts with InitQueue, printing to
// standard output and reading standard input, then closes standard output.
// Returns 0, also at the end of the input or on input that holds no number;
// or 1 after a line on standard error when standard input or output fails,
// `Q` then left as the script had made it so far.
inline int RunDequeDemo(DoubleQueue* Q)
{
    DataType x = 0;
    InitQueue(Q);

    // A refused insertion would print its own message between the narration
    // and the line end; the results are not examined.
    PrintValue("对", 5, HeadInsertText);
    EnQueueHead(Q, 5);
    std::putchar('\n');
    PrintValue("对", 6, HeadInsertText);
    EnQueueHead(Q, 6);
    std::putchar('\n');
    PrintValue("对", 8, TailInsertText);
    EnQueueTail(Q, 8);
    std::putchar('\n');
    PrintValue("对", 9, TailInsertText);
    EnQueueTail(Q, 9);
    std::putchar('\n');

    // The two removal lines end in a line end and a blank, so the line after
    // each of them begins with a blank.
    if (GetHead(Q, &x) == 1) {
        PrintValue(HeadValueText, x, "\n");
    }
    if (DeQueueHead(Q, &x) == 1) {
        PrintValue(HeadRemovedText, x, "\n ");
    }
    if (GetHead(Q, &x) == 1) {
        PrintValue(HeadValueText, x, "\n");
    }
    if (GetTail(Q, &x) == 1) {
        PrintValue(TailValueText, x, "\n");
    }
    if (DeQueueTail(Q, &x) == 1) {
        PrintValue(TailRemovedText, x, "\n ");
    }
    if (GetTail(Q, &x) == 1) {
        PrintValue(TailValueText, x, "\n");
    }

    // A read that finds no number leaves x as it was, and that value is
    // inserted. Each prompt is flushed so that it is seen before the program
    // waits.
    std::fputs("请输入在队头插入的元素：", stdout);
    if (OutputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    ReadInt(stdin, &x);
    if (InputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    EnQueueHead(Q, x);
    std::fputs("请输入在队尾插入的元素：", stdout);
    if (OutputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    ReadInt(stdin, &x);
    if (InputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    EnQueueTail(Q, x);

    std::puts(Empty(Q) == 1 ? EmptyText : NotEmptyText);

    // Two characters are read and discarded before the program ends, so a
    // console window stays open until the user presses Enter.
    if (OutputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    std::getchar();
    std::getchar();
    if (InputFailed(DequeDemoName)) {
        return ExitFailure;
    }
    return FinishOutput(DequeDemoName);
}

#endif
