// The page's way into the queue and the demos: plain C functions that the
// page's script calls in the WebAssembly build (the search's are in
// web/search_bridge.cpp). The queue, the command language and every text
// are those of the console programs; the functions here only
// run them on records the page owns and tell the page what it needs to draw.
//
// The page reserves each session record in the module's memory, of the size
// the *Size function gives, and passes its address to every call. What a call
// prints goes to the module's standard output, which the page reads; every
// call flushes it before it returns.
#include <cstdint>
#include <cstdio>

#include "common/line_input.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "dequelab/queue_steps.h"
#include "practice/prediction.h"
#include "web/bridge_text.h"

// The programs' own entry points, renamed by the build.
int DequeDemoMain(int argc, char* argv[]);
int SearchDemoMain(int argc, char* argv[]);

// The queue by hand: the queue, and what the last line did to it.
struct DequeSession {
    DoubleQueue Q;
    DoubleQueue before;  // the queue before the last line
    LineResult last;
    QueueStep step;  // what the last line did, for the page to read
    Line line;
    Line prediction_line;         // a prediction to check (先预测)
    PredictionResult prediction;  // the last prediction checked
};

extern "C" {

// The names strings of the records and enumerations the page reads (see
// common/named_fields.h): QueueStep's fields, and the values of LineOutcome,
// Command and QueueBranch that its fields hold.
const char* WebQueueStepFields()
{
    return QueueStepFields;
}

const char* WebLineOutcomeNames()
{
    return LineOutcomeNames;
}

const char* WebCommandNames()
{
    return CommandNames;
}

const char* WebPredictionResultFields()
{
    return PredictionResultFields;
}

const char* WebPredictionNames()
{
    return PredictionNames;
}

// 1 when the command line of `length` bytes at `text` runs one queue
// operation whose outcome can be predicted (practice/prediction.h), 0
// otherwise. Prints nothing and changes nothing.
int32_t WebDequePredictable(DequeSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    ReadCommand read{};
    return PredictableLine(&s->line, &read) ? 1 : 0;
}

// Checks the prediction of `prediction_length` bytes at `prediction` of
// front and rear after the command line of `length` bytes at `text`, as the
// practice engine checks it, and prints its verdict; the queue is left as it
// is, for the page to run the line after. Returns the record of the check.
const PredictionResult* WebDequePredict(DequeSession* s, const char* text, int32_t length,
                                        const char* prediction, int32_t prediction_length)
{
    TakeText(text, length, &s->line);
    TakeText(prediction, prediction_length, &s->prediction_line);
    s->prediction = CheckPrediction(&s->Q, &s->line, &s->prediction_line);
    std::fflush(stdout);
    return &s->prediction;
}

const char* WebQueueBranchNames()
{
    return QueueBranchNames;
}

int32_t WebDequeSize()
{
    return sizeof(DequeSession);
}

// Starts a session on an empty queue; its step record says that no line ran.
void WebDequeStart(DequeSession* s)
{
    InitQueue(&s->Q);
    s->before = s->Q;
    s->last = LineResult{LineOutcome::kNothing, Command::kHelp, 0, 0};
    TakeQueueStep(&s->before, &s->Q, s->last, &s->step);
}

// Runs the command line of `length` bytes at `text` as dequelab does and
// prints what dequelab prints for it, except the drawing of the slots and
// the list of elements: its result lines and, after an operation, the line
// "front=F rear=R count=N". Fills the session's QueueStep record.
void WebDequeRun(DequeSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    s->before = s->Q;
    s->last = RunLine(&s->Q, &s->line);
    TakeQueueStep(&s->before, &s->Q, s->last, &s->step);
    if (s->last.outcome == LineOutcome::kOperation) {
        PrintQueueStatus(&s->Q);
    }
    std::fflush(stdout);
}

// The address of the session's QueueStep record: what the last line did.
const QueueStep* WebDequeStep(const DequeSession* s)
{
    return &s->step;
}

// Prints the arithmetic of the last operation, a line a step.
void WebDequeExplain(const DequeSession* s)
{
    ShowQueueSteps(&s->before, &s->Q, s->last);
    std::fflush(stdout);
}

// The function of deque/double_queue.h the last line called, or "" when it
// called none.
const char* WebDequeFunction(const DequeSession* s)
{
    const char* name =
        s->last.outcome == LineOutcome::kOperation ? QueueFunction(s->last.command) : nullptr;
    return name != nullptr ? name : "";
}

// Prints the line "front=F rear=R count=N" for the queue as it is.
void WebDequeShowStatus(const DequeSession* s)
{
    PrintQueueStatus(&s->Q);
    std::fflush(stdout);
}

// Prints the elements from head to tail as dequelab lists them.
void WebDequeList(const DequeSession* s)
{
    ListElements(&s->Q);
    std::fflush(stdout);
}

// 1 when slot `i` holds an element, 0 when it is free.
int32_t WebDequeHolds(const DequeSession* s, int32_t i)
{
    return i >= 0 && i < DoubleQueueSize && Holds(&s->Q, i) ? 1 : 0;
}

int32_t WebDequeValue(const DequeSession* s, int32_t i)
{
    return i >= 0 && i < DoubleQueueSize ? s->Q.data[i] : 0;
}

// Run dequedemo and searchdemo themselves, on the module's standard input,
// and return their exit status. Each may run once in a module: it closes
// standard output as it ends.
int32_t WebDequeDemo()
{
    char name[] = "dequedemo";
    char* arguments[] = {name, nullptr};
    return DequeDemoMain(1, arguments);
}

int32_t WebSearchDemo()
{
    char name[] = "searchdemo";
    char* arguments[] = {name, nullptr};
    return SearchDemoMain(1, arguments);
}

}  // extern "C"
