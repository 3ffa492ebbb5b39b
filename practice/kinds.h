// The six kinds of practice question: their headings, the ids options take,
// and whether they are about the queue or the search.
#ifndef PRACTICE_KINDS_H
#define PRACTICE_KINDS_H

#include <cstdint>
#include <cstring>

#include "common/named_fields.h"

#define QUESTION_KINDS(F) \
    F(kQueuePointers)     \
    F(kQueueValue)        \
    F(kQueueSteps)        \
    F(kSearchCount)       \
    F(kSearchPosition)    \
    F(kSearchBounded)

enum class QuestionKind : int32_t { QUESTION_KINDS(NAMED_VALUE) };
constexpr const char* QuestionKindNames = QUESTION_KINDS(FIELD_NAME);

constexpr int32_t KindCount = 6;
constexpr int32_t AllKinds = (1 << KindCount) - 1;  // a set of kinds is a bit mask

struct KindEntry {
    const char* heading;       // in the programs' character set
    const char* heading_utf8;  // the same, in UTF-8 whatever the build, for the CSV
    const char* id;            // what --kinds takes
};

constexpr KindEntry Kinds[KindCount] = {
    {"队列·指针", u8"队列·指针", "queue-pointers"},   // kQueuePointers
    {"队列·结果", u8"队列·结果", "queue-value"},      // kQueueValue
    {"队列·连续", u8"队列·连续", "queue-steps"},      // kQueueSteps
    {"查找·次数", u8"查找·次数", "search-count"},     // kSearchCount
    {"查找·位置", u8"查找·位置", "search-position"},  // kSearchPosition
    {"查找·对比", u8"查找·对比", "search-bounded"},   // kSearchBounded
};

inline const KindEntry& KindEntryOf(QuestionKind kind)
{
    return Kinds[static_cast<int32_t>(kind)];
}

inline bool IsQueueKind(QuestionKind kind)
{
    return kind == QuestionKind::kQueuePointers || kind == QuestionKind::kQueueValue ||
           kind == QuestionKind::kQueueSteps;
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
