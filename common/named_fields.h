// Records and enumerations that a reader outside C++ (the page's script)
// reads by name, declared from one list so that the names cannot drift from
// the layout or the values.
//
// A record is a plain struct of int32_t fields, declared from a list macro
// that applies its argument to each field in order:
//
//     #define DEQUE_STEP_FIELDS(F) F(outcome) F(front) F(rear) F(slots[DoubleQueueSize])
//     struct DequeStep { DEQUE_STEP_FIELDS(NAMED_FIELD) };
//
// DEQUE_STEP_FIELDS(FIELD_NAME) is then the literal
// "outcome front rear slots[DoubleQueueSize] ": the fields in the order of
// their int32_t slots, each followed by one blank. A field may be an array,
// its length a number or the name of a constant that the reader is told
// (the page's facts, web/page_records.h). An enumeration is declared the
// same way with NAMED_VALUE, and its list names the enumerators in the order
// of their values, counted from 0.
#ifndef COMMON_NAMED_FIELDS_H
#define COMMON_NAMED_FIELDS_H

#include <cstdint>

#define NAMED_FIELD(name) int32_t name;
#define NAMED_VALUE(name) name,
#define FIELD_NAME(name) #name " "

#endif
