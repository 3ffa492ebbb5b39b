// The slips learners make on the ring and the search, each as a run of what
// the learner who makes it would do, on a copy of what the question shows.
// An answer is said to come from a slip only when it is not the right answer
// and that run gives it.
#ifndef PRACTICE_SLIPS_H
#define PRACTICE_SLIPS_H

#include <cstdint>
#include <cstdio>

#include "common/named_fields.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "practice/answers.h"
#include "practice/kinds.h"
#include "practice/questions.h"

// The slips, one row each: its enumerator, a few words naming it for the
// round's summary, and the sentence the feedback gives, what the slip is and
// what is right. kNone, no slip, comes first with no words. What each slip
// does is SlipAnswers' (below).
#define PRACTICE_SLIPS(S)                                                                                                  \
    S(kNone, "", "")                                                                                                       \
    S(kNoModulo, "忘了绕回（取模）",                                                                                       \
      "这是忘了绕回得到的结果：环上 99 的下一个槽位是 0，0 的前一个槽位是 99，"              \
      "元素个数也要按环来算。")                                                                                            \
    S(kWrongEnd, "弄反了队头和队尾",                                                                                       \
      "这是在另一端操作得到的结果：队头一端由 front 管，队尾一端由 rear 管。")                                             \
    S(kFrontIsHead, "把 front 当成队头元素",                                                                               \
      "这是把 front 当成队头元素所在槽位得到的结果：front 所在的槽位总是空闲的，"            \
      "队头元素在 front 的下一个槽位。")                                                                                   \
    S(kFullEmptyConfused, "弄混了队满和队空",                                                                              \
      "这是把队满和队空弄混得到的结果：front == rear 表示队空，RingNext(rear) == front "              \
      "表示队满。")                                                                                                        \
    S(kSentinelNotCounted, "没有数与哨兵的比较",                                                                           \
      "这是没有数与哨兵 r[0] 那次比较得到的结果：没有找到时，扫描最后要比较 r[0] 才停下。")                                \
    S(kSentinelCountedTwice, "多数了与哨兵的比较",                                                                         \
      "这是多数了一次与哨兵的比较得到的结果：写入 r[0] 不是比较，r[0] 至多比较一次，"     \
      "在前面找到时根本不比较它。")                                                                                        \
    S(kFirstOccurrence, "取了第一次出现的位置",                                                                            \
      "这是取第一次出现的位置得到的结果：SeqSearch 从 r[n] 往前找，停在最后一次出现的位置。")                              \
    S(kZeroBased, "位置从 0 数起",                                                                                         \
      "这是位置从 0 数起得到的结果：数表存放在下标 1 到 n，没有找到时 SeqSearch 返回 0。")                                 \
    S(kScanFromFront, "从 r[1] 往后找",                                                                                    \
      "这是从 r[1] 往后找得到的结果：SeqSearch 从 r[n] 往前找。")                                                          \
    S(kLastIndexTestNotCounted, "没有数最后一次下标测试",                                                                  \
      "这是没有数最后那次下标测试得到的结果：没有找到时，i 减到 0，还要测试一次 i >= 1 " \
      "才结束循环。")                                                                                                      \
    S(kBothTestsCounted, "把数值比较也数进去了",                                                                           \
      "这是把数值比较 r[i] == k 也数进去得到的结果：这里只数下标测试 i >= 1。")

#define SLIP_VALUE(slip, name, sentence) slip,
#define SLIP_NAME(slip, name, sentence) #slip " "
#define SLIP_TEXT(slip, name, sentence) {name, u8##name, sentence},

enum class Slip : int32_t { PRACTICE_SLIPS(SLIP_VALUE) };

struct SlipText {
    const char* name;       // a few words, for the round's summary and the class report
    const char* name_utf8;  // the same, in UTF-8 whatever the build, for the CSV
    const char* sentence;   // what the slip is and what is right, for the feedback
};

constexpr SlipText SlipTexts[] = {PRACTICE_SLIPS(SLIP_TEXT)};
constexpr int32_t SlipCount = static_cast<int32_t>(sizeof SlipTexts / sizeof SlipTexts[0]);
static_assert(static_cast<int32_t>(Slip::kNone) == 0 && SlipTexts[0].name[0] == '\0',
              "kNone, no slip, is the first row and has no words");

inline const SlipText& SlipTextOf(Slip slip)
{
    return SlipTexts[static_cast<int32_t>(slip)];
}

// The learner's ring without the wrap: positions run past 99 and below 0,
// full is rear + 1 == front and empty is front == rear.
inline void RunWithoutWrap(const Question* question, int32_t* front, int32_t* rear)
{
    *front = question->queue.front;
    *rear = question->queue.rear;
    for (int32_t i = 0; i < question->view.command_count; ++i) {
        const bool full = *rear + 1 == *front || *rear - *front == DoubleQueueSize - 1;
        const bool empty = *front == *rear;
        switch (question->commands[i]) {
        case Command::kEnQueueHead:
            *front -= full ? 0 : 1;
            break;
        case Command::kEnQueueTail:
            *rear += full ? 0 : 1;
            break;
        case Command::kDeQueueHead:
            *front += empty ? 0 : 1;
            break;
        case Command::kDeQueueTail:
            *rear -= empty ? 0 : 1;
            break;
        case Command::kInitQueue:
            *front = DoubleQueueSize - 1;
            *rear = DoubleQueueSize - 1;
            break;
        default:
            break;
        }
    }
}

// The command at the other end of the queue.
inline Command OtherEnd(Command command)
{
    switch (command) {
    case Command::kEnQueueHead:
        return Command::kEnQueueTail;
    case Command::kEnQueueTail:
        return Command::kEnQueueHead;
    case Command::kDeQueueHead:
        return Command::kDeQueueTail;
    case Command::kDeQueueTail:
        return Command::kDeQueueHead;
    case Command::kGetHead:
        return Command::kGetTail;
    case Command::kGetTail:
        return Command::kGetHead;
    default:
        return command;
    }
}

// One command as a learner who takes front == rear for full and
// RingNext(rear) == front for empty works it.
inline Delivered RunConfused(DoubleQueue* Q, Command command, int32_t argument)
{
    const bool thought_full = Q->front == Q->rear;
    const bool thought_empty = IsFull(Q);
    Delivered delivered{1, 0};
    switch (command) {
    case Command::kEnQueueHead:
        if (thought_full) {
            delivered.status = 0;
        } else {
            Q->data[Q->front] = argument;
            Q->front = RingPrev(Q->front);
        }
        break;
    case Command::kEnQueueTail:
        if (thought_full) {
            delivered.status = 0;
        } else {
            Q->rear = RingNext(Q->rear);
            Q->data[Q->rear] = argument;
        }
        break;
    case Command::kDeQueueHead:
    case Command::kDeQueueTail:
    case Command::kGetHead:
    case Command::kGetTail:
        if (thought_empty) {
            delivered.status = 0;
            break;
        }
        if (command == Command::kDeQueueHead) {
            Q->front = RingNext(Q->front);
            delivered.value = Q->data[Q->front];
        } else if (command == Command::kDeQueueTail) {
            delivered.value = Q->data[Q->rear];
            Q->rear = RingPrev(Q->rear);
        } else {
            delivered.value = Q->data[command == Command::kGetHead ? RingNext(Q->front) : Q->rear];
        }
        break;
    default:
        delivered = RunQuietly(Q, command, argument);
        break;
    }
    return delivered;
}

// The answer a queue question gets from the queue `after` the commands and
// what the last one delivered.
inline GivenAnswer QueueAnswer(QuestionKind kind, const DoubleQueue* after, Delivered delivered)
{
    GivenAnswer answer{{after->front, after->rear, Count(after)}, 0};
    if (kind == QuestionKind::kQueueValue) {
        answer.numbers[0] = delivered.status == 1 ? delivered.value : 0;
        answer.empty = delivered.status == 1 ? 0 : 1;
    }
    return answer;
}

// The search slips' scans of the question's table for its key, each its own
// loop: the scan down from r[n] without a sentinel, counting index tests,
// value tests, or both; or the scan up from r[1].
struct Scans {
    int32_t n;
    int32_t last;                // the highest position holding the key, 0 if none
    int32_t first;               // the lowest, 0 if none
    int32_t down_to_first;       // slots compared from r[n] down to the lowest one, or n
    int32_t passed_index_tests;  // index tests i >= 1 that held, down to the last occurrence
    int32_t all_tests;           // index and value tests of the bounded loop together
    int32_t up_to_first;         // slots compared from r[1] up to the first one, or n + 1
};

inline Scans ScanTable(const Question* question)
{
    const Table* table = &question->table;
    const int32_t k = question->view.key;
    Scans scans{table->n, 0, 0, table->n, 0, 0, table->n + 1};
    int32_t compared = 0;
    for (int32_t i = table->n; i >= 1; --i) {
        ++compared;
        if (table->r[i] == k) {
            if (scans.last == 0) {
                scans.last = i;
            }
            scans.first = i;
            scans.down_to_first = compared;
        }
    }
    int32_t i = table->n;
    for (;;) {
        ++scans.all_tests;  // i >= 1
        if (i < 1) {
            break;
        }
        ++scans.passed_index_tests;
        ++scans.all_tests;  // r[i] == k
        if (table->r[i] == k) {
            break;
        }
        --i;
    }
    for (int32_t j = 1; j <= table->n; ++j) {
        if (table->r[j] == k) {
            scans.up_to_first = j;
            break;
        }
    }
    return scans;
}

// Stores in `answers` what a learner who makes `slip` answers to
// `question`; returns how many answers that is (0 when the slip has nothing
// to do with the question's kind).
inline int32_t SlipAnswers(const Question* question, Slip slip, GivenAnswer (&answers)[2])
{
    const QuestionKind kind = KindOf(question);
    if (IsQueueKind(kind)) {
        DoubleQueue after;
        const Delivered right = RunCommands(question, &after);
        switch (slip) {
        case Slip::kNoModulo: {
            if (kind == QuestionKind::kQueueValue) {
                return 0;
            }
            int32_t front = 0;
            int32_t rear = 0;
            RunWithoutWrap(question, &front, &rear);
            answers[0] = GivenAnswer{{front, rear, rear - front}, 0};
            answers[1] = GivenAnswer{{after.front, after.rear, after.rear - after.front}, 0};
            return kind == QuestionKind::kQueueSteps ? 2 : 1;
        }
        case Slip::kWrongEnd: {
            Question swapped = *question;
            for (int32_t i = 0; i < swapped.view.command_count; ++i) {
                swapped.commands[i] = OtherEnd(swapped.commands[i]);
            }
            DoubleQueue other;
            const Delivered delivered = RunCommands(&swapped, &other);
            answers[0] = QueueAnswer(kind, &other, delivered);
            return 1;
        }
        case Slip::kFrontIsHead:
            if (kind == QuestionKind::kQueueValue) {
                return 0;
            }
            answers[0] = QueueAnswer(kind, &after, right);
            answers[0].numbers[0] = RingNext(after.front);
            return 1;
        case Slip::kFullEmptyConfused: {
            DoubleQueue Q = question->queue;
            Delivered delivered{1, 0};
            for (int32_t i = 0; i < question->view.command_count; ++i) {
                delivered = RunConfused(&Q, question->commands[i], question->arguments[i]);
            }
            answers[0] = QueueAnswer(kind, &Q, delivered);
            return 1;
        }
        default:
            return 0;
        }
    }
    const Scans scans = ScanTable(question);
    int32_t number = 0;
    bool applies = false;
    switch (kind) {
    case QuestionKind::kSearchCount:
        applies = true;
        if (slip == Slip::kSentinelNotCounted) {
            number = scans.passed_index_tests;
        } else if (slip == Slip::kSentinelCountedTwice) {
            number = SearchQuestion(question).comparisons + 1;
        } else if (slip == Slip::kFirstOccurrence) {
            number = scans.first != 0 ? scans.down_to_first : scans.n + 1;
        } else if (slip == Slip::kScanFromFront) {
            number = scans.up_to_first;
        } else {
            applies = false;
        }
        break;
    case QuestionKind::kSearchPosition:
        applies = true;
        if (slip == Slip::kFirstOccurrence) {
            number = scans.first;
        } else if (slip == Slip::kZeroBased) {
            number = scans.last - 1;
        } else {
            applies = false;
        }
        break;
    case QuestionKind::kSearchBounded:
        applies = true;
        if (slip == Slip::kLastIndexTestNotCounted) {
            number = scans.passed_index_tests;
        } else if (slip == Slip::kBothTestsCounted) {
            number = scans.all_tests;
        } else if (slip == Slip::kFirstOccurrence) {
            number = scans.first != 0 ? scans.down_to_first : scans.n + 1;
        } else if (slip == Slip::kScanFromFront) {
            number = scans.up_to_first;
        } else {
            applies = false;
        }
        break;
    default:
        break;
    }
    answers[0] = GivenAnswer{{number, 0, 0}, 0};
    return applies ? 1 : 0;
}

// The slip that gives `given` to `question`, kNone when `given` is `right`
// or no slip gives it. The slips are tried in the order of Slip.
inline Slip FindSlip(const Question* question, const GivenAnswer* given, const GivenAnswer* right)
{
    const QuestionKind kind = KindOf(question);
    if (SameAnswer(kind, given, right)) {
        return Slip::kNone;
    }
    for (int32_t s = 1; s < SlipCount; ++s) {
        GivenAnswer answers[2];
        const int32_t count = SlipAnswers(question, static_cast<Slip>(s), answers);
        for (int32_t i = 0; i < count; ++i) {
            if (SameAnswer(kind, given, &answers[i])) {
                return static_cast<Slip>(s);
            }
        }
    }
    return Slip::kNone;
}

#endif
