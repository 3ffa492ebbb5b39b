#include "common/line_input.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every line ReadLine takes from `text`, with '!' after one that was too
// long.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string buffer = text;
    std::FILE* in = fmemopen(buffer.data(), buffer.size(), "r");
    if (in == nullptr) {
        ADD_FAILURE() << "fmemopen failed";
        return lines;
    }
    static Line line;  // too large for the stack of a test
    while (ReadLine(in, &line)) {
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
    EXPECT_EQ(Lines(std::string("a\0b\n", 4)), (L{std::string("a\0b", 3)}));
}

TEST(ReadLine, KeepsTheStartOfALineThatIsTooLongAndConsumesTheRest)
{
    const std::string fits(LineCapacity, 'x');
    EXPECT_EQ(Lines(fits + "\nnext\n"), (std::vector<std::string>{fits, "next"}));
    EXPECT_EQ(Lines(fits + "yz\nnext\n"), (std::vector<std::string>{fits + "!", "next"}));
}

std::vector<std::string> Words(const std::string& text)
{
    TextCursor cursor{text.data(), text.data() + text.size()};
    std::vector<std::string> words;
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
    EXPECT_EQ(Words("\xC4\xE3 x"), (W{"\xC4\xE3", "x"}));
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
        {"99999999999", true, INT32_MAX},
        {"-99999999999", true, INT32_MIN},
        {"5x", false, 0},
        {"x5", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"1-2", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const std::string word = c.word;
        int32_t x = 4242;
        EXPECT_EQ(WordToInt(TextCursor{word.data(), word.data() + word.size()}, &x), c.read)
            << c.word;
        EXPECT_EQ(x, c.read ? c.value : 4242) << c.word;
    }
}

}  // namespace
