#pragma once

#include <cstdint>

namespace primitiva {

// The program-wide random source: a 32-bit seed stepped as seed := seed * 134775813 + 1
// (mod 2^32); a draw in 0..n-1 is the upper 32 bits of the 64-bit product of the stepped
// seed and n. Setting the seed makes every following draw repeat exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : m_seed(seed) {}

    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }
    // A lucky number: a negative value is taken as its 32-bit two's complement.
    void setSeed(std::int64_t luckyNumber) { m_seed = static_cast<std::uint32_t>(luckyNumber); }
    void setSeed(int luckyNumber) { setSeed(static_cast<std::int64_t>(luckyNumber)); }

    // A uniform integer in 0..n-1 (0 when n is 0).
    std::uint32_t next(std::uint32_t n)
    {
        m_seed = m_seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
    }

    // A uniform integer in low..high.
    int between(int low, int high)
    {
        return low + static_cast<int>(next(static_cast<std::uint32_t>(high - low + 1)));
    }

private:
    std::uint32_t m_seed;
};

// The one instance the whole program draws from; the window seeds it from the clock at start.
RandomSource& programRandom();

} // namespace primitiva
