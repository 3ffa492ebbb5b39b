// Text the page passes to the bridge, taken as the console programs take a
// line they read.
#ifndef WEB_BRIDGE_TEXT_H
#define WEB_BRIDGE_TEXT_H

#include <cstdint>

#include "common/console_io.h"
#include "common/line_input.h"

// Turns `length` bytes at `text` into `line`, as ReadLine reads one line.
inline void TakeText(const char* text, int32_t length, Line* line)
{
    TextCursor cursor{text, text + length};
    ReadLine(&cursor, line);
}

#endif
