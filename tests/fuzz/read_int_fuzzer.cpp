// libFuzzer target for ReadInt. On any input bytes, three reads in a row give
// what the C library's fscanf("%d") gives on the same bytes: the same result,
// the same value and the same position after each read, wherever the number
// fits in 32 bits. Where it does not, ReadInt gives INT32_MIN or INT32_MAX by
// its sign and, like fscanf, consumes every digit. A disagreement is printed
// and aborts, which libFuzzer keeps as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console_io.h"

namespace {

// Whether the number fscanf converted from `token` (the characters it
// consumed, white space first) fits in 32 bits.
bool FitsIn32Bits(const std::string& token)
{
    // Past the white space, the sign and any leading zeros, a number that
    // fits has at most ten digits, and strtoll then gives its exact value.
    const std::size_t sign = token.find_first_not_of(" \t\n\v\f\r");
    const std::size_t first_digit = token.find_first_not_of("+-0", sign);
    if (first_digit != std::string::npos && token.size() - first_digit > 10) {
        return false;
    }
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    return value >= INT32_MIN && value <= INT32_MAX;
}

[[noreturn]] void Disagree(const std::string& input, int read, const char* what)
{
    std::fprintf(stderr, "read %d of %zu input bytes: %s\n", read, input.size(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    std::string input(reinterpret_cast<const char*>(data), size);
    std::FILE* reference = fmemopen(input.data(), input.size(), "r");
    std::FILE* ours = fmemopen(input.data(), input.size(), "r");
    if (reference == nullptr || ours == nullptr) {
        std::abort();
    }
    for (int read = 1; read <= 3; ++read) {
        const long start = std::ftell(reference);
        int reference_value = 0;
        // The C library's own reader is the reference this one must match.
        const int reference_result =
            std::fscanf(reference, "%d", &reference_value);  // NOLINT(cert-err34-c)
        const long reference_end = std::ftell(reference);

        int32_t value = 0;
        const int32_t result = ReadInt(ours, &value);
        if (std::ftell(ours) != reference_end) {
            Disagree(input, read, "stopped elsewhere than fscanf");
        }
        if (result != reference_result) {
            Disagree(input, read, "returned another result than fscanf");
        }
        if (result != 1) {
            continue;
        }
        const std::string token = input.substr(static_cast<std::size_t>(start),
                                               static_cast<std::size_t>(reference_end - start));
        if (FitsIn32Bits(token)) {
            if (value != reference_value) {
                Disagree(input, read, "read another value than fscanf");
            }
        } else if (value != (token.find('-') != std::string::npos ? INT32_MIN : INT32_MAX)) {
            Disagree(input, read, "did not saturate a number outside 32 bits");
        }
    }
    std::fclose(reference);
    std::fclose(ours);
    return 0;
}
