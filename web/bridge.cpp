// The page's way into the queue and the demos: plain C functions that the
// page's script calls in the WebAssembly build, each marked WEB_EXPORT
// (web/bridge.h); the search's are in web/search_bridge.cpp. The queue, the
// command language and every text are those of the console programs; the
// functions here only run them on records the page owns and tell the page
// what it needs to draw. Each prints in the language the page started its
// session in (PageLanguage, web/bridge.h).
//
// The page reserves each session record in the module's memory, of the size
// the *Size function gives, and passes its address to every call. What a call
// prints goes to the module's standard output, which the page reads; every
// call flushes it before it returns.
#include <cstdint>
#include <cstdio>

#include "common/language.h"
#include "common/line_input.h"
#include "deque/deque_demo.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "dequelab/queue_steps.h"
#include "practice/prediction.h"
#include "search/search_demo.h"
#include "web/bridge.h"
#include "web/page_records.h"

// The queue by hand: the queue, and what the last line did to it.
struct DequeSession {
    Language language;  // of what the session prints
    DoubleQueue Q;
    DoubleQueue before;  // the queue before the last line
    LineResult last;
    QueueStep step;  // what the last line did, for the page to read
    Line line;
    Line prediction_line;         // a prediction to check (先预测)
    PredictionResult prediction;  // the last prediction checked
    QueuePicture picture;         // the queue as the page last asked to draw it
};

// A run of dequedemo: the queue it runs on, and the queue as it left it.
struct DequeDemoSession {
    DoubleQueue Q;
    QueuePicture picture;
};

// 1 when the command line of `length` bytes at `text` runs one queue
// operation whose outcome can be predicted (practice/prediction.h), 0
// otherwise. Prints nothing and changes nothing.
WEB_EXPORT int32_t WebDequePredictable(DequeSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    ReadCommand read{};
    return PredictableLine(&s->line, &read) ? 1 : 0;
}

// Checks the prediction of `prediction_length` bytes at `prediction` of
// front and rear after the command line of `length` bytes at `text`, as the
// practice engine checks it, and prints its verdict; the queue is left as it
// is, for the page to run the line after. Returns the record of the check.
WEB_EXPORT const PredictionResult* WebDequePredict(DequeSession* s, const char* text,
                                                   int32_t length, const char* prediction,
                                                   int32_t prediction_length)
{
    TakeText(text, length, &s->line);
    TakeText(prediction, prediction_length, &s->prediction_line);
    s->prediction = CheckPrediction(&s->Q, &s->line, &s->prediction_line, s->language);
    std::fflush(stdout);
    return &s->prediction;
}

WEB_EXPORT int32_t WebDequeSize()
{
    return sizeof(DequeSession);
}

// Starts a session on an empty queue, printing in `language`
// (PageLanguage); its step record says that no line ran.
WEB_EXPORT void WebDequeStart(DequeSession* s, int32_t language)
{
    s->language = PageLanguage(language);
    InitQueue(&s->Q);
    s->before = s->Q;
    s->last = LineResult{LineOutcome::kNothing, Command::kHelp, 0, 0};
    TakeQueueStep(&s->before, &s->Q, s->last, &s->step);
}

// Runs the command line of `length` bytes at `text` as dequelab does and
// prints what dequelab prints for it, except the drawing of the slots and
// the list of elements: its result lines and, after an operation, the line
// "front=F rear=R count=N". Fills the session's QueueStep record.
WEB_EXPORT void WebDequeRun(DequeSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    s->before = s->Q;
    s->last = RunLine(&s->Q, &s->line, s->language);
    TakeQueueStep(&s->before, &s->Q, s->last, &s->step);
    if (s->last.outcome == LineOutcome::kOperation) {
        PrintQueueStatus(&s->Q);
    }
    std::fflush(stdout);
}

// The address of the session's QueueStep record: what the last line did.
WEB_EXPORT const QueueStep* WebDequeStep(const DequeSession* s)
{
    return &s->step;
}

// Prints the arithmetic of the last operation, a line a step.
WEB_EXPORT void WebDequeExplain(const DequeSession* s)
{
    ShowQueueSteps(&s->before, &s->Q, s->last, s->language);
    std::fflush(stdout);
}

// The function of deque/double_queue.h the last line called, or "" when it
// called none.
WEB_EXPORT const char* WebDequeFunction(const DequeSession* s)
{
    const char* name =
        s->last.outcome == LineOutcome::kOperation ? QueueFunction(s->last.command) : nullptr;
    return name != nullptr ? name : "";
}

// Prints the line "front=F rear=R count=N" for the queue as it is.
WEB_EXPORT void WebDequeShowStatus(const DequeSession* s)
{
    PrintQueueStatus(&s->Q);
    std::fflush(stdout);
}

// Prints the elements from head to tail as dequelab lists them.
WEB_EXPORT void WebDequeList(const DequeSession* s)
{
    ListElements(&s->Q, s->language);
    std::fflush(stdout);
}

// The address of the session's queue as the page draws it, a QueuePicture
// record, taken now.
WEB_EXPORT const QueuePicture* WebDequePicture(DequeSession* s)
{
    TakeQueuePicture(&s->Q, &s->picture);
    return &s->picture;
}

WEB_EXPORT int32_t WebDequeDemoSize()
{
    return sizeof(DequeDemoSession);
}

// Run dequedemo's and searchdemo's scripts, on the module's standard input,
// on the session and the record the page hands in: dequedemo's returns its
// exit status, searchdemo's leaves it in the record; each speaks
// `language` (PageLanguage). Each may run once in a module: it closes
// standard output as it ends.
WEB_EXPORT int32_t WebDequeDemo(DequeDemoSession* s, int32_t language)
{
    return RunDequeDemo(&s->Q, PageLanguage(language));
}

WEB_EXPORT void WebSearchDemo(SearchDemo* demo, int32_t language)
{
    RunSearchDemo(demo, PageLanguage(language));
}

// The address of the queue dequedemo left, a QueuePicture record.
WEB_EXPORT const QueuePicture* WebDequeDemoPicture(DequeDemoSession* s)
{
    TakeQueuePicture(&s->Q, &s->picture);
    return &s->picture;
}
