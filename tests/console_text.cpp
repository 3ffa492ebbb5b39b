#include "tests/console_text.h"

#include <iconv.h>

#include <gtest/gtest.h>

std::string ToConsole(const std::string& utf8)
{
    iconv_t cd = iconv_open(CONSOLE_CHARSET, "UTF-8");
    // (iconv_t)-1 is iconv_open's documented way of saying it failed.
    if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        ADD_FAILURE() << "iconv cannot convert UTF-8 to " << CONSOLE_CHARSET;
        return {};
    }
    std::string in = utf8;
    std::string out(in.size() * 2 + 1, '\0');
    char* src = in.data();
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    const std::size_t done = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || src_left != 0) {
        ADD_FAILURE() << "cannot convert to " << CONSOLE_CHARSET << ": " << utf8;
        return {};
    }
    out.resize(out.size() - dst_left);
    return out;
}

// The converter itself is pinned to known bytes, so that the tests built on
// it cannot drift with it.
TEST(ConsoleText, ConvertsToTheBuildCharset)
{
    const bool gbk = std::string(CONSOLE_CHARSET) == "GBK";
    EXPECT_EQ(ToConsole(u8"中："), gbk ? "\xD6\xD0\xA3\xBA" : "\xE4\xB8\xAD\xEF\xBC\x9A");
    EXPECT_EQ(ToConsole("-5\t\n"), "-5\t\n");
}
