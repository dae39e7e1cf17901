/*
 * Tests the random choice, where randomChoiceClick moves a RandomChoice through the Started, Fixed
 * and Stopped states. Between clicks, randomChoiceStep fills the positions that are not yet fixed
 * with numbers from a RandomSource and returns the 49 boxes checked for this step. Fixed positions
 * keep their numbers across later steps. The positions are read from index 1 upward.
 */
#include "common/error.h"
#include "generator/randomchoice.h"

#include <gtest/gtest.h>

#include <set>

using namespace primitiva;

namespace {

// The checked numbers of a step, ascending.
std::vector<int> numbers(const std::array<bool, 49>& boxes)
{
    std::vector<int> result;
    for (int n = 1; n <= 49; ++n)
        if (boxes[n - 1])
            result.push_back(n);
    return result;
}

std::vector<int> positions(const RandomChoice& choice, int from, int to)
{
    // Copies positions from through to inclusive, hence the +1 on the end iterator.
    return std::vector<int>(choice.positions.begin() + from, choice.positions.begin() + to + 1);
}

} // namespace

TEST(RandomChoice, DrawsFromTheGivenSourceWithoutRepeats)
{
    RandomSource random(20260820);
    // Same seed, so this source replays exactly the numbers the step should have consumed.
    RandomSource reference(20260820);
    RandomChoice choice;
    ASSERT_EQ(randomChoiceClick(choice, 6), RandomChoiceClick::Started);
    const auto boxes = randomChoiceStep(choice, 6, random);

    // Position by position the first numbers of the source, a repeat drawn again.
    std::vector<int> expected;
    while (expected.size() < 6) {
        const int n = reference.between(1, 49);
        // A number already taken is skipped and the loop draws again.
        if (std::find(expected.begin(), expected.end(), n) == expected.end())
            expected.push_back(n);
    }
    EXPECT_EQ(positions(choice, 1, 6), expected);
    // Equal seeds afterwards show the step drew no more and no fewer values than this loop.
    EXPECT_EQ(random.seed(), reference.seed());
    // The boxes come back by number, so the comparison needs ascending order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(numbers(boxes), expected);
}

TEST(RandomChoice, EachClickFixesOnePositionAndTheLastOneStops)
{
    RandomSource random(7);
    RandomChoice choice;
    ASSERT_EQ(randomChoiceClick(choice, 6), RandomChoiceClick::Started);
    randomChoiceStep(choice, 6, random);
    for (int click = 1; click <= 5; ++click) {
        ASSERT_EQ(randomChoiceClick(choice, 6), RandomChoiceClick::Fixed);
        // After click k, positions 1..k are fixed and the next is k+1; the first Fixed click gives
        // 2.
        EXPECT_EQ(choice.nextPosition, click + 1);
        const auto fixed = positions(choice, 1, click);
        for (int tick = 0; tick < 20; ++tick) {
            const auto boxes = randomChoiceStep(choice, 6, random);
            EXPECT_EQ(positions(choice, 1, click), fixed);
            const auto drawn = numbers(boxes);
            ASSERT_EQ(drawn.size(), 6u);
            // Six checked boxes holding the same set as positions 1..6 prove there are no repeats.
            EXPECT_EQ(std::set<int>(choice.positions.begin() + 1, choice.positions.begin() + 7),
                      std::set<int>(drawn.begin(), drawn.end()));
            EXPECT_GE(drawn.front(), 1);
            EXPECT_LE(drawn.back(), 49);
        }
    }
    // The sixth click, after five Fixed clicks, stops and resets nextPosition to 1.
    EXPECT_EQ(randomChoiceClick(choice, 6), RandomChoiceClick::Stopped);
    EXPECT_FALSE(choice.running);
    EXPECT_EQ(choice.nextPosition, 1);
}

TEST(RandomChoice, APositionFixedBeforeTheFirstTickIsStillDrawn)
{
    RandomSource random(1);
    RandomChoice choice;
    randomChoiceClick(choice, 6);
    randomChoiceClick(choice, 6);
    randomChoiceClick(choice, 6);
    // Started plus two Fixed clicks reach position 3 before any step has run.
    ASSERT_EQ(choice.nextPosition, 3);
    const auto drawn = numbers(randomChoiceStep(choice, 6, random));
    EXPECT_EQ(drawn.size(), 6u);
    // A zero would mark a position that the step never drew.
    EXPECT_EQ(std::count(choice.positions.begin() + 1, choice.positions.begin() + 7, 0), 0);
}

TEST(RandomChoice, PicksUpTo26NumbersAndRefusesMore)
{
    RandomSource random(99);
    RandomChoice choice;
    randomChoiceClick(choice, kMaxPositions);
    EXPECT_EQ(numbers(randomChoiceStep(choice, kMaxPositions, random)).size(), 26u);
    // One past kMaxPositions, and zero, are both refused.
    EXPECT_THROW(randomChoiceStep(choice, kMaxPositions + 1, random), Error);
    EXPECT_THROW(randomChoiceStep(choice, 0, random), Error);
}

TEST(RandomChoice, ClosingTheDialogStartsTheNextChoiceAfresh)
{
    RandomSource random(5);
    RandomChoice choice;
    randomChoiceClick(choice, 6);
    randomChoiceStep(choice, 6, random);
    randomChoiceClick(choice, 6);
    // Closing after a Fixed click must also zero the positions for the next start.
    stopRandomChoice(choice);
    EXPECT_FALSE(choice.running);
    EXPECT_EQ(choice.nextPosition, 1);
    EXPECT_EQ(randomChoiceClick(choice, 6), RandomChoiceClick::Started);
    EXPECT_EQ(choice.positions, (std::array<int, 27>{}));
}
