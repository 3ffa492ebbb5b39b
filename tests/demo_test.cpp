// End-to-end runs of dequedemo and searchdemo: exact output bytes, exit
// status, whether the program waits for more input, and failures of its
// standard input and output.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/console_text.h"
#include "tests/demo_process.h"
#include "tests/end_to_end.h"

namespace {

// --- dequedemo ---------------------------------------------------------

// What dequedemo prints before it first reads.
constexpr const char* kDequeUpToFirstPrompt =
    u8"对5执行队头插入操作：\n"
    u8"对6执行队头插入操作：\n"
    u8"对8执行队尾插入操作：\n"
    u8"对9执行队尾插入操作：\n"
    u8"当前队头元素为：6\n"
    u8"执行一次队头出队操作，出队元素是：6\n"
    u8" 当前队头元素为：5\n"
    u8"当前队尾元素为：9\n"
    u8"执行一次队尾出队操作，出队元素是：9\n"
    u8" 当前队尾元素为：8\n"
    u8"请输入在队头插入的元素：";

// The queue holds two elements when the user's two are inserted, so nothing
// the user types changes what is printed.
const std::string& DequeTranscript()
{
    static const std::string text =
        Console(std::string(kDequeUpToFirstPrompt) + u8"请输入在队尾插入的元素：队列非空\n");
    return text;
}

class DequeInput : public testing::TestWithParam<const char*> {};

TEST_P(DequeInput, PrintsTheScriptAndExitsZero)
{
    const Outcome run = RunWithInput(Dequedemo(), GetParam());
    EXPECT_EQ(run.output, DequeTranscript());
    ASSERT_TRUE(run.ended) << "still running after its input closed";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, DequeInput,
                         testing::Values("1\n2\n", "1\n2\n\n", "-7\n   -8\n", "  +3 -4x\n", "abc",
                                         "abc\n", "", "5", "5 abc",
                                         "99999999999999999999 -99999999999999999999\n",
                                         "2147483647\n-2147483648\n", "\xC4\xE3\xBA\xC3\n"));

TEST(Dequedemo, WaitsForOneMoreLineAfterTheSecondNumber)
{
    DemoProcess demo(Dequedemo(), Launcher());
    ASSERT_TRUE(demo.started());
    demo.Send("1\n2\n");
    EXPECT_EQ(demo.ReadUntil(DequeTranscript(), Timeout()), DequeTranscript());
    int code = -1;
    EXPECT_FALSE(demo.Wait(kStillWaiting, &code)) << "ended without waiting";
    demo.Send("\n");
    ASSERT_TRUE(demo.Wait(Timeout(), &code)) << "still waiting after a bare Enter";
    EXPECT_EQ(code, 0);
}

TEST(Dequedemo, ShowsEachPromptBeforeWaitingForItsAnswer)
{
    DemoProcess demo(Dequedemo(), Launcher());
    ASSERT_TRUE(demo.started());
    const std::string first_prompt = Console(u8"请输入在队头插入的元素：");
    const std::string second_prompt = Console(u8"请输入在队尾插入的元素：");
    std::string shown = demo.ReadUntil(first_prompt, Timeout());
    EXPECT_NE(shown.find(first_prompt), std::string::npos);
    demo.Send("1\n");
    shown = demo.ReadUntil(second_prompt, Timeout());
    EXPECT_NE(shown.find(second_prompt), std::string::npos);
    demo.Send("2\n");
    EXPECT_EQ(demo.ReadUntil(DequeTranscript(), Timeout()), DequeTranscript());
    demo.Send("\n");
    int code = -1;
    ASSERT_TRUE(demo.Wait(Timeout(), &code));
    EXPECT_EQ(code, 0);
}

// Input that leaves characters after the numbers feeds the two final
// character reads, so the program ends although its input stays open.
class DequeNoWait : public testing::TestWithParam<const char*> {};

TEST_P(DequeNoWait, EndsWithoutMoreInput)
{
    DemoProcess demo(Dequedemo(), Launcher());
    ASSERT_TRUE(demo.started());
    demo.Send(GetParam());
    EXPECT_EQ(demo.ReadToEnd(Timeout()), DequeTranscript());
    int code = -1;
    ASSERT_TRUE(demo.Wait(Timeout(), &code)) << "waited for more input";
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DequeNoWait, testing::Values("abc", "1 2xy", "1\n2\n\n"));

// --- searchdemo --------------------------------------------------------

// cppcheck does not see members read through GetParam() in a TEST_P body.
struct SearchCase {
    const char* input;
    // cppcheck-suppress unusedStructMember
    const char* answer;  // the last line, UTF-8
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.input);
}

class SearchInput : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchInput, PrintsTheTableAndTheAnswer)
{
    const Outcome run = RunWithInput(Searchdemo(), GetParam().input);
    EXPECT_EQ(run.output, Console(std::string(u8"22\t23\t5\t43\t67\t24\t9\t34\t12\t10\t\n"
                                              u8"请输入一个数:") +
                                  GetParam().answer + "\n"));
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(EveryTableValue, SearchInput,
                         testing::Values(SearchCase{"22\n", u8"22在数组的下标是1"},
                                         SearchCase{"23\n", u8"23在数组的下标是2"},
                                         SearchCase{"5\n", u8"5在数组的下标是3"},
                                         SearchCase{"43\n", u8"43在数组的下标是4"},
                                         SearchCase{"67\n", u8"67在数组的下标是5"},
                                         SearchCase{"24\n", u8"24在数组的下标是6"},
                                         SearchCase{"9\n", u8"9在数组的下标是7"},
                                         SearchCase{"34\n", u8"34在数组的下标是8"},
                                         SearchCase{"12\n", u8"12在数组的下标是9"},
                                         SearchCase{"10\n", u8"10在数组的下标是10"}));

INSTANTIATE_TEST_SUITE_P(
    OtherInputs, SearchInput,
    testing::Values(
        SearchCase{"0\n", u8"没有找到"}, SearchCase{"-5\n", u8"没有找到"},
        SearchCase{"11\n", u8"没有找到"}, SearchCase{"-22\n", u8"没有找到"},
        SearchCase{"   \t43\n", u8"43在数组的下标是4"},
        SearchCase{"\n\n10", u8"10在数组的下标是10"}, SearchCase{"+9\n", u8"9在数组的下标是7"},
        SearchCase{"0043\n", u8"43在数组的下标是4"}, SearchCase{"12abc\n", u8"12在数组的下标是9"},
        SearchCase{"34 22\n", u8"34在数组的下标是8"}, SearchCase{"abc\n", u8"没有找到"},
        SearchCase{"", u8"没有找到"}, SearchCase{"-\n", u8"没有找到"},
        SearchCase{"\xC4\xE3\n", u8"没有找到"}, SearchCase{"4294967318\n", u8"没有找到"},
        SearchCase{"99999999999999999999\n", u8"没有找到"},
        SearchCase{"-99999999999999999999\n", u8"没有找到"}));

TEST(Searchdemo, EndsWithoutWaitingForMoreInput)
{
    DemoProcess demo(Searchdemo(), Launcher());
    ASSERT_TRUE(demo.started());
    const std::string prompt = Console(u8"请输入一个数:");
    EXPECT_NE(demo.ReadUntil(prompt, Timeout()).find(prompt), std::string::npos)
        << "the prompt is not shown before the read";
    demo.Send("67\n");
    int code = -1;
    ASSERT_TRUE(demo.Wait(Timeout(), &code));
    EXPECT_EQ(code, 0);
}

// --- failures of standard input and output, in all four programs --------

// cppcheck does not see members read through GetParam() in a TEST_P body.
struct FailureCase {
    const char* name;
    std::string (*program)();
    OutputTo output;
    const char* input_path;  // standard input, when not the usual pipe
    // Standard output before the failure, UTF-8; nullptr for all that comes
    // before the first prompt.
    const char* printed;
    // The line on standard error, UTF-8, without ": <cause>".
    const char* error;
    // cppcheck-suppress unusedStructMember
    const char* cause;  // the C library's text for the cause
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class StreamFailure : public testing::TestWithParam<FailureCase> {};

// A failed read or write is reported on standard error, names the program
// and its cause, and ends the run with status 1 at once; what was printed
// before it stays as it was.
TEST_P(StreamFailure, IsReportedWithStatusOne)
{
    const FailureCase& c = GetParam();
    const Outcome run = RunWithInput(c.program(), "1\n2\n\n", c.output,
                                     c.input_path == nullptr ? "" : c.input_path);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.code, 1);
    const std::string line_end = Console("\n");
    if (Launcher().empty()) {
        EXPECT_EQ(run.errors, Console(std::string(c.error) + ": " + c.cause + "\n"));
    } else {
        // Another C library (Windows', under Wine) words the cause its own
        // way, or has none to give.
        const std::string start = Console(c.error);
        EXPECT_EQ(run.errors.substr(0, start.size()), start);
        EXPECT_EQ(run.errors.find(line_end), run.errors.size() - line_end.size())
            << "one line: " << run.errors;
    }
    if (c.printed != nullptr) {
        EXPECT_EQ(run.output, Console(c.printed));
    } else {
        // Up to its first prompt: what it prints at once on empty input,
        // less the line end that ends the prompt's line there.
        std::string before_first_read = RunWithInput(c.program(), "").output;
        ASSERT_GE(before_first_read.size(), line_end.size());
        before_first_read.resize(before_first_read.size() - line_end.size());
        EXPECT_EQ(run.output, before_first_read);
    }
}

constexpr const char* kSearchUpToPrompt = u8"22\t23\t5\t43\t67\t24\t9\t34\t12\t10\t\n请输入一个数:";

INSTANTIATE_TEST_SUITE_P(
    AllPrograms, StreamFailure,
    testing::Values(FailureCase{"DequedemoFullOutput", Dequedemo, OutputTo::kFull, nullptr, "",
                                u8"dequedemo: 无法写入标准输出", "No space left on device"},
                    FailureCase{"DequedemoClosedOutput", Dequedemo, OutputTo::kClosed, nullptr, "",
                                u8"dequedemo: 无法写入标准输出", "Bad file descriptor"},
                    FailureCase{"DequedemoDirectoryInput", Dequedemo, OutputTo::kPipe, "/",
                                kDequeUpToFirstPrompt, u8"dequedemo: 无法读取标准输入",
                                "Is a directory"},
                    FailureCase{"SearchdemoFullOutput", Searchdemo, OutputTo::kFull, nullptr, "",
                                u8"searchdemo: 无法写入标准输出", "No space left on device"},
                    FailureCase{"SearchdemoClosedOutput", Searchdemo, OutputTo::kClosed, nullptr,
                                "", u8"searchdemo: 无法写入标准输出", "Bad file descriptor"},
                    FailureCase{"SearchdemoDirectoryInput", Searchdemo, OutputTo::kPipe, "/",
                                kSearchUpToPrompt, u8"searchdemo: 无法读取标准输入",
                                "Is a directory"},
                    FailureCase{"DequelabFullOutput", Dequelab, OutputTo::kFull, nullptr, "",
                                u8"dequelab: 无法写入标准输出", "No space left on device"},
                    FailureCase{"DequelabClosedOutput", Dequelab, OutputTo::kClosed, nullptr, "",
                                u8"dequelab: 无法写入标准输出", "Bad file descriptor"},
                    FailureCase{"DequelabDirectoryInput", Dequelab, OutputTo::kPipe, "/", nullptr,
                                u8"dequelab: 无法读取标准输入", "Is a directory"},
                    FailureCase{"SearchlabFullOutput", Searchlab, OutputTo::kFull, nullptr, "",
                                u8"searchlab: 无法写入标准输出", "No space left on device"},
                    FailureCase{"SearchlabClosedOutput", Searchlab, OutputTo::kClosed, nullptr, "",
                                u8"searchlab: 无法写入标准输出", "Bad file descriptor"},
                    FailureCase{"SearchlabDirectoryInput", Searchlab, OutputTo::kPipe, "/", nullptr,
                                u8"searchlab: 无法读取标准输入", "Is a directory"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
