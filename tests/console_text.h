// Expected console text for the tests, written as readable UTF-8 (u8
// literals are UTF-8 whatever the compiler's execution character set) and
// turned into the bytes the programs are built to print with the C library's
// iconv, not with the compiler. A build whose own conversion is broken or
// missing therefore cannot match.
#ifndef TESTS_CONSOLE_TEXT_H
#define TESTS_CONSOLE_TEXT_H

#include <string>

// CONSOLE_CHARSET names the character set the build prints: "GBK" or
// "UTF-8". Returns `utf8` converted to it; fails the calling test (and
// returns an empty string) if the conversion is impossible.
std::string ToConsole(const std::string& utf8);

#endif
