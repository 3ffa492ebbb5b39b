// The page's way into the search: searchlab's table and key lines run on a
// session record the page owns, the search's steps handed over one by one as
// records with the lines searchlab's log shows for each, and what the demos'
// own runs left, which they report in the page's build (web/demo_report.h).
//
// The page reserves the session record in the module's memory, of the size
// WebSearchSize gives, and passes its address to every call. The records
// the page reads are declared in common/named_fields.h's way; the *Fields
// and *Names functions give their names strings. What a call prints goes to
// the module's standard output, which the page reads; every call that prints
// flushes it before it returns.
#include <cstdint>
#include <cstdio>

#include "common/line_input.h"
#include "common/named_fields.h"
#include "deque/double_queue.h"
#include "dequelab/commands.h"
#include "search/demo_table.h"
#include "searchlab/table_search.h"
#include "web/bridge_text.h"
#include "web/demo_report.h"

// The search by hand: the table, the last search on it (no steps before the
// first) and the step last asked for.
struct SearchSession {
    Table table;
    Line line;
    TableSearch search;
    ScanStep step;
};

// What dequedemo left: whether it reported (it does not when its input or
// output fails), where front and rear are and how many elements it holds;
// and the queue itself.
#define DEQUE_DEMO_FIELDS(F) F(reported) F(front) F(rear) F(count)
struct DequeDemoReport {
    DEQUE_DEMO_FIELDS(NAMED_FIELD)
    DoubleQueue Q;
};

// What searchdemo left: whether it reported, the number it read and whether
// it read one, what SeqSearch returned (0 also when it searched for nothing)
// and the table's length; and the table, slot 0 the sentinel's.
#define SEARCH_DEMO_FIELDS(F) F(reported) F(key) F(key_read) F(result) F(n)
struct SearchDemoReport {
    SEARCH_DEMO_FIELDS(NAMED_FIELD)
    int32_t r[N + 1];
};

namespace {

struct DemoReports {
    DequeDemoReport deque;
    SearchDemoReport search;
};

// The one record the demos' hooks write: a demo's main cannot be handed an
// address, so its report goes here. Each demo runs in a module of its own.
DemoReports* Reports()
{
    static DemoReports reports{};
    return &reports;
}

}  // namespace

void ReportDequeDemo(const DoubleQueue* Q)
{
    DequeDemoReport* report = &Reports()->deque;
    report->Q = *Q;
    report->front = Q->front;
    report->rear = Q->rear;
    report->count = Count(Q);
    report->reported = 1;
}

void ReportSearchDemo(const int32_t* r, int32_t n, int32_t key, bool key_read, int32_t result)
{
    SearchDemoReport* report = &Reports()->search;
    report->n = n < N ? n : N;
    for (int32_t i = 0; i <= report->n; ++i) {
        report->r[i] = r[i];
    }
    report->key = key;
    report->key_read = key_read ? 1 : 0;
    report->result = result;
    report->reported = 1;
}

extern "C" {

// The names strings of the search's records and enumerations.
const char* WebKeyLineNames()
{
    return KeyLineNames;
}

const char* WebTableSearchFields()
{
    return TableSearchFields;
}

const char* WebScanStepFields()
{
    return ScanStepFields;
}

const char* WebScanLineNames()
{
    return ScanLineNames;
}

// The code of line `line` of the scan as a learner reads it (a ScanLine),
// or "" past its last line.
const char* WebScanCode(int32_t line)
{
    constexpr int32_t lines = sizeof ScanCode / sizeof ScanCode[0];
    return line >= 0 && line < lines ? ScanCode[line] : "";
}

int32_t WebSearchSize()
{
    return sizeof(SearchSession);
}

// Starts a session on searchdemo's table, with no search made.
void WebSearchStart(SearchSession* s)
{
    TakeText("", 0, &s->line);
    TakeTable(&s->line, &s->table);
    s->search = TableSearch{};
}

// Takes the table line of `length` bytes at `text` as searchlab does: a blank
// line gives searchdemo's table. Returns 1 and lists the table, as searchlab
// does, the last search forgotten; or returns 0 after printing searchlab's
// message, the table and the search as they were.
int32_t WebSearchTable(SearchSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    const bool taken = TakeTable(&s->line, &s->table);
    if (taken) {
        ShowTable(&s->table);
        s->search = TableSearch{};
    }
    std::fflush(stdout);
    return taken ? 1 : 0;
}

// Takes the line of `length` bytes at `text` as searchlab takes a line at its
// number prompt, and returns what it did, a KeyLine. A search is recorded,
// not printed: WebSearchShowStep prints its lines step by step. A refused
// line gets searchlab's message printed.
int32_t WebSearchRun(SearchSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    const KeyLine outcome = RunKeyLine(&s->table, &s->line, &s->search);
    std::fflush(stdout);
    return static_cast<int32_t>(outcome);
}

// The address of the last search's record (a TableSearch); its steps are 0
// before the first search on the table.
const TableSearch* WebSearchRecord(const SearchSession* s)
{
    return &s->search;
}

// The address of the record of step `step` of the last search's scan (a
// ScanStep), or null when the search has no such step.
const ScanStep* WebSearchStep(SearchSession* s, int32_t step)
{
    if (step < 0 || step >= s->search.steps) {
        return nullptr;
    }
    s->step = ScanStepAt(&s->table, &s->search, step);
    return &s->step;
}

// Prints the lines searchlab's log shows when the last search's scan reaches
// step `step`, which may be none; nothing for a step the search does not
// have.
void WebSearchShowStep(const SearchSession* s, int32_t step)
{
    if (step >= 0 && step < s->search.steps) {
        ShowScanStep(&s->table, &s->search, step);
    }
    std::fflush(stdout);
}

int32_t WebSearchLength(const SearchSession* s)
{
    return s->table.n;
}

// The value in slot `i` (0 to n) of the table, 0 outside it; slot 0 holds
// the last key searched for.
int32_t WebSearchValue(const SearchSession* s, int32_t i)
{
    return i >= 0 && i <= s->table.n ? s->table.r[i] : 0;
}

// What the demos left, read after a demo has run in its module.
const char* WebDequeDemoFields()
{
    return DEQUE_DEMO_FIELDS(FIELD_NAME);
}

const char* WebSearchDemoFields()
{
    return SEARCH_DEMO_FIELDS(FIELD_NAME);
}

const DequeDemoReport* WebDequeDemoReport()
{
    return &Reports()->deque;
}

const SearchDemoReport* WebSearchDemoReport()
{
    return &Reports()->search;
}

// The slot of the element `k` places from dequedemo's head (0 for the head
// itself), or -1 when the queue holds no such element.
int32_t WebDequeDemoSlot(int32_t k)
{
    const DoubleQueue* Q = &Reports()->deque.Q;
    if (k < 0 || k >= Count(Q)) {
        return -1;
    }
    int32_t slot = RingNext(Q->front);
    for (int32_t i = 0; i < k; ++i) {
        slot = RingNext(slot);
    }
    return slot;
}

// 1 when slot `i` of dequedemo's queue holds an element, 0 when it is free.
int32_t WebDequeDemoHolds(int32_t i)
{
    const DoubleQueue* Q = &Reports()->deque.Q;
    return i >= 0 && i < DoubleQueueSize && Holds(Q, i) ? 1 : 0;
}

int32_t WebDequeDemoValue(int32_t i)
{
    return i >= 0 && i < DoubleQueueSize ? Reports()->deque.Q.data[i] : 0;
}

// The value in slot `i` (0 to n) of searchdemo's table, 0 outside it.
int32_t WebSearchDemoValue(int32_t i)
{
    const SearchDemoReport* report = &Reports()->search;
    return i >= 0 && i <= report->n ? report->r[i] : 0;
}

}  // extern "C"
