#include "common/console_io.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A read-only stream over `text`.
struct MemoryStream {
    explicit MemoryStream(const std::string& text)
        : buffer(text), file(fmemopen(buffer.data(), buffer.size(), "r"))
    {
    }
    ~MemoryStream()
    {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::string Rest()
    {
        std::string rest;
        int c;
        while ((c = std::getc(file)) != EOF) {
            rest += static_cast<char>(c);
        }
        return rest;
    }

    std::string buffer;
    std::FILE* file;
};

struct ReadOutcome {
    int result;
    int32_t value;
    std::string rest;
};

// Reads up to `count` numbers from `text`, as the programs do one after the
// other, with `read`; returns what the last read gave and the unread rest.
template <typename Read>
ReadOutcome ReadSeveral(const std::string& text, int count, Read read)
{
    MemoryStream in(text);
    ReadOutcome outcome{0, -777, ""};
    for (int i = 0; i < count; ++i) {
        outcome.result = read(in.file, &outcome.value);
    }
    outcome.rest = in.Rest();
    return outcome;
}

ReadOutcome WithScanf(const std::string& text, int count = 1)
{
    return ReadSeveral(text, count, [](std::FILE* f, int32_t* v) {
        int value = *v;
        // The C library's own reader is the reference this one must match.
        const int result = std::fscanf(f, "%d", &value);  // NOLINT(cert-err34-c)
        *v = value;
        return result;
    });
}

ReadOutcome WithReadInt(const std::string& text, int count = 1)
{
    return ReadSeveral(text, count, [](std::FILE* f, int32_t* v) { return ReadInt(f, v); });
}

// The same reads with ReadInt from a line held in memory.
ReadOutcome WithReadIntFromText(const std::string& text, int count = 1)
{
    TextCursor in{text.data(), text.data() + text.size()};
    ReadOutcome outcome{0, -777, ""};
    for (int i = 0; i < count; ++i) {
        outcome.result = ReadInt(&in, &outcome.value);
    }
    outcome.rest.assign(in.at, in.end);
    return outcome;
}

// Succeeds when `count` reads from `text` give the same result, the same
// value (or leave it alone alike) and the same unread rest with ReadInt, from
// a stream and from memory, as with fscanf.
testing::AssertionResult ReadsAsScanfDoes(const std::string& text, int count)
{
    const ReadOutcome want = WithScanf(text, count);
    const ReadOutcome from_stream = WithReadInt(text, count);
    const ReadOutcome from_text = WithReadIntFromText(text, count);
    const auto differs = [&want](const ReadOutcome& got) {
        return got.result != want.result || got.value != want.value || got.rest != want.rest;
    };
    if (differs(from_stream) || differs(from_text)) {
        const ReadOutcome& got = differs(from_stream) ? from_stream : from_text;
        return testing::AssertionFailure()
               << testing::PrintToString(text) << " read " << count << " times from "
               << (&got == &from_stream ? "a stream" : "memory") << ": ReadInt gives " << got.result
               << ", " << got.value << ", rest " << testing::PrintToString(got.rest)
               << "; fscanf gives " << want.result << ", " << want.value << ", rest "
               << testing::PrintToString(want.rest);
    }
    return testing::AssertionSuccess();
}

TEST(ReadInt, AgreesWithScanfOnHandPickedInputs)
{
    const char* inputs[] = {
        "",           "   ",      "\n",   "7",          "-7",          "+7",         "  42\n",
        "\t\v\f\r 9", "12abc",    "abc",  "-",          "+",           " - 5",       "+-5",
        "-+5",        "--5",      "0",    "-0",         "0007",        "-000",       "5 6",
        "1\n2\n",     "1\n2\n\n", "x1",   "2147483647", "-2147483648", "\xB2\xE2 5", "5\xB2\xE2",
        "9.5",        "1e3",      "0x1F", ".5",
    };
    for (const char* input : inputs) {
        for (int count = 1; count <= 3; ++count) {
            EXPECT_TRUE(ReadsAsScanfDoes(input, count));
        }
    }
}

// Random inputs built from the pieces a number and its surroundings are made
// of; every number that appears fits in 32 bits. The first six pieces hold
// no digit.
TEST(ReadInt, AgreesWithScanfOnGeneratedInputs)
{
    std::mt19937 random(20261215);
    const char* const pieces[] = {" ", "\t", "\n", "a", "#",  "\r\n",     "\v", "\f",
                                  "+", "-",  ".",  "0", "00", "\xC4\xE3", "x"};
    std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> pieces_per_gap(0, 3);
    std::uniform_int_distribution<int64_t> number(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> small(-120, 120);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int numbers = kind(random);
        for (int i = 0; i <= numbers; ++i) {
            for (int k = pieces_per_gap(random); k > 0; --k) {
                text += pieces[piece(random)];
            }
            if (i < numbers) {
                const int64_t n = kind(random) == 0 ? small(random) : number(random);
                text += std::to_string(n);
                // A non-digit after each number, so that no digits that follow
                // join it into one that no longer fits.
                text += pieces[piece(random) % 6];
            }
        }
        ASSERT_TRUE(ReadsAsScanfDoes(text, 1 + round % 3));
    }
}

TEST(ReadInt, SaturatesNumbersOutsideThirtyTwoBits)
{
    struct Case {
        const char* text;
        int32_t value;
        const char* rest;
    };
    const Case cases[] = {
        {"2147483648", INT32_MAX, ""},
        {"-2147483649", INT32_MIN, ""},
        {"4294967296", INT32_MAX, ""},
        {"-4294967297", INT32_MIN, ""},
        {"9223372036854775808", INT32_MAX, ""},
        {"+99999999999999999999999999999999999999 7", INT32_MAX, " 7"},
        {"-000000000000000000002147483648x", INT32_MIN, "x"},
        {"-99999999999999999999999999999999999999\n", INT32_MIN, "\n"},
    };
    for (const Case& c : cases) {
        for (const ReadOutcome& got : {WithReadInt(c.text), WithReadIntFromText(c.text)}) {
            EXPECT_EQ(got.result, 1) << c.text;
            EXPECT_EQ(got.value, c.value) << c.text;
            EXPECT_EQ(got.rest, c.rest) << c.text;
        }
    }
    // No tail of a long number is taken for the next one.
    const ReadOutcome second = WithReadInt("123456789012345678901234567890\n5", 2);
    EXPECT_EQ(second.result, 1);
    EXPECT_EQ(second.value, 5);
}

TEST(WriteInt, WritesWhatPrintfWrites)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int64_t> any(INT32_MIN, INT32_MAX);
    std::vector<int32_t> values = {
        0,          1,          -1, 9, 10, -10, 99, 100, INT32_MAX, INT32_MIN, INT32_MIN + 1,
        1000000000, -1000000000};
    for (int i = 0; i < 2000; ++i) {
        values.push_back(static_cast<int32_t>(any(random)));
    }
    for (int32_t v : values) {
        char buffer[64] = {};
        std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
        ASSERT_NE(out, nullptr);
        WriteInt(out, v);
        std::fclose(out);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%d", v);
        EXPECT_STREQ(buffer, expected);
        EXPECT_EQ(DecimalLength(v), static_cast<int32_t>(std::strlen(expected))) << v;
    }
}

TEST(WriteIntAligned, PadsOnTheLeftAsPrintfDoes)
{
    for (const int32_t v : {0, 7, -7, 99, 100, INT32_MIN}) {
        for (const int32_t width : {0, 1, 3, 12}) {
            char buffer[64] = {};
            std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
            ASSERT_NE(out, nullptr);
            WriteIntAligned(out, v, width);
            std::fclose(out);
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*d", width, v);
            EXPECT_STREQ(buffer, expected);
        }
    }
}

}  // namespace
