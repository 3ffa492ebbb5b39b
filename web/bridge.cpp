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
#include "web/bridge_text.h"
#include "web/queue_steps.h"

// The programs' own entry points, renamed by the build.
int DequeDemoMain();
int SearchDemoMain();

// The queue by hand: the queue, and what the last line did to it.
struct DequeSession {
    DoubleQueue Q;
    DoubleQueue before;  // the queue before the last line
    LineResult last;
    Line line;
};

extern "C" {

int32_t WebDequeSize()
{
    return sizeof(DequeSession);
}

// Starts a session on an empty queue.
void WebDequeStart(DequeSession* s)
{
    InitQueue(&s->Q);
    s->before = s->Q;
    s->last = LineResult{LineOutcome::kNothing, Command::kHelp, 0};
}

// Runs the command line of `length` bytes at `text` as dequelab does and
// prints what dequelab prints for it, except the drawing of the slots and
// the list of elements: its result lines and, after an operation, the line
// "front=F rear=R count=N". Returns the LineOutcome, as a number.
int32_t WebDequeRun(DequeSession* s, const char* text, int32_t length)
{
    TakeText(text, length, &s->line);
    s->before = s->Q;
    s->last = RunLine(&s->Q, &s->line);
    if (s->last.outcome == LineOutcome::kOperation) {
        PrintQueueStatus(&s->Q);
    }
    std::fflush(stdout);
    return static_cast<int32_t>(s->last.outcome);
}

// Prints the arithmetic of the last operation, a line a step.
void WebDequeExplain(const DequeSession* s)
{
    ShowQueueSteps(&s->before, &s->Q, s->last);
    std::fflush(stdout);
}

// The function of deque/double_queue.h the last line called, or "" when it
// called none; and what its last call returned.
const char* WebDequeFunction(const DequeSession* s)
{
    const char* name =
        s->last.outcome == LineOutcome::kOperation ? QueueFunction(s->last.command) : nullptr;
    return name != nullptr ? name : "";
}

int32_t WebDequeStatus(const DequeSession* s)
{
    return s->last.status;
}

// Prints the elements from head to tail as dequelab lists them.
void WebDequeList(const DequeSession* s)
{
    ListElements(&s->Q);
    std::fflush(stdout);
}

int32_t WebDequeFront(const DequeSession* s)
{
    return s->Q.front;
}

int32_t WebDequeRear(const DequeSession* s)
{
    return s->Q.rear;
}

int32_t WebDequeCount(const DequeSession* s)
{
    return Count(&s->Q);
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
    return DequeDemoMain();
}

int32_t WebSearchDemo()
{
    return SearchDemoMain();
}

}  // extern "C"
