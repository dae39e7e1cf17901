#include "generator/candidatetest.h"

#include "common/popcountclones.h"

#include <bit>

namespace primitiva {

namespace {

// Pairs (i, j) of a candidate number and a value of the draw: a damaged draw holding a
// number twice counts it twice, as the comparison of every pair does. The candidate's
// numbers are distinct, so each value of the draw pairs with at most one of them.
int sharedWithDraw(std::uint64_t candidate, const DrawValues& draw, int m)
{
    int shared = 0;
    for (int j = 1; j <= m; ++j)
        if (draw[j] >= 1 && draw[j] <= 49 && (candidate >> draw[j]) & 1)
            ++shared;
    return shared;
}

bool hasRun(const TipNumbers& c, int length)
{
    int run = 1;
    for (int i = 1; i < 6; ++i) {
        run = c[i - 1] + 1 == c[i] ? run + 1 : 1;
        if (run >= length)
            return true;
    }
    return false;
}

int countIf(const TipNumbers& numbers, bool (*predicate)(int))
{
    int count = 0;
    for (int n : numbers)
        if (predicate(n))
            ++count;
    return count;
}

} // namespace

HistoryTests historyTests(const HistoryMasks& history, DateWindow window, WeekdaySwitches switches,
                          const GeneratorParams& params)
{
    return {neverWonWindow(history, window, switches),
            recentDrawsWindow(history, window.end, params.recentTest1Draws, switches),
            recentDrawsWindow(history, window.end, params.recentTest2Draws, switches)};
}

int primeCount(const TipNumbers& numbers)
{
    // Bit n set for each prime n up to 49: a test per number instead of a search.
    static const std::uint64_t primes = [] {
        std::uint64_t mask = 0;
        for (int n = 1; n <= 49; ++n)
            if (isPrime(n))
                mask |= std::uint64_t{1} << n;
        return mask;
    }();
    int count = 0;
    for (int n : numbers)
        if (n >= 0 && n < 64 && (primes >> n) & 1)
            ++count;
    return count;
}

PRIMITIVA_POPCOUNT_CLONES
CandidateStep testSheetWide(const TipNumbers& candidate, std::span<const TipNumbers> handledRows,
                            const GeneratorParams& params)
{
    const std::uint64_t mask = numberMask(candidate);
    for (const auto& row : handledRows) {
        const int overlap = std::popcount(mask & numberMask(row));
        if (params.limitMaxOverlap && overlap > params.maxOverlap)
            return CandidateStep::MaxOverlap;
        if (params.limitMinOverlap && overlap < params.minOverlap)
            return CandidateStep::MinOverlap;
    }
    if (params.limitNumberUse) {
        // Counted per row, not per field: a row that holds a number twice uses it once.
        std::array<int, 50> use{};
        const auto count = [&use](std::uint64_t rowMask) {
            for (; rowMask; rowMask &= rowMask - 1)
                ++use[std::countr_zero(rowMask)];
        };
        for (const auto& row : handledRows)
            count(numberMask(row));
        count(mask);
        for (int n = 1; n <= 49; ++n)
            if (use[n] > params.maxNumberUse)
                return CandidateStep::NumberUse;
    }
    return CandidateStep::Accepted;
}

CandidateStep testCandidate(const TipNumbers& candidate, int rowSum, const GeneratorParams& params,
                            std::span<const TipNumbers> handledRows, const ReferenceDraws& reference,
                            const HistoryTests& history)
{
    if (!handledRows.empty()) {
        const CandidateStep sheet = testSheetWide(candidate, handledRows, params);
        if (sheet != CandidateStep::Accepted)
            return sheet;
    }
    if (params.forcePair && !hasRun(candidate, 2))
        return CandidateStep::ForcedPair;
    if (params.noTriples && hasRun(candidate, 3))
        return CandidateStep::NoTriples;
    if (rowSum < params.sumMin || rowSum > params.sumMax)
        return CandidateStep::RowSum;

    const int m = params.countComplementario ? 7 : 6;
    const std::uint64_t mask = numberMask(candidate);
    // A limit of 0 is not tested here: the pool holds none of that draw's numbers then.
    if (params.limitLastDraw && params.maxFromLastDraw > 0 &&
        sharedWithDraw(mask, reference[0], m) > params.maxFromLastDraw)
        return CandidateStep::LastDraw;
    if (params.limitSecondLastDraw && params.maxFromSecondLastDraw > 0 &&
        sharedWithDraw(mask, reference[1], m) > params.maxFromSecondLastDraw)
        return CandidateStep::SecondLastDraw;
    if (params.limitThirdLastDraw && params.maxFromThirdLastDraw > 0 &&
        sharedWithDraw(mask, reference[2], m) > params.maxFromThirdLastDraw)
        return CandidateStep::ThirdLastDraw;

    if (params.minEvenOn && countIf(candidate, [](int n) { return n % 2 == 0; }) < params.minEven)
        return CandidateStep::Even;
    if (params.minOddOn && countIf(candidate, [](int n) { return n % 2 != 0; }) < params.minOdd)
        return CandidateStep::Odd;

    // The history tests are the expensive ones, so they come after every cheap test. They
    // are dreierodervierer and Secheroderfuenfer on the mask already at hand.
    if (params.recentTest1On && history.recent1.reaches(mask, params.recentTest1Hits, m == 7))
        return CandidateStep::RecentTest1;
    if (params.recentTest2On && history.recent2.reaches(mask, params.recentTest2Hits, m == 7))
        return CandidateStep::RecentTest2;
    if (params.neverWonOn && history.neverWon.reaches(mask, params.neverWonHits, params.countComplementario))
        return CandidateStep::NeverWon;

    if (params.minPrimesOn && primeCount(candidate) < params.minPrimes)
        return CandidateStep::Primes;
    return CandidateStep::Accepted;
}

} // namespace primitiva
