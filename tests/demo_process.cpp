#include "tests/demo_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds)
{
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

DemoProcess::DemoProcess(const std::string& program, const std::string& launcher, OutputTo output,
                         const std::string& input_path)
{
    // A child that has already ended must not kill the test with SIGPIPE
    // when input is sent to it.
    std::signal(SIGPIPE, SIG_IGN);

    int to_child[2];
    int from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(from_child, O_CLOEXEC) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return;
    }
    std::FILE* errors = std::tmpfile();
    if (errors != nullptr) {
        errors_ = fcntl(fileno(errors), F_DUPFD_CLOEXEC, 0);
        std::fclose(errors);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input_path.empty()) {
        posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_path.c_str(), O_RDONLY, 0);
    }
    switch (output) {
    case OutputTo::kPipe:
        posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
        break;
    case OutputTo::kFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case OutputTo::kClosed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    if (errors_ >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errors_, STDERR_FILENO);
    }

    // posix_spawnp takes the words as writable strings.
    std::string launcher_word = launcher;
    std::string program_word = program;
    std::vector<char*> argv;
    if (!launcher_word.empty()) {
        argv.push_back(launcher_word.data());
    }
    argv.push_back(program_word.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(to_child[0]);
    close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
}

DemoProcess::~DemoProcess()
{
    CloseInput();
    if (output_ >= 0) {
        close(output_);
    }
    if (errors_ >= 0) {
        close(errors_);
    }
    int code = 0;
    if (pid_ > 0 && !ended_ && !Wait(0, &code)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void DemoProcess::Send(const std::string& text)
{
    std::size_t done = 0;
    while (input_ >= 0 && done < text.size()) {
        const ssize_t n = write(input_, text.data() + done, text.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
}

void DemoProcess::CloseInput()
{
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
}

bool DemoProcess::ReadSome(double seconds)
{
    if (output_closed_ || output_ < 0) {
        return false;
    }
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(seconds * 1000)) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) {
        output_closed_ = true;
        return false;
    }
    received_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string DemoProcess::ReadUntil(const std::string& text, double seconds, int times)
{
    const auto seen = [this, &text] {
        int count = 0;
        for (std::size_t at = received_.find(text); at != std::string::npos;
             at = received_.find(text, at + text.size())) {
            ++count;
        }
        return count;
    };
    const Clock::time_point deadline = After(seconds);
    while (seen() < times && !output_closed_ && Clock::now() < deadline) {
        ReadSome(MillisecondsUntil(deadline) / 1000.0);
    }
    return received_;
}

std::string DemoProcess::ReadToEnd(double seconds)
{
    const Clock::time_point deadline = After(seconds);
    while (!output_closed_ && Clock::now() < deadline) {
        ReadSome(MillisecondsUntil(deadline) / 1000.0);
    }
    return received_;
}

bool DemoProcess::Wait(double seconds, int* code)
{
    if (pid_ <= 0 || ended_) {
        return false;
    }
    const Clock::time_point deadline = After(seconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            ended_ = true;
            *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        if (done < 0 || Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string DemoProcess::Errors() const
{
    std::string text;
    char buffer[4096];
    ssize_t n;
    off_t at = 0;
    while (errors_ >= 0 && (n = pread(errors_, buffer, sizeof buffer, at)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}
