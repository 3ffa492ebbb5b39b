// The page's log of a search, written step by step as the scan reaches each
// step (ShowScanStep), against what searchlab itself prints for the same
// search: the same lines, in the same order, once all steps are reached.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "searchlab/table_search.h"
#include "tests/end_to_end.h"
#include "tests/stdout_capture.h"

namespace {

// What searchlab prints after the prompt for each of `keys`, on the table
// `data`.
std::vector<std::string> SearchlabAnswers(const std::vector<int32_t>& data,
                                          const std::vector<int32_t>& keys)
{
    std::string input;
    for (const int32_t v : data) {
        input += std::to_string(v) + " ";
    }
    input += "\n";
    for (const int32_t k : keys) {
        input += std::to_string(k) + "\n";
    }
    const Outcome run = RunWithInput(Searchlab(), input);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.code, 0);
    const std::string prompt = Console(u8"请输入一个数:");
    std::vector<std::string> answers;
    std::size_t at = run.output.find(prompt);
    while (at != std::string::npos) {
        const std::size_t start = at + prompt.size();
        at = run.output.find(prompt, start);
        answers.push_back(run.output.substr(start, at == std::string::npos ? at : at - start));
    }
    // The last prompt is answered by the end of the input.
    if (!answers.empty()) {
        answers.pop_back();
    }
    return answers;
}

// The log lines the page gets for a search of `k` on `data`, step by step
// (this build writes them in UTF-8).
std::string StepByStep(const std::vector<int32_t>& data, int32_t k)
{
    Table table{};
    table.n = static_cast<int32_t>(data.size());
    for (int32_t i = 1; i <= table.n; ++i) {
        table.r[i] = data[static_cast<std::size_t>(i - 1)];
    }
    const TableSearch search = SearchTable(&table, k);
    std::string log;
    StdoutCapture out;
    for (int32_t step = 0; step < search.steps; ++step) {
        log += out.Run([&] { ShowScanStep(&table, &search, step, Language::kChinese); });
    }
    return log;
}

struct LogCase {
    const char* what;
    std::vector<int32_t> data;
    std::vector<int32_t> keys;
};

TEST(SearchLog, StepByStepIsWhatSearchlabPrints)
{
    std::vector<int32_t> thousand;
    for (int32_t i = 1; i <= 1000; ++i) {
        thousand.push_back(i * 3);
    }
    const LogCase cases[] = {
        {"searchdemo's table", {22, 23, 5, 43, 67, 24, 9, 34, 12, 10}, {43, 11, 22, 10, 0}},
        {"a repeated key", {4, 9, 4, 9, 1}, {9, 4, 1, 5}},
        {"one value", {7}, {7, 8}},
        {"around where the log leaves comparisons out",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {2, 1, 0}},
        {"a thousand values", thousand, {3000, 3, 1500, 1, INT32_MIN}},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> answers = SearchlabAnswers(c.data, c.keys);
        ASSERT_EQ(answers.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(Console(StepByStep(c.data, c.keys[i])), answers[i]) << "key " << c.keys[i];
        }
    }
}

}  // namespace
