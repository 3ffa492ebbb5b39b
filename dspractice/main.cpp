// dspractice: practice on the ring and the search that answers back. Each
// question shows a queue and commands, or a table and a key, and asks what
// happens; each answer is checked by running the real queue or search, and a
// wrong one is explained step by step. A round is fixed by its exercise code
// (练习码); at its end a results code (结果码) holds the answers, which
// `dspractice --grade` checks again.
//
//   dspractice                       a round on a fresh code
//   dspractice --code CODE [--id ID] the round of CODE
//   dspractice --new-code [--kinds ID,ID...] [--count N] [--per-learner]
//   dspractice --grade [FILE...] [--csv OUT]
//   dspractice --help | --version
//
// A fresh code's seed is the one thing taken from outside: 64 bits of
// /dev/urandom where there is one, else the clock; the round itself is a pure
// function of its code, the id and the answers.
//
// Status: 0 when all went well; 1 when standard input or output, or a file,
// failed (one line on standard error), or when --grade refused a line; 2 for
// bad options or arguments (one line on standard error).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/line_input.h"
#include "common/line_reader.h"
#include "common/program_options.h"
#include "common/stream_status.h"
#include "practice/codes.h"
#include "practice/grading.h"
#include "practice/kinds.h"
#include "practice/random.h"
#include "practice/round.h"

namespace {

constexpr const char* ProgramName = "dspractice";
constexpr int32_t MaxFiles = 256;

// The help before its list of kinds (WriteKindsHelp).
constexpr const char* UsageText =
    "用法：\n"
    "  dspractice                          用新的练习码做一轮练习\n"
    "  dspractice --code 练习码 [--id 学号]  做这个练习码的一轮练习\n"
    "  dspractice --new-code [--kinds 题型,...] [--count 题数] [--per-learner]\n"
    "                                      给出新的练习码，发给学生\n"
    "  dspractice --grade [文件...] [--csv 输出.csv]\n"
    "                                      批改结果码，一行一个；没有文件时读标准输入\n"
    "  dspractice --help                   显示这段说明\n"
    "  dspractice --version                显示版本\n";

// Follows the list of kinds in the help.
constexpr const char* UsageTailText =
    "题数：1 到 50，默认 10；--per-learner：每个学号的题目数字不同。\n"
    "学号：最多16个字符，只能用字母、数字、- 和 _。\n"
    "输入：每题一行答案，以回车结束；数字可以是半角或全角，输入 q 提前结束这一轮。\n"
    "批改时每行一个结果码，也可以连同“结果码：”；空行跳过。没答的题算错，提前结束的标出“未做完”，\n"
    "同一练习和学号再次出现的标出“重复”。\n";

enum class Mode { kPlay, kNewCode, kGrade, kHelp, kVersion };

struct Options {
    Mode mode;
    const char* code;   // --code, or nullptr
    const char* id;     // --id, or nullptr
    const char* kinds;  // --kinds, or nullptr
    const char* count;  // --count, or nullptr
    bool per_learner;
    const char* csv;  // --csv, or nullptr
    const char* files[MaxFiles];
    int32_t file_count;
};

// Writes "dspractice: <what>" and a line end to standard error; returns
// ExitUsage.
int RefuseUsage(const char* what, const char* detail)
{
    std::fputs(ProgramName, stderr);
    std::fputs(": ", stderr);
    std::fputs(what, stderr);
    if (detail != nullptr) {
        std::fputs(detail, stderr);
    }
    std::fputs("（dspractice --help 列出用法）\n", stderr);
    return ExitUsage;
}

TextCursor TextOf(const char* text)
{
    return TextCursor{text, text + std::strlen(text)};
}

// Reads the command line into `options`. Returns 0, or ExitUsage after
// saying what is wrong.
int ReadOptions(int argc, char** argv, Options* options)
{
    *options = Options{};
    options->mode = Mode::kPlay;
    bool grade = false;
    bool new_code = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const auto value = [&](const char** target) {
            if (i + 1 >= argc) {
                return false;
            }
            *target = argv[++i];
            return true;
        };
        bool ok = true;
        if (std::strcmp(arg, "--help") == 0) {
            options->mode = Mode::kHelp;
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0) {
            options->mode = Mode::kVersion;
            return 0;
        }
        if (std::strcmp(arg, "--code") == 0) {
            ok = value(&options->code);
        } else if (std::strcmp(arg, "--id") == 0) {
            ok = value(&options->id);
        } else if (std::strcmp(arg, "--kinds") == 0) {
            ok = value(&options->kinds);
        } else if (std::strcmp(arg, "--count") == 0) {
            ok = value(&options->count);
        } else if (std::strcmp(arg, "--csv") == 0) {
            ok = value(&options->csv);
        } else if (std::strcmp(arg, "--per-learner") == 0) {
            options->per_learner = true;
        } else if (std::strcmp(arg, "--new-code") == 0) {
            new_code = true;
        } else if (std::strcmp(arg, "--grade") == 0) {
            grade = true;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            return RefuseUsage("未知的选项 ", arg);
        } else if (options->file_count == MaxFiles) {
            return RefuseUsage("文件太多，一次最多批改256个文件", nullptr);
        } else {
            options->files[options->file_count++] = arg;
        }
        if (!ok) {
            return RefuseUsage(arg, " 后面缺少它的值");
        }
    }
    if (grade && new_code) {
        return RefuseUsage("--grade 和 --new-code 不能一起用", nullptr);
    }
    const bool new_code_options =
        options->kinds != nullptr || options->count != nullptr || options->per_learner;
    const bool play_options = options->code != nullptr || options->id != nullptr;
    if (new_code_options && !new_code) {
        return RefuseUsage("--kinds、--count 和 --per-learner 只能与 --new-code 一起用", nullptr);
    }
    if (options->csv != nullptr && !grade) {
        return RefuseUsage("--csv 只能与 --grade 一起用", nullptr);
    }
    if (play_options && (grade || new_code)) {
        return RefuseUsage("--code 和 --id 不能与 --grade 或 --new-code 一起用", nullptr);
    }
    if (options->file_count > 0 && !grade) {
        return RefuseUsage("多余的参数 ", options->files[0]);
    }
    options->mode = grade ? Mode::kGrade : new_code ? Mode::kNewCode : Mode::kPlay;
    return 0;
}

// 64 bits from /dev/urandom where it can be read, else from the clock.
uint64_t FreshSeed()
{
    uint64_t seed = 0;
    std::FILE* source = std::fopen("/dev/urandom", "rb");
    if (source != nullptr) {
        const std::size_t got = std::fread(&seed, sizeof seed, 1, source);
        std::fclose(source);
        if (got == 1) {
            return seed;
        }
    }
    const auto now = static_cast<uint64_t>(std::time(nullptr));
    const auto ticks = static_cast<uint64_t>(std::clock());
    return Mix64(now ^ Mix64(ticks + reinterpret_cast<uintptr_t>(&seed)));
}

// Reads --kinds into a set of kinds; 0 when a name is unknown or none given.
int32_t ReadKinds(const char* text)
{
    int32_t kinds = 0;
    const char* at = text;
    for (;;) {
        const char* comma = std::strchr(at, ',');
        const std::size_t length =
            comma != nullptr ? static_cast<std::size_t>(comma - at) : std::strlen(at);
        const int32_t kind = FindKindId(at, length);
        if (kind < 0) {
            return 0;
        }
        kinds |= 1 << kind;
        if (comma == nullptr) {
            return kinds;
        }
        at = comma + 1;
    }
}

// Writes the help's lines that list the kinds, "题型：" and each kind's id
// and heading, "queue-pointers（队列·指针）", three to a line.
void WriteKindsHelp()
{
    std::fputs("题型：", stdout);
    for (int32_t kind = 0; kind < KindCount; ++kind) {
        if (kind > 0) {
            std::fputs(kind % 3 == 0 ? "、\n      " : "、", stdout);
        }
        std::fputs(Kinds[kind].id, stdout);
        std::fputs("（", stdout);
        std::fputs(Kinds[kind].heading, stdout);
        std::fputs("）", stdout);
    }
    std::putchar('\n');
}

// Writes "dspractice: --kinds 只能列出这些题型，以逗号分隔：" and the kinds'
// ids, comma-separated, to standard error; returns ExitUsage.
int RefuseKinds()
{
    std::fputs(ProgramName, stderr);
    std::fputs(": --kinds 只能列出这些题型，以逗号分隔：", stderr);
    for (int32_t kind = 0; kind < KindCount; ++kind) {
        std::fputs(kind > 0 ? "," : "", stderr);
        std::fputs(Kinds[kind].id, stderr);
    }
    std::fputs("（dspractice --help 列出用法）\n", stderr);
    return ExitUsage;
}

void PrintUsage(Language /*language*/)
{
    std::fputs(UsageText, stdout);
    WriteKindsHelp();
    std::fputs(UsageTailText, stdout);
}

int NewCode(const Options* options)
{
    ExerciseCode code = FreshExerciseCode(FreshSeed());
    code.per_learner = options->per_learner ? 1 : 0;
    if (options->kinds != nullptr) {
        code.kinds = ReadKinds(options->kinds);
        if (code.kinds == 0) {
            return RefuseKinds();
        }
    }
    if (options->count != nullptr) {
        int32_t count = 0;
        if (!WordToInt(TextOf(options->count), &count) || count < 1 || count > MaxQuestions) {
            return RefuseUsage("--count 要求 1 到 50 之间的整数，而不是 ", options->count);
        }
        code.count = count;
    }
    char text[ExerciseCodeLength + 1];
    WriteExerciseCode(&code, text);
    std::fputs("练习码：", stdout);
    std::puts(text);
    DescribeExerciseCode(&code);
    return FinishOutput(ProgramName, Language::kChinese);
}

int Play(const Options* options)
{
    ExerciseCode code = FreshExerciseCode(FreshSeed());
    if (options->code != nullptr) {
        const CodeProblem problem = ReadExerciseCode(TextOf(options->code), &code);
        if (problem != CodeProblem::kNone) {
            std::fputs(ProgramName, stderr);
            std::fputs(": ", stderr);
            SayExerciseCodeProblem(stderr, problem);
            return ExitUsage;
        }
    }
    LearnerId id{};
    if (options->id != nullptr && !ReadLearnerId(TextOf(options->id), &id)) {
        std::fputs(ProgramName, stderr);
        std::fputs(": ", stderr);
        SayIdProblem(stderr);
        return ExitUsage;
    }
    PracticeRound round;
    Line line;
    LineReader reader;
    StartLineReader(&reader, ProgramName, Language::kChinese);
    StartRound(&round, &code, &id);
    while (round.end.over == 0) {
        const Answer answer = Ask(&reader, AnswerPrompt, &line);
        if (answer == Answer::kFailed) {
            StopLineReader(&reader);
            return ExitFailure;
        }
        if (answer == Answer::kEnd) {
            // End the prompt's line, then end the round as q would.
            std::putchar('\n');
            EndRound(&round);
            break;
        }
        if (AnswerLine(&round, &line) == AnswerRead::kAnswer) {
            NextQuestion(&round);
        }
    }
    StopLineReader(&reader);
    return FinishOutput(ProgramName, Language::kChinese);
}

// Grades the lines of `in`, file `file` of the batch (-1 for standard
// input), and writes a CSV row for each line that is not blank to `csv` when
// it is not nullptr. Returns false, after reporting it, when reading or
// writing failed.
bool GradeStream(std::FILE* in, int32_t file, GradeBatch* batch, std::FILE* csv)
{
    Line line;
    GradingLine graded{};
    int32_t number = 0;
    while (ReadLine(in, &line)) {
        GradeLine(batch, file, ++number, &line, &graded);
        if (graded.row.outcome != static_cast<int32_t>(GradedLine::kBlank) && csv != nullptr) {
            WriteCsvRow(csv, batch, &graded);
        }
    }
    if (std::ferror(in) != 0) {
        ReportFailure(ProgramName, file >= 0 ? batch->files[file] : "无法读取标准输入", errno);
        return false;
    }
    return !OutputFailed(ProgramName, Language::kChinese);
}

// Grades the files of `options`, or standard input, as one batch: a line for
// each line that is not blank, then the batch's summary.
int GradeFiles(const Options* options)
{
    GradeBatch batch;
    StartGradeBatch(&batch, options->file_count > 0 ? options->files : nullptr);
    std::FILE* csv = nullptr;
    if (options->csv != nullptr) {
        errno = 0;
        csv = std::fopen(options->csv, "wb");
        if (csv == nullptr) {
            ReportFailure(ProgramName, options->csv, errno);
            return ExitFailure;
        }
        WriteCsvHeader(csv, &batch);
    }
    bool ok = true;
    if (options->file_count == 0) {
        ok = GradeStream(stdin, -1, &batch, csv);
    }
    for (int32_t i = 0; ok && i < options->file_count; ++i) {
        errno = 0;
        std::FILE* in = std::fopen(options->files[i], "rb");
        if (in == nullptr) {
            ReportFailure(ProgramName, options->files[i], errno);
            ok = false;
            break;
        }
        ok = GradeStream(in, i, &batch, csv);
        std::fclose(in);
    }
    if (csv != nullptr) {
        errno = 0;
        const bool written = std::ferror(csv) == 0 && std::fclose(csv) == 0;
        if (ok && !written) {
            ReportFailure(ProgramName, options->csv, errno);
            ok = false;
        }
    }
    if (!ok) {
        return ExitFailure;
    }
    PrintGradeSummary(&batch);
    const int status = FinishOutput(ProgramName, Language::kChinese);
    return status != 0 ? status : batch.refused > 0 ? ExitFailure : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    const int usage = ReadOptions(argc, argv, &options);
    if (usage != 0) {
        return usage;
    }
    switch (options.mode) {
    case Mode::kHelp:
        return PrintHelp(ProgramName, Language::kChinese, PrintUsage, LanguageDefault::kChinese);
    case Mode::kVersion:
        return PrintVersion(ProgramName, Language::kChinese);
    case Mode::kNewCode:
        return NewCode(&options);
    case Mode::kGrade:
        return GradeFiles(&options);
    case Mode::kPlay:
        break;
    }
    return Play(&options);
}
