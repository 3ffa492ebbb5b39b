// The kinds of practice question: their headings, the ids options take,
// whether they are about the queue or the search, and how they are asked.
#ifndef PRACTICE_KINDS_H
#define PRACTICE_KINDS_H

#include <cstdint>
#include <cstring>

// The kinds, one row each: its enumerator; its heading, as the questions,
// the round's summary and the grading name it; the id --kinds takes;
// whether it is about the queue (kQueue) or the search (kSearch); how many
// numbers its answer holds; the line that asks the question; and the line
// that says what an answer looks like. A kind's question is made in
// practice/questions.h (MakeQuestion) and its right answer worked out there
// too (RightAnswer).
#define QUESTION_KINDS(K)                                                                                 \
    K(kQueuePointers, "队列·指针", "queue-pointers", kQueue, 2,                                           \
      "执行这条命令后，front 和 rear 各是多少？",                                                         \
      "请回答两个整数：执行后的 front 和 rear，例如 3 7 或 front=3 rear=7（输入 q 结束）")                \
    K(kQueueValue, "队列·结果", "queue-value", kQueue, 1,                                                 \
      "这条命令给出的元素是多少？队列为空、给不出元素时回答 空。",                                        \
      "请回答一个整数：命令给出的元素；队列为空时回答 空（输入 q 结束）")                                 \
    K(kQueueSteps, "队列·连续", "queue-steps", kQueue, 3,                                                 \
      "依次执行这些命令后，front、rear 和元素个数各是多少？",                                             \
      "请回答三个整数：全部命令执行后的 front、rear 和元素个数，例如 3 7 4 或 " \
      "front=3 rear=7 count=4（输入 q 结束）")                                                            \
    K(kSearchCount, "查找·次数", "search-count", kSearch, 1,                                              \
      "带哨兵的 SeqSearch 查找这个数，一共比较多少次（与 r[0] 的比较也算）？",                            \
      "请回答一个整数：SeqSearch 做的比较次数（输入 q 结束）")                                            \
    K(kSearchPosition, "查找·位置", "search-position", kSearch, 1,                                        \
      "searchdemo 报告这个数在哪个下标？没有找到时回答 0。",                                              \
      "请回答一个整数：searchdemo 报告的下标；没有找到时回答 0 或 没有找到（输入 q 结束）")               \
    K(kSearchBounded, "查找·对比", "search-bounded", kSearch, 1,                                          \
      "不用哨兵的循环 for (i = n; i >= 1; --i) if (r[i] == k) return i; "                          \
      "查找这个数，一共做多少次下标测试 i >= 1？",                                                        \
      "请回答一个整数：检查下标的循环做的下标测试次数（输入 q 结束）")

#define KIND_VALUE(kind, heading, id, topic, numbers, ask, expected) kind,
#define KIND_NAME(kind, heading, id, topic, numbers, ask, expected) #kind " "
#define KIND_ENTRY(kind, heading, id, topic, numbers, ask, expected) \
    {QuestionKind::kind, heading, u8##heading, id, KindTopic::topic, numbers, ask, expected},

enum class QuestionKind : int32_t { QUESTION_KINDS(KIND_VALUE) };

// What a kind of question is about.
enum class KindTopic : int32_t { kQueue, kSearch };

struct KindEntry {
    QuestionKind kind;
    const char* heading;       // in the programs' character set
    const char* heading_utf8;  // the same, in UTF-8 whatever the build, for the CSV
    const char* id;            // what --kinds takes
    KindTopic topic;
    int32_t answer_numbers;  // how many numbers an answer holds
    const char* ask;         // the line that asks the question
    const char* expected;    // the line that says what an answer looks like
};

constexpr KindEntry Kinds[] = {QUESTION_KINDS(KIND_ENTRY)};

constexpr int32_t KindCount = static_cast<int32_t>(sizeof Kinds / sizeof Kinds[0]);
constexpr int32_t AllKinds = (1 << KindCount) - 1;  // a set of kinds is a bit mask
static_assert(KindCount >= 1 && KindCount <= 30, "a set of kinds is a bit mask of an int32_t");

// True when row i of Kinds is the row of kind i, for every row: the enum's
// values are the rows' indexes.
constexpr bool KindsInOrder()
{
    for (int32_t i = 0; i < KindCount; ++i) {
        if (static_cast<int32_t>(Kinds[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(KindsInOrder(), "each kind's row sits at its value");

inline const KindEntry& KindEntryOf(QuestionKind kind)
{
    return Kinds[static_cast<int32_t>(kind)];
}

constexpr bool IsQueueKind(QuestionKind kind)
{
    return Kinds[static_cast<int32_t>(kind)].topic == KindTopic::kQueue;
}

inline bool HasKind(int32_t kinds, int32_t kind)
{
    return ((static_cast<uint32_t>(kinds) >> static_cast<uint32_t>(kind)) & 1U) != 0;
}

// The kind whose id is the `length` characters at `text`; -1 when none is.
inline int32_t FindKindId(const char* text, std::size_t length)
{
    for (int32_t kind = 0; kind < KindCount; ++kind) {
        if (std::strlen(Kinds[kind].id) == length &&
            std::strncmp(Kinds[kind].id, text, length) == 0) {
            return kind;
        }
    }
    return -1;
}

#endif
