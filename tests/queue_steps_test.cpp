// The page's worked arithmetic of a queue operation, for each kind of step:
// insertions and removals at both ends with and without a wrap past the end
// of the ring, refusals, fill that completes and fill that stops, reads,
// Empty and InitQueue.
#include "dequelab/queue_steps.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/line_input.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "tests/console_text.h"
#include "tests/stdout_capture.h"

namespace {

// Runs the command lines of `text` on `Q`, one a line, as the page runs
// each; returns the last one's result.
LineResult RunText(DoubleQueue* Q, const char* text)
{
    LineResult result{LineOutcome::kNothing, Command::kHelp, 0};
    Line line;
    TextCursor cursor{text, text + std::strlen(text)};
    while (ReadLine(&cursor, &line)) {
        result = RunLine(Q, &line);
    }
    return result;
}

struct StepCase {
    // cppcheck-suppress unusedStructMember
    const char* name;    // the test's name, given by the lambda below
    const char* before;  // lines run first
    const char* command;
    const char* steps;  // UTF-8
};

class QueueSteps : public testing::TestWithParam<StepCase> {};

TEST_P(QueueSteps, WorkOutTheOperationWithItsNumbers)
{
    const StepCase& c = GetParam();
    DoubleQueue Q;
    InitQueue(&Q);
    StdoutCapture out;
    out.Run([&] { RunText(&Q, c.before); });
    const DoubleQueue before = Q;
    LineResult result{};
    out.Run([&] { result = RunText(&Q, c.command); });
    EXPECT_EQ(out.Run([&] { ShowQueueSteps(&before, &Q, result); }), ToConsole(c.steps));
}

const StepCase kStepCases[] = {
    {"HeadInsertWrapsFrontFrom0To99", "ti 1\nho", "hi 7",
     u8"判满：RingNext(rear) = RingNext(0) = 1，front = 0，两者不等：还有空位\n"
     u8"data[front] = data[0] = 7\n"
     u8"front = RingPrev(0) = 99（0 - 1 绕回 99）\n"
     u8"返回 1\n"},
    {"HeadInsertOnAnEmptyQueue", "", "EnQueueHead 5",
     u8"判满：RingNext(rear) = RingNext(99) = 0（99 + 1 绕回 0），front = 99，两者不等：还有空位\n"
     u8"data[front] = data[99] = 5\n"
     u8"front = RingPrev(99) = 98\n"
     u8"返回 1\n"},
    {"TailInsertWrapsRearFrom99To0", "", "ti -3",
     u8"判满：RingNext(rear) = RingNext(99) = 0（99 + 1 绕回 0），front = 99，两者不等：还有空位\n"
     u8"rear = RingNext(99) = 0（99 + 1 绕回 0）\n"
     u8"data[rear] = data[0] = -3\n"
     u8"返回 1\n"},
    {"HeadInsertRefusedOnAFullRing", "fill 99", "hi 1",
     u8"判满：RingNext(rear) = RingNext(98) = 99，front = 99，两者相等：队列已满\n"
     u8"返回 0：front 和 rear 都不变\n"},
    {"FillThatCompletesShowsItsLastCall", "", "fill 3",
     u8"fill 调用了 EnQueueTail 3 次，下面是最后一次：\n"
     u8"判满：RingNext(rear) = RingNext(1) = 2，front = 99，两者不等：还有空位\n"
     u8"rear = RingNext(1) = 2\n"
     u8"data[rear] = data[2] = 3\n"
     u8"返回 1\n"},
    {"FillThatStopsShowsTheRefusedCall", "fill 98", "fill 5",
     u8"fill 调用了 EnQueueTail 2 次，下面是最后一次：\n"
     u8"判满：RingNext(rear) = RingNext(98) = 99，front = 99，两者相等：队列已满\n"
     u8"返回 0：front 和 rear 都不变\n"},
    {"HeadRemovalRefusedOnAnEmptyQueue", "", "ho",
     u8"判空：front = 99，rear = 99，两者相等：队列为空\n"
     u8"返回 0：front 和 rear 都不变\n"},
    {"HeadRemovalWrapsFrontFrom99To0", "ti 4\nti 5", "DeQueueHead",
     u8"判空：front = 99，rear = 1，两者不等：队列非空\n"
     u8"front = RingNext(99) = 0（99 + 1 绕回 0）\n"
     u8"*ptr = data[front] = data[0] = 4\n"
     u8"返回 1\n"},
    {"TailRemovalWrapsRearFrom0To99", "ti 4", "to",
     u8"判空：front = 99，rear = 0，两者不等：队列非空\n"
     u8"*ptr = data[rear] = data[0] = 4\n"
     u8"rear = RingPrev(0) = 99（0 - 1 绕回 99）\n"
     u8"返回 1\n"},
    {"GetHeadReadsTheSlotAfterFront", "ti 4\nti 8", "h",
     u8"判空：front = 99，rear = 1，两者不等：队列非空\n"
     u8"*ptr = data[RingNext(front)] = data[0] = 4\n"
     u8"返回 1\n"},
    {"GetTailReadsTheSlotAtRear", "ti 4\nti 8", "GetTail",
     u8"判空：front = 99，rear = 1，两者不等：队列非空\n"
     u8"*ptr = data[rear] = data[1] = 8\n"
     u8"返回 1\n"},
    {"EmptyOnAnEmptyQueue", "", "e",
     u8"rear == front：rear = 99，front = 99，两者相等\n"
     u8"返回 1\n"},
    {"EmptyOnAQueueThatHoldsOne", "hi 2", "Empty",
     u8"rear == front：rear = 99，front = 98，两者不等\n"
     u8"返回 0\n"},
    {"InitQueueFromAnywhereOnTheRing", "fill 50\nho\nho", "init",
     u8"rear = DoubleQueueSize - 1 = 99\n"
     u8"front = rear = 99\n"},
    {"NothingForALineThatRanNoOperation", "hi 1", "hi x", ""},
    {"NothingForHelp", "", "help", ""},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfStep, QueueSteps, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
