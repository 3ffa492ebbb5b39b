// Decimal integers in and out of stdio streams, shared by all the programs.
//
// ReadInt reads the way scanf("%d") does, with a defined result for numbers
// that do not fit in 32 bits, from a stream or from a line already read.
// WriteInt writes what printf("%d") would: the programs print a handful of
// numbers, and printf's format parsing would cost more than all the rest of
// their own work.
#ifndef COMMON_CONSOLE_IO_H
#define COMMON_CONSOLE_IO_H

#include <cstdint>
#include <cstdio>

// True for the characters scanf treats as white space in the "C" locale.
constexpr bool IsScanSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool IsDecimalDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Text in memory, read from the front: a line a program has already read.
struct TextCursor {
    const char* at;   // the next character
    const char* end;  // one past the last character
};

// The character sources ReadInt reads from: NextChar gives the next character
// as an unsigned char, or EOF; PutBack returns the character NextChar last
// gave, which must not be EOF.
inline int NextChar(std::FILE* in)
{
    return std::getc(in);
}

inline void PutBack(std::FILE* in, int c)
{
    std::ungetc(c, in);
}

inline int NextChar(TextCursor* in)
{
    return in->at == in->end ? EOF : static_cast<unsigned char>(*in->at++);
}

inline void PutBack(TextCursor* in, int /*c*/)
{
    --in->at;
}

// Reads one integer from `in`, a character source, as ReadInt does, but
// without saturating: the value is stored at `x` as it was written, except
// that a magnitude past 2^31 stops growing after its next digit, so a value
// outside the 32-bit range stays outside it and cannot overflow. Returns what
// ReadInt returns; on 0 or EOF `x` is left untouched.
template <typename Source>
int32_t ReadWideInt(Source in, int64_t* x)
{
    int c = NextChar(in);
    while (IsScanSpace(c)) {
        c = NextChar(in);
    }
    if (c == EOF) {
        return EOF;
    }

    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = NextChar(in);
    }
    if (!IsDecimalDigit(c)) {
        if (c != EOF) {
            PutBack(in, c);
        }
        return 0;
    }

    constexpr int64_t limit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    do {
        if (magnitude <= limit) {
            magnitude = magnitude * 10 + (c - '0');
        }
        c = NextChar(in);
    } while (IsDecimalDigit(c));
    if (c != EOF) {
        PutBack(in, c);
    }
    *x = negative ? -magnitude : magnitude;
    return 1;
}

// Reads one integer from `in`, a stream or a TextCursor, with the behaviour
// of fscanf(in, "%d", x):
// skips white space, accepts an optional '+' or '-', then takes every decimal
// digit that follows. The first character that does not fit is left unread;
// a sign that no digit follows is consumed, as the C library does.
//
// A number outside the 32-bit range saturates to INT32_MIN or INT32_MAX, and
// all of its digits are consumed.
//
// Returns 1 and stores the value at `x` when a number was read. Returns 0
// when the input holds something other than a number, and EOF when the input
// ends before anything but white space. On 0 or EOF `x` is left untouched.
template <typename Source>
int32_t ReadInt(Source in, int32_t* x)
{
    int64_t value = 0;
    const int32_t result = ReadWideInt(in, &value);
    if (result != 1) {
        return result;
    }
    if (value > INT32_MAX) {
        *x = INT32_MAX;
    } else if (value < INT32_MIN) {
        *x = INT32_MIN;
    } else {
        *x = static_cast<int32_t>(value);
    }
    return 1;
}

// Returns how many characters WriteInt writes for `v`.
constexpr int32_t DecimalLength(int32_t v)
{
    int32_t length = v < 0 ? 2 : 1;
    uint32_t magnitude = v < 0 ? 0U - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    while (magnitude >= 10) {
        magnitude /= 10;
        ++length;
    }
    return length;
}

// Writes `v` to `out` in decimal, with a '-' when it is negative and no
// padding, exactly as printf("%d") does.
inline void WriteInt(std::FILE* out, int32_t v)
{
    char text[11];  // a sign and up to ten digits
    char* const end = text + sizeof text;
    char* first = end;
    // The magnitude is taken in unsigned arithmetic, where -INT32_MIN fits.
    uint32_t magnitude = v < 0 ? 0U - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0) {
        *--first = '-';
    }
    std::fwrite(first, 1, static_cast<std::size_t>(end - first), out);
}

// Writes `v` to `out` right-aligned in `width` columns, as printf("%*d").
inline void WriteIntAligned(std::FILE* out, int32_t v, int32_t width)
{
    for (int32_t pad = width - DecimalLength(v); pad > 0; --pad) {
        std::putc(' ', out);
    }
    WriteInt(out, v);
}

// Writes `label`, then `value` as WriteInt does, then `end` to standard output.
inline void PrintValue(const char* label, int32_t value, const char* end)
{
    std::fputs(label, stdout);
    WriteInt(stdout, value);
    std::fputs(end, stdout);
}

#endif
