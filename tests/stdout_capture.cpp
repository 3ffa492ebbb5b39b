#include "tests/stdout_capture.h"

#include <unistd.h>

StdoutCapture::StdoutCapture() : file_(std::tmpfile()), saved_fd_(-1)
{
    std::fflush(stdout);
    saved_fd_ = dup(STDOUT_FILENO);
    if (file_ != nullptr) {
        dup2(fileno(file_), STDOUT_FILENO);
    }
}

StdoutCapture::~StdoutCapture()
{
    std::fflush(stdout);
    if (saved_fd_ >= 0) {
        dup2(saved_fd_, STDOUT_FILENO);
        close(saved_fd_);
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::string StdoutCapture::Take()
{
    std::fflush(stdout);
    std::string text;
    if (file_ == nullptr) {
        return text;
    }
    const int fd = fileno(file_);
    char buffer[4096];
    ssize_t n;
    off_t at = 0;
    while ((n = pread(fd, buffer, sizeof buffer, at)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    // Start afresh, so that the next Take() returns only what comes after.
    if (ftruncate(fd, 0) == 0) {
        lseek(fd, 0, SEEK_SET);
    }
    return text;
}
