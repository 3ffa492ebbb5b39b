// Decimal integers in and out of stdio streams, shared by both programs.
//
// ReadInt reads the way scanf("%d") does, with a defined result for numbers
// that do not fit in 32 bits. WriteInt writes what printf("%d") would: the
// programs print a handful of numbers, and printf's format parsing would
// cost more than all the rest of their own work.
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

// Reads one integer from `in` with the behaviour of fscanf(in, "%d", x):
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
inline int32_t ReadInt(std::FILE* in, int32_t* x)
{
    int c = std::getc(in);
    while (IsScanSpace(c)) {
        c = std::getc(in);
    }
    if (c == EOF) {
        return EOF;
    }

    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(in);
    }
    if (!IsDecimalDigit(c)) {
        if (c != EOF) {
            std::ungetc(c, in);
        }
        return 0;
    }

    // The magnitude is kept in 64 bits and stops growing once it is past the
    // largest 32-bit magnitude, so it can neither overflow nor lose the sign.
    constexpr int64_t limit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    do {
        if (magnitude <= limit) {
            magnitude = magnitude * 10 + (c - '0');
        }
        c = std::getc(in);
    } while (IsDecimalDigit(c));
    if (c != EOF) {
        std::ungetc(c, in);
    }

    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) {
        *x = INT32_MAX;
    } else if (value < INT32_MIN) {
        *x = INT32_MIN;
    } else {
        *x = static_cast<int32_t>(value);
    }
    return 1;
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

#endif
