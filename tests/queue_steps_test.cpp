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
    // This start value is what comes back if the loop never runs. It pairs kNothing with kHelp,
    // the same pair the record table below expects for a blank line.
    LineResult result{LineOutcome::kNothing, Command::kHelp, 0, 0};
    Line line;
    // The end pointer comes from strlen, so the terminating null is outside the range that
    // ReadLine sees.
    TextCursor cursor{text, text + std::strlen(text)};
    while (ReadLine(&cursor, &line)) {
        // Each line overwrites the result of the one before, so a refusal in the middle of a setup
        // text goes unnoticed; only the queue's state carries it on.
        result = RunLine(Q, &line, Language::kChinese);
    }
    return result;
}

struct StepCase {
    // cppcheck-suppress unusedStructMember
    const char* name;    // the test's name, given by the lambda below
    // An empty string leaves the queue as InitQueue made it, with front and rear both 99, which is
    // where the numbers in many of the expected texts start.
    const char* before;  // lines run first
    // Keep this to a single line: the queue is copied before it and compared after it, so a second
    // line would mix two operations into one explanation.
    const char* command;
    // Empty when the line ran no operation, as for help or an argument that can't be read.
    const char* steps;  // UTF-8
};

class QueueSteps : public testing::TestWithParam<StepCase> {};

TEST_P(QueueSteps, WorkOutTheOperationWithItsNumbers)
{
    const StepCase& c = GetParam();
    DoubleQueue Q;
    InitQueue(&Q);
    StdoutCapture out;
    // The setup's own output is captured and dropped here, so it can't get into the text compared
    // below.
    out.Run([&] { RunText(&Q, c.before); });
    // The copy has to be taken between setup and command, because the command changes Q in place
    // and the steps quote the old indices: removing the only element at the tail reads slot 0,
    // though rear is already 99 afterwards.
    const DoubleQueue before = Q;
    LineResult result{};
    out.Run([&] { result = RunText(&Q, c.command); });
    EXPECT_EQ(out.Run([&] { ShowQueueSteps(&before, &Q, result, Language::kChinese); }),
              ToConsole(c.steps));
}

// The ring has slots 0 to 99. front stands one slot before the first element and rear on the last,
// so equal indices mean empty and one slot stays unused: 99 elements are full. In the first case
// "ti 1" moves rear to 0 and "ho" moves front to 0, so "hi 7" writes data[0] and front wraps to
// 99. After "fill 98" rear is 97; "fill 5" then succeeds once, reaching 98, and is refused on its
// second call.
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
                             // The name becomes part of the test's name, so it must be unique
                             // within the table and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// What a line did, as the page reads it from its QueueStep record.
struct RecordCase {
    // cppcheck-suppress unusedStructMember
    const char* name;    // the test's name, given by the lambda below
    const char* before;  // lines run first
    const char* command;
    // All twelve fields are compared. slot is -1 when no element was written or read. number keeps
    // the argument as typed: "fill 5" stopped by a full ring still records 5. status is the
    // operation's own result, so the 0 for Empty on a queue of one element means "not empty", not
    // a refusal.
    QueueStep step;
};

// The instantiation prefix puts these tests in a suite named EveryKindOfLine/QueueStepRecord, so
// the plain TESTs below can use the bare suite name without a clash of fixture classes.
class QueueStepRecord : public testing::TestWithParam<RecordCase> {};

// The record's fields, named, for a readable failure.
std::string Fields(const QueueStep& step)
{
    std::string text;
#define FIELD_TEXT(name) text += std::string(#name "=") + std::to_string(step.name) + " ";
    // The field list expands FIELD_TEXT once per field, giving pieces such as "slot=-1 ", so a
    // field added to the list is compared and printed without a change here.
    QUEUE_STEP_FIELDS(FIELD_TEXT)
#undef FIELD_TEXT
    return text;
}

TEST_P(QueueStepRecord, SaysWhatTheLineDid)
{
    const RecordCase& c = GetParam();
    DoubleQueue Q;
    InitQueue(&Q);
    StdoutCapture out;
    out.Run([&] { RunText(&Q, c.before); });
    const DoubleQueue before = Q;
    LineResult result{};
    out.Run([&] { result = RunText(&Q, c.command); });
    QueueStep step{};
    TakeQueueStep(&before, &Q, result, &step);
    EXPECT_EQ(Fields(step), Fields(c.step));
}

constexpr int32_t kNothing = static_cast<int32_t>(LineOutcome::kNothing);
// Two different refusals: this one is a line that was not run as an operation, while kRefused
// below is an operation that ran and found the ring full or empty.
constexpr int32_t kRefusedLine = static_cast<int32_t>(LineOutcome::kRefused);
constexpr int32_t kOperation = static_cast<int32_t>(LineOutcome::kOperation);
// Expected for Empty and InitQueue, which have no full or empty check to branch on, and for lines
// that run no operation.
constexpr int32_t kNoTest = static_cast<int32_t>(QueueBranch::kNoTest);
constexpr int32_t kRefused = static_cast<int32_t>(QueueBranch::kRefused);
constexpr int32_t kProceeded = static_cast<int32_t>(QueueBranch::kProceeded);
constexpr int32_t Of(Command command) noexcept
{
    return static_cast<int32_t>(command);
}

// Fields: outcome command branch status given number slot front rear count
// old_front old_rear.
const RecordCase kRecordCases[] = {
    {"HeadInsertWritesFrontsSlotAndMovesFront",
     "",
     "hi 7",
     {kOperation, Of(Command::kEnQueueHead), kProceeded, 1, 1, 7, 99, 98, 99, 1, 99, 99}},
    {"TailInsertWrapsAndWritesSlot0",
     "",
     "ti -3",
     {kOperation, Of(Command::kEnQueueTail), kProceeded, 1, 1, -3, 0, 99, 0, 1, 99, 99}},
    {"HeadInsertRefusedOnAFullRing",
     "fill 99",
     "hi 1",
     {kOperation, Of(Command::kEnQueueHead), kRefused, 0, 1, 1, -1, 99, 98, 99, 99, 98}},
    {"TailInsertRefusedOnAFullRing",
     "fill 99",
     "EnQueueTail 2",
     {kOperation, Of(Command::kEnQueueTail), kRefused, 0, 1, 2, -1, 99, 98, 99, 99, 98}},
    {"HeadRemovalReadsTheSlotAfterFront",
     "ti 4\nti 5",
     "ho",
     {kOperation, Of(Command::kDeQueueHead), kProceeded, 1, 0, 0, 0, 0, 1, 1, 99, 1}},
    {"TailRemovalReadsRearsSlot",
     "ti 4\nti 5",
     "to",
     {kOperation, Of(Command::kDeQueueTail), kProceeded, 1, 0, 0, 1, 99, 0, 1, 99, 1}},
    {"HeadRemovalRefusedWhenEmpty",
     "",
     "ho",
     {kOperation, Of(Command::kDeQueueHead), kRefused, 0, 0, 0, -1, 99, 99, 0, 99, 99}},
    {"GetHeadReadsWithoutMoving",
     "ti 4\nti 8",
     "h",
     {kOperation, Of(Command::kGetHead), kProceeded, 1, 0, 0, 0, 99, 1, 2, 99, 1}},
    {"GetTailRefusedWhenEmpty",
     "",
     "t",
     {kOperation, Of(Command::kGetTail), kRefused, 0, 0, 0, -1, 99, 99, 0, 99, 99}},
    {"EmptyHasNoBranch",
     "hi 2",
     "e",
     {kOperation, Of(Command::kEmpty), kNoTest, 0, 0, 0, -1, 98, 99, 1, 98, 99}},
    {"InitQueueHasNoBranch",
     "fill 5\nho",
     "init",
     {kOperation, Of(Command::kInitQueue), kNoTest, 1, 0, 0, -1, 99, 99, 0, 0, 4}},
    {"FillThatCompletesWroteItsLastSlot",
     "",
     "fill 3",
     {kOperation, Of(Command::kFill), kProceeded, 1, 1, 3, 2, 99, 2, 3, 99, 99}},
    {"FillThatStopsWasRefused",
     "fill 98",
     "fill 5",
     {kOperation, Of(Command::kFill), kRefused, 0, 1, 5, -1, 99, 98, 99, 99, 97}},
    {"ARefusedLineChangesNothing",
     "ti 1",
     "hi x",
     {kRefusedLine, Of(Command::kHelp), kNoTest, 0, 0, 0, -1, 99, 0, 1, 99, 0}},
    {"ABlankLine",
     "ti 1",
     "   ",
     {kNothing, Of(Command::kHelp), kNoTest, 0, 0, 0, -1, 99, 0, 1, 99, 0}},
    {"Help",
     "",
     "help",
     {static_cast<int32_t>(LineOutcome::kHelp), Of(Command::kHelp), kNoTest, 0, 0, 0, -1, 99, 99, 0,
      99, 99}},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfLine, QueueStepRecord, testing::ValuesIn(kRecordCases),
                         [](const testing::TestParamInfo<RecordCase>& info) {
                             return std::string(info.param.name);
                         });

// The branch the record names is the one the call took: a call refused
// returned 0 and left the queue as it was, one that went on returned 1.
TEST(QueueStepRecord, BranchAgreesWithWhatTheCallDid)
{
    // One queue lives through the whole list, so order matters. The first two lines meet an empty
    // queue; two insertions and two removals empty it again for three more refusals. "fill 99"
    // then fills it exactly, "hi 3" and "ti 4" are refused, and "ho" makes room for "ti 5". Empty
    // and InitQueue are left out because they record kNoTest.
    const char* const lines[] = {"ho", "t",  "hi 1",    "ti 2",   "ho",   "to", "h",
                                 "t",  "to", "fill 99", "hi 3",   "ti 4", "ho", "ti 5",
                                 "to", "to", "h",       "fill 1", "t"};
    DoubleQueue Q;
    InitQueue(&Q);
    StdoutCapture out;
    for (const char* line : lines) {
        // Taken afresh for each line, since the state before it is whatever the previous line
        // left.
        const DoubleQueue before = Q;
        LineResult result{};
        out.Run([&] { result = RunText(&Q, line); });
        QueueStep step{};
        TakeQueueStep(&before, &Q, result, &step);
        // An assertion rather than an expectation: without a branch the comparisons below would
        // mean nothing.
        ASSERT_NE(step.branch, kNoTest) << line;
        // Comparing the two conditions checks both directions, so a refusal with status 1 fails
        // just as a completed call with status 0 does.
        EXPECT_EQ(step.branch == kRefused, result.status == 0) << line;
        if (step.branch == kRefused) {
            EXPECT_EQ(step.slot, -1) << line;
        } else {
            // Only the range is checked here; the exact slots are pinned by the record table
            // above.
            EXPECT_GE(step.slot, 0) << line;
        }
    }
}

// The names strings list the fields and values in their order.
TEST(QueueStepRecord, NamesStringsListEveryFieldAndValue)
{
    EXPECT_STREQ(
        QueueStepFields,
        "outcome command branch status given number slot front rear count old_front old_rear ");
    // Twelve names above and twelve int32_t here: a member missing from the list, or padding,
    // would break the match.
    EXPECT_EQ(sizeof(QueueStep), 12 * sizeof(int32_t));
    EXPECT_STREQ(QueueBranchNames, "kNoTest kRefused kProceeded ");
    EXPECT_STREQ(LineOutcomeNames, "kNothing kRefused kOperation kHelp kQuit ");
    EXPECT_STREQ(CommandNames,
                 "kEnQueueHead kEnQueueTail kDeQueueHead kDeQueueTail kGetHead kGetTail kEmpty "
                 "kInitQueue kFill kHelp kQuit ");
    // kQuit is the eleventh name, so 10 fits values that count up from 0 in the order of the
    // string.
    EXPECT_EQ(static_cast<int32_t>(Command::kQuit), 10);
}

}  // namespace
