// What every part of the bridge between the page's script and the C++
// shares: how a function is exported, and how text the page passes in is
// taken.
//
// A function the page calls is defined with WEB_EXPORT and nothing else:
// the build exports every such function and no other, and the page's build
// check (tests/web/exports_test.mjs) fails when the page's script calls a
// function that is not exported or an exported function is never called.
// The records and enumerations the page reads are listed once, in
// web/schema.cpp.
#ifndef WEB_BRIDGE_H
#define WEB_BRIDGE_H

#include <cstdint>

#include "common/console_io.h"
#include "common/language.h"
#include "common/line_input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define WEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define WEB_EXPORT extern "C"
#endif

// The language the page names by `value`, a Language: English for
// Language::kEnglish, Chinese for any other value.
inline Language PageLanguage(int32_t value)
{
    return value == static_cast<int32_t>(Language::kEnglish) ? Language::kEnglish
                                                             : Language::kChinese;
}

// Turns `length` bytes at `text` into `line`, as ReadLine reads one line.
inline void TakeText(const char* text, int32_t length, Line* line)
{
    TextCursor cursor{text, text + length};
    ReadLine(&cursor, line);
}

#endif
