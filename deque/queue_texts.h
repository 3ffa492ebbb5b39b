// What the queue programs print about an operation's result, kept in one
// place so that dequelab words each result exactly as dequedemo does.
#ifndef DEQUE_QUEUE_TEXTS_H
#define DEQUE_QUEUE_TEXTS_H

// Each of these is followed by the value the operation delivered.
constexpr const char* HeadValueText = "当前队头元素为：";
constexpr const char* TailValueText = "当前队尾元素为：";
constexpr const char* HeadRemovedText = "执行一次队头出队操作，出队元素是：";
constexpr const char* TailRemovedText = "执行一次队尾出队操作，出队元素是：";

// What Empty's result says, each written as a line.
constexpr const char* EmptyText = "队列为空";
constexpr const char* NotEmptyText = "队列非空";

// Follow "对" and the value being inserted.
constexpr const char* HeadInsertText = "执行队头插入操作：";
constexpr const char* TailInsertText = "执行队尾插入操作：";

#endif
