// The labs at a terminal: typed on the keyboard of a pseudo-terminal, with
// lines edited by libedit. What a terminal shows mixes the programs' output
// with the redrawing of the line being edited, and its line ends are
// "\r\n", so each step waits for a piece of one line of the answer it
// expects. Through pipes the same lines give what they always gave.
#include <string>

#include <gtest/gtest.h>

#include "tests/console_text.h"
#include "tests/demo_process.h"
#include "tests/end_to_end.h"

namespace {

// Keys as an xterm sends them.
const char* const kEnter = "\r";
const char* const kUp = "\x1b[A";
const char* const kDown = "\x1b[B";
const char* const kLeft = "\x1b[D";
const char* const kHome = "\x1b[H";
const char* const kEnd = "\x1b[F";
const char* const kDelete = "\x1b[3~";
const char* const kBackspace = "\x7f";
const char* const kEndOfInput = "\x04";  // Ctrl-D

int Count(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// Whether the labs edit lines on the test's terminal. Windows programs
// (under Wine) leave that to the console; a build without libedit reads
// plain lines; and the GBK build edits only in a GBK locale, which the
// tests do not count on.
bool LabsEditLines()
{
    return Launcher().empty() && LABS_EDIT_LINES && std::string(CONSOLE_CHARSET) == "UTF-8";
}

const char* const kNoEditing =
    "the labs edit lines only when built with libedit, for UTF-8 and run natively";

// A lab on a terminal, typed at by the test. Keys are typed only once the
// line editor has switched the terminal to reading key by key: before that
// the terminal would take them as a line of its own, as it does for a
// person who types ahead.
class TerminalSession {
public:
    // `prompt` is the lab's first prompt, in UTF-8.
    TerminalSession(const std::string& program, const std::string& prompt)
        : lab_(program, Launcher(), OutputTo::kTerminal), prompt_(ToConsole(prompt))
    {
    }

    // From now on the lab asks with `prompt`, in UTF-8.
    void PromptIs(const std::string& prompt) { prompt_ = ToConsole(prompt); }

    bool started() const { return lab_.started(); }

    // Types `keys`, waits until the terminal has shown `utf8` (in the
    // console charset) `times` times in all and then the prompt again.
    // Returns whether both came.
    bool TypeAndSee(const std::string& keys, const std::string& utf8, int times = 1)
    {
        Type(keys);
        const std::string piece = ToConsole(utf8);
        shown_ = lab_.ReadUntil(piece, Timeout(), times);
        if (Count(shown_, piece) < times) {
            return false;
        }
        const std::size_t answer = shown_.rfind(piece);
        while (shown_.find(prompt_, answer) == std::string::npos) {
            const std::size_t before = shown_.size();
            shown_ = lab_.ReadUntil(prompt_, Timeout(), Count(shown_, prompt_) + 1);
            if (shown_.size() == before) {
                return false;
            }
        }
        return true;
    }

    // Waits for the first prompt.
    bool SeePrompt()
    {
        shown_ = lab_.ReadUntil(prompt_, Timeout());
        return Count(shown_, prompt_) >= 1;
    }

    // Types `keys` and waits for the lab to end; returns its exit code, or
    // -1 when it did not end.
    int TypeAndEnd(const std::string& keys)
    {
        Type(keys);
        shown_ = lab_.ReadToEnd(Timeout());
        int code = -1;
        return lab_.Wait(Timeout(), &code) ? code : -1;
    }

    const std::string& shown() const { return shown_; }
    std::string errors() const { return lab_.Errors(); }

private:
    // Types `keys` once the line editor, if any, has the keyboard.
    void Type(const std::string& keys)
    {
        if (LabsEditLines()) {
            EXPECT_TRUE(lab_.WaitForKeyByKeyMode(Timeout())) << "the line editor never started";
        }
        lab_.Send(keys);
    }

    DemoProcess lab_;
    std::string prompt_;
    std::string shown_;
};

TEST(DequelabOnATerminal, UpRecallsAndTheCursorKeysEdit)
{
    if (!LabsEditLines()) {
        GTEST_SKIP() << kNoEditing;
    }
    TerminalSession lab(Dequelab(), "> ");
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.SeePrompt()) << lab.shown();
    ASSERT_TRUE(lab.TypeAndSee(std::string("hi 5") + kEnter, u8"对5执行队头插入操作："));
    // Up brings back "hi 5"; Backspace takes the 5 away.
    ASSERT_TRUE(
        lab.TypeAndSee(std::string(kUp) + kBackspace + "6" + kEnter, u8"对6执行队头插入操作："))
        << lab.shown();
    // Left steps back over the 8, Backspace takes the 7 before it.
    ASSERT_TRUE(lab.TypeAndSee(std::string("hi 78") + kLeft + kBackspace + kEnter,
                               u8"对8执行队头插入操作："))
        << lab.shown();
    // Home and End move to either end of the line.
    ASSERT_TRUE(lab.TypeAndSee(std::string("i 4") + kHome + "h" + kEnd + "0" + kEnter,
                               u8"对40执行队头插入操作："))
        << lab.shown();
    // Delete takes the character under the cursor.
    ASSERT_TRUE(
        lab.TypeAndSee(std::string("xhi 3") + kHome + kDelete + kEnter, u8"对3执行队头插入操作："))
        << lab.shown();
    // Up twice goes back two lines, Down one forward again.
    ASSERT_TRUE(lab.TypeAndSee(std::string(kUp) + kUp + kEnter, u8"对40执行队头插入操作：", 2))
        << lab.shown();
    ASSERT_TRUE(
        lab.TypeAndSee(std::string(kUp) + kUp + kDown + kEnter, u8"对40执行队头插入操作：", 3))
        << lab.shown();
    ASSERT_TRUE(lab.TypeAndSee("", "front=92 rear=99 count=7")) << lab.shown();
    EXPECT_EQ(lab.TypeAndEnd(std::string("q") + kEnter), 0);
    EXPECT_EQ(lab.errors(), "");
    EXPECT_EQ(Count(lab.shown(), "^["), 0) << "a key was typed into the line as text";
}

// Full-width characters typed at a terminal arrive whole: edited as one
// character each where the labs edit lines, byte for byte where they do not.
TEST(DequelabOnATerminal, TakesFullWidthCharacters)
{
    if (!Launcher().empty()) {
        GTEST_SKIP() << "Windows programs read the console, not a terminal";
    }
    TerminalSession lab(Dequelab(), "> ");
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.SeePrompt()) << lab.shown();
    ASSERT_TRUE(lab.TypeAndSee(ToConsole(u8"hi　－５") + kEnter, u8"对-5执行队头插入操作："))
        << lab.shown();
    if (LabsEditLines()) {
        ASSERT_TRUE(lab.TypeAndSee(ToConsole(u8"ti　９８") + kBackspace + kEnter,
                                   u8"对9执行队尾插入操作："))
            << lab.shown();
    }
    EXPECT_EQ(lab.TypeAndEnd(kEndOfInput), 0);
}

// A terminal hands a program at most 4,095 characters of a line it reads
// itself; one edited with libedit arrives whole, however long.
TEST(SearchlabOnATerminal, TakesAPastedTableOfSevenThousandCharacters)
{
    if (!LabsEditLines()) {
        GTEST_SKIP() << kNoEditing;
    }
    std::string table;
    for (int i = 0; i < 1000; ++i) {
        table += std::to_string(100000 + i) + " ";
    }
    ASSERT_EQ(table.size(), 7000U);
    TerminalSession lab(Searchlab(), u8"请输入数表：");
    ASSERT_TRUE(lab.started());
    ASSERT_TRUE(lab.SeePrompt()) << lab.shown();
    lab.PromptIs(u8"请输入一个数:");
    ASSERT_TRUE(lab.TypeAndSee(table + kEnter, u8"数表共1000个数")) << lab.shown();
    ASSERT_TRUE(lab.TypeAndSee(std::string("100999") + kEnter, u8"100999在数组的下标是1000"))
        << lab.shown();
    ASSERT_TRUE(
        lab.TypeAndSee(std::string(kUp) + kBackspace + "0" + kEnter, u8"100990在数组的下标是991"))
        << lab.shown();
    EXPECT_EQ(lab.TypeAndEnd(std::string("q") + kEnter), 0);
    EXPECT_EQ(lab.errors(), "");
}

// Through pipes the lines typed above are read as they come: no control
// sequence is written, whatever the labs were built with (the pinned
// sessions in lab_test.cpp hold the exact bytes).
TEST(LabsThroughPipes, WriteNoTerminalCodes)
{
    const Outcome deque_run =
        RunWithInput(Dequelab(), "hi 5\nhi 6\nhi 8\nhi 40\nhi 3\nhi 40\nhi 40\nq\n");
    EXPECT_EQ(deque_run.output.find('\x1b'), std::string::npos);
    EXPECT_NE(deque_run.output.find(Console("front=92 rear=99 count=7\n> ")), std::string::npos);
    std::string table;
    for (int i = 0; i < 1000; ++i) {
        table += std::to_string(100000 + i) + " ";
    }
    const Outcome search_run = RunWithInput(Searchlab(), table + "\n100999\n100990\nq\n");
    EXPECT_EQ(search_run.output.find('\x1b'), std::string::npos);
    EXPECT_NE(search_run.output.find(Console(u8"100990在数组的下标是991\n")), std::string::npos);
    EXPECT_EQ(search_run.errors, "");
}

}  // namespace
