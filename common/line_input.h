// Line-by-line input for the interactive programs: a whole line is read
// first, then taken apart word by word, so that nothing a user types on one
// line is ever taken as the answer to the next question.
#ifndef COMMON_LINE_INPUT_H
#define COMMON_LINE_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/stream_status.h"

// The longest line kept whole; a table of 1,000 numbers of eleven characters
// and a blank each takes 12,000.
constexpr std::size_t LineCapacity = 32768;

struct Line {
    char text[LineCapacity];
    std::size_t length;  // characters in text, without the line end
    bool too_long;       // the line went on past LineCapacity characters
};

// Reads the next line from `in`, a stream or a TextCursor, into `line`,
// without its line end ("\n", or "\r\n" from a Windows file). A line longer
// than LineCapacity is consumed to its end, its first LineCapacity characters
// kept and `too_long` set; the last line of the input needs no line end.
// Returns false, with `line` empty, when the input is at its end (or fails)
// before the line's first character.
template <typename Source>
bool ReadLine(Source in, Line* line)
{
    line->length = 0;
    line->too_long = false;
    int c = NextChar(in);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\n') {
        if (line->length < LineCapacity) {
            line->text[line->length++] = static_cast<char>(c);
        } else {
            line->too_long = true;
        }
        c = NextChar(in);
    }
    if (!line->too_long && line->length > 0 && line->text[line->length - 1] == '\r') {
        --line->length;
    }
    return true;
}

// A cursor over the whole of `line`.
inline TextCursor WholeLine(const Line* line)
{
    return TextCursor{line->text, line->text + line->length};
}

// Takes the next word from `text`: skips white space, then returns a cursor
// over the run of other characters that follows and moves `text` past it.
// The word is empty when only white space was left.
inline TextCursor NextWord(TextCursor* text)
{
    while (text->at != text->end && IsScanSpace(static_cast<unsigned char>(*text->at))) {
        ++text->at;
    }
    const char* const start = text->at;
    while (text->at != text->end && !IsScanSpace(static_cast<unsigned char>(*text->at))) {
        ++text->at;
    }
    return TextCursor{start, text->at};
}

inline bool IsEmpty(TextCursor word)
{
    return word.at == word.end;
}

// True when `word` is `name`, with ASCII letters compared regardless of case.
inline bool IsWord(TextCursor word, const char* name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (; word.at != word.end; ++word.at, ++name) {
        if (*name == '\0' || lower(*word.at) != lower(*name)) {
            return false;
        }
    }
    return *name == '\0';
}

// Reads `word` as one integer by ReadInt's rules: a number that does not fit
// in 32 bits saturates. Returns true and stores it at `x` when the whole word
// is that number; returns false, leaving `x` untouched, otherwise.
inline bool WordToInt(TextCursor word, int32_t* x)
{
    int32_t value = 0;
    if (ReadInt(&word, &value) != 1 || word.at != word.end) {
        return false;
    }
    *x = value;
    return true;
}

enum class Answer {
    kLine,    // a line was read
    kEnd,     // the input is at its end
    kFailed,  // standard input or output failed, and that has been reported
};

// Writes `prompt` to standard output, flushes it, and reads the next line of
// standard input into `line`; a failure is reported for `program`.
inline Answer Ask(const char* program, const char* prompt, Line* line)
{
    std::fputs(prompt, stdout);
    if (OutputFailed(program)) {
        return Answer::kFailed;
    }
    const bool got = ReadLine(stdin, line);
    if (InputFailed(program)) {
        return Answer::kFailed;
    }
    return got ? Answer::kLine : Answer::kEnd;
}

#endif
