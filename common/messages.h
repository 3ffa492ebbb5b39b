// The catalogue: every text the programs print, each once, in Chinese and in
// English. Code names a message by its id (Msg::kName) and never spells one.
//
// An entry is MESSAGE(id, "中文", "English"). A text may hold placeholders
// {1} to {9}, each replaced by the argument of that number when the message
// is written (Say, SayTo): a number as WriteInt writes it, or a text as it
// is. Both languages hold the same placeholders, in whatever order their
// sentences need, and end with the same line ends; tests/messages_test.cpp
// holds every entry to that, and to being used somewhere.
//
// The Chinese comes out in the programs' character set (GBK or UTF-8, as the
// build turns the literals), and again in UTF-8 whatever the build, for the
// files that are always UTF-8 (the grading's CSV). English is ASCII.
#ifndef COMMON_MESSAGES_H
#define COMMON_MESSAGES_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/console_io.h"
#include "common/language.h"

// clang-format off
#define MESSAGES(M) \
    /* common/stream_status.h */ \
    M(kCannotReadInput, "无法读取标准输入", "cannot read standard input") \
    M(kCannotWriteOutput, "无法写入标准输出", "cannot write standard output") \
    /* common/line_input.h */ \
    M(kOutOfRange, "超出范围：只能输入 {1} 到 {2} 之间的整数\n", \
      "Out of range: only integers from {1} to {2} are taken\n") \
    /* common/program_options.h */ \
    M(kOptions, \
      "选项：\n" \
      "  --lang zh|en  用中文（zh）或英文（en）显示\n" \
      "  --help     显示这段说明后退出\n" \
      "  --version  显示程序名和版本号后退出\n", \
      "Options:\n" \
      "  --lang zh|en  speak Chinese (zh) or English (en)\n" \
      "  --help     show this help and exit\n" \
      "  --version  show the program's name and version and exit\n") \
    M(kLanguageFixed, "不给 --lang 时用中文。\n", "Without --lang it speaks Chinese.\n") \
    M(kLanguageFromLocale, \
      "不给 --lang 时按环境变量 LANGUAGE、LC_ALL、LC_MESSAGES、LANG 中第一个有值的选择：\n" \
      "  以 en 开头时用英文，其他用中文（Windows 上看用户的界面语言）。\n", \
      "Without --lang it follows the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG\n" \
      "  that is set: English when it begins with en, else Chinese (on Windows,\n" \
      "  the user's interface language).\n") \
    M(kManualLine, "完整的用法见手册页：man {1}（Debian 包和 .tar.gz 中有）\n", \
      "The full usage is in the manual page: man {1} (in the Debian package and the .tar.gz)\n") \
    M(kDocumentation, \
      "说明文档 README.md：用 Debian 包安装时在 /usr/share/doc/dsdemos/README.md，\n" \
      "  .tar.gz 和 .zip 中在 share/doc/dsdemos/README.md。\n" \
      "网页版（同样的队列和查找，在浏览器中运行）：用 Debian 包安装时在\n" \
      "  /usr/share/dsdemos/dsdemos.html，.tar.gz 中在 share/dsdemos/dsdemos.html，\n" \
      "  .zip 中与各程序在同一文件夹。\n", \
      "The documentation, README.md: /usr/share/doc/dsdemos/README.md when installed\n" \
      "  from the Debian package; share/doc/dsdemos/README.md in the .tar.gz and the .zip.\n" \
      "The page (the same queue and search, in a browser): /usr/share/dsdemos/dsdemos.html\n" \
      "  when installed from the Debian package; share/dsdemos/dsdemos.html in the\n" \
      "  .tar.gz; beside the programs in the .zip.\n") \
    M(kBadArgument, "{1}: 无法识别的参数：{2}（--help 显示用法）\n", \
      "{1}: unknown argument: {2} (--help shows the usage)\n") \
    M(kBadLanguage, "{1}: --lang 只能是 zh 或 en，而不是 {2}（--help 显示用法）\n", \
      "{1}: --lang takes zh or en, not {2} (--help shows the usage)\n") \
    M(kMissingLanguage, "{1}: --lang 后面缺少 zh 或 en（--help 显示用法）\n", \
      "{1}: --lang needs zh or en after it (--help shows the usage)\n") \
    /* deque/: what the queue's operations deliver, worded alike in dequedemo and dequelab */ \
    M(kHeadInsert, "对{1}执行队头插入操作：", "Inserting {1} at the head: ") \
    M(kTailInsert, "对{1}执行队尾插入操作：", "Inserting {1} at the tail: ") \
    M(kHeadValue, "当前队头元素为：{1}", "The head element is: {1}") \
    M(kTailValue, "当前队尾元素为：{1}", "The tail element is: {1}") \
    M(kHeadRemoved, "执行一次队头出队操作，出队元素是：{1}", \
      "Removed from the head: {1}") \
    M(kTailRemoved, "执行一次队尾出队操作，出队元素是：{1}", \
      "Removed from the tail: {1}") \
    M(kQueueEmpty, "队列为空\n", "The queue is empty\n") \
    M(kQueueNotEmpty, "队列非空\n", "The queue is not empty\n") \
    /* dequedemo */ \
    M(kAskHeadElement, "请输入在队头插入的元素：", "Enter the element to insert at the head: ") \
    M(kAskTailElement, "请输入在队尾插入的元素：", "Enter the element to insert at the tail: ") \
    M(kDequedemoUsage, \
      "用法：dequedemo [--lang zh|en] [--help | --version]\n" \
      "演示双端队列：队列存放在 {1} 个槽位的环里，最多容纳 {2} 个元素。程序在队头插入 5 和 6，\n" \
      "在队尾插入 8 和 9，在两端读取和出队并逐步说明；然后读两个整数，第一个插入队头，\n" \
      "第二个插入队尾，最后报告队列是否为空。\n" \
      "输入：从标准输入读两个整数，像 scanf(\"%d\") 那样读；读不到数时插入上一次得到的值。\n" \
      "最后再读两个字符，让控制台窗口停留到按回车为止。\n", \
      "Usage: dequedemo [--lang zh|en] [--help | --version]\n" \
      "Shows a double-ended queue kept in a ring of {1} slots, which holds at most {2}\n" \
      "elements. It inserts 5 and 6 at the head and 8 and 9 at the tail, reads and removes\n" \
      "at both ends and says what each step did; then it reads two integers, inserts the\n" \
      "first at the head and the second at the tail, and says whether the queue is empty.\n" \
      "Input: two integers on standard input, read as scanf(\"%d\") reads them; where no\n" \
      "number can be read, the value read last is inserted. Two more characters are read at\n" \
      "the end, so that a console window stays open until Enter is pressed.\n") \
    /* searchdemo */ \
    M(kAskNumber, "请输入一个数:", "Enter a number: ") \
    M(kFoundAt, "{1}在数组的下标是{2}\n", "{1} is at index {2} of the array\n") \
    M(kNotFound, "没有找到\n", "Not found\n") \
    M(kSearchdemoUsage, \
      "用法：searchdemo [--lang zh|en] [--help | --version]\n" \
      "演示带哨兵的顺序查找：显示 {1} 个数的数表，读一个数，把它写入下标 0 作为哨兵，\n" \
      "从表尾向前查找，报告它的位置（从 1 数起，出现多次时是最后一次的位置），或者没有找到。\n" \
      "输入：从标准输入读一个整数，像 scanf(\"%d\") 那样读；读不到数时报告没有找到。\n", \
      "Usage: searchdemo [--lang zh|en] [--help | --version]\n" \
      "Shows the sequential search with a sentinel: it shows a table of {1} numbers, reads\n" \
      "a number, writes it into slot 0 as the sentinel, searches from the table's end\n" \
      "towards its front, and tells the number's position (counted from 1; where it occurs\n" \
      "more than once, the last), or that it was not found.\n" \
      "Input: one integer on standard input, read as scanf(\"%d\") reads it; where no number\n" \
      "can be read, it is not found.\n") \
    /* dequelab */ \
    M(kDequelabUsage, \
      "用法：dequelab [--lang zh|en] [--help | --version]\n" \
      "亲手操作双端队列：每行一条命令，如 ", \
      "Usage: dequelab [--lang zh|en] [--help | --version]\n" \
      "Drive a double-ended queue by hand, one command a line:\n  ") \
    M(kDequelabUsageRest, \
      "，\n每次操作后画出 {1} 个槽位，列出队头到队尾的元素，显示 front、rear 和元素个数。\n" \
      "输入：从标准输入逐行读命令，输入 q 或输入结束时退出；在终端上可以编辑正在输入的行，\n" \
      "用上下方向键找回输入过的行。\n", \
      ".\nAfter each operation it draws the {1} slots, lists the elements from head to\n" \
      "tail, and shows front, rear and the number of elements.\n" \
      "Input: commands read line by line from standard input, until q or the end of the\n" \
      "input; at a terminal the line being typed can be edited, and Up and Down bring back\n" \
      "the lines typed before.\n") \
    M(kDequelabIntro, \
      "dequelab：动手操作一个有{1}个槽位的环形双端队列，最多存放{2}个元素。\n" \
      "每行一条命令，不分大小写：\n", \
      "dequelab: drive by hand a double-ended queue in a ring of {1} slots, which holds at\n" \
      "most {2} elements. One command a line, in upper or lower case:\n") \
    M(kHelpOr, "或 ", "or ") \
    M(kGlossThenMeaning, "{1}：{2}\n", "{1}: {2}\n") \
    M(kListComma, "、", ", ") \
    M(kNoGloss, "", "") \
    M(kGlossEnQueueHead, "队头插入", "insert at the head") \
    M(kGlossEnQueueTail, "队尾插入", "insert at the tail") \
    M(kGlossDeQueueHead, "队头出队", "remove the head") \
    M(kGlossDeQueueTail, "队尾出队", "remove the tail") \
    M(kGlossGetHead, "读队头", "read the head") \
    M(kGlossGetTail, "读队尾", "read the tail") \
    M(kGlossEmpty, "判空", "empty test") \
    M(kGlossInitQueue, "置空", "make empty") \
    M(kGlossFill, "依次插入", "insert in turn") \
    M(kMeaningEnQueueHead, "在队头插入整数 N", "the integer N goes in at the head") \
    M(kMeaningEnQueueTail, "在队尾插入整数 N", "the integer N goes in at the tail") \
    M(kMeaningDeQueueHead, "删除队头元素并显示它", "removes the head element and shows it") \
    M(kMeaningDeQueueTail, "删除队尾元素并显示它", "removes the tail element and shows it") \
    M(kMeaningGetHead, "显示队头元素，不删除", "shows the head element, leaving it") \
    M(kMeaningGetTail, "显示队尾元素，不删除", "shows the tail element, leaving it") \
    M(kMeaningEmpty, "判断队列是否为空", "tells whether the queue is empty") \
    M(kMeaningInitQueue, "把队列置为空", "makes the queue empty") \
    M(kMeaningFill, "在队尾依次插入 1, 2, ..., K，队列满时停止", \
      "1, 2, ..., K at the tail until full") \
    M(kMeaningHelp, "显示这段帮助", "shows this help") \
    M(kMeaningQuit, "退出", "quits") \
    M(kUsageWithInteger, "用法：{1} {3} 或 {2} {3}，{3} 是一个整数\n", \
      "Usage: {1} {3} or {2} {3}, where {3} is an integer\n") \
    M(kUsageWithCount, "用法：{1} {3}，{3} 是一个正整数\n", \
      "Usage: {1} {3}, where {3} is a positive integer\n") \
    M(kUsageTwoNames, "用法：{1} 或 {2}，不带参数\n", "Usage: {1} or {2}, with no argument\n") \
    M(kUsageOneName, "用法：{1}，不带参数\n", "Usage: {1}, with no argument\n") \
    M(kSlotsLegend, \
      "槽位（# 有元素，. 空闲，F 是 front（总是空闲），R 是 rear（队尾元素））：\n", \
      "Slots (# holds an element, . is free, F is front (always free), R is rear (the tail " \
      "element)):\n") \
    M(kNoElements, "队头到队尾（槽位:元素）：无\n", "Head to tail (slot:element): none\n") \
    M(kElements, "队头到队尾（槽位:元素）：\n", "Head to tail (slot:element):\n") \
    M(kQueueFull, "队列已满：{1}个元素，要先出队才能再插入\n", \
      "The queue is full: {1} elements; remove one before inserting again\n") \
    M(kHeadOverflow, "上溢错误，插入失败\n", "Upper overflow: the insertion failed\n") \
    M(kTailOverflow, "下溢错误，插入失败\n", "Lower overflow: the insertion failed\n") \
    M(kFillStart, "对1到{1}依次执行队尾插入操作：", "Inserting 1 to {1} at the tail in turn: ") \
    M(kFillCount, "插入了{1}个元素\n", "{1} elements inserted\n") \
    M(kNothingToRemoveAtHead, "队列为空，无法从队头出队\n", \
      "The queue is empty: nothing to remove at the head\n") \
    M(kNothingToRemoveAtTail, "队列为空，无法从队尾出队\n", \
      "The queue is empty: nothing to remove at the tail\n") \
    M(kNoHeadElement, "队列为空，没有队头元素\n", "The queue is empty: it has no head element\n") \
    M(kNoTailElement, "队列为空，没有队尾元素\n", "The queue is empty: it has no tail element\n") \
    M(kQueueInitialised, "队列已初始化为空\n", "The queue is initialised, empty\n") \
    M(kCommandTooLong, "这一行太长，没有执行\n", "This line is too long; it was not run\n") \
    M(kUnknownCommand, "无法识别的命令", "Unknown command") \
    M(kDidYouMean, "，是不是想输入 ", "; did you mean ") \
    M(kOr, " 或 ", " or ") \
    M(kOrAfterBracket, "或 ", " or ") \
    M(kBracketed, "（{1}）", " ({1})") \
    M(kSeeHelpAfterQuestion, "？输入 {1} 查看可用的命令\n", "? Type {1} to see the commands\n") \
    M(kSeeHelp, "，输入 {1} 查看可用的命令\n", "; type {1} to see the commands\n") \
    /* dequelab/queue_steps.h: an operation's arithmetic worked out */ \
    M(kWrapsForward, "（{1} + 1 绕回 {2}）", " ({1} + 1 wraps round to {2})") \
    M(kWrapsBack, "（{1} - 1 绕回 {2}）", " ({1} - 1 wraps round to {2})") \
    M(kComma, "，", ", ") \
    M(kFullTest, "判满：", "Full test: ") \
    M(kFrontThen, "front = {1}，", "front = {1}, ") \
    M(kEqualSoFull, "两者相等：队列已满\n", "they are equal: the queue is full\n") \
    M(kDifferSoRoom, "两者不等：还有空位\n", "they differ: there is room\n") \
    M(kEmptyTest, "判空：front = {1}，rear = {2}，", "Empty test: front = {1}, rear = {2}, ") \
    M(kEqualSoEmpty, "两者相等：队列为空\n", "they are equal: the queue is empty\n") \
    M(kDifferSoNotEmpty, "两者不等：队列非空\n", "they differ: the queue is not empty\n") \
    M(kFillCalls, "fill 调用了 EnQueueTail {1} 次，下面是最后一次：\n", \
      "fill called EnQueueTail {1} times; the last of them:\n") \
    M(kEmptyCompare, "rear == front：rear = {1}，front = {2}，", \
      "rear == front: rear = {1}, front = {2}, ") \
    M(kEqual, "两者相等\n", "they are equal\n") \
    M(kDiffer, "两者不等\n", "they differ\n") \
    M(kReturns, "返回 {1}\n", "returns {1}\n") \
    M(kReturnsUnchanged, "返回 {1}：front 和 rear 都不变\n", \
      "returns {1}: front and rear are left as they were\n") \
    /* searchlab */ \
    M(kSearchlabUsage, \
      "用法：searchlab [--lang zh|en] [--help | --version]\n" \
      "在自己的数表上观察带哨兵的顺序查找：先输入数表（一行最多 {1} 个整数，直接回车则用\n" \
      "searchdemo 的数表），再每行输入一个要查找的数，显示每一步比较、结果和比较次数。\n" \
      "输入：从标准输入逐行读，输入 q 或输入结束时退出；在终端上可以编辑正在输入的行，\n" \
      "用上下方向键找回输入过的行。\n", \
      "Usage: searchlab [--lang zh|en] [--help | --version]\n" \
      "Watch the sequential search with a sentinel on a table of your own: type the table\n" \
      "first (one line of at most {1} integers; a blank line takes searchdemo's table), then\n" \
      "one number to search for a line; each comparison, the result and the counts are shown.\n" \
      "Input: lines read from standard input, until q or the end of the input; at a terminal\n" \
      "the line being typed can be edited, and Up and Down bring back the lines typed before.\n") \
    M(kSearchlabIntro, \
      "searchlab：在自己的数表上观察带哨兵的顺序查找。\n" \
      "先输入数表：一行整数，以空白分隔，最多{1}个；\n" \
      "直接回车则使用 searchdemo 的数表。然后每行输入一个要查找的数，\n" \
      "输入 q 或结束输入时退出。\n", \
      "searchlab: watch the sequential search with a sentinel on a table of your own.\n" \
      "Type the table first: one line of integers parted by blanks, at most {1};\n" \
      "a blank line takes searchdemo's table. Then type one number to search for a line;\n" \
      "q or the end of the input quits.\n") \
    M(kAskTable, "请输入数表：", "Enter a table: ") \
    M(kTableHolds, "数表共{1}个数，存放在下标1到{1}，下标0留给哨兵（下标:数）：\n", \
      "The table holds {1} numbers, in slots 1 to {1}; slot 0 is the sentinel's (slot:number):\n") \
    M(kSlotsLeftOut, "  ……（省略下标{1}到{2}）\n", "  ... (slots {1} to {2} left out)\n") \
    M(kCompare, "比较 r[{1}] = {2}", "Compare r[{1}] = {2}") \
    M(kNotEqualTo, "，不等于 {1}\n", ", not equal to {1}\n") \
    M(kEqualStopsAt, "，等于 {1}，停在下标 {2}\n", ", equal to {1}: stops at slot {2}\n") \
    M(kEqualStopsAtSentinel, "，等于 {1}，停在下标 0（哨兵）\n", \
      ", equal to {1}: stops at slot 0 (the sentinel)\n") \
    M(kWriteSentinel, "把 {1} 写入 r[0] 作为哨兵：r[0] = {2}\n", \
      "Write {1} into r[0] as the sentinel: r[0] = {2}\n") \
    M(kComparisonsLeftOut, "……（省略{1}次比较）\n", "... ({1} comparisons left out)\n") \
    M(kTableNotNumbers, "数表只能包含以空白分隔的整数，请重新输入\n", \
      "A table holds only integers parted by blanks; please type it again\n") \
    M(kTableTooMany, "数表最多{1}个数，请重新输入\n", \
      "A table holds at most {1} numbers; please type it again\n") \
    M(kTableTooLong, "这一行太长，请重新输入\n", "This line is too long; please type it again\n") \
    M(kKeyNotNumber, "请输入一个整数（输入 q 退出）\n", "Please type one integer (q quits)\n")
// clang-format on

// True when the build prints UTF-8, false when it prints GBK: the size of
// the character 中 in the programs' character set tells.
constexpr bool TextIsUtf8 = sizeof("\u4E2D") == 4;

#define MESSAGE_ID(id, chinese, english) id,
#define MESSAGE_CHINESE(id, chinese, english) chinese,
#define MESSAGE_CHINESE_UTF8(id, chinese, english) u8##chinese,
#define MESSAGE_ENGLISH(id, chinese, english) english,
#define MESSAGE_NAME(id, chinese, english) #id,

enum class Msg : int32_t { MESSAGES(MESSAGE_ID) };

// The entries' texts by id: the Chinese in the programs' character set and
// in UTF-8, and the English.
constexpr const char* ChineseMessages[] = {MESSAGES(MESSAGE_CHINESE)};
constexpr const char* ChineseUtf8Messages[] = {MESSAGES(MESSAGE_CHINESE_UTF8)};
constexpr const char* EnglishMessages[] = {MESSAGES(MESSAGE_ENGLISH)};
constexpr int32_t MessageCount =
    static_cast<int32_t>(sizeof EnglishMessages / sizeof EnglishMessages[0]);

// The text of `id` in `language`, in the programs' character set.
inline const char* Text(Language language, Msg id)
{
    const auto i = static_cast<int32_t>(id);
    return language == Language::kEnglish ? EnglishMessages[i] : ChineseMessages[i];
}

// The text of `id` in `language`, in UTF-8 whatever the build.
inline const char* TextUtf8(Language language, Msg id)
{
    const auto i = static_cast<int32_t>(id);
    if (language == Language::kEnglish) {
        return EnglishMessages[i];
    }
    return TextIsUtf8 ? ChineseMessages[i] : ChineseUtf8Messages[i];
}

// What a placeholder is replaced by: a text, or a number when `text` is
// nullptr.
struct MessageArg {
    const char* text;
    int32_t number;
};

inline MessageArg ToMessageArg(int32_t number)
{
    return MessageArg{nullptr, number};
}

inline MessageArg ToMessageArg(const char* text)
{
    return MessageArg{text, 0};
}

// Writes `text` to `out` with each placeholder {K} replaced by args[K - 1];
// a placeholder past the `count` arguments is written as it stands.
inline void WriteMessageText(std::FILE* out, const char* text, const MessageArg* args,
                             int32_t count)
{
    const char* at = text;
    for (const char* open = std::strchr(at, '{'); open != nullptr;
         open = std::strchr(open + 1, '{')) {
        const int32_t k = open[1] - '0';
        if (k < 1 || k > 9 || open[2] != '}' || k > count) {
            continue;
        }
        std::fwrite(at, 1, static_cast<std::size_t>(open - at), out);
        const MessageArg& arg = args[k - 1];
        if (arg.text != nullptr) {
            std::fputs(arg.text, out);
        } else {
            WriteInt(out, arg.number);
        }
        at = open + 3;
    }
    std::fputs(at, out);
}

// Writes message `id` in `language` to `out`, its placeholders replaced by
// `args` (int32_t numbers or texts) in order: {1} by the first.
template <typename... Args>
void SayTo(std::FILE* out, Language language, Msg id, Args... args)
{
    const MessageArg list[sizeof...(Args) + 1] = {ToMessageArg(args)..., MessageArg{"", 0}};
    WriteMessageText(out, Text(language, id), list, static_cast<int32_t>(sizeof...(Args)));
}

// Writes message `id` in `language` to standard output, as SayTo does.
template <typename... Args>
void Say(Language language, Msg id, Args... args)
{
    SayTo(stdout, language, id, args...);
}

#endif
