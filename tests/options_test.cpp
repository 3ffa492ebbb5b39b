// End-to-end runs of every program with arguments: --help and --version
// answer and end, anything else is refused with one line and status 2, and
// none of them reads its input. (Runs without arguments are the other
// end-to-end tests' business.)
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/demo_process.h"
#include "tests/end_to_end.h"

namespace {

struct Program {
    const char* name;
    std::string (*path)();
};

void PrintTo(const Program& p, std::ostream* out)
{
    *out << p.name;
}

const Program kPrograms[] = {
    {"dequedemo", Dequedemo}, {"searchdemo", Searchdemo}, {"dequelab", Dequelab},
    {"searchlab", Searchlab}, {"dspractice", Dspractice},
};

// The programs whose only options are --help and --version; dspractice has
// options of its own, and its own tests of bad ones.
const Program kProgramsWithoutOptions[] = {
    {"dequedemo", Dequedemo},
    {"searchdemo", Searchdemo},
    {"dequelab", Dequelab},
    {"searchlab", Searchlab},
};

std::string ProgramName(const testing::TestParamInfo<Program>& info)
{
    return info.param.name;
}

class Options : public testing::TestWithParam<Program> {};

// Runs the program with `arguments`, leaving its input open: a program that
// went on to run as usual would wait for it and be reported as still running.
Outcome RunLeavingInputOpen(const Program& program, const std::vector<std::string>& arguments)
{
    return RunAgainWhileSpoiled(program.path(), [&] {
        DemoProcess run(program.path(), Launcher(), OutputTo::kPipe, "", arguments);
        Outcome outcome{"", "", false, -1};
        if (!run.started()) {
            ADD_FAILURE() << "cannot start " << program.path();
            return outcome;
        }
        outcome.output = run.ReadToEnd(Timeout());
        outcome.ended = run.Wait(Timeout(), &outcome.code);
        outcome.errors = run.Errors();
        return outcome;
    });
}

TEST_P(Options, VersionPrintsTheNameAndTheProjectsVersion)
{
    const Outcome run = RunLeavingInputOpen(GetParam(), {"--version"});
    ASSERT_TRUE(run.ended) << "waited for input";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.output, Console(std::string(GetParam().name) + " " DSDEMOS_VERSION "\n"));
    EXPECT_EQ(run.errors, "");
}

TEST_P(Options, HelpSaysHowToRunItAndWhereTheDocumentationIs)
{
    const Outcome run = RunLeavingInputOpen(GetParam(), {"--help"});
    ASSERT_TRUE(run.ended) << "waited for input";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.errors, "");
    const std::string usage = Console(u8"用法：");
    EXPECT_EQ(run.output.substr(0, usage.size()), usage);
    for (const char* part :
         {GetParam().name, u8"输入：", "--version", "/usr/share/doc/dsdemos/README.md",
          "/usr/share/dsdemos/dsdemos.html"}) {
        EXPECT_NE(run.output.find(Console(part)), std::string::npos) << "no " << part;
    }
    const std::string manual = Console(std::string("man ") + GetParam().name);
    EXPECT_NE(run.output.find(manual), std::string::npos) << "no line naming the manual page";
    const std::string line_end = Console("\n");
    ASSERT_GE(run.output.size(), line_end.size());
    EXPECT_EQ(run.output.substr(run.output.size() - line_end.size()), line_end);
}

// A help that cannot be written is a failed write like any other.
TEST_P(Options, HelpToAFullDiskEndsWithStatusOne)
{
    const Outcome run = RunWithInput(GetParam().path(), "", OutputTo::kFull, "", {"--help"});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.code, 1);
    const std::string start = Console(std::string(GetParam().name) + u8": 无法写入标准输出");
    EXPECT_EQ(run.errors.substr(0, start.size()), start);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, Options, testing::ValuesIn(kPrograms), ProgramName);

// cppcheck does not see members read through GetParam() in a TEST_P body.
struct BadArguments {
    const char* title;
    const char* first;
    const char* second;  // nullptr for none
    // cppcheck-suppress unusedStructMember
    const char* named;  // the argument the message names
};

void PrintTo(const BadArguments& c, std::ostream* out)
{
    *out << c.title;
}

constexpr BadArguments kBadArguments[] = {
    {"Unknown", "--bogus", nullptr, "--bogus"},
    {"ShortHelp", "-h", nullptr, "-h"},
    {"WrongCase", "--HELP", nullptr, "--HELP"},
    {"NoDashes", "version", nullptr, "version"},
    {"Empty", "", nullptr, ""},
    {"HelpThenVersion", "--help", "--version", "--version"},
    {"VersionThenWord", "--version", "x", "x"},
    {"WordThenHelp", "x", "--help", "x"},
};

class BadArgument : public testing::TestWithParam<std::tuple<Program, BadArguments>> {};

TEST_P(BadArgument, IsNamedInOneLineWithStatusTwo)
{
    const Program& program = std::get<0>(GetParam());
    const BadArguments& bad = std::get<1>(GetParam());
    std::vector<std::string> arguments{bad.first};
    if (bad.second != nullptr) {
        arguments.emplace_back(bad.second);
    }
    const Outcome run = RunLeavingInputOpen(program, arguments);
    ASSERT_TRUE(run.ended) << "waited for input";
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, Console(std::string(program.name) + u8": 无法识别的参数：" + bad.named +
                                  u8"（--help 显示用法）\n"));
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, BadArgument,
                         testing::Combine(testing::ValuesIn(kProgramsWithoutOptions),
                                          testing::ValuesIn(kBadArguments)),
                         [](const testing::TestParamInfo<std::tuple<Program, BadArguments>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).title;
                         });

}  // namespace
