// A prediction checked before a command runs, for the page's 先预测 switch
// in 队列实验: the learner says where front and rear will be after a command
// line, and the practice engine checks it as it checks a queue-pointers
// question, naming the slip that gives a wrong prediction. The queue is left
// as it is; the page then runs the line through dequelab's commands itself.
#ifndef PRACTICE_PREDICTION_H
#define PRACTICE_PREDICTION_H

#include <cstdint>

#include "common/line_input.h"
#include "common/named_fields.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "practice/answers.h"
#include "practice/questions.h"
#include "practice/round.h"
#include "practice/slips.h"

#define PREDICTIONS(F) \
    F(kNoOperation)    \
    F(kUnreadable)     \
    F(kRight)          \
    F(kWrong)

// What became of a prediction: kNoOperation when the command line runs no
// single queue operation (a blank or refused line, fill, help or q), so
// that there is nothing to predict.
enum class Prediction : int32_t { PREDICTIONS(NAMED_VALUE) };
constexpr const char* PredictionNames = PREDICTIONS(FIELD_NAME);

// The outcome (a Prediction), the slip (a Slip) and the right front and rear.
#define PREDICTION_RESULT_FIELDS(F) F(outcome) F(slip) F(front) F(rear)
struct PredictionResult {
    PREDICTION_RESULT_FIELDS(NAMED_FIELD)
};
constexpr const char* PredictionResultFields = PREDICTION_RESULT_FIELDS(FIELD_NAME);

// True, with the command in `read`, when `command_line` runs one queue
// operation, whose outcome can be predicted: not a blank or refused line,
// fill, help or q.
inline bool PredictableLine(const Line* command_line, ReadCommand* read)
{
    *read = ReadCommandLine(command_line);
    return read->read == LineRead::kCommand && read->entry->command != Command::kFill &&
           read->entry->command != Command::kHelp && read->entry->command != Command::kQuit;
}

// Checks the prediction on `prediction_line` of front and rear after the
// command on `command_line` runs on `Q`, which is left untouched. Prints
// nothing for kNoOperation; the line of SayAnswerProblem for an unreadable
// prediction; otherwise the verdict, as a queue-pointers question's
// feedback gives it, with the slip named, without the worked steps. Prints
// in `language`.
inline PredictionResult CheckPrediction(const DoubleQueue* Q, const Line* command_line,
                                        const Line* prediction_line, Language language)
{
    PredictionResult result{static_cast<int32_t>(Prediction::kNoOperation),
                            static_cast<int32_t>(Slip::kNone), Q->front, Q->rear};
    ReadCommand read{};
    if (!PredictableLine(command_line, &read)) {
        return result;
    }
    Question question{};
    question.view =
        QuestionView{1, 1, static_cast<int32_t>(QuestionKind::kQueuePointers), 1, 0, 0, 0, 0, 0};
    question.commands[0] = read.entry->command;
    question.arguments[0] = read.n;
    question.queue = *Q;
    const GivenAnswer right = RightAnswer(&question);
    result.front = right.numbers[0];
    result.rear = right.numbers[1];
    GivenAnswer given{{0, 0, 0}, 0};
    AnswerRefusal refusal{AnswerProblem::kNone, TextCursor{nullptr, nullptr}, 0};
    if (ReadAnswer(QuestionKind::kQueuePointers, prediction_line, &given, &refusal) !=
        AnswerRead::kAnswer) {
        result.outcome = static_cast<int32_t>(Prediction::kUnreadable);
        SayAnswerProblem(QuestionKind::kQueuePointers, &refusal, language);
        return result;
    }
    const Slip slip = FindSlip(&question, &given, &right);
    const bool correct = SameAnswer(QuestionKind::kQueuePointers, &given, &right);
    result.outcome = static_cast<int32_t>(correct ? Prediction::kRight : Prediction::kWrong);
    result.slip = static_cast<int32_t>(slip);
    ShowVerdict(QuestionKind::kQueuePointers, &given, &right, slip, language);
    return result;
}

#endif
