// dequedemo: narrates a fixed script of insertions, reads and removals at both
// ends of a DoubleQueue, then inserts two numbers typed by the user, one at
// each end.
//
// Ends with status 0, also at the end of the input or on input that holds no
// number; with status 1 and a line on standard error when standard input or
// output fails.
//
// Answers --help and --version, and refuses any other argument with status
// 2, as common/program_options.h says; without arguments it runs as above.
#include "common/program_options.h"
#include "deque/deque_demo.h"
#include "deque/double_queue.h"

constexpr const char* UsageText =
    "用法：dequedemo [--help | --version]\n"
    "演示双端队列：队列存放在 100 个槽位的环里，最多容纳 99 个元素。程序在队头插入 5 和 6，\n"
    "在队尾插入 8 和 9，在两端读取和出队并逐步说明；然后读两个整数，第一个插入队头，\n"
    "第二个插入队尾，最后报告队列是否为空。\n"
    "输入：从标准输入读两个整数，像 scanf(\"%d\") 那样读；读不到数时插入上一次得到的值。\n"
    "最后再读两个字符，让控制台窗口停留到按回车为止。\n";

int main(int argc, char* argv[])
{
    const OptionsOutcome options = TakeProgramOptions(argc, argv, DequeDemoName, UsageText);
    if (!options.run) {
        return options.status;
    }
    DoubleQueue Q;
    return RunDequeDemo(&Q);
}
