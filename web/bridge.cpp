// The page's way into the programs: plain C functions that the page's script
// calls in the WebAssembly build. The queue, the search, the command language
// and every text are those of the console programs; the functions here only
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
#include "searchlab/table_search.h"

// The programs' own entry points, renamed by the build.
int DequeDemoMain();
int SearchDemoMain();

namespace {

// Turns `length` bytes at `text` into `line`, as ReadLine reads one line.
void TakeText(const char* text, int32_t length, Line* line)
{
    TextCursor cursor{text, text + length};
    ReadLine(&cursor, line);
}

}  // namespace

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

// The search by hand: the table, and the last search on it.
struct SearchSession {
    Table table;
    Line line;
    int32_t key;
    int32_t fun;  // what SeqSearch returned; -1 before the first search
    TestCounts counts;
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

int32_t WebSearchSize()
{
    return sizeof(SearchSession);
}

// Starts a session on searchdemo's table.
void WebSearchStart(SearchSession* s)
{
    TakeText("", 0, &s->line);
    TakeTable(&s->line, &s->table);
    s->fun = -1;
}

// Takes the table line of `length` bytes at `text` as searchlab does: a blank
// line gives searchdemo's table. Returns 1 and lists the table, as searchlab
// does; or returns 0 after printing searchlab's message, the table as it was.
int32_t WebSearchTable(SearchSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    const bool taken = TakeTable(&s->line, &s->table);
    if (taken) {
        ShowTable(&s->table);
        s->fun = -1;
    }
    std::fflush(stdout);
    return taken ? 1 : 0;
}

// What WebSearchRun did with a line.
enum class KeyLine : int32_t {
    kIgnored = 0,   // a blank line, which searchlab skips: nothing printed
    kSearched = 1,  // searchlab's lines for the search printed
    kRefused = 2,   // not one number: searchlab's message printed
    kQuit = 3,      // `q`, which ends searchlab: nothing printed
};

// Takes the line of `length` bytes at `text` as searchlab takes a line at
// its number prompt, searches for the number on it and prints what searchlab
// prints. Returns a KeyLine, as a number.
int32_t WebSearchRun(SearchSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    KeyLine outcome = KeyLine::kRefused;
    int32_t k = 0;
    if (LineIs(&s->line, "")) {
        outcome = KeyLine::kIgnored;
    } else if (LineIs(&s->line, "q")) {
        outcome = KeyLine::kQuit;
    } else if (ReadKey(&s->line, &k)) {
        outcome = KeyLine::kSearched;
        s->key = k;
        s->fun = SearchAndShow(&s->table, k);
        s->counts = CountTests(s->table.n, s->fun);
    }
    std::fflush(stdout);
    return static_cast<int32_t>(outcome);
}

// Prints the line searchlab shows for the last search's comparison of slot
// `i`, which the scan reached: from n down to where it stopped.
void WebSearchShowStep(const SearchSession* s, int32_t i)
{
    if (s->fun >= 0 && i >= s->fun && i <= s->table.n) {
        ShowStep(&s->table, i, s->key, s->fun);
    }
    std::fflush(stdout);
}

int32_t WebSearchLength(const SearchSession* s)
{
    return s->table.n;
}

// The value in slot `i` (0 to n) of the table; slot 0 holds the last key.
int32_t WebSearchValue(const SearchSession* s, int32_t i)
{
    return i >= 0 && i <= s->table.n ? s->table.r[i] : 0;
}

int32_t WebSearchKey(const SearchSession* s)
{
    return s->key;
}

// Where the last search stopped: its result; -1 before the first search.
int32_t WebSearchStop(const SearchSession* s)
{
    return s->fun;
}

int32_t WebSearchComparisons(const SearchSession* s)
{
    return s->counts.comparisons;
}

int32_t WebSearchValueTests(const SearchSession* s)
{
    return s->counts.value_tests;
}

int32_t WebSearchIndexTests(const SearchSession* s)
{
    return s->counts.index_tests;
}

// Run dequedemo and searchdemo themselves, on the module's standard input,
// and return their exit status. Each may run once in a module: it closes
// standard output as it ends.
int32_t WebDequeDemo()
{
    return DequeDemoMain();
}

int32_t WebSearchDemo()
{
    return SearchDemoMain();
}

}  // extern "C"
