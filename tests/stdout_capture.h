// Captures what the code under test writes to standard output, at the level
// of file descriptor 1, so that stdio's buffer and direct writes both land.
#ifndef TESTS_STDOUT_CAPTURE_H
#define TESTS_STDOUT_CAPTURE_H

#include <cstdio>
#include <string>

class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Returns everything written since construction or the last Take().
    std::string Take();

private:
    std::FILE* file_;
    int saved_fd_;
};

#endif
