// The practice's random numbers: splitmix64, written out here and mapped to
// ranges by this file's own arithmetic, so that a seed gives the same numbers
// with every compiler, standard library and platform (the WebAssembly build
// among them). Nothing here reads the clock or the system.
#ifndef PRACTICE_RANDOM_H
#define PRACTICE_RANDOM_H

#include <cstdint>

struct Random {
    uint64_t state;
};

// splitmix64's finaliser: a bijection of 64-bit values that spreads every
// input bit over every output bit.
constexpr uint64_t Mix64(uint64_t z)
{
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

constexpr uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

inline Random StartRandom(uint64_t seed)
{
    return Random{seed};
}

// The next 64 random bits.
inline uint64_t NextRandom(Random* random)
{
    random->state += GoldenGamma;
    return Mix64(random->state);
}

// A number from 0 to `n` - 1, `n` >= 1: the top 32 random bits scaled to the
// range by a multiplication (off from uniform by at most n / 2^32).
inline int32_t RandomBelow(Random* random, int32_t n)
{
    const uint64_t top = NextRandom(random) >> 32U;
    return static_cast<int32_t>((top * static_cast<uint64_t>(n)) >> 32U);
}

// A number from `low` to `high`, both included, `low` <= `high`.
inline int32_t RandomBetween(Random* random, int32_t low, int32_t high)
{
    return low + RandomBelow(random, high - low + 1);
}

// True `percent` times in a hundred.
inline bool RandomChance(Random* random, int32_t percent)
{
    return RandomBelow(random, 100) < percent;
}

#endif
