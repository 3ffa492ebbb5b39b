/*
 * Runs a program as a child process, with its input and output joined to pipes or to a
 * pseudo-terminal, so that a test can type to it and check what it prints. The constructor starts
 * the program and keeps this side's descriptors; everything read from it gathers in `received_`,
 * which the reading methods extend and search. Sending also reads, so that neither process blocks
 * on a full buffer. Error output goes to a temporary file instead and can be read at any moment.
 * The destructor ends and reaps a program that is still running.
 */
#include "tests/demo_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds)
{
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Never negative, because poll takes a negative timeout as "wait for ever". Part milliseconds are
// dropped, so 0.4 ms left gives 0.
int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Opens a pseudo-terminal of 80 columns by 24 lines. Returns the descriptor
// of its controlling side and stores the path of the program's side in
// `*path`, or returns -1.
int OpenTerminal(std::string* path)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
        return -1;
    }
    const char* name = nullptr;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    // The program's side can be opened only after grantpt and unlockpt. ptsname returns static
    // storage, hence the copy into `*path`.
    if (grantpt(terminal) != 0 || unlockpt(terminal) != 0 ||
        (name = ptsname(terminal)) == nullptr || ioctl(terminal, TIOCSWINSZ, &size) != 0) {
        close(terminal);
        return -1;
    }
    *path = name;
    return terminal;
}

}  // namespace

DemoProcess::DemoProcess(const std::string& program, const std::string& launcher, OutputTo output,
                         const std::string& input_path, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& settings)
{
    // A child that has already ended must not kill the test with SIGPIPE
    // when input is sent to it.
    std::signal(SIGPIPE, SIG_IGN);

    int to_child[2];
    int from_child[2];
    // Close-on-exec keeps the pipe ends out of the child, except for the copies that the dup2
    // actions make. If the child inherited the writing end of its own input, it would never see
    // that input end.
    if (pipe2(to_child, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(from_child, O_CLOEXEC) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return;
    }
    // A file, unlike a pipe, cannot fill up and block the program while nobody reads it. The
    // duplicated descriptor keeps the file alive after fclose.
    std::FILE* errors = std::tmpfile();
    if (errors != nullptr) {
        errors_ = fcntl(fileno(errors), F_DUPFD_CLOEXEC, 0);
        std::fclose(errors);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string terminal_path;
    const int terminal = output == OutputTo::kTerminal ? OpenTerminal(&terminal_path) : -1;
    if (output == OutputTo::kTerminal) {
        if (terminal < 0) {
            posix_spawn_file_actions_destroy(&actions);
            close(to_child[0]);
            close(to_child[1]);
            close(from_child[0]);
            close(from_child[1]);
            return;
        }
        // Spawn actions run in the order they are added, so the terminal is open as standard input
        // before it is copied to standard output. It is opened for both directions because the two
        // share it.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminal_path.c_str(),
                                         O_RDWR | O_NOCTTY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
    } else if (input_path.empty()) {
        posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_path.c_str(), O_RDONLY, 0);
    }
    switch (output) {
    case OutputTo::kPipe:
        posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
        break;
    // Every write that reaches /dev/full fails as on a full disk.
    case OutputTo::kFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case OutputTo::kClosed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case OutputTo::kTerminal:
        break;
    }
    if (errors_ >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errors_, STDERR_FILENO);
    }

    // On a terminal the program sees TERM=xterm, whatever the tests run in;
    // and LANGUAGE=zh_CN, then `settings`, as the constructor's comment says.
    // `environment` points into `replaced` until the program is started.
    std::vector<std::string> replaced{"LANGUAGE=zh_CN"};
    if (output == OutputTo::kTerminal) {
        replaced.emplace_back("TERM=xterm");
    }
    replaced.insert(replaced.end(), settings.begin(), settings.end());
    // The part before the first '=': "TERM=xterm" gives "TERM". A string without '=' is a name as
    // a whole.
    const auto name_of = [](const char* setting) {
        const char* equals = std::strchr(setting, '=');
        return std::string(setting, equals != nullptr ? equals : setting + std::strlen(setting));
    };
    std::vector<char*> environment;
    for (char** setting = environ; *setting != nullptr; ++setting) {
        const bool kept = std::none_of(replaced.begin(), replaced.end(), [&](const std::string& r) {
            return name_of(r.c_str()) == name_of(*setting);
        });
        if (kept) {
            environment.push_back(*setting);
        }
    }
    // The defaults stand first in `replaced`, so a caller's "LANGUAGE=en" drops "LANGUAGE=zh_CN".
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        // A later setting of the same name wins.
        const bool last =
            std::none_of(replaced.begin() + static_cast<std::ptrdiff_t>(i) + 1, replaced.end(),
                         [&](const std::string& r) {
                             return name_of(r.c_str()) == name_of(replaced[i].c_str());
                         });
        if (last) {
            environment.push_back(replaced[i].data());
        }
    }
    environment.push_back(nullptr);

    // posix_spawnp takes the words as writable strings.
    std::string launcher_word = launcher;
    std::string program_word = program;
    std::vector<std::string> argument_words = arguments;
    std::vector<char*> argv;
    // With a launcher, argv[0] is the launcher and the program becomes its first argument.
    if (!launcher_word.empty()) {
        argv.push_back(launcher_word.data());
    }
    argv.push_back(program_word.data());
    std::transform(argument_words.begin(), argument_words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here too: while this process held the writing end of the
    // output pipe, reading would never reach its end.
    close(to_child[0]);
    close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    if (terminal >= 0) {
        // What is typed and what is shown both go through the terminal.
        close(input_);
        close(output_);
        // A second descriptor for the same terminal lets CloseInput close `input_` while `output_`
        // stays usable.
        input_ = fcntl(terminal, F_DUPFD_CLOEXEC, 0);
        output_ = terminal;
    }
}

DemoProcess::~DemoProcess()
{
    // Closing the input first lets a program that reads to the end of a pipe finish by itself.
    // Wait(0) looks just once; a program still running is killed, then waited for so that no
    // zombie remains.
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
        // poll skips a negative descriptor, so closed output no longer wakes the loop.
        pollfd ready[2] = {{input_, POLLOUT, 0}, {output_closed_ ? -1 : output_, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) {
            break;
        }
        // Output is taken while sending, since a program stuck writing to a full pipe would stop
        // reading its input.
        if ((ready[1].revents & POLLIN) != 0) {
            ReadSome(0);
        }
        if ((ready[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            break;
        }
        if ((ready[0].revents & POLLOUT) == 0) {
            continue;
        }
        // A pipe or a terminal that polls writable takes at least this much
        // without blocking.
        constexpr std::size_t kChunk = 256;
        const ssize_t n = write(input_, text.data() + done, std::min(kChunk, text.size() - done));
        if (n <= 0) {
            break;
        }
        // A write may take less than it was offered, so the next one starts after the bytes
        // accepted. 600 bytes go as 256, 256 and 88 when each write is complete.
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

// Makes at most one read, and returns true only if it added bytes to `received_`. A timeout also
// gives false, but only end of output or a read error sets `output_closed_`.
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

bool DemoProcess::WaitForKeyByKeyMode(double seconds)
{
    const Clock::time_point deadline = After(seconds);
    for (;;) {
        termios mode{};
        if (output_ < 0 || tcgetattr(output_, &mode) != 0) {
            return false;
        }
        // Without ICANON the terminal hands over keys at once rather than by whole lines. The mode
        // belongs to the terminal, so the program's change is visible from this side.
        if ((mode.c_lflag & ICANON) == 0) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        // Serves as the pause between checks and keeps the program's output flowing.
        ReadSome(0.01);
    }
}

// Counts from the start of everything received, earlier calls included, so waiting for a second
// identical prompt needs `times` = 2. Matches do not overlap: "aa" occurs twice in "aaaa". `text`
// must not be empty, as the search advances by its length. On a timeout, returns what has arrived.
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

// Does not read output, so a program blocked on a full pipe will not end here; ReadToEnd comes
// first when much is printed. `*code` is the exit status, or -1 after a signal, and is untouched
// when the result is false.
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
            // Once reaped, the process number may be reused, so it must not be waited for or
            // killed again.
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
    // The program writes through the same file offset. pread with its own position leaves that
    // offset alone, so reading midway does not move where the next error text lands.
    off_t at = 0;
    while (errors_ >= 0 && (n = pread(errors_, buffer, sizeof buffer, at)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}
