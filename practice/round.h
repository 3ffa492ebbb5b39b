// A practice round as dspractice and the page run it: the questions shown
// one at a time, each answer read and checked, the feedback, and at the end
// the summary, the score and the results code. Everything is printed to
// standard output, the same lines in the console and in the page; the page
// also reads the records below.
#ifndef PRACTICE_ROUND_H
#define PRACTICE_ROUND_H

#include <cstdint>
#include <cstdio>

#include "common/console_io.h"
#include "common/line_input.h"
#include "common/named_fields.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "dequelab/queue_steps.h"
#include "practice/answers.h"
#include "practice/codes.h"
#include "practice/kinds.h"
#include "practice/questions.h"
#include "practice/results_code.h"
#include "practice/slips.h"
#include "searchlab/table_search.h"

// The prompt each question ends with.
constexpr const char* AnswerPrompt = "答案：";

#define VERDICTS(F) \
    F(kNoAnswer)    \
    F(kUnreadable)  \
    F(kRight)       \
    F(kWrong)

// What became of the last line given as an answer.
enum class Verdict : int32_t { VERDICTS(NAMED_VALUE) };
constexpr const char* VerdictNames = VERDICTS(FIELD_NAME);

// The last answer: its verdict (a Verdict; kNoAnswer for a blank line, q or
// before the first answer), the slip named (a Slip), and the round's tally.
#define ANSWER_RESULT_FIELDS(F) F(verdict) F(slip) F(right) F(asked)
struct AnswerResult {
    ANSWER_RESULT_FIELDS(NAMED_FIELD)
};
constexpr const char* AnswerResultFields = ANSWER_RESULT_FIELDS(FIELD_NAME);

// The round's end: over is 1 once the summary has been printed.
#define ROUND_END_FIELDS(F) F(over) F(right) F(asked)
struct RoundEnd {
    ROUND_END_FIELDS(NAMED_FIELD)
};
constexpr const char* RoundEndFields = ROUND_END_FIELDS(FIELD_NAME);

struct PracticeRound {
    RoundRecord record;  // the code, the id and the answers so far
    Question question;   // the question being asked
    AnswerResult result;
    RoundEnd end;
    int32_t right_by_kind[KindCount];
    int32_t asked_by_kind[KindCount];
    int32_t slips_seen[SlipCount];
    char results_code[MaxResultsCodeLength + 1];  // once the round is over
};

// Writes the line that asks the question of `kind`.
inline void AskFor(QuestionKind kind)
{
    std::puts(KindEntryOf(kind).ask);
}

// Writes the commands of `question` as dequelab takes them: "命令：hi 5；ho".
inline void ShowCommands(const Question* question)
{
    std::fputs("命令：", stdout);
    for (int32_t i = 0; i < question->view.command_count; ++i) {
        if (i > 0) {
            std::fputs("；", stdout);
        }
        const Command command = question->commands[i];
        for (const CommandEntry& entry : Commands) {
            if (entry.command == command) {
                std::fputs(entry.short_name, stdout);
            }
        }
        if (IsInsertion(command)) {
            PrintValue(" ", question->arguments[i], "");
        }
    }
    std::putchar('\n');
}

// Writes the question's heading line: "第K题（共N题）：" and its kind.
inline void ShowHeading(const Question* question)
{
    PrintValue("第", question->view.number, "题（共");
    PrintValue("", question->view.total, "题）：");
    std::puts(KindEntryOf(KindOf(question)).heading);
}

// Writes what the question asks about the queue or table it shows: the
// commands line or the key line, then what to answer.
inline void ShowTask(const Question* question)
{
    const QuestionKind kind = KindOf(question);
    if (IsQueueKind(kind)) {
        ShowCommands(question);
    } else {
        PrintValue("要查找的数：", question->view.key, "\n");
    }
    AskFor(kind);
}

// Writes the question: a blank line, its heading, the queue as dequelab
// shows it and the commands, or the table as searchlab lists it and the
// key, and what to answer. The prompt is the caller's.
inline void ShowQuestion(const Question* question)
{
    std::putchar('\n');
    ShowHeading(question);
    if (IsQueueKind(KindOf(question))) {
        DrawRing(&question->queue);
    } else {
        ShowTable(&question->table);
    }
    ShowTask(question);
}

// Writes the worked steps of `question`: for the queue, each command as
// dequelab runs it, its arithmetic and the status line after it; for the
// search, the scan as searchlab shows it.
inline void ShowWorkedSteps(const Question* question)
{
    std::puts("过程：");
    if (!IsQueueKind(KindOf(question))) {
        Table copy = question->table;
        const TableSearch search = SearchTable(&copy, question->view.key);
        ShowSearch(&copy, &search);
        return;
    }
    DoubleQueue Q = question->queue;
    for (int32_t i = 0; i < question->view.command_count; ++i) {
        const DoubleQueue before = Q;
        const LineResult result = Run(&Q, question->commands[i], question->arguments[i]);
        ShowQueueSteps(&before, &Q, result);
        PrintQueueStatus(&Q);
    }
}

// Writes the verdict on `given` against `right`: "正确：" and the answer, or
// "错误：" with both answers and then, where `slip` gives `given`, the
// slip's sentence.
inline void ShowVerdict(QuestionKind kind, const GivenAnswer* given, const GivenAnswer* right,
                        Slip slip)
{
    if (SameAnswer(kind, given, right)) {
        std::fputs("正确：", stdout);
        PrintAnswer(kind, given);
        std::putchar('\n');
        return;
    }
    std::fputs("错误：你答 ", stdout);
    PrintAnswer(kind, given);
    std::fputs("，正确答案是 ", stdout);
    PrintAnswer(kind, right);
    std::putchar('\n');
    if (slip != Slip::kNone) {
        std::puts(SlipTextOf(slip).sentence);
    }
}

// Writes the feedback on `given`: its verdict, and after a wrong answer the
// worked steps.
inline void ShowFeedback(const Question* question, const GivenAnswer* given,
                         const GivenAnswer* right, Slip slip)
{
    const QuestionKind kind = KindOf(question);
    ShowVerdict(kind, given, right, slip);
    if (!SameAnswer(kind, given, right)) {
        ShowWorkedSteps(question);
    }
}

// Writes a blank line, the summary of the round so far, the line "score=X/N" and the
// line "结果码：R", and marks the round over.
inline void EndRound(PracticeRound* round)
{
    const int32_t asked = round->record.answered;
    const int32_t right = round->result.right;
    PrintValue("\n练习结束：共答", asked, "题，");
    PrintValue("答对", right, "题\n");
    if (asked > 0) {
        std::fputs("各题型答对：", stdout);
        bool first = true;
        for (int32_t kind = 0; kind < KindCount; ++kind) {
            if (round->asked_by_kind[kind] == 0) {
                continue;
            }
            std::fputs(first ? "" : "，", stdout);
            first = false;
            std::fputs(Kinds[kind].heading, stdout);
            PrintValue(" ", round->right_by_kind[kind], "/");
            WriteInt(stdout, round->asked_by_kind[kind]);
        }
        std::putchar('\n');
        std::fputs("出现的常见错误：", stdout);
        first = true;
        for (int32_t s = 1; s < SlipCount; ++s) {
            if (round->slips_seen[s] == 0) {
                continue;
            }
            std::fputs(first ? "" : "，", stdout);
            first = false;
            std::fputs(SlipTexts[s].name, stdout);
            PrintValue(" ", round->slips_seen[s], "次");
        }
        std::puts(first ? "没有" : "");
    }
    PrintValue("score=", right, "/");
    PrintValue("", asked, "\n");
    WriteResultsCode(&round->record, round->results_code);
    std::fputs("结果码：", stdout);
    std::puts(round->results_code);
    round->end = RoundEnd{1, right, asked};
}

// Makes and shows the question after the last one answered, or ends the
// round when there is none.
inline void NextQuestion(PracticeRound* round)
{
    if (round->record.answered == round->record.code.count) {
        EndRound(round);
        return;
    }
    MakeQuestion(&round->record.code, &round->record.id, round->record.answered, &round->question);
    ShowQuestion(&round->question);
}

// Starts the round of `code` for the learner `id`: writes the line
// "练习码：CODE" (and "学号：ID" when there is one), a line on how to answer,
// and the first question.
inline void StartRound(PracticeRound* round, const ExerciseCode* code, const LearnerId* id)
{
    *round = PracticeRound{};
    round->record.code = *code;
    round->record.id = *id;
    char text[ExerciseCodeLength + 1];
    WriteExerciseCode(code, text);
    std::fputs("练习码：", stdout);
    std::puts(text);
    if (id->length > 0) {
        std::fputs("学号：", stdout);
        std::puts(id->text);
    }
    PrintValue("共", code->count, "题。每题写出答案后回车；输入 q 提前结束，也会给出结果码。\n");
    NextQuestion(round);
}

// Takes `line` as the answer to the current question of `round`, which must
// not be over: a blank line changes nothing; q ends the round; a line that
// cannot be read gets one line saying what is expected and the question
// stays; an answer gets its feedback, after which the caller shows the next
// question (or the end) with NextQuestion.
inline AnswerRead AnswerLine(PracticeRound* round, const Line* line)
{
    const QuestionKind kind = KindOf(&round->question);
    GivenAnswer given{{0, 0, 0}, 0};
    const AnswerRead read = ReadAnswer(kind, line, &given);
    round->result.verdict = static_cast<int32_t>(Verdict::kNoAnswer);
    round->result.slip = static_cast<int32_t>(Slip::kNone);
    switch (read) {
    case AnswerRead::kBlank:
        return read;
    case AnswerRead::kQuit:
        EndRound(round);
        return read;
    case AnswerRead::kUnreadable:
        round->result.verdict = static_cast<int32_t>(Verdict::kUnreadable);
        SayExpected(kind);
        return read;
    case AnswerRead::kAnswer:
        break;
    }
    const GivenAnswer right = RightAnswer(&round->question);
    const Slip slip = FindSlip(&round->question, &given, &right);
    const bool correct = SameAnswer(kind, &given, &right);
    const int32_t k = static_cast<int32_t>(kind);
    round->record.answers[round->record.answered++] = given;
    ++round->asked_by_kind[k];
    round->right_by_kind[k] += correct ? 1 : 0;
    round->slips_seen[static_cast<int32_t>(slip)] += 1;
    round->result.right += correct ? 1 : 0;
    round->result.asked = round->record.answered;
    round->result.verdict = static_cast<int32_t>(correct ? Verdict::kRight : Verdict::kWrong);
    round->result.slip = static_cast<int32_t>(slip);
    ShowFeedback(&round->question, &given, &right, slip);
    return read;
}

#endif
