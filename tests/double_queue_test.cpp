/*
 * Checks the array-backed double-ended queue through its functions and also directly through its
 * front, rear and data fields. FreshQueue supplies an empty queue whose slots hold known junk,
 * StdoutCapture returns what a call printed, and SameRecord compares whole records to show that a
 * refused call changed nothing. The fixed cases pin the index arithmetic around slots 0 and 99 and
 * the limit of 99 elements. The last test drives the queue and a std::deque through the same
 * random operations and compares the results after each step.
 */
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

// The two refusal messages differ in their first word, so a test can tell which end refused. Each
// is converted once, on first use, and then shared by reference.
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

// Compares raw bytes, so a change to a slot outside the queued range counts too, not just a change
// to the elements or indexes.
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
        // Slot 0 gets -1000, slot 1 gets -1001 and so on: negative values that the fixed tests
        // never insert.
        Q.data[i] = -1000 - i;
    }
    // Neither index is a valid slot number, so InitQueue has to set both itself for the tests to
    // pass.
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
        // The marker must survive: a refused read may not write through its pointer. The status
        // starts at -1, which is neither of the results 0 and 1, so a 0 afterwards came from the
        // call.
        DataType x = 4242;
        int32_t status = -1;
        EXPECT_EQ(out.Run([&] { status = read(&Q, &x); }), "");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(x, 4242);
        EXPECT_TRUE(SameRecord(Q, before));
    }
}

TEST(DoubleQueue, DemonstrationScript)
{
    DoubleQueue Q = FreshQueue();
    DataType x = 0;
    StdoutCapture out;
    // From head to tail the queue is now 6, 5, 8, 9. The statuses are dropped here because the
    // reads below show whether the insertions worked.
    const std::string printed = out.Run([&] {
        EnQueueHead(&Q, 5);
        EnQueueHead(&Q, 6);
        EnQueueTail(&Q, 8);
        EnQueueTail(&Q, 9);
    });
    EXPECT_EQ(printed, "");
    EXPECT_EQ(Empty(&Q), 0);

    struct Step {
        Read read;
        DataType expected;
    };
    // Each end is read, removed from and read again, which shows that a read leaves its element in
    // place and a removal uncovers the next one. The elements 5 and 8 remain.
    const Step steps[] = {
        {ReadHead, 6}, {DeQueueHead, 6}, {ReadHead, 5},
        {ReadTail, 9}, {DeQueueTail, 9}, {ReadTail, 8},
    };
    for (const Step& step : steps) {
        int32_t status = -1;
        EXPECT_EQ(out.Run([&] { status = step.read(&Q, &x); }), "");
        ASSERT_EQ(status, 1);
        EXPECT_EQ(x, step.expected);
    }
}

// front names the free slot before the head, while rear names the slot of the last element. From
// 99, a tail insertion therefore moves rear to 0 and fills slot 0, whereas a head insertion fills
// slot 99 and moves front to 98.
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
    // The values expected at the two ends after the fill, then the indexes expected with them.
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
        int32_t status = -1;
        ASSERT_EQ(out.Run([&] { status = c.insert(&Q, v); }), "") << "insertion " << v;
        ASSERT_EQ(status, 1) << "insertion " << v;
    }
    EXPECT_EQ(Q.front, c.front);
    EXPECT_EQ(Q.rear, c.rear);
    EXPECT_EQ(Empty(&Q), 0);

    // Taken once the queue is full; both refusals below are compared with this one copy.
    const DoubleQueue before = Q;
    int32_t status = -1;
    EXPECT_EQ(out.Run([&] { status = EnQueueTail(&Q, 100); }), TailFullMessage());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(SameRecord(Q, before));
    EXPECT_EQ(out.Run([&] { status = EnQueueHead(&Q, 100); }), HeadFullMessage());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(SameRecord(Q, before));

    DataType x = 0;
    ASSERT_EQ(GetHead(&Q, &x), 1);
    EXPECT_EQ(x, c.head);
    ASSERT_EQ(GetTail(&Q, &x), 1);
    EXPECT_EQ(x, c.tail);
}

// Filling at the tail uses slots 0 to 98 and leaves front at 99; filling at the head uses slots 99
// down to 1 and leaves front at 0. Either way the slot front names stays free. The last inserted
// value, 99, is at the end that was filled.
INSTANTIATE_TEST_SUITE_P(BothEnds, FullQueue,
                         testing::Values(FillCase{"AtTheTail", EnQueueTail, 1, 99, 99, 98},
                                         FillCase{"AtTheHead", EnQueueHead, 99, 1, 0, 99}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(DoubleQueue, WrapsAroundAtTheTail)
{
    DoubleQueue Q = FreshQueue();
    for (DataType v = 1; v <= 99; ++v) {
        ASSERT_EQ(EnQueueTail(&Q, v), 1);
    }
    DataType x = 0;
    // Taking 1 from slot 0 moves front from 99 to 0, which frees slot 99 for the next tail
    // insertion.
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
    int32_t status = -1;
    // Full again, at another position: rear is 99 and its next slot, 0, is the one front names.
    EXPECT_EQ(out.Run([&] { status = EnQueueTail(&Q, 101); }), TailFullMessage());
    EXPECT_EQ(status, 0);
}

TEST(DoubleQueue, TailStepsBackPastSlotZero)
{
    DoubleQueue Q = FreshQueue();
    ASSERT_EQ(EnQueueTail(&Q, 1), 1);
    ASSERT_EQ(EnQueueHead(&Q, 2), 1);
    DataType x = 0;
    // The 1 is in slot 0 and the 2 in slot 99, so rear has to step from 0 to 99 rather than to -1.
    ASSERT_EQ(DeQueueTail(&Q, &x), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Q.rear, 99);
    ASSERT_EQ(GetTail(&Q, &x), 1);
    EXPECT_EQ(x, 2);
    ASSERT_EQ(DeQueueTail(&Q, &x), 1);
    EXPECT_EQ(x, 2);
    // Here both indexes are 98: a queue is empty when they are equal, wherever they stand.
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

    // Cleared so that the 7 left from the first half cannot satisfy the second check. The queue is
    // not reset, so this half starts with both indexes at 98.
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
    // Only the indexes are reset; old values stay in their slots until an insertion overwrites
    // them.
    EXPECT_EQ(Q.data[0], 3);
    EXPECT_EQ(Q.data[99], 4);
}

// Long random mixes of every operation, checked step by step against
// std::deque held to the same capacity: status, delivered value and what the
// operation printed. A failure names its seed and step.
TEST(DoubleQueue, MatchesAReferenceDequeOnRandomOperations)
{
    enum Operation {
        kInit,
        kInsertHead,
        kInsertTail,
        kEmpty,
        kGetHead,
        kGetTail,
        kRemoveHead,
        kRemoveTail
    };
    // Indexed by Operation, so the order must match the enumerators.
    const char* const names[] = {"InitQueue", "EnQueueHead", "EnQueueTail", "Empty",
                                 "GetHead",   "GetTail",     "DeQueueHead", "DeQueueTail"};
    // One slot stays unused, because with all of them filled front would equal rear, as in an
    // empty queue.
    constexpr std::size_t capacity = DoubleQueueSize - 1;
    StdoutCapture out;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> percent(0, 99);
        DoubleQueue Q = FreshQueue();
        std::deque<DataType> model;
        for (int step = 0; step < 20000; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
            // Phases that favour insertions and removals take turns, so the
            // queue keeps travelling between empty and full. Of each 100
            // rolls, 1 empties the queue, 20 read and the rest insert or
            // remove.
            const int insertions = (step / 500) % 2 == 0 ? 60 : 25;
            // With insertions at 60, rolls 1 to 59 insert, 60 to 79 read and 80 to 99 remove. With
            // 25, rolls 1 to 24 insert, 25 to 44 read and 45 to 99 remove.
            const int roll = percent(random);
            const DataType value = static_cast<DataType>(random());
            Operation operation = kInit;
            if (roll == 0) {
                operation = kInit;
            } else if (roll < insertions) {
                operation = roll % 2 == 0 ? kInsertHead : kInsertTail;
            } else if (roll < insertions + 20) {
                const Operation reads[] = {kEmpty, kGetHead, kGetTail};
                operation = reads[roll % 3];
            } else {
                operation = roll % 2 == 0 ? kRemoveHead : kRemoveTail;
            }

            const DataType untouched = 0x5eed;
            // Stays as it is when the operation delivers no value: InitQueue, the insertions,
            // Empty, and reads or removals on an empty queue.
            DataType x = untouched;
            int32_t status = -1;
            const std::string printed = out.Run([&] {
                switch (operation) {
                case kInit:
                    InitQueue(&Q);
                    break;
                case kInsertHead:
                    status = EnQueueHead(&Q, value);
                    break;
                case kInsertTail:
                    status = EnQueueTail(&Q, value);
                    break;
                case kEmpty:
                    status = Empty(&Q);
                    break;
                case kGetHead:
                    status = GetHead(&Q, &x);
                    break;
                case kGetTail:
                    status = GetTail(&Q, &x);
                    break;
                case kRemoveHead:
                    status = DeQueueHead(&Q, &x);
                    break;
                case kRemoveTail:
                    status = DeQueueTail(&Q, &x);
                    break;
                }
            });

            // What the model says the step should have given.
            const bool has = !model.empty();
            // Both facts are taken before the model changes, since they decide whether this step
            // succeeds.
            const bool fits = model.size() < capacity;
            // Right for the four operations that deliver a value; the other cases replace it.
            int32_t want_status = has ? 1 : 0;
            DataType want = untouched;
            std::string want_printed;
            switch (operation) {
            case kInit:
                model.clear();
                // The InitQueue call stores no status, so the initial -1 must remain.
                want_status = -1;
                break;
            case kInsertHead:
            case kInsertTail:
                want_status = fits ? 1 : 0;
                if (!fits) {
                    want_printed = operation == kInsertHead ? HeadFullMessage() : TailFullMessage();
                } else if (operation == kInsertHead) {
                    model.push_front(value);
                } else {
                    model.push_back(value);
                }
                break;
            case kEmpty:
                want_status = has ? 0 : 1;
                break;
            case kGetHead:
            case kRemoveHead:
                if (has) {
                    // A read and a removal expect the same value; only the removal also shortens
                    // the model.
                    want = model.front();
                    if (operation == kRemoveHead) {
                        model.pop_front();
                    }
                }
                break;
            case kGetTail:
            case kRemoveTail:
                if (has) {
                    want = model.back();
                    if (operation == kRemoveTail) {
                        model.pop_back();
                    }
                }
                break;
            }
            // A mismatch ends the test at once, because later steps would compare two queues that
            // no longer agree.
            ASSERT_EQ(status, want_status) << names[operation];
            ASSERT_EQ(x, want) << names[operation];
            ASSERT_EQ(printed, want_printed) << names[operation];
        }
    }
}

}  // namespace
