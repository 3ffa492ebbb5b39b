// The class report written out: as text, in the programs' character set, the
// way --grade --report prints it; and as CSV rows (UTF-8), the way
// --report-csv writes them. Where the report names learners (those behind a
// slip, those who handed in more than one code), it goes over the batch's
// lines again through `lines`: a function that calls its argument with each
// results code of the batch, its file (-1 for standard input) and its line,
// in the batch's order.
#ifndef PRACTICE_REPORT_TEXT_H
#define PRACTICE_REPORT_TEXT_H

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "practice/answers.h"
#include "practice/class_report.h"
#include "practice/codes.h"
#include "practice/grading.h"
#include "practice/kinds.h"
#include "practice/slips.h"

// Writes a bar of `cells` cells, at least one when `value` is not 0, for
// `value` of `most`.
inline void WriteTextBar(int32_t value, int32_t most)
{
    int32_t cells = most > 0 ? (value * TextBarCells + most / 2) / most : 0;
    cells = value > 0 && cells == 0 ? 1 : cells;
    for (int32_t i = 0; i < cells; ++i) {
        std::fputs("■", stdout);
    }
}

// The name the report gives slip slot `s`: the slip's, as the feedback names
// it, or for slot 0 the wrong answers no slip explains.
inline RowText ReportSlipName(int32_t s)
{
    return s == 0 ? ROW_TEXT("其他错误") : RowText{SlipTexts[s].name, SlipTexts[s].name_utf8};
}

// Calls `visit(record, file, line, remembered)` for each round of `lines`
// that `report` counts as its learner's.
template <typename Lines, typename Visit>
void ForEachCountedRound(const ExerciseReport* report, GradeBatch* batch, Lines lines, Visit visit)
{
    lines([&](const RoundRecord* record, int32_t file, int32_t line) {
        if (ExerciseBits(&record->code) != ExerciseBits(&report->code)) {
            return;
        }
        const RememberedRound* remembered = FindRememberedRound(batch, record);
        if (remembered == nullptr ||
            (remembered->last_file == file && remembered->last_line == line)) {
            visit(record, file, line, remembered);
        }
    });
}

// The names of the report's columns, as the page heads its tables.
// (clang-format reflows this list differently on each run, so it is left
// as it stands.)
// clang-format off
#define REPORT_COLUMNS(C)                                                                 \
    C(kScore, "得分") C(kLearners, "人数") C(kKind, "题型") C(kAnswered, "作答")          \
    C(kRight, "答对") C(kShareRight, "答对率") C(kUnanswered, "未答") C(kSlip, "失误")    \
    C(kAnswers, "次数") C(kIds, "学号") C(kQuestion, "题") C(kDiscrimination, "区分度")   \
    C(kCommonAnswers, "常见答案")
// clang-format on
#define REPORT_COLUMN_VALUE(column, text) column,
#define REPORT_COLUMN_NAME(column, text) #column " "
#define REPORT_COLUMN_TEXT(column, text) text,
enum class ReportColumn : int32_t { REPORT_COLUMNS(REPORT_COLUMN_VALUE) };
constexpr const char* ReportColumnTexts[] = {REPORT_COLUMNS(REPORT_COLUMN_TEXT)};

// Prints the names of the report's columns, one a line, in the order of
// ReportColumn.
inline void PrintReportColumns()
{
    for (const char* text : ReportColumnTexts) {
        std::puts(text);
    }
}

// Prints the report's heading: the exercise code, its kinds, how many
// questions and whether everyone had the same ones.
inline void PrintReportHeading(const ExerciseReport* report)
{
    char code[ExerciseCodeLength + 1];
    WriteExerciseCode(&report->code, code);
    std::fputs("班级报告：练习码 ", stdout);
    std::fputs(code, stdout);
    std::fputs("（", stdout);
    int32_t kinds[KindCount];
    const int32_t listed = ReportKinds(report, kinds);
    for (int32_t i = 0; i < listed; ++i) {
        std::fputs(i > 0 ? "、" : "", stdout);
        std::fputs(Kinds[kinds[i]].heading, stdout);
    }
    PrintValue("；", report->code.count, " 题，");
    std::fputs(report->totals.shared != 0 ? "所有人的题目相同" : "每个学号的题目数字不同", stdout);
    std::puts("）");
}

// Prints who was counted: the learners, the codes and the repeats, who
// finished; or, for no learner, that there is nothing to count.
inline void PrintReportCounts(const ExerciseReport* report)
{
    const ClassReport& t = report->totals;
    if (t.learners == 0) {
        std::puts("这个练习没有可统计的结果码。");
        return;
    }
    PrintValue("学生 ", t.learners, " 人，");
    PrintValue("结果码 ", t.rounds, " 个");
    if (t.repeats > 0) {
        PrintValue("（重复 ", t.repeats, " 个）");
    }
    PrintValue("；做完 ", t.finished, " 人，");
    PrintValue("未做完 ", t.unfinished, " 人。\n");
}

// The sentence that names the learners who handed in more than one code:
// its lead, then one part for each such learner (the first without the
// parting "，"), then its end.
inline void PrintRepeatsLead()
{
    std::fputs("交了多个结果码的学生只算这批里的最后一个：", stdout);
}

inline void PrintRepeatedLearner(const GradeBatch* batch, const RoundRecord* record, int32_t file,
                                 int32_t line, int32_t codes, bool first)
{
    std::fputs(first ? "" : "，", stdout);
    WriteIdText(stdout, &record->id);
    PrintValue("（", codes, " 个，算");
    WriteLinePlace(stdout, batch, file, line, false);
    std::fputs("）", stdout);
}

inline void PrintRepeatsEnd()
{
    std::puts("。");
}

inline void PrintOneLearnerNote()
{
    std::puts("只有一个学生：下面的数字只说明这一个人，不代表全班。");
}

// Prints the heading of the scores' spread.
inline void PrintScoresHeading(const ExerciseReport* report)
{
    PrintValue("得分（总计 X/", report->totals.count, "，未答的题算错）：\n");
}

// Prints what score bar `bar` stands for: "4/12", or for a band "30%-39%".
inline void PrintScoreBarLabel(const ExerciseReport* report, int32_t bar)
{
    const int32_t count = report->totals.count;
    if (count <= MaxScoreBars) {
        PrintValue("", bar, "/");
        WriteInt(stdout, count);
        return;
    }
    PrintValue("", bar * 10, "%-");
    PrintValue("", bar == ScoreBands - 1 ? 100 : bar * 10 + 9, "%");
}

// Prints "N 人".
inline void PrintLearners(int32_t learners)
{
    PrintValue("", learners, " 人");
}

// Prints the mean and the median.
inline void PrintScoresSummary(const ExerciseReport* report)
{
    std::fputs("平均 ", stdout);
    WriteTenths(stdout, report->totals.mean_tenths);
    std::fputs("，中位数 ", stdout);
    WriteTenths(stdout, report->totals.median_tenths);
    std::puts("。");
}

// Prints `right` out of `answered` + `unanswered` in percent ("66.7%"), or
// "—" when there were none.
inline void PrintShareRight(int32_t right, int32_t answered, int32_t unanswered)
{
    if (answered + unanswered == 0) {
        std::fputs("—", stdout);
        return;
    }
    WriteTenths(stdout, PermilleOf(right, answered + unanswered));
    std::fputs("%", stdout);
}

inline void PrintKindsHeading()
{
    std::puts("各题型：");
}

// Prints the slips' heading, or when no answer was wrong the sentence that
// says so.
inline void PrintSlipsHeading(int32_t listed)
{
    std::puts(listed > 0 ? "失误（犯的人最多的在前）：" : "失误：没有答错的题。");
}

// Prints the heading of the questions' part; for an exercise whose numbers
// differ by learner, the sentence that says why there is no such part.
inline void PrintQuestionsHeading(const ExerciseReport* report)
{
    std::puts(report->totals.shared != 0
                  ? "各题（区分度：这题答对与否和其余各题得分的相关系数，越大越能分出学得好的和学得"
                    "差的）："
                  : "每个学号的题目数字不同，同一题号在各人那里不是同一道题，所以不按题统计。");
}

// Prints "第K题" for question `q` (from 0).
inline void PrintQuestionLabel(int32_t q)
{
    PrintValue("第", q + 1, "题");
}

// Prints question `q`'s discrimination, or "—" where it cannot be told.
inline void PrintDiscrimination(const ExerciseReport* report, int32_t q)
{
    int32_t hundredths = 0;
    if (Discrimination(report, q, &hundredths)) {
        WriteHundredths(stdout, hundredths);
    } else {
        std::fputs("—", stdout);
    }
}

// Writes what an answer is: "对", the slip's name, or "其他".
inline RowText AnswerStanding(const AnswerTally* answer)
{
    return answer->right != 0 ? ROW_TEXT("对")
           : answer->slip != 0
               ? RowText{SlipTexts[answer->slip].name, SlipTexts[answer->slip].name_utf8}
               : ROW_TEXT("其他");
}

// Prints answer `i` of question `q` as the round reads it, and what it is:
// "front=3 rear=7（对）".
inline void PrintTalliedAnswer(const ExerciseReport* report, int32_t q, int32_t i)
{
    const QuestionTally& tally = report->questions[q];
    PrintAnswer(static_cast<QuestionKind>(tally.kind), &tally.answers[i].answer);
    std::fputs("（", stdout);
    std::fputs(AnswerStanding(&tally.answers[i]).console, stdout);
    std::fputs("）", stdout);
}

// Prints what stands for the answers beyond those tallied: "其余答案".
inline void PrintUntalliedAnswers()
{
    std::fputs("其余答案", stdout);
}

// --- the text report ---------------------------------------------------------

// Prints the sentence that names the learners who handed in more than one
// code, when there are any.
template <typename Lines>
void PrintReportRepeats(const ExerciseReport* report, GradeBatch* batch, Lines lines)
{
    if (report->totals.repeats == 0) {
        return;
    }
    PrintRepeatsLead();
    bool first = true;
    ForEachCountedRound(report, batch, lines,
                        [&](const RoundRecord* record, int32_t file, int32_t line,
                            const RememberedRound* remembered) {
                            if (remembered != nullptr && remembered->codes > 1) {
                                PrintRepeatedLearner(batch, record, file, line, remembered->codes,
                                                     first);
                                first = false;
                            }
                        });
    PrintRepeatsEnd();
}

// Prints how the scores spread: a bar for each score (or band), with its
// learners, then the mean and the median.
inline void PrintReportScores(const ExerciseReport* report)
{
    const ClassReport& t = report->totals;
    PrintScoresHeading(report);
    const int32_t bars = ScoreBarCount(t.count);
    int32_t most = 0;
    for (int32_t bar = 0; bar < bars; ++bar) {
        most = std::max(most, LearnersInScoreBar(&t, bar));
    }
    for (int32_t bar = 0; bar < bars; ++bar) {
        std::fputs("  ", stdout);
        if (t.count <= MaxScoreBars) {
            WriteIntAligned(stdout, bar, 3);
            PrintValue("/", t.count, " ");
        } else {
            WriteIntAligned(stdout, bar * 10, 3);
            PrintValue("%-", bar == ScoreBands - 1 ? 100 : bar * 10 + 9,
                       bar == ScoreBands - 1 ? "% " : "%  ");
        }
        std::fputs("| ", stdout);
        const int32_t learners = LearnersInScoreBar(&t, bar);
        WriteTextBar(learners, most);
        std::fputs(learners > 0 ? " " : "", stdout);
        PrintLearners(learners);
        std::putchar('\n');
    }
    std::fputs("  ", stdout);
    PrintScoresSummary(report);
}

// Prints each kind: answers given, right, the share right with its bar,
// and the questions left unanswered.
inline void PrintReportKinds(const ExerciseReport* report)
{
    const ClassReport& t = report->totals;
    PrintKindsHeading();
    int32_t kinds[KindCount];
    const int32_t listed = ReportKinds(report, kinds);
    for (int32_t i = 0; i < listed; ++i) {
        const int32_t k = kinds[i];
        std::fputs("  ", stdout);
        std::fputs(Kinds[k].heading, stdout);
        PrintValue("：作答 ", t.kind_answered[k], "，");
        PrintValue("答对 ", t.kind_right[k], "，答对率 ");
        PrintShareRight(t.kind_right[k], t.kind_answered[k], t.kind_unanswered[k]);
        PrintValue("，未答 ", t.kind_unanswered[k], t.kind_right[k] > 0 ? " " : "");
        WriteTextBar(t.kind_right[k], t.kind_answered[k] + t.kind_unanswered[k]);
        std::putchar('\n');
    }
}

// The slips a round made: kept in the batch's memory of its learner, or
// for a learner the batch could not remember, marked again.
inline uint32_t SlipsOf(const RoundRecord* record, const RememberedRound* remembered)
{
    if (remembered != nullptr) {
        return remembered->slips;
    }
    ExerciseReport scratch;
    StartExerciseReport(&scratch, &record->code);
    return CountRound(&scratch, record);
}

// Prints the slips, most learners first, each with its learners and
// answers and a line of the ids of those who made it.
template <typename Lines>
void PrintReportSlips(const ExerciseReport* report, GradeBatch* batch, Lines lines)
{
    const ClassReport& t = report->totals;
    int32_t slips[SlipCount];
    const int32_t listed = ReportSlips(&t, slips);
    PrintSlipsHeading(listed);
    for (int32_t i = 0; i < listed; ++i) {
        const int32_t s = slips[i];
        std::fputs("  ", stdout);
        std::fputs(ReportSlipName(s).console, stdout);
        std::fputs("：", stdout);
        PrintLearners(t.slip_learners[s]);
        PrintValue("，", t.slip_answers[s], " 次\n");
        std::fputs("    ", stdout);
        std::fputs(ReportColumnTexts[static_cast<int32_t>(ReportColumn::kIds)], stdout);
        std::fputs("：", stdout);
        bool first = true;
        ForEachCountedRound(
            report, batch, lines,
            [&](const RoundRecord* record, int32_t, int32_t, const RememberedRound* remembered) {
                if (((SlipsOf(record, remembered) >> static_cast<uint32_t>(s)) & 1U) == 0) {
                    return;
                }
                std::fputs(first ? "" : " ", stdout);
                first = false;
                WriteIdText(stdout, &record->id);
            });
        std::putchar('\n');
    }
}

// Prints each question of an exercise whose questions everyone shared: its
// kind, share right, discrimination and most common answers; or the
// sentence that says why there is no such part.
inline void PrintReportQuestions(const ExerciseReport* report)
{
    const ClassReport& t = report->totals;
    PrintQuestionsHeading(report);
    for (int32_t q = 0; q < t.count && t.shared != 0; ++q) {
        const QuestionTally& tally = report->questions[q];
        std::fputs("  ", stdout);
        PrintQuestionLabel(q);
        std::fputs(" ", stdout);
        std::fputs(Kinds[tally.kind].heading, stdout);
        std::fputs("：答对率 ", stdout);
        PrintShareRight(tally.right, tally.answered, tally.unanswered);
        PrintValue("，未答 ", tally.unanswered, "，区分度 ");
        PrintDiscrimination(report, q);
        std::putchar('\n');
        if (tally.tallied == 0) {
            continue;
        }
        std::fputs("    常见答案：", stdout);
        for (int32_t i = 0; i < tally.tallied; ++i) {
            std::fputs(i > 0 ? "；" : "", stdout);
            PrintTalliedAnswer(report, q, i);
            PrintLearners(tally.answers[i].learners);
        }
        if (tally.untallied > 0) {
            std::fputs("；", stdout);
            PrintUntalliedAnswers();
            std::fputc(' ', stdout);
            PrintLearners(tally.untallied);
        }
        std::putchar('\n');
    }
}

// Prints the report of one exercise as --grade --report prints it; a report
// of no learner says so in a sentence.
template <typename Lines>
void PrintExerciseReport(const ExerciseReport* report, GradeBatch* batch, Lines lines)
{
    std::fputs("== ", stdout);
    PrintReportHeading(report);
    PrintReportCounts(report);
    if (report->totals.learners == 0) {
        return;
    }
    PrintReportRepeats(report, batch, lines);
    if (report->totals.learners == 1) {
        PrintOneLearnerNote();
    }
    PrintReportScores(report);
    PrintReportKinds(report);
    PrintReportSlips(report, batch, lines);
    PrintReportQuestions(report);
}

// Prints the sentence a batch with no results code at all gives in place
// of any report; the text report puts "== " before it.
inline void PrintNothingToReport()
{
    std::puts("班级报告：这批里没有有效的结果码，没有可统计的内容。");
}

inline void PrintNoReport()
{
    std::fputs("== ", stdout);
    PrintNothingToReport();
}

// --- CSV ---------------------------------------------------------------------

inline void WriteReportCsvHeader(std::FILE* out)
{
    std::fputs(ByteOrderMark, out);
    std::fputs(u8"练习码,类别,名称,作答,答对,答对率,未答,人数,次数,区分度\r\n", out);
}

// Writes `tenths` of a percent as a CSV field, empty when `whole` is 0.
inline void WriteCsvShare(std::FILE* out, int32_t part, int32_t whole)
{
    if (whole > 0) {
        WriteTenths(out, PermilleOf(part, whole));
    }
}

// Writes the start of a row: the exercise code, the row's class and name.
inline void WriteReportCsvStart(std::FILE* out, const char* code, const char* category,
                                RowText name)
{
    WriteCsvText(out, code);
    std::fputc(',', out);
    WriteCsvText(out, category);
    std::fputc(',', out);
    WriteCsvText(out, name.utf8);
}

// Writes 作答, 答对, 答对率 and 未答.
inline void WriteReportCsvCounts(std::FILE* out, int32_t answered, int32_t right,
                                 int32_t unanswered)
{
    std::fputc(',', out);
    WriteInt(out, answered);
    std::fputc(',', out);
    WriteInt(out, right);
    std::fputc(',', out);
    WriteCsvShare(out, right, answered + unanswered);
    std::fputc(',', out);
    WriteInt(out, unanswered);
}

// Writes the report's rows: each question (for an exercise everyone had
// the same questions of), each kind, each slip and the other wrong
// answers; a report of no learner writes none.
inline void WriteReportCsvRows(std::FILE* out, const ExerciseReport* report)
{
    const ClassReport& t = report->totals;
    if (t.learners == 0) {
        return;
    }
    char code[ExerciseCodeLength + 1];
    WriteExerciseCode(&report->code, code);
    for (int32_t q = 0; q < t.count && t.shared != 0; ++q) {
        const QuestionTally& tally = report->questions[q];
        WriteCsvText(out, code);
        std::fputs(u8",\"题\",\"第", out);
        WriteInt(out, q + 1);
        std::fputs(u8"题\"", out);
        WriteReportCsvCounts(out, tally.answered, tally.right, tally.unanswered);
        std::fputs(",,,", out);
        int32_t hundredths = 0;
        if (Discrimination(report, q, &hundredths)) {
            WriteHundredths(out, hundredths);
        }
        std::fputs("\r\n", out);
    }
    int32_t kinds[KindCount];
    const int32_t kind_count = ReportKinds(report, kinds);
    for (int32_t i = 0; i < kind_count; ++i) {
        const int32_t k = kinds[i];
        WriteReportCsvStart(out, code, u8"题型", RowText{Kinds[k].heading, Kinds[k].heading_utf8});
        WriteReportCsvCounts(out, t.kind_answered[k], t.kind_right[k], t.kind_unanswered[k]);
        std::fputs(",,,\r\n", out);
    }
    int32_t slips[SlipCount];
    const int32_t slip_count = ReportSlips(&t, slips);
    for (int32_t i = 0; i < slip_count; ++i) {
        const int32_t s = slips[i];
        WriteReportCsvStart(out, code, u8"失误", ReportSlipName(s));
        std::fputs(",,,,,", out);
        WriteInt(out, t.slip_learners[s]);
        std::fputc(',', out);
        WriteInt(out, t.slip_answers[s]);
        std::fputs(",\r\n", out);
    }
}

#endif
