/*
 * Points descriptor 1 at one temporary file while a run lasts, then back at a saved duplicate, and
 * returns only the bytes added since the previous run.
 */
#include "tests/stdout_capture.h"

#include <unistd.h>

#include <gtest/gtest.h>

StdoutCapture::StdoutCapture() : file_(std::tmpfile())
{
    if (file_ == nullptr) {
        ADD_FAILURE() << "cannot create a file to capture standard output in";
    }
}

StdoutCapture::~StdoutCapture()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void StdoutCapture::Begin()
{
    // Text buffered earlier must reach the real output first, or it would land in the capture.
    std::fflush(stdout);
    saved_fd_ = dup(STDOUT_FILENO);
    if (file_ == nullptr || saved_fd_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0) {
        ADD_FAILURE() << "cannot send standard output to the capture";
    }
}

std::string StdoutCapture::End()
{
    std::fflush(stdout);
    if (saved_fd_ >= 0) {
        dup2(saved_fd_, STDOUT_FILENO);
        close(saved_fd_);
        saved_fd_ = -1;
    }
    std::string text;
    if (file_ == nullptr) {
        return text;
    }
    char buffer[4096];
    ssize_t n;
    // pread leaves the offset shared with descriptor 1 unmoved, so the next run still appends.
    while ((n = pread(fileno(file_), buffer, sizeof buffer, taken_)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        taken_ += n;
    }
    return text;
}
