/*
 * Checks how input is cut into lines, lines into words, and words into 32-bit integers, by
 * comparing results with expected values. Two small helpers drain a stream or a piece of text into
 * a vector, so that a test can compare a whole sequence at once. Lines read from a stream also
 * serve as the reference for lines read from memory. Text holding Chinese or full-width characters
 * goes through ToConsole first, so the word and number tests work on the bytes a console would
 * deliver.
 */
#include "common/line_input.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/console_text.h"

namespace {

// Every line ReadLine takes from `text`, with '!' after one that was too
// long.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    // fmemopen takes a non-const pointer and reads from this memory, so the copy must live until
    // fclose.
    std::string buffer = text;
    std::FILE* in = fmemopen(buffer.data(), buffer.size(), "r");
    if (in == nullptr) {
        ADD_FAILURE() << "fmemopen failed";
        return lines;
    }
    static Line line;  // too large for the stack of a test
    while (ReadLine(in, &line)) {
        // Built from the length, not up to the first NUL, so a NUL byte within a line survives
        // into the comparison.
        lines.emplace_back(line.text, line.length);
        if (line.too_long) {
            lines.back() += '!';
        }
    }
    std::fclose(in);
    return lines;
}

TEST(ReadLine, TakesOneLineAtATime)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines("a b\nc\n"), (L{"a b", "c"}));
    EXPECT_EQ(Lines("a\r\nb\r\n"), (L{"a", "b"})) << "Windows line ends";
    EXPECT_EQ(Lines("last"), (L{"last"})) << "no line end after the last line";
    EXPECT_EQ(Lines("\n\n"), (L{"", ""}));
    EXPECT_EQ(Lines(""), L{});
    EXPECT_EQ(Lines("a\rb\n"), (L{"a\rb"})) << "a lone carriage return stays";
    // The explicit size 4 keeps the NUL in the input; a plain literal would end at "a". Three
    // bytes remain once the newline is taken off.
    EXPECT_EQ(Lines(std::string("a\0b\n", 4)), (L{std::string("a\0b", 3)}));
}

TEST(ReadLine, KeepsTheStartOfALineThatIsTooLongAndConsumesTheRest)
{
    using L = std::vector<std::string>;
    const std::string fits(LineCapacity, 'x');
    EXPECT_EQ(Lines(fits + "\nnext\n"), (L{fits, "next"}));
    EXPECT_EQ(Lines(fits + "yz\nnext\n"), (L{fits + "!", "next"}));
    // The text fills the capacity exactly, so the \r is one character beyond it. Whether the line
    // is too long depends on what follows that \r: here a newline, so it is not.
    EXPECT_EQ(Lines(fits + "\r\nnext\r\n"), (L{fits, "next"})) << "the \\r is the line end's";
    EXPECT_EQ(Lines(fits + "\r"), (L{fits})) << "a \\r ends the last line too";
    EXPECT_EQ(Lines(fits + "\ry\r\n"), (L{fits + "!"}));
    EXPECT_EQ(Lines(fits + "\r\r\n"), (L{fits + "!"})) << "only the last \\r is the line end's";
    const std::string one_short(LineCapacity - 1, 'x');
    // The first \r is text and takes the last free place, the second belongs to the line end:
    // exactly LineCapacity characters, so no '!'.
    EXPECT_EQ(Lines(one_short + "\r\r\n"), (L{one_short + "\r"}));
}

// The same lines from text in memory, as a line arrives from an editor.
TEST(ReadLine, ReadsATextCursorAsItReadsAStream)
{
    const std::string texts[] = {"a b\nc\r\n", "last", "\n",
                                 std::string(LineCapacity, 'x') + "y\n"};
    for (const std::string& text : texts) {
        TextCursor cursor{text.data(), text.data() + text.size()};
        std::vector<std::string> lines;
        static Line line;
        while (ReadLine(&cursor, &line)) {
            lines.emplace_back(line.text, line.length);
            if (line.too_long) {
                lines.back() += '!';
            }
        }
        // Lines marks a long line with '!' in the same way, so the too_long flags are compared
        // along with the text.
        EXPECT_EQ(lines, Lines(text));
    }
}

std::vector<std::string> Words(const std::string& text)
{
    TextCursor cursor{text.data(), text.data() + text.size()};
    std::vector<std::string> words;
    // NextWord moves the cursor past what it returns; an empty word means that nothing but white
    // space was left, which ends the loop.
    for (TextCursor word = NextWord(&cursor); !IsEmpty(word); word = NextWord(&cursor)) {
        words.emplace_back(word.at, word.end);
    }
    return words;
}

TEST(NextWord, SplitsAtWhiteSpace)
{
    using W = std::vector<std::string>;
    EXPECT_EQ(Words("  hi\t5  "), (W{"hi", "5"}));
    EXPECT_EQ(Words("a\vb\fc\rd"), (W{"a", "b", "c", "d"}));
    EXPECT_EQ(Words("   "), W{});
    // Bytes above 0x7F belong to the word, even where plain char is signed and they are negative.
    EXPECT_EQ(Words("\xC4\xE3 x"), (W{"\xC4\xE3", "x"}));
}

// Typed with a Chinese input method: the ideographic space separates words
// like a blank. In GBK a character is read whole, so the bytes A1 A1 of the
// ideographic space found across two characters (啊 is B0 A1, 、 is A1 A2)
// separate nothing.
TEST(NextWord, TakesTheIdeographicSpaceAsWhiteSpace)
{
    using W = std::vector<std::string>;
    EXPECT_EQ(Words(ToConsole(u8"hi　５")), (W{"hi", ToConsole(u8"５")}));
    EXPECT_EQ(Words(ToConsole(u8"　　a 　b　")), (W{"a", "b"}));
    EXPECT_EQ(Words(ToConsole(u8"啊、 x")), (W{ToConsole(u8"啊、"), "x"}));
    EXPECT_EQ(Words(ToConsole(u8"中文　")), (W{ToConsole(u8"中文")}));
}

TEST(IsWord, ComparesAsciiLettersRegardlessOfCase)
{
    const auto is = [](const std::string& word, const char* name) {
        return IsWord(TextCursor{word.data(), word.data() + word.size()}, name);
    };
    EXPECT_TRUE(is("EnQueueHead", "EnQueueHead"));
    EXPECT_TRUE(is("enqueuehead", "EnQueueHead"));
    EXPECT_TRUE(is("HI", "hi"));
    EXPECT_TRUE(is("", ""));
    EXPECT_FALSE(is("h", "hi"));
    EXPECT_FALSE(is("hit", "hi"));
    // '[' (0x5B) and '{' (0x7B) differ by 0x20, just as 'A' and 'a' do, so folding case by that
    // bit alone would wrongly match them.
    EXPECT_FALSE(is("h[", "h{")) << "only letters fold";
    EXPECT_FALSE(is("", "q"));
}

TEST(WordToInt, TakesAWordThatIsOneNumber)
{
    struct Case {
        const char* word;
        bool read;
        int32_t value;
    };
    const Case cases[] = {
        {"5", true, 5},
        {"-5", true, -5},
        {"+5", true, 5},
        {"007", true, 7},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"5x", false, 0},
        {"x5", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"1-2", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const std::string word = c.word;
        // A sentinel that no row expects: a refused word must leave x untouched, so the 0 in those
        // rows is never compared.
        int32_t x = 4242;
        EXPECT_EQ(WordToInt(TextCursor{word.data(), word.data() + word.size()}, &x), c.read)
            << c.word;
        EXPECT_EQ(x, c.read ? c.value : 4242) << c.word;
    }
}

// Numbers as typed: ASCII or full-width digits and signs, in the 32-bit
// range; one outside it is told apart from a word that is no number.
TEST(WordToNumber, ReadsFullWidthFormsAndTellsWhenOutOfRange)
{
    struct Case {
        const char* word;  // UTF-8
        WordNumber result;
        int32_t value;
    };
    // Overflow is judged by value, not by digit count: the zeros before 2147483648 do no harm. A
    // word with a stray character is no number even when its digits have already overflowed, as in
    // 99999999999x, so the whole word has to be looked at before the result is settled.
    const Case cases[] = {
        {u8"５", WordNumber::kNumber, 5},
        {u8"－１２", WordNumber::kNumber, -12},
        {u8"＋０７", WordNumber::kNumber, 7},
        {u8"1２3", WordNumber::kNumber, 123},
        {u8"-９", WordNumber::kNumber, -9},
        {u8"２１４７４８３６４７", WordNumber::kNumber, INT32_MAX},
        {u8"－２１４７４８３６４８", WordNumber::kNumber, INT32_MIN},
        {"-0000000000002147483648", WordNumber::kNumber, INT32_MIN},
        {"2147483648", WordNumber::kOutOfRange, 0},
        {"-2147483649", WordNumber::kOutOfRange, 0},
        {"99999999999999999999999", WordNumber::kOutOfRange, 0},
        {u8"９９９９９９９９９９９", WordNumber::kOutOfRange, 0},
        {"99999999999x", WordNumber::kNotNumber, 0},
        {u8"５．５", WordNumber::kNotNumber, 0},
        {u8"五", WordNumber::kNotNumber, 0},
        {u8"－", WordNumber::kNotNumber, 0},
        {u8"＋-5", WordNumber::kNotNumber, 0},
        {u8"５　", WordNumber::kNotNumber, 0},
    };
    for (const Case& c : cases) {
        // Kept in a named string because the cursor only points into it.
        const std::string word = ToConsole(c.word);
        int32_t x = 4242;
        EXPECT_EQ(WordToNumber(TextCursor{word.data(), word.data() + word.size()}, &x), c.result)
            << c.word;
        // Both failures, out of range and not a number, must leave x at 4242.
        EXPECT_EQ(x, c.result == WordNumber::kNumber ? c.value : 4242) << c.word;
    }
}

}  // namespace
