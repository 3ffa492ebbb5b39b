#include "deque/double_queue.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/console_text.h"
#include "tests/stdout_capture.h"

namespace {

const std::string& HeadFullMessage()
{
    static const std::string text = ToConsole(u8"上溢错误，插入失败\n");
    return text;
}

const std::string& TailFullMessage()
{
    static const std::string text = ToConsole(u8"下溢错误，插入失败\n");
    return text;
}

// The four ways of taking a value from the queue, in one shape. GetHead and
// GetTail take a const queue, so they get a wrapper each.
using Read = int32_t (*)(DoubleQueue*, DataType*);

int32_t ReadHead(DoubleQueue* Q, DataType* ptr)
{
    return GetHead(Q, ptr);
}

int32_t ReadTail(DoubleQueue* Q, DataType* ptr)
{
    return GetTail(Q, ptr);
}

bool SameRecord(const DoubleQueue& a, const DoubleQueue& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A queue whose slots hold a recognisable pattern, so that reads of slots
// that were never written show up as wrong values.
DoubleQueue FreshQueue()
{
    DoubleQueue Q;
    for (int32_t i = 0; i < DoubleQueueSize; ++i) {
        Q.data[i] = -1000 - i;
    }
    Q.front = -7;
    Q.rear = 12345;
    InitQueue(&Q);
    return Q;
}

TEST(DoubleQueue, FreshQueueIsEmptyAndRefusesReadsSilently)
{
    DoubleQueue Q = FreshQueue();
    EXPECT_EQ(Q.front, 99);
    EXPECT_EQ(Q.rear, 99);
    EXPECT_EQ(Empty(&Q), 1);

    const Read reads[] = {ReadHead, ReadTail, DeQueueHead, DeQueueTail};
    StdoutCapture out;
    for (Read read : reads) {
        const DoubleQueue before = Q;
        DataType x = 4242;
        EXPECT_EQ(read(&Q, &x), 0);
        EXPECT_EQ(x, 4242);
        EXPECT_TRUE(SameRecord(Q, before));
    }
    EXPECT_EQ(out.Take(), "");
}

TEST(DoubleQueue, DemonstrationScript)
{
    DoubleQueue Q = FreshQueue();
    DataType x = 0;
    StdoutCapture out;
    ASSERT_EQ(EnQueueHead(&Q, 5), 1);
    ASSERT_EQ(EnQueueHead(&Q, 6), 1);
    ASSERT_EQ(EnQueueTail(&Q, 8), 1);
    ASSERT_EQ(EnQueueTail(&Q, 9), 1);
    EXPECT_EQ(Empty(&Q), 0);

    struct Step {
        Read read;
        DataType expected;
    };
    const Step steps[] = {
        {ReadHead, 6}, {DeQueueHead, 6}, {ReadHead, 5},
        {ReadTail, 9}, {DeQueueTail, 9}, {ReadTail, 8},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(step.read(&Q, &x), 1);
        EXPECT_EQ(x, step.expected);
    }
    EXPECT_EQ(out.Take(), "");
}

TEST(DoubleQueue, FirstInsertionsLandBesideSlotZero)
{
    DoubleQueue Q = FreshQueue();
    ASSERT_EQ(EnQueueTail(&Q, 8), 1);
    EXPECT_EQ(Q.rear, 0);
    EXPECT_EQ(Q.data[0], 8);

    Q = FreshQueue();
    ASSERT_EQ(EnQueueHead(&Q, 5), 1);
    EXPECT_EQ(Q.data[99], 5);
    EXPECT_EQ(Q.front, 98);
}

// Fills a fresh queue with 1..99 from one end, then checks that the 100th
// insertion is refused at either end with its own message and that a refusal
// leaves every byte of the record as it was.
// cppcheck does not see members read through GetParam() in a TEST_P body.
struct FillCase {
    // cppcheck-suppress unusedStructMember
    const char* name;
    int32_t (*insert)(DoubleQueue*, DataType);
    DataType head;
    DataType tail;
    int32_t front;
    int32_t rear;
};

class FullQueue : public testing::TestWithParam<FillCase> {};

TEST_P(FullQueue, HoldsNinetyNineAndRefusesTheHundredth)
{
    const FillCase& c = GetParam();
    DoubleQueue Q = FreshQueue();
    StdoutCapture out;
    for (DataType v = 1; v <= 99; ++v) {
        ASSERT_EQ(c.insert(&Q, v), 1) << "insertion " << v;
    }
    EXPECT_EQ(out.Take(), "");
    EXPECT_EQ(Q.front, c.front);
    EXPECT_EQ(Q.rear, c.rear);
    EXPECT_EQ(Empty(&Q), 0);

    const DoubleQueue before = Q;
    EXPECT_EQ(EnQueueTail(&Q, 100), 0);
    EXPECT_EQ(out.Take(), TailFullMessage());
    EXPECT_TRUE(SameRecord(Q, before));
    EXPECT_EQ(EnQueueHead(&Q, 100), 0);
    EXPECT_EQ(out.Take(), HeadFullMessage());
    EXPECT_TRUE(SameRecord(Q, before));

    DataType x = 0;
    ASSERT_EQ(GetHead(&Q, &x), 1);
    EXPECT_EQ(x, c.head);
    ASSERT_EQ(GetTail(&Q, &x), 1);
    EXPECT_EQ(x, c.tail);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, FullQueue,
                         testing::Values(FillCase{"AtTheTail", EnQueueTail, 1, 99, 99, 98},
                                         FillCase{"AtTheHead", EnQueueHead, 99, 1, 0, 99}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DoubleQueue, WrapsAroundAtTheTail)
{
    DoubleQueue Q = FreshQueue();
    for (DataType v = 1; v <= 99; ++v) {
        ASSERT_EQ(EnQueueTail(&Q, v), 1);
    }
    DataType x = 0;
    ASSERT_EQ(DeQueueHead(&Q, &x), 1);
    EXPECT_EQ(x, 1);
    ASSERT_EQ(EnQueueTail(&Q, 100), 1);
    EXPECT_EQ(Q.rear, 99);
    EXPECT_EQ(Q.data[99], 100);
    ASSERT_EQ(GetTail(&Q, &x), 1);
    EXPECT_EQ(x, 100);
    ASSERT_EQ(GetHead(&Q, &x), 1);
    EXPECT_EQ(x, 2);

    StdoutCapture out;
    EXPECT_EQ(EnQueueTail(&Q, 101), 0);
    EXPECT_EQ(out.Take(), TailFullMessage());
}

TEST(DoubleQueue, TailStepsBackPastSlotZero)
{
    DoubleQueue Q = FreshQueue();
    ASSERT_EQ(EnQueueTail(&Q, 1), 1);
    ASSERT_EQ(EnQueueHead(&Q, 2), 1);
    DataType x = 0;
    ASSERT_EQ(DeQueueTail(&Q, &x), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Q.rear, 99);
    ASSERT_EQ(GetTail(&Q, &x), 1);
    EXPECT_EQ(x, 2);
    ASSERT_EQ(DeQueueTail(&Q, &x), 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(Empty(&Q), 1);
}

TEST(DoubleQueue, OneElementComesOutAtTheOtherEnd)
{
    DoubleQueue Q = FreshQueue();
    DataType x = 0;
    ASSERT_EQ(EnQueueHead(&Q, 7), 1);
    ASSERT_EQ(DeQueueTail(&Q, &x), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(Empty(&Q), 1);

    x = 0;
    ASSERT_EQ(EnQueueTail(&Q, 7), 1);
    ASSERT_EQ(DeQueueHead(&Q, &x), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(Empty(&Q), 1);
}

TEST(DoubleQueue, InitQueueEmptiesWithoutClearingSlots)
{
    DoubleQueue Q = FreshQueue();
    ASSERT_EQ(EnQueueTail(&Q, 3), 1);
    ASSERT_EQ(EnQueueHead(&Q, 4), 1);
    InitQueue(&Q);
    EXPECT_EQ(Empty(&Q), 1);
    EXPECT_EQ(Q.front, 99);
    EXPECT_EQ(Q.rear, 99);
    EXPECT_EQ(Q.data[0], 3);
    EXPECT_EQ(Q.data[99], 4);
}

// Long random mixes of every operation, checked step by step against
// std::deque held to the same capacity.
TEST(DoubleQueue, MatchesAReferenceDequeOnRandomOperations)
{
    constexpr std::size_t capacity = DoubleQueueSize - 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> percent(0, 99);
        DoubleQueue Q = FreshQueue();
        std::deque<DataType> model;
        std::string expected_output;
        StdoutCapture out;
        for (int step = 0; step < 20000; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
            // Phases that favour insertions and removals take turns, so the
            // queue keeps travelling between empty and full. Of each 100
            // rolls, 1 empties the queue, 20 read and the rest insert or
            // remove.
            const int insertions = (step / 500) % 2 == 0 ? 60 : 25;
            const int roll = percent(random);
            const DataType value = static_cast<DataType>(random());
            const bool has = !model.empty();
            const DataType untouched = 0x5eed;
            DataType x = untouched;
            int32_t status = 0;
            DataType want = untouched;
            if (roll == 0) {
                InitQueue(&Q);
                model.clear();
                continue;
            }
            if (roll < insertions) {
                const bool head = roll % 2 == 0;
                const bool fits = model.size() < capacity;
                status = head ? EnQueueHead(&Q, value) : EnQueueTail(&Q, value);
                ASSERT_EQ(status, fits ? 1 : 0);
                if (!fits) {
                    expected_output += head ? HeadFullMessage() : TailFullMessage();
                } else if (head) {
                    model.push_front(value);
                } else {
                    model.push_back(value);
                }
                continue;
            }
            if (roll < insertions + 20) {
                switch (roll % 3) {
                case 0:
                    ASSERT_EQ(Empty(&Q), has ? 0 : 1);
                    continue;
                case 1:
                    status = GetHead(&Q, &x);
                    want = has ? model.front() : untouched;
                    break;
                default:
                    status = GetTail(&Q, &x);
                    want = has ? model.back() : untouched;
                    break;
                }
            } else if (roll % 2 == 0) {
                status = DeQueueHead(&Q, &x);
                if (has) {
                    want = model.front();
                    model.pop_front();
                }
            } else {
                status = DeQueueTail(&Q, &x);
                if (has) {
                    want = model.back();
                    model.pop_back();
                }
            }
            ASSERT_EQ(status, has ? 1 : 0);
            ASSERT_EQ(x, want);
        }
        EXPECT_EQ(out.Take(), expected_output);
    }
}

}  // namespace
