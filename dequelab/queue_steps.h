// The arithmetic of one queue operation, worked out with its numbers, for
// the page that draws the ring and for the feedback of dspractice: the full
// or empty test, and each ring position's move from its old value to its new
// one, a wrap past either end of the ring said as such.
#ifndef DEQUELAB_QUEUE_STEPS_H
#define DEQUELAB_QUEUE_STEPS_H

#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"

// The function of deque/double_queue.h that a command calls: fill calls
// EnQueueTail; help and q call none, and give nullptr.
inline const char* QueueFunction(Command command)
{
    switch (command) {
    case Command::kFill:
        return "EnQueueTail";
    case Command::kHelp:
    case Command::kQuit:
        return nullptr;
    default:
        return CommandName(command);
    }
}

// Writes "`what` = RingNext(P) = Q" (or RingPrev), then the wrap, if the step
// passed the end of the ring, then `end`.
inline void ShowRingStep(const char* what, bool next, int32_t p, const char* end)
{
    std::fputs(what, stdout);
    PrintValue(next ? " = RingNext(" : " = RingPrev(", p, ") = ");
    const int32_t q = next ? RingNext(p) : RingPrev(p);
    WriteInt(stdout, q);
    if (next && q < p) {
        PrintValue("（", p, " + 1 绕回 0）");
    } else if (!next && q > p) {
        PrintValue("（", p, " - 1 绕回 ");
        PrintValue("", q, "）");
    }
    std::fputs(end, stdout);
}

// Writes "`label` = data[I] = V" and a line end.
inline void ShowSlot(const char* label, const DoubleQueue* Q, int32_t i)
{
    PrintValue(label, i, "] = ");
    PrintValue("", Q->data[i], "\n");
}

// Works out the full test of an insertion into `Q`: RingNext(rear) against
// front. Returns true when the queue is full.
inline bool ShowFullTest(const DoubleQueue* Q)
{
    ShowRingStep("判满：RingNext(rear)", true, Q->rear, "，");
    PrintValue("front = ", Q->front, "，");
    const bool full = IsFull(Q);
    std::puts(full ? "两者相等：队列已满" : "两者不等：还有空位");
    return full;
}

// Works out the empty test of a read or removal on `Q`: front against rear.
// Returns true when the queue is empty.
inline bool ShowEmptyTest(const DoubleQueue* Q)
{
    PrintValue("判空：front = ", Q->front, "，");
    PrintValue("rear = ", Q->rear, "，");
    const bool empty = Empty(Q) == 1;
    std::puts(empty ? "两者相等：队列为空" : "两者不等：队列非空");
    return empty;
}

// Writes, a line a step, the arithmetic of the queue call that `result`
// reports, run on the queue that was `before` and is now `after`. For fill,
// the last of its EnQueueTail calls; nothing for a line that ran no
// operation.
inline void ShowQueueSteps(const DoubleQueue* before, const DoubleQueue* after, LineResult result)
{
    if (result.outcome != LineOutcome::kOperation) {
        return;
    }
    DoubleQueue last = *before;  // the queue as the (last) call found it
    if (result.command == Command::kFill) {
        const int32_t inserted = Count(after) - Count(before);
        PrintValue("fill 调用了 EnQueueTail ", inserted + 1 - result.status, " 次，");
        std::puts("下面是最后一次：");
        last = *after;
        if (result.status == 1) {
            last.rear = RingPrev(after->rear);
        }
    }
    switch (result.command) {
    case Command::kEnQueueHead:
        if (!ShowFullTest(&last)) {
            ShowSlot("data[front] = data[", after, last.front);
            ShowRingStep("front", false, last.front, "\n");
        }
        break;
    case Command::kEnQueueTail:
    case Command::kFill:
        if (!ShowFullTest(&last)) {
            ShowRingStep("rear", true, last.rear, "\n");
            ShowSlot("data[rear] = data[", after, after->rear);
        }
        break;
    case Command::kDeQueueHead:
        if (!ShowEmptyTest(&last)) {
            ShowRingStep("front", true, last.front, "\n");
            ShowSlot("*ptr = data[front] = data[", after, after->front);
        }
        break;
    case Command::kDeQueueTail:
        if (!ShowEmptyTest(&last)) {
            ShowSlot("*ptr = data[rear] = data[", after, last.rear);
            ShowRingStep("rear", false, last.rear, "\n");
        }
        break;
    case Command::kGetHead:
        if (!ShowEmptyTest(&last)) {
            ShowSlot("*ptr = data[RingNext(front)] = data[", after, RingNext(last.front));
        }
        break;
    case Command::kGetTail:
        if (!ShowEmptyTest(&last)) {
            ShowSlot("*ptr = data[rear] = data[", after, last.rear);
        }
        break;
    case Command::kEmpty:
        PrintValue("rear == front：rear = ", last.rear, "，");
        PrintValue("front = ", last.front, "，");
        std::puts(result.status == 1 ? "两者相等" : "两者不等");
        break;
    case Command::kInitQueue:
        PrintValue("rear = DoubleQueueSize - 1 = ", after->rear, "\n");
        PrintValue("front = rear = ", after->front, "\n");
        break;
    case Command::kHelp:
    case Command::kQuit:
        break;
    }
    if (result.command == Command::kEmpty) {
        PrintValue("返回 ", result.status, "\n");
    } else if (result.command != Command::kInitQueue) {
        PrintValue("返回 ", result.status, result.status == 1 ? "\n" : "：front 和 rear 都不变\n");
    }
}

#endif
