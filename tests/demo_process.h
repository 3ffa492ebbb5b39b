// Runs a built program as a child process with pipes on its standard input
// and output, as a driving script would, or on a pseudo-terminal, as a user
// at a terminal would. What it writes to standard error is kept apart and
// can be read once it has ended.
#ifndef TESTS_DEMO_PROCESS_H
#define TESTS_DEMO_PROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

// Where the child's standard output goes.
enum class OutputTo {
    kPipe,    // a pipe the test reads
    kFull,    // /dev/full, where every write fails
    kClosed,  // nowhere: the descriptor is closed
    // A pseudo-terminal of 80 columns, TERM=xterm, which is its standard
    // input too: Send() types on its keyboard, and the output read is what
    // the terminal would show, echo and control sequences included.
    kTerminal,
};

class DemoProcess {
public:
    // Starts `program`, or `launcher program` when a launcher (such as
    // Wine's loader) is given, with `arguments` after it, its output sent to
    // `output`, and its input read from the file `input_path` when one is
    // given (else from a pipe Send() writes to). started() tells whether
    // that worked.
    //
    // The program gets the tests' environment with LANGUAGE=zh_CN, so that
    // the programs that follow the locale speak Chinese whatever locale the
    // tests run in, then each "NAME=value" of `settings` in place of
    // NAME's setting.
    DemoProcess(const std::string& program, const std::string& launcher,
                OutputTo output = OutputTo::kPipe, const std::string& input_path = "",
                const std::vector<std::string>& arguments = {},
                const std::vector<std::string>& settings = {});
    ~DemoProcess();
    DemoProcess(const DemoProcess&) = delete;
    DemoProcess& operator=(const DemoProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // True once Wait() has seen the child end.
    bool ended() const { return ended_; }

    // Writes `text` to the child's standard input, which stays open. Output
    // that arrives meanwhile is read, so a child that echoes its input
    // cannot block.
    void Send(const std::string& text);
    void CloseInput();

    // For a child on a terminal: waits up to `seconds` until the terminal is
    // out of line mode, as a line editor sets it while it reads a line
    // (keys typed before that are taken by the terminal, not the editor).
    // Returns whether it is.
    bool WaitForKeyByKeyMode(double seconds);

    // Reads the child's output until it contains `text` `times` times or
    // `seconds` pass; returns everything read so far.
    std::string ReadUntil(const std::string& text, double seconds, int times = 1);
    // Reads the child's output until it closes it or `seconds` pass.
    std::string ReadToEnd(double seconds);

    // Waits up to `seconds` for the child to end. Returns true, with its exit
    // code in `*code` (or -1 when it did not exit normally), if it ended;
    // returns false and leaves `*code` untouched if it is still running.
    bool Wait(double seconds, int* code);

    // Everything the child has written to its standard error so far.
    std::string Errors() const;

private:
    bool ReadSome(double seconds);

    pid_t pid_ = -1;
    bool ended_ = false;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;  // a temporary file that holds the child's standard error
    std::string received_;
    bool output_closed_ = false;
};

#endif
