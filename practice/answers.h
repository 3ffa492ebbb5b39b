// A learner's answer to a practice question: how it is read from a line
// (ASCII or full-width digits, signs and blanks, as the labs read numbers;
// "front=F rear=R" style as well as bare numbers; 空 and 没有找到), how it is
// written back, and the one line that says what a kind expects.
#ifndef PRACTICE_ANSWERS_H
#define PRACTICE_ANSWERS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/console_io.h"
#include "common/line_input.h"
#include "practice/kinds.h"
#include "searchlab/table_search.h"

constexpr int32_t MaxAnswerNumbers = 3;

// True when every kind's answer holds 1 to MaxAnswerNumbers numbers.
constexpr bool AnswersFit()
{
    for (const KindEntry& entry : Kinds) {
        if (entry.answer_numbers < 1 || entry.answer_numbers > MaxAnswerNumbers) {
            return false;
        }
    }
    return true;
}
static_assert(AnswersFit(), "an answer holds 1 to MaxAnswerNumbers numbers");

// An answer as read: up to three numbers (front, rear, count; a value; a
// count or a position), or, for a queue-value question, 空.
struct GivenAnswer {
    int32_t numbers[MaxAnswerNumbers];
    int32_t empty;  // 1 when the answer is 空, the queue had nothing to give
};

// How many numbers an answer to `kind` holds.
constexpr int32_t AnswerNumbers(QuestionKind kind)
{
    return Kinds[static_cast<int32_t>(kind)].answer_numbers;
}

inline bool SameAnswer(QuestionKind kind, const GivenAnswer* a, const GivenAnswer* b)
{
    if (a->empty != b->empty) {
        return false;
    }
    if (a->empty == 1) {
        return true;
    }
    for (int32_t i = 0; i < AnswerNumbers(kind); ++i) {
        if (a->numbers[i] != b->numbers[i]) {
            return false;
        }
    }
    return true;
}

// Writes `answer` to standard output as the feedback shows it: "front=F
// rear=R", "front=F rear=R count=N", a number, 空, or for a position
// "0（没有找到）".
inline void PrintAnswer(QuestionKind kind, const GivenAnswer* answer)
{
    const int32_t* n = answer->numbers;
    switch (kind) {
    case QuestionKind::kQueuePointers:
        PrintValue("front=", n[0], " ");
        PrintValue("rear=", n[1], "");
        break;
    case QuestionKind::kQueueSteps:
        PrintValue("front=", n[0], " ");
        PrintValue("rear=", n[1], " ");
        PrintValue("count=", n[2], "");
        break;
    case QuestionKind::kQueueValue:
        if (answer->empty == 1) {
            std::fputs("空", stdout);
        } else {
            WriteInt(stdout, n[0]);
        }
        break;
    case QuestionKind::kSearchPosition:
        PrintValue("", n[0], n[0] == 0 ? "（没有找到）" : "");
        break;
    case QuestionKind::kSearchCount:
    case QuestionKind::kSearchBounded:
        WriteInt(stdout, n[0]);
        break;
    }
}

// Writes the line that says what an answer to `kind` looks like.
inline void SayExpected(QuestionKind kind)
{
    std::puts(KindEntryOf(kind).expected);
}

// What a line at the answer prompt held.
enum class AnswerRead {
    kAnswer,      // an answer, now in the GivenAnswer
    kBlank,       // nothing but blanks
    kQuit,        // q
    kUnreadable,  // anything else
};

// True, with `in` moved past it, when the text at `in` begins with `text`
// (a literal in the programs' character set).
template <std::size_t Size>
bool TakeLiteral(TypedText* in, const char (&text)[Size])
{
    const std::size_t length = Size - 1;
    if (static_cast<std::size_t>(in->text.end - in->text.at) < length ||
        std::memcmp(in->text.at, text, length) != 0) {
        return false;
    }
    in->text.at += length;
    return true;
}

// Moves `in` past blanks and the separators an answer may hold between its
// parts: commas, semicolons and the enumeration comma, ASCII or full-width.
inline void SkipSeparators(TypedText* in)
{
    for (;;) {
        if (TakeLiteral(in, "，") || TakeLiteral(in, "、") || TakeLiteral(in, "；")) {
            continue;
        }
        TypedText peek = *in;
        const int c = NextChar(&peek);
        if (c == EOF || !(IsScanSpace(c) || c == ',' || c == ';')) {
            return;
        }
        *in = peek;
    }
}

// Takes the ASCII letters at `in` into `word`, lower-cased, at most
// `capacity` - 1 of them (more make the word empty). Returns its length.
inline std::size_t TakeLetters(TypedText* in, char* word, std::size_t capacity)
{
    std::size_t length = 0;
    bool fits = true;
    for (;;) {
        TypedText peek = *in;
        int c = NextChar(&peek);
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        }
        if (c < 'a' || c > 'z') {
            break;
        }
        if (length + 1 < capacity) {
            word[length] = static_cast<char>(c);
        } else {
            fits = false;
        }
        ++length;
        *in = peek;
    }
    word[fits ? length : 0] = '\0';
    return fits ? length : 0;
}

// The field a label names in an answer to `kind`: 0 front, 1 rear, 2 count;
// -1 for a label the kind does not take.
inline int32_t LabelField(QuestionKind kind, const char* label)
{
    const bool queue = kind == QuestionKind::kQueuePointers || kind == QuestionKind::kQueueSteps;
    if (queue && (std::strcmp(label, "front") == 0 || std::strcmp(label, "f") == 0)) {
        return 0;
    }
    if (queue && (std::strcmp(label, "rear") == 0 || std::strcmp(label, "r") == 0)) {
        return 1;
    }
    const bool count = std::strcmp(label, "count") == 0 || std::strcmp(label, "n") == 0;
    return kind == QuestionKind::kQueueSteps && count ? 2 : -1;
}

// Reads one integer at `in` into `x`: an optional sign and digits, ASCII or
// full-width, in the 32-bit range, followed by a separator or the end.
inline bool TakeNumber(TypedText* in, int32_t* x)
{
    int64_t value = 0;
    if (ReadWideInt(in, &value) != 1 || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    TypedText peek = *in;
    const int c = NextChar(&peek);
    const TypedText before_separator = *in;
    TypedText rest = *in;
    SkipSeparators(&rest);
    if (c != EOF && rest.text.at == before_separator.text.at) {
        return false;  // something other than a separator follows the digits
    }
    *x = static_cast<int32_t>(value);
    return true;
}

// Reads `line` as an answer to a question of `kind`. On kAnswer the answer is
// stored at `answer`; on anything else `answer` is left untouched.
//
// Numbers may stand bare, in order, or after a label (front, rear and count,
// or f, r and n, in any case, then = or :, ASCII or full-width) in any order;
// bare numbers fill the fields no label named, in order. A queue-value answer
// may be 空 (or empty), and a position 没有找到, which is 0.
inline AnswerRead ReadAnswer(QuestionKind kind, const Line* line, GivenAnswer* answer)
{
    if (line->too_long) {
        return AnswerRead::kUnreadable;
    }
    if (LineIs(line, "")) {
        return AnswerRead::kBlank;
    }
    if (LineIs(line, "q")) {
        return AnswerRead::kQuit;
    }
    GivenAnswer read{{0, 0, 0}, 0};
    bool filled[MaxAnswerNumbers] = {false, false, false};
    bool labelled[MaxAnswerNumbers] = {false, false, false};
    int32_t bare[MaxAnswerNumbers] = {0, 0, 0};
    int32_t bare_count = 0;
    const int32_t wanted = AnswerNumbers(kind);
    bool word_answer = false;  // 空 or 没有找到 was read
    int32_t parts = 0;
    TypedText in = StartTypedText(WholeLine(line));
    for (SkipSeparators(&in); in.text.at != in.text.end; SkipSeparators(&in)) {
        ++parts;
        char label[8];
        const TypedText label_start = in;
        if (TakeLetters(&in, label, sizeof label) > 0) {
            if (kind == QuestionKind::kQueueValue && std::strcmp(label, "empty") == 0) {
                word_answer = true;
                continue;
            }
            const int32_t field = LabelField(kind, label);
            if (field < 0 || labelled[field]) {
                return AnswerRead::kUnreadable;
            }
            while (in.text.at != in.text.end &&
                   IsScanSpace(static_cast<unsigned char>(*in.text.at))) {
                ++in.text.at;
            }
            TypedText sign = in;
            const int c = NextChar(&sign);
            if (c == '=' || c == ':') {
                in = sign;
            } else if (!TakeLiteral(&in, "＝") && !TakeLiteral(&in, "：")) {
                return AnswerRead::kUnreadable;
            }
            if (!TakeNumber(&in, &read.numbers[field])) {
                return AnswerRead::kUnreadable;
            }
            labelled[field] = true;
            filled[field] = true;
            continue;
        }
        in = label_start;
        if ((kind == QuestionKind::kQueueValue && TakeLiteral(&in, "空")) ||
            (kind == QuestionKind::kSearchPosition && TakeLiteral(&in, "没有找到"))) {
            word_answer = true;
            continue;
        }
        int32_t x = 0;
        if (bare_count == MaxAnswerNumbers || !TakeNumber(&in, &x)) {
            return AnswerRead::kUnreadable;
        }
        bare[bare_count++] = x;
    }
    if (word_answer) {
        if (parts != 1) {
            return AnswerRead::kUnreadable;
        }
        read.empty = kind == QuestionKind::kQueueValue ? 1 : 0;
        *answer = read;
        return AnswerRead::kAnswer;
    }
    int32_t next_bare = 0;
    for (int32_t field = 0; field < wanted; ++field) {
        if (!filled[field]) {
            if (next_bare == bare_count) {
                return AnswerRead::kUnreadable;
            }
            read.numbers[field] = bare[next_bare++];
        }
    }
    if (next_bare != bare_count) {
        return AnswerRead::kUnreadable;
    }
    *answer = read;
    return AnswerRead::kAnswer;
}

#endif
