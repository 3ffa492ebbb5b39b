// A line as the programs read it, from text in memory.
#ifndef TESTS_LINE_OF_H
#define TESTS_LINE_OF_H

#include <memory>
#include <string>

#include "common/line_input.h"

// The first line of `text` as ReadLine reads it (a Line is too big for the
// stack of every test, so it is handed back on the heap); for empty `text`,
// an empty line.
inline std::unique_ptr<Line> LineOf(const std::string& text)
{
    auto line = std::make_unique<Line>();
    TextCursor cursor{text.data(), text.data() + text.size()};
    if (!ReadLine(&cursor, line.get())) {
        line->length = 0;
        line->too_long = false;
    }
    return line;
}

#endif
