#include "common/randomsource.h"

#include <gtest/gtest.h>

using namespace primitiva;

// Worked out from seed := seed × 134775813 + 1 (mod 2^32) and draw := (seed × n) >> 32.
TEST(RandomSource, FollowsTheFormulaBitForBit)
{
    RandomSource random(0);
    struct Step {
        std::uint32_t n, seed, draw;
    };
    const Step steps[] = {
        {49, 1, 0}, {49, 134775814, 1}, {49, 3698175007u, 42}, {500, 870078620, 101}, {1000, 1172187917, 272},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(random.next(step.n), step.draw) << "n " << step.n;
        EXPECT_EQ(random.seed(), step.seed);
    }
}

TEST(RandomSource, LuckyNumberSeedsTheSequence)
{
    RandomSource random;
    random.setSeed(2026);
    EXPECT_EQ(random.between(1, 49), 1 + 28);
    EXPECT_EQ(random.seed(), 2472857491u);
    EXPECT_EQ(random.between(1, 49), 1 + 46);

    // A negative lucky number is its 32-bit two's complement.
    random.setSeed(-1);
    EXPECT_EQ(random.next(99999), 96861u);
    EXPECT_EQ(random.seed(), 4160191484u);
}
