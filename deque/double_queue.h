// A double-ended queue of integers in a fixed ring of DoubleQueueSize slots.
//
// The caller owns the record and passes its address to every operation; no
// operation allocates or keeps the address after it returns. The slot at
// `front` is always free, so the ring holds at most DoubleQueueSize - 1
// elements: the queue is empty when front == rear and full when the slot
// after rear is front. Every operation takes constant time.
//
// InitQueue must be called on a record before any other operation.
#ifndef DEQUE_DOUBLE_QUEUE_H
#define DEQUE_DOUBLE_QUEUE_H

#include <cstdint>
#include <cstdio>

using DataType = int32_t;

constexpr int32_t DoubleQueueSize = 100;

struct DoubleQueue {
    DataType data[DoubleQueueSize];
    int32_t front;  // ring position of the free slot just before the head
    int32_t rear;   // ring position of the tail element
};

// Returns `condition`, telling the compiler that it is rarely true so that
// the common path runs straight through.
constexpr bool Rarely(bool condition)
{
    return __builtin_expect(static_cast<long>(condition), 0L) != 0;
}

// The ring positions after and before `p`, which must be a ring position.
// They compare and wrap instead of taking a remainder, which would cost a
// division on every step; the wrap comes once in DoubleQueueSize steps.
constexpr int32_t RingNext(int32_t p)
{
    return Rarely(p == DoubleQueueSize - 1) ? 0 : p + 1;
}

constexpr int32_t RingPrev(int32_t p)
{
    return Rarely(p == 0) ? DoubleQueueSize - 1 : p - 1;
}

// Empties the queue, from any state, by resetting both positions to the slot
// before slot 0. The slots keep whatever they held.
inline void InitQueue(DoubleQueue* Q)
{
    Q->rear = DoubleQueueSize - 1;
    Q->front = Q->rear;
}

// Returns 1 if the queue holds no element, 0 otherwise.
inline int32_t Empty(const DoubleQueue* Q)
{
    return Q->rear == Q->front ? 1 : 0;
}

// True when the queue holds DoubleQueueSize - 1 elements and takes no more.
inline bool IsFull(const DoubleQueue* Q)
{
    return RingNext(Q->rear) == Q->front;
}

// Inserts `x` before the head and returns 1. On a full queue writes the line
// "上溢错误，插入失败" to standard output, returns 0 and changes nothing.
inline int32_t EnQueueHead(DoubleQueue* Q, DataType x)
{
    if (IsFull(Q)) {
        std::puts("上溢错误，插入失败");
        return 0;
    }
    Q->data[Q->front] = x;
    Q->front = RingPrev(Q->front);
    return 1;
}

// Inserts `x` after the tail and returns 1. On a full queue writes the line
// "下溢错误，插入失败" to standard output, returns 0 and changes nothing.
inline int32_t EnQueueTail(DoubleQueue* Q, DataType x)
{
    if (IsFull(Q)) {
        std::puts("下溢错误，插入失败");
        return 0;
    }
    Q->rear = RingNext(Q->rear);
    Q->data[Q->rear] = x;
    return 1;
}

// Removes the head element, stores it at `ptr` and returns 1. On an empty
// queue returns 0, prints nothing and leaves `*ptr` untouched.
inline int32_t DeQueueHead(DoubleQueue* Q, DataType* ptr)
{
    if (Q->front == Q->rear) {
        return 0;
    }
    Q->front = RingNext(Q->front);
    *ptr = Q->data[Q->front];
    return 1;
}

// Removes the tail element, stores it at `ptr` and returns 1. On an empty
// queue returns 0, prints nothing and leaves `*ptr` untouched.
inline int32_t DeQueueTail(DoubleQueue* Q, DataType* ptr)
{
    if (Q->front == Q->rear) {
        return 0;
    }
    *ptr = Q->data[Q->rear];
    Q->rear = RingPrev(Q->rear);
    return 1;
}

// Stores the head element at `ptr` and returns 1, leaving the queue as it
// is. On an empty queue returns 0 and leaves `*ptr` untouched.
inline int32_t GetHead(const DoubleQueue* Q, DataType* ptr)
{
    if (Q->front == Q->rear) {
        return 0;
    }
    *ptr = Q->data[RingNext(Q->front)];
    return 1;
}

// Stores the tail element at `ptr` and returns 1, leaving the queue as it
// is. On an empty queue returns 0 and leaves `*ptr` untouched.
inline int32_t GetTail(const DoubleQueue* Q, DataType* ptr)
{
    if (Q->front == Q->rear) {
        return 0;
    }
    *ptr = Q->data[Q->rear];
    return 1;
}

#endif
