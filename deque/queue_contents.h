// What a DoubleQueue holds, asked of its front and rear: how many elements,
// and whether a slot holds one.
#ifndef DEQUE_QUEUE_CONTENTS_H
#define DEQUE_QUEUE_CONTENTS_H

#include <cstdint>

#include "deque/double_queue.h"

// How many elements `Q` holds: the slots after front up to rear.
inline int32_t Count(const DoubleQueue* Q)
{
    return (Q->rear - Q->front + DoubleQueueSize) % DoubleQueueSize;
}

// True when slot `i` holds one of the queue's elements.
inline bool Holds(const DoubleQueue* Q, int32_t i)
{
    const int32_t after_front = (i - Q->front + DoubleQueueSize) % DoubleQueueSize;
    return after_front >= 1 && after_front <= Count(Q);
}

#endif
