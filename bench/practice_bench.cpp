// How long grading takes: 10,000 results codes of ten questions each, every
// one read, checked and its round run again, as `dspractice --grade` does
// (without the printing). Run with bench/grading.sh.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "practice/codes.h"
#include "practice/grading.h"
#include "practice/questions.h"
#include "practice/random.h"
#include "practice/results_code.h"

namespace {

constexpr int32_t kCodes = 10000;

// 10,000 results codes of one per-learner round of ten questions, each by
// another learner, with half the answers right.
std::vector<std::string> ResultsCodes()
{
    std::vector<std::string> codes;
    const ExerciseCode code{0x5EED5EED5EULL, AllKinds, DefaultQuestions, 1};
    Random random = StartRandom(1);
    Question question;
    RoundRecord record{};
    record.code = code;
    record.answered = code.count;
    char text[MaxResultsCodeLength + 1];
    for (int32_t learner = 0; learner < kCodes; ++learner) {
        const std::string id = "s" + std::to_string(100000 + learner);
        std::memcpy(record.id.text, id.c_str(), id.size() + 1);
        record.id.length = static_cast<int32_t>(id.size());
        for (int32_t q = 0; q < code.count; ++q) {
            MakeQuestion(&code, &record.id, q, &question);
            record.answers[q] = RightAnswer(&question);
            record.answers[q].numbers[0] += RandomBelow(&random, 2);
        }
        WriteResultsCode(&record, text);
        codes.emplace_back(text);
    }
    return codes;
}

void GradeTenThousandResultsCodes(benchmark::State& state)
{
    const std::vector<std::string> codes = ResultsCodes();
    RoundRecord record{};
    for (auto _ : state) {
        int32_t right = 0;
        for (const std::string& text : codes) {
            const TextCursor cursor{text.data(), text.data() + text.size()};
            if (ReadResultsCode(cursor, &record) == CodeProblem::kNone) {
                right += GradeRound(&record).right;
            }
        }
        benchmark::DoNotOptimize(right);
    }
}

}  // namespace

BENCHMARK(GradeTenThousandResultsCodes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
