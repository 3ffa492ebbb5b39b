// The command language of dequelab: a line names one of the queue's
// operations (or fill, help or q), and running it prints what the operation
// did, worded as dequedemo words it. Also how dequelab draws the queue.
// Everything here takes the queue's address and keeps nothing.
#ifndef DEQUELAB_COMMANDS_H
#define DEQUELAB_COMMANDS_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "common/console_io.h"
#include "common/index_list.h"
#include "common/line_input.h"
#include "common/named_fields.h"
#include "deque/double_queue.h"
#include "deque/queue_contents.h"
#include "deque/queue_texts.h"

// What dequelab shows at its start and for `help`. Each command's words
// before the colon are those on the page's button for it.
constexpr const char* HelpText =
    "dequelab：动手操作一个有100个槽位的环形双端队列，最多存放99个元素。\n"
    "每行一条命令，不分大小写：\n"
    "  EnQueueHead N  或 hi N     队头插入：在队头插入整数 N\n"
    "  EnQueueTail N  或 ti N     队尾插入：在队尾插入整数 N\n"
    "  DeQueueHead    或 ho       队头出队：删除队头元素并显示它\n"
    "  DeQueueTail    或 to       队尾出队：删除队尾元素并显示它\n"
    "  GetHead        或 h        读队头：显示队头元素，不删除\n"
    "  GetTail        或 t        读队尾：显示队尾元素，不删除\n"
    "  Empty          或 e        判空：判断队列是否为空\n"
    "  InitQueue      或 init     置空：把队列置为空\n"
    "  fill K                     依次插入：在队尾依次插入 1, 2, ..., K，队列满时停止\n"
    "  help           或 ?        显示这段帮助\n"
    "  q                          退出\n";

// The commands, declared from one list so that the page's script reads their
// names and values from CommandNames instead of copying them.
#define DEQUELAB_COMMANDS(V) \
    V(kEnQueueHead)          \
    V(kEnQueueTail)          \
    V(kDeQueueHead)          \
    V(kDeQueueTail)          \
    V(kGetHead)              \
    V(kGetTail)              \
    V(kEmpty)                \
    V(kInitQueue)            \
    V(kFill)                 \
    V(kHelp)                 \
    V(kQuit)
enum class Command : int32_t { DEQUELAB_COMMANDS(NAMED_VALUE) };
constexpr const char* CommandNames = DEQUELAB_COMMANDS(FIELD_NAME);

struct CommandEntry {
    Command command;
    const char* name;        // the operation's own name
    const char* short_name;  // its short form
    bool takes_number;
    const char* usage;  // the line shown when the command is used wrongly
};

constexpr CommandEntry Commands[] = {
    {Command::kEnQueueHead, "EnQueueHead", "hi", true, "用法：EnQueueHead N 或 hi N，N 是一个整数"},
    {Command::kEnQueueTail, "EnQueueTail", "ti", true, "用法：EnQueueTail N 或 ti N，N 是一个整数"},
    {Command::kDeQueueHead, "DeQueueHead", "ho", false, "用法：DeQueueHead 或 ho，不带参数"},
    {Command::kDeQueueTail, "DeQueueTail", "to", false, "用法：DeQueueTail 或 to，不带参数"},
    {Command::kGetHead, "GetHead", "h", false, "用法：GetHead 或 h，不带参数"},
    {Command::kGetTail, "GetTail", "t", false, "用法：GetTail 或 t，不带参数"},
    {Command::kEmpty, "Empty", "e", false, "用法：Empty 或 e，不带参数"},
    {Command::kInitQueue, "InitQueue", "init", false, "用法：InitQueue 或 init，不带参数"},
    {Command::kFill, "fill", "fill", true, "用法：fill K，K 是一个正整数"},
    {Command::kHelp, "help", "?", false, "用法：help 或 ?，不带参数"},
    {Command::kQuit, "q", "q", false, "用法：q，不带参数"},
};

// Returns the command `word` names, or nullptr when it names none.
inline const CommandEntry* FindCommand(TextCursor word)
{
    const CommandEntry* const found =
        std::find_if(std::begin(Commands), std::end(Commands), [word](const CommandEntry& entry) {
            return IsWord(word, entry.name) || IsWord(word, entry.short_name);
        });
    return found == std::end(Commands) ? nullptr : found;
}

// The entry of `command` in Commands.
inline const CommandEntry* EntryOf(Command command)
{
    return std::find_if(std::begin(Commands), std::end(Commands),
                        [command](const CommandEntry& entry) { return entry.command == command; });
}

// The operation's own name for `command` ("EnQueueHead", "fill", ...).
inline const char* CommandName(Command command)
{
    return EntryOf(command)->name;
}

constexpr int32_t SlotsPerRow = 25;
constexpr int32_t CellWidth = 3;

// Draws the ring, SlotsPerRow slots a row: a line of slot numbers over a line
// of marks.
inline void DrawSlots(const DoubleQueue* Q)
{
    std::puts("槽位（# 有元素，. 空闲，F 是 front（总是空闲），R 是 rear（队尾元素））：");
    for (int32_t first = 0; first < DoubleQueueSize; first += SlotsPerRow) {
        for (int32_t i = first; i < first + SlotsPerRow; ++i) {
            WriteIntAligned(stdout, i, CellWidth);
        }
        std::putchar('\n');
        for (int32_t i = first; i < first + SlotsPerRow; ++i) {
            const char* mark = "  .";
            if (i == Q->front && i == Q->rear) {
                mark = " FR";
            } else if (i == Q->front) {
                mark = "  F";
            } else if (i == Q->rear) {
                mark = "  R";
            } else if (Holds(Q, i)) {
                mark = "  #";
            }
            std::fputs(mark, stdout);
        }
        std::putchar('\n');
    }
}

// Lists the elements from head to tail with their slots.
inline void ListElements(const DoubleQueue* Q)
{
    if (Empty(Q) == 1) {
        std::puts("队头到队尾（槽位:元素）：无");
    } else {
        std::puts("队头到队尾（槽位:元素）：");
        IndexList list = StartIndexList(stdout);
        for (int32_t i = RingNext(Q->front);; i = RingNext(i)) {
            WriteIndexItem(&list, i, Q->data[i]);
            if (i == Q->rear) {
                break;
            }
        }
        EndIndexList(&list);
    }
}

// Writes the line "front=F rear=R count=N".
inline void PrintQueueStatus(const DoubleQueue* Q)
{
    PrintValue("front=", Q->front, " ");
    PrintValue("rear=", Q->rear, " ");
    PrintValue("count=", Count(Q), "\n");
}

// Draws the ring, lists the elements and ends with the status line: what
// dequelab shows after every operation.
inline void DrawRing(const DoubleQueue* Q)
{
    DrawSlots(Q);
    ListElements(Q);
    PrintQueueStatus(Q);
}

// Writes the line dequelab adds after an insertion the queue refused.
inline void SayFull()
{
    PrintValue("队列已满：", DoubleQueueSize - 1, "个元素，要先出队才能再插入\n");
}

// Inserts `x` at the head or the tail, narrating it as dequedemo does; a
// refused insertion's own message ends the line, and SayFull's follows it.
// Returns what the EnQueue call returned.
inline int32_t Insert(DoubleQueue* Q, bool at_head, DataType x)
{
    PrintValue("对", x, at_head ? HeadInsertText : TailInsertText);
    const int32_t status = at_head ? EnQueueHead(Q, x) : EnQueueTail(Q, x);
    if (status == 1) {
        std::putchar('\n');
    } else {
        SayFull();
    }
    return status;
}

// Inserts 1, 2, ..., `k` at the tail, stopping at the first refusal, and
// says how many went in; when it stopped, SayFull's line follows. Returns 1
// when all `k` went in, 0 when it stopped.
inline int32_t Fill(DoubleQueue* Q, int32_t k)
{
    PrintValue("对1到", k, "依次执行队尾插入操作：");
    int32_t inserted = 0;
    while (inserted < k && EnQueueTail(Q, inserted + 1) == 1) {
        ++inserted;
    }
    if (inserted == k) {
        std::putchar('\n');
    }
    PrintValue("插入了", inserted, "个元素\n");
    if (inserted < k) {
        SayFull();
    }
    return inserted == k ? 1 : 0;
}

// Reports a read or a removal that returned `status`: the line `label` and
// the value at `x` when it delivered one, else the line `empty`. Returns
// `status`.
inline int32_t Report(int32_t status, const char* label, const DataType* x, const char* empty)
{
    if (status == 1) {
        PrintValue(label, *x, "\n");
    } else {
        std::puts(empty);
    }
    return status;
}

// What a command line did: kNothing, the line was blank; kRefused, it was
// not understood and one line said why; kOperation, a queue operation ran
// and its result lines were printed; kHelp, the help was printed; kQuit, the
// line asks to end the session. Declared from one list, as Command is.
#define DEQUELAB_LINE_OUTCOMES(V) V(kNothing) V(kRefused) V(kOperation) V(kHelp) V(kQuit)
enum class LineOutcome : int32_t { DEQUELAB_LINE_OUTCOMES(NAMED_VALUE) };
constexpr const char* LineOutcomeNames = DEQUELAB_LINE_OUTCOMES(FIELD_NAME);

struct LineResult {
    LineOutcome outcome;
    Command command;  // the command the line named, for kOperation, kHelp and kQuit
    int32_t status;   // for kOperation, what its last queue call returned
    int32_t number;   // the number the line gave a command that takes one; else 0
};

// Runs `command` on `Q`, with its number `n` where it takes one, prints its
// result lines and returns what it did. An insertion's status is its
// EnQueue call's, fill's that of its last EnQueueTail call (0 when it
// stopped), a read's or removal's 1 when it delivered a value, Empty's what
// Empty returned, and InitQueue's 1.
inline LineResult Run(DoubleQueue* Q, Command command, int32_t n)
{
    DataType x = 0;
    int32_t status = 1;
    switch (command) {
    case Command::kEnQueueHead:
    case Command::kEnQueueTail:
        status = Insert(Q, command == Command::kEnQueueHead, n);
        break;
    case Command::kDeQueueHead:
        status = Report(DeQueueHead(Q, &x), HeadRemovedText, &x, "队列为空，无法从队头出队");
        break;
    case Command::kDeQueueTail:
        status = Report(DeQueueTail(Q, &x), TailRemovedText, &x, "队列为空，无法从队尾出队");
        break;
    case Command::kGetHead:
        status = Report(GetHead(Q, &x), HeadValueText, &x, "队列为空，没有队头元素");
        break;
    case Command::kGetTail:
        status = Report(GetTail(Q, &x), TailValueText, &x, "队列为空，没有队尾元素");
        break;
    case Command::kEmpty:
        status = Empty(Q);
        std::puts(status == 1 ? EmptyText : NotEmptyText);
        break;
    case Command::kInitQueue:
        InitQueue(Q);
        std::puts("队列已初始化为空");
        break;
    case Command::kFill:
        status = Fill(Q, n);
        break;
    case Command::kHelp:
        std::fputs(HelpText, stdout);
        return LineResult{LineOutcome::kHelp, command, 0, 0};
    case Command::kQuit:
        return LineResult{LineOutcome::kQuit, command, 0, 0};
    }
    return LineResult{LineOutcome::kOperation, command, status, n};
}

// What a command line holds, read without running it.
enum class LineRead {
    kBlank,       // nothing but blanks
    kTooLong,     // longer than a Line keeps
    kUnknown,     // its first word names no command
    kMisused,     // the command's number is missing, not a number, or extra words follow
    kOutOfRange,  // the command's number is outside the 32-bit range
    kCommand,     // a command, with its number where it takes one
};

struct ReadCommand {
    LineRead read;
    const CommandEntry* entry;  // the command named, except for kBlank, kTooLong and kUnknown
    int32_t n;                  // its number, for kCommand when it takes one; else 0
};

// Reads `line`, typed in ASCII or with full-width digits, signs and blanks,
// as a command line, printing nothing and running nothing.
inline ReadCommand ReadCommandLine(const Line* line)
{
    if (line->too_long) {
        return ReadCommand{LineRead::kTooLong, nullptr, 0};
    }
    TextCursor text = WholeLine(line);
    const TextCursor word = NextWord(&text);
    if (IsEmpty(word)) {
        return ReadCommand{LineRead::kBlank, nullptr, 0};
    }
    const CommandEntry* entry = FindCommand(word);
    if (entry == nullptr) {
        return ReadCommand{LineRead::kUnknown, nullptr, 0};
    }
    int32_t n = 0;
    const WordNumber number =
        entry->takes_number ? WordToNumber(NextWord(&text), &n) : WordNumber::kNumber;
    const bool no_fill_count =
        entry->command == Command::kFill && number == WordNumber::kNumber && n < 1;
    if (number == WordNumber::kNotNumber || !IsEmpty(NextWord(&text)) || no_fill_count) {
        return ReadCommand{LineRead::kMisused, entry, 0};
    }
    if (number == WordNumber::kOutOfRange) {
        return ReadCommand{LineRead::kOutOfRange, entry, 0};
    }
    return ReadCommand{LineRead::kCommand, entry, n};
}

// Understands and runs one line, read as ReadCommandLine reads it: a blank
// line does nothing, a line that is not understood (a number outside the
// 32-bit range among them) gets one line saying why and leaves `Q`
// untouched, and any other runs its command as Run does.
inline LineResult RunLine(DoubleQueue* Q, const Line* line)
{
    const LineResult refused{LineOutcome::kRefused, Command::kHelp, 0, 0};
    const ReadCommand read = ReadCommandLine(line);
    switch (read.read) {
    case LineRead::kBlank:
        return LineResult{LineOutcome::kNothing, Command::kHelp, 0, 0};
    case LineRead::kTooLong:
        std::puts("这一行太长，没有执行");
        return refused;
    case LineRead::kUnknown:
        std::puts("无法识别的命令，输入 help 查看可用的命令");
        return refused;
    case LineRead::kMisused:
        std::puts(read.entry->usage);
        return refused;
    case LineRead::kOutOfRange:
        SayOutOfRange();
        return refused;
    case LineRead::kCommand:
        break;
    }
    return Run(Q, read.entry->command, read.n);
}

#endif
