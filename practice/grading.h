// Grading results codes: each round is run again from its code, id and
// answers, and every answer checked afresh; nothing a results code says
// about its score is trusted, since it says nothing about it. One line per
// results code, and the same table as CSV (UTF-8 with a byte-order mark, so
// that a spreadsheet opens it with its Chinese intact).
#ifndef PRACTICE_GRADING_H
#define PRACTICE_GRADING_H

#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/line_input.h"
#include "common/named_fields.h"
#include "practice/codes.h"
#include "practice/kinds.h"
#include "practice/questions.h"
#include "practice/results_code.h"

struct Grade {
    int32_t right_by_kind[KindCount];
    int32_t asked_by_kind[KindCount];
    int32_t right;
    int32_t asked;
};

// Runs the round of `record` again and checks each of its answers.
inline Grade GradeRound(const RoundRecord* record)
{
    Grade grade{};
    Question question;
    for (int32_t q = 0; q < record->answered; ++q) {
        MakeQuestion(&record->code, &record->id, q, &question);
        const GivenAnswer right = RightAnswer(&question);
        const QuestionKind kind = KindOf(&question);
        const int32_t k = static_cast<int32_t>(kind);
        const bool correct = SameAnswer(kind, &record->answers[q], &right);
        ++grade.asked_by_kind[k];
        grade.right_by_kind[k] += correct ? 1 : 0;
        grade.right += correct ? 1 : 0;
        ++grade.asked;
    }
    return grade;
}

// What a line given to the grader turned out to be: nothing but blanks
// (skipped), a results code (graded), or anything else (refused).
#define GRADED_LINES(F) F(kBlank) F(kGraded) F(kRefused)
enum class GradedLine : int32_t { GRADED_LINES(NAMED_VALUE) };
constexpr const char* GradedLineNames = GRADED_LINES(FIELD_NAME);

// Reads `line` as one results code, with blanks around it allowed, into
// `record`, which is left untouched unless the result is kGraded; on
// kRefused, `problem` says why.
inline GradedLine ReadGradedLine(const Line* line, RoundRecord* record, CodeProblem* problem)
{
    TextCursor text = WholeLine(line);
    const TextCursor word = NextWord(&text);
    if (line->too_long) {
        *problem = CodeProblem::kLength;
        return GradedLine::kRefused;
    }
    if (IsEmpty(word)) {
        return GradedLine::kBlank;
    }
    if (!IsEmpty(NextWord(&text))) {
        *problem = CodeProblem::kCharacter;
        return GradedLine::kRefused;
    }
    *problem = ReadResultsCode(word, record);
    return *problem == CodeProblem::kNone ? GradedLine::kGraded : GradedLine::kRefused;
}

// Writes where a graded line came from: "FILE 第N行：", or "第N行：" for
// standard input (`file` nullptr).
inline void PrintLinePlace(const char* file, int32_t line_number)
{
    if (file != nullptr) {
        std::fputs(file, stdout);
        std::putchar(' ');
    }
    PrintValue("第", line_number, "行：");
}

// Writes the grading line of `record`: where it came from, its exercise
// code, the learner's id, right out of asked for each kind and in total.
inline void PrintGradeLine(const char* file, int32_t line_number, const RoundRecord* record,
                           const Grade* grade)
{
    PrintLinePlace(file, line_number);
    char code[ExerciseCodeLength + 1];
    WriteExerciseCode(&record->code, code);
    std::fputs("练习码 ", stdout);
    std::fputs(code, stdout);
    std::fputs("，学号 ", stdout);
    std::fputs(record->id.length > 0 ? record->id.text : "（无）", stdout);
    for (int32_t kind = 0; kind < KindCount; ++kind) {
        std::fputs("，", stdout);
        std::fputs(Kinds[kind].heading, stdout);
        PrintValue(" ", grade->right_by_kind[kind], "/");
        WriteInt(stdout, grade->asked_by_kind[kind]);
    }
    PrintValue("，总计 ", grade->right, "/");
    PrintValue("", grade->asked, "\n");
}

// Writes the line that refuses line `line_number` of `file`.
inline void PrintRefusedLine(const char* file, int32_t line_number, CodeProblem problem)
{
    PrintLinePlace(file, line_number);
    SayResultsCodeProblem(problem);
    std::putchar('\n');
}

// A graded line as the page reads it: its number, what it was (a
// GradedLine), right and asked in all, and right and asked for each kind,
// by the kind's number. (clang-format reflows this list differently on each
// run, so it is left as it stands.)
// clang-format off
#define GRADE_ROW_FIELDS(F)                                              \
    F(line) F(outcome) F(right) F(asked)                                 \
    F(right_0) F(asked_0) F(right_1) F(asked_1) F(right_2) F(asked_2)    \
    F(right_3) F(asked_3) F(right_4) F(asked_4) F(right_5) F(asked_5)
// clang-format on
struct GradeRow {
    GRADE_ROW_FIELDS(NAMED_FIELD)
};
constexpr const char* GradeRowFields = GRADE_ROW_FIELDS(FIELD_NAME);

// The last line graded: its row, and for a results code the round and its
// grade; for a refused line, why.
struct GradingLine {
    GradeRow row;
    RoundRecord record;
    Grade grade;
    CodeProblem problem;
};

// Grades `line`, line `line_number` of `file` (nullptr for standard input),
// into `graded` and prints what --grade prints for it: nothing for a blank
// line, the grading line for a results code, the refusal otherwise.
inline void GradeLine(const char* file, int32_t line_number, const Line* line, GradingLine* graded)
{
    graded->problem = CodeProblem::kNone;
    graded->grade = Grade{};
    const GradedLine outcome = ReadGradedLine(line, &graded->record, &graded->problem);
    if (outcome == GradedLine::kGraded) {
        graded->grade = GradeRound(&graded->record);
        PrintGradeLine(file, line_number, &graded->record, &graded->grade);
    } else if (outcome == GradedLine::kRefused) {
        PrintRefusedLine(file, line_number, graded->problem);
    }
    const Grade& g = graded->grade;
    graded->row = GradeRow{line_number,
                           static_cast<int32_t>(outcome),
                           g.right,
                           g.asked,
                           g.right_by_kind[0],
                           g.asked_by_kind[0],
                           g.right_by_kind[1],
                           g.asked_by_kind[1],
                           g.right_by_kind[2],
                           g.asked_by_kind[2],
                           g.right_by_kind[3],
                           g.asked_by_kind[3],
                           g.right_by_kind[4],
                           g.asked_by_kind[4],
                           g.right_by_kind[5],
                           g.asked_by_kind[5]};
}

// --- CSV ----------------------------------------------------------------

// Writes `text` to `out` as one CSV field, in double quotes, each quote
// doubled.
inline void WriteCsvText(std::FILE* out, const char* text)
{
    std::fputc('"', out);
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"') {
            std::fputc('"', out);
        }
        std::fputc(*c, out);
    }
    std::fputc('"', out);
}

// Writes the byte-order mark and the header row. Right and asked are
// columns of their own, so that no spreadsheet reads "2/3" as a date.
inline void WriteCsvHeader(std::FILE* out)
{
    std::fputs("\xEF\xBB\xBF", out);
    std::fputs(u8"文件,行,练习码,学号", out);
    for (const KindEntry& kind : Kinds) {
        std::fputs(",", out);
        std::fputs(kind.heading_utf8, out);
        std::fputs(u8" 答对,", out);
        std::fputs(kind.heading_utf8, out);
        std::fputs(u8" 题数", out);
    }
    std::fputs(u8",总计 答对,总计 题数\r\n", out);
}

// Writes the CSV row of a graded line; `file` is nullptr for standard
// input, written as "-".
inline void WriteCsvRow(std::FILE* out, const char* file, int32_t line_number,
                        const RoundRecord* record, const Grade* grade)
{
    WriteCsvText(out, file != nullptr ? file : "-");
    std::fputc(',', out);
    WriteInt(out, line_number);
    char code[ExerciseCodeLength + 1];
    WriteExerciseCode(&record->code, code);
    std::fputc(',', out);
    WriteCsvText(out, code);
    std::fputc(',', out);
    WriteCsvText(out, record->id.text);
    for (int32_t kind = 0; kind < KindCount; ++kind) {
        std::fputc(',', out);
        WriteInt(out, grade->right_by_kind[kind]);
        std::fputc(',', out);
        WriteInt(out, grade->asked_by_kind[kind]);
    }
    std::fputc(',', out);
    WriteInt(out, grade->right);
    std::fputc(',', out);
    WriteInt(out, grade->asked);
    std::fputs("\r\n", out);
}

#endif
