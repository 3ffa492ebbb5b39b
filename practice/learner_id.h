// A course site's learner id turned into an id the codes take (see
// practice/codes.h: up to MaxIdLength characters of IdAlphabet).
//
// An id that is already one is kept as it is. Any other id becomes a
// readable part and a check part joined by '-': the readable part is the
// id's first MappedReadableLength characters after each run of characters
// outside IdAlphabet (a UTF-8 sequence being one character) has become one
// '_'; the check part is MappedCheckLength characters of CodeAlphabet
// holding the top 30 bits of the 64-bit FNV-1a hash of all the id's bytes.
// So "zhang.san@example.edu" becomes "zhang_san-" and six check characters.
// The mapping depends on nothing but the id's bytes, and an id it gives is
// kept as it is when mapped again.
#ifndef PRACTICE_LEARNER_ID_H
#define PRACTICE_LEARNER_ID_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "practice/codes.h"

constexpr int32_t MappedReadableLength = 9;
constexpr int32_t MappedCheckLength = 6;
static_assert(MappedReadableLength + 1 + MappedCheckLength <= MaxIdLength,
              "a mapped id fits the ids the codes take");

// The 64-bit FNV-1a hash of the `length` bytes at `text`.
inline uint64_t Fnv1a64(const char* text, std::size_t length)
{
    uint64_t hash = 14695981039346656037ULL;
    for (std::size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

inline bool IsIdCharacter(char c)
{
    return c != '\0' && std::strchr(IdAlphabet, c) != nullptr;
}

// Writes into `id` the id the codes take for the course site's id of
// `length` bytes at `text` (UTF-8), as the header's comment describes.
// Always succeeds; an empty id stays empty.
inline void MapLearnerId(const char* text, std::size_t length, LearnerId* id)
{
    LearnerId mapped{};
    bool kept = length <= static_cast<std::size_t>(MaxIdLength);
    for (std::size_t i = 0; i < length && kept; ++i) {
        kept = IsIdCharacter(text[i]);
    }
    if (kept) {
        std::memcpy(mapped.text, text, length);
        mapped.length = static_cast<int32_t>(length);
        *id = mapped;
        return;
    }
    int32_t out = 0;
    bool in_run = false;
    for (std::size_t i = 0; i < length && out < MappedReadableLength; ++i) {
        const char c = text[i];
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
        if (IsIdCharacter(c)) {
            mapped.text[out++] = c;
            in_run = false;
        } else if (!in_run && !continuation) {
            mapped.text[out++] = '_';
            in_run = true;
        }
    }
    mapped.text[out++] = '-';
    const uint64_t check = Fnv1a64(text, length) >> 34U;
    for (int32_t i = 0; i < MappedCheckLength; ++i) {
        const uint32_t shift = static_cast<uint32_t>(5 * (MappedCheckLength - 1 - i));
        mapped.text[out++] = CodeAlphabet[(check >> shift) & 31U];
    }
    mapped.text[out] = '\0';
    mapped.length = out;
    *id = mapped;
}

#endif
