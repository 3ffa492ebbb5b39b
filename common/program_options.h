// The command-line options every program answers: `--help` and `--version`.
// A program run without arguments runs as it always has; with one of these
// it answers and ends; with anything else it says so and ends with status 2.
//
// DSDEMOS_VERSION, the project's version as a string, is defined by the
// build for each program (add_console_program in CMakeLists.txt).
#ifndef COMMON_PROGRAM_OPTIONS_H
#define COMMON_PROGRAM_OPTIONS_H

#include <cstdio>
#include <cstring>

#include "common/stream_status.h"

#ifndef DSDEMOS_VERSION
#error "DSDEMOS_VERSION must be defined by the build, as the project's version string"
#endif

constexpr int ExitUsage = 2;

// What the options leave to do: run the program, or end with `status`.
struct OptionsOutcome {
    bool run;
    int status;
};

// What every program's help ends with: its two options and where its
// documentation is, in each kind of package. The manual page's line, which
// names the program, comes between the options and the rest.
constexpr const char* CommonOptionsText =
    "选项：\n"
    "  --help     显示这段说明后退出\n"
    "  --version  显示程序名和版本号后退出\n";
constexpr const char* CommonHelpText =
    "说明文档 README.md：用 Debian 包安装时在 /usr/share/doc/dsdemos/README.md，\n"
    "  .tar.gz 和 .zip 中在 share/doc/dsdemos/README.md。\n"
    "网页版（同样的队列和查找，在浏览器中运行）：用 Debian 包安装时在\n"
    "  /usr/share/dsdemos/dsdemos.html，.tar.gz 中在 share/dsdemos/dsdemos.html，\n"
    "  .zip 中与各程序在同一文件夹。\n";

// Prints "<program> <version>" and a line end on standard output. Returns
// the status to end with: 0, or ExitFailure after reporting a failed write.
inline int PrintVersion(const char* program)
{
    std::fputs(program, stdout);
    std::fputs(" " DSDEMOS_VERSION "\n", stdout);
    return FinishOutput(program);
}

// Prints `help`, CommonOptionsText, the line naming `program`'s manual page,
// then CommonHelpText, on standard output. Returns the status to end with: 0,
// or ExitFailure after reporting a failed write.
inline int PrintHelp(const char* program, const char* help)
{
    std::fputs(help, stdout);
    std::fputs(CommonOptionsText, stdout);
    std::fputs("完整的用法见手册页：man ", stdout);
    std::fputs(program, stdout);
    std::fputs("（Debian 包和 .tar.gz 中有）\n", stdout);
    std::fputs(CommonHelpText, stdout);
    return FinishOutput(program);
}

// Writes one line on standard error naming `program` and the argument it
// cannot take. Returns ExitUsage.
inline int ReportBadArgument(const char* program, const char* argument)
{
    std::fputs(program, stderr);
    std::fputs(": 无法识别的参数：", stderr);
    std::fputs(argument, stderr);
    std::fputs("（--help 显示用法）\n", stderr);
    return ExitUsage;
}

// Looks at a program's arguments (`argc` and `argv` as main receives them).
// None: returns {true, 0}, and the program runs. Exactly `--help` or exactly
// `--version`: prints the help (as PrintHelp does) or the
// version and returns {false, status}. Anything else: reports the first
// argument it cannot take and returns {false, ExitUsage}. Prints nothing
// when the program is to run.
inline OptionsOutcome TakeProgramOptions(int argc, char* const* argv, const char* program,
                                         const char* help)
{
    if (argc <= 1) {
        return {true, 0};
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        return {false, PrintHelp(program, help)};
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return {false, PrintVersion(program)};
    }
    // `--help --help` names its second word: the first alone would be taken.
    const bool first_is_option =
        std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0;
    return {false, ReportBadArgument(program, argv[first_is_option ? 2 : 1])};
}

#endif
