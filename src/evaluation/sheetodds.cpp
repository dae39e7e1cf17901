#include "evaluation/sheetodds.h"

#include "common/text.h"
#include "evaluation/balance.h"
#include "tips/hitcheck.h"

#include <boost/math/special_functions/binomial.hpp>

#include <bit>
#include <cmath>
#include <stdexcept>

namespace primitiva {

namespace {

constexpr int kNumbers = 49;
constexpr int kMaxBets = 12;
// The complementario is one of the 43 numbers not drawn among the six.
constexpr std::int64_t kOtherNumbers = 43;
constexpr double kReintegroChance = 0.1;

// Index of a category in the order E 1 2 3 4 5 R.
enum Category : std::size_t { E, First, Second, Third, Fourth, Fifth, R };

// A bet's hits at a draw are counted in one byte per bet: bets 1..8 in the low word, 9..12 in
// the high word, so that one addition per drawn number updates every bet at once.
constexpr std::uint64_t byteLane(int bet)
{
    return std::uint64_t{1} << (8 * (bet % 8));
}
// Added to every byte, this sets a byte's top bit exactly when it holds 3 or more (at most 6:
// no carry into the next byte).
constexpr std::uint64_t kThreeOrMore = 0x7D7D7D7D7D7D7D7DULL;

// C(n, k), 0 outside 0 <= k <= n.
double binomialCoefficient(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    return boost::math::binomial_coefficient<double>(static_cast<unsigned>(n), static_cast<unsigned>(k));
}

struct Counts {
    std::uint64_t six = 0;         // draws in which some bet has 6 hits
    std::uint64_t secondIn43 = 0;  // 5 + complementario, in 43rds of a draw
    std::uint64_t thirdIn43 = 0;   // 5 without it, in 43rds of a draw
    std::uint64_t four = 0;        // some bet has exactly 4 hits
    std::uint64_t three = 0;       // some bet has exactly 3 hits
    std::uint64_t threeOrMore = 0; // some bet has 3 hits or more: a win whatever the rest
};

} // namespace

bool slipHasReintegroDigit(std::string_view slipNumber)
{
    for (int digit = 0; digit <= 9; ++digit)
        if (reintegroHit(slipNumber, digit))
            return true;
    return false;
}

std::string oneInFigure(double chance)
{
    std::string figure = windowNumber(1 / chance, 1);
    if (figure.size() > 2 && figure.compare(figure.size() - 2, 2, ",0") == 0)
        figure.resize(figure.size() - 2);
    return figure;
}

std::vector<std::array<int, 6>> sheetBets(const TipSheet& sheet)
{
    std::vector<std::array<int, 6>> bets;
    for (const TipRow& row : sheet)
        if (const auto bet = betOf(row))
            bets.push_back(*bet);
    return bets;
}

std::optional<SheetOdds> computeOdds(const std::vector<std::array<int, 6>>& bets, bool reintegroDigit,
                                     const std::atomic<bool>* cancel)
{
    if (bets.size() > kMaxBets)
        throw std::invalid_argument("at most twelve bets");
    std::array<std::uint64_t, kNumbers + 1> lowHits{}, highHits{};
    std::array<std::uint64_t, kMaxBets> betMasks{};
    std::uint64_t lowUsed = 0, highUsed = 0;
    for (std::size_t r = 0; r < bets.size(); ++r) {
        for (const int n : bets[r]) {
            if (n < 1 || n > kNumbers || (betMasks[r] >> n & 1))
                throw std::invalid_argument("a bet is six different numbers 1..49");
            betMasks[r] |= std::uint64_t{1} << n;
            (r < 8 ? lowHits : highHits)[static_cast<std::size_t>(n)] += byteLane(static_cast<int>(r));
        }
        (r < 8 ? lowUsed : highUsed) |= byteLane(static_cast<int>(r)) << 7;
    }

    SheetOdds odds;
    odds.bets = static_cast<int>(bets.size());
    if (bets.empty())
        return odds;

    Counts counts;
    // The rare draws in which some bet has three hits or more: which categories are won.
    const auto classify = [&](std::uint64_t drawn, std::uint64_t low, std::uint64_t high) {
        bool six = false, four = false, three = false;
        std::uint64_t missing = 0; // per bet with 5 hits, its number not drawn
        for (std::size_t r = 0; r < bets.size(); ++r) {
            const std::uint64_t word = r < 8 ? low : high;
            switch (word >> (8 * (r % 8)) & 0xFF) {
            case 3:
                three = true;
                break;
            case 4:
                four = true;
                break;
            case 5:
                missing |= betMasks[r] & ~drawn;
                break;
            case 6:
                six = true;
                break;
            default:
                break;
            }
        }
        ++counts.threeOrMore;
        counts.six += six;
        counts.four += four;
        counts.three += three;
        // Of the 43 possible complementarios, each missing number gives a 5 + complementario;
        // a 5 without it is won unless the complementario is the only missing number.
        const auto distinct = static_cast<std::uint64_t>(std::popcount(missing));
        counts.secondIn43 += distinct;
        counts.thirdIn43 += distinct == 0 ? 0 : distinct == 1 ? kOtherNumbers - 1 : kOtherNumbers;
    };

    const auto bit = [](int n) { return std::uint64_t{1} << n; };
    const auto lane = [](const std::array<std::uint64_t, kNumbers + 1>& hits, int n) {
        return hits[static_cast<std::size_t>(n)];
    };
    for (int a = 1; a <= kNumbers - 5; ++a) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        for (int b = a + 1; b <= kNumbers - 4; ++b) {
            const std::uint64_t lowB = lane(lowHits, a) + lane(lowHits, b);
            const std::uint64_t highB = lane(highHits, a) + lane(highHits, b);
            for (int c = b + 1; c <= kNumbers - 3; ++c) {
                const std::uint64_t lowC = lowB + lane(lowHits, c), highC = highB + lane(highHits, c);
                for (int d = c + 1; d <= kNumbers - 2; ++d) {
                    const std::uint64_t lowD = lowC + lane(lowHits, d), highD = highC + lane(highHits, d);
                    for (int e = d + 1; e <= kNumbers - 1; ++e) {
                        const std::uint64_t lowE = lowD + lane(lowHits, e), highE = highD + lane(highHits, e);
                        for (int f = e + 1; f <= kNumbers; ++f) {
                            const std::uint64_t low = lowE + lane(lowHits, f);
                            const std::uint64_t high = highE + lane(highHits, f);
                            if ((((low + kThreeOrMore) & lowUsed) | ((high + kThreeOrMore) & highUsed)) == 0)
                                continue;
                            classify(bit(a) | bit(b) | bit(c) | bit(d) | bit(e) | bit(f), low, high);
                        }
                    }
                }
            }
        }
    }

    const auto all = static_cast<double>(kAllDraws);
    const auto all43 = all * kOtherNumbers;
    const double reintegro = reintegroDigit ? kReintegroChance : 0.0;
    odds.categories[First] = static_cast<double>(counts.six) / all;
    odds.categories[Second] = static_cast<double>(counts.secondIn43) / all43;
    odds.categories[Third] = static_cast<double>(counts.thirdIn43) / all43;
    odds.categories[Fourth] = static_cast<double>(counts.four) / all;
    odds.categories[Fifth] = static_cast<double>(counts.three) / all;
    if (reintegroDigit) {
        odds.categories[E] = static_cast<double>(counts.six) / all * kReintegroChance;
        odds.categories[R] = kReintegroChance;
    }
    // Nothing is won when no bet has three hits and the reintegro does not match.
    odds.any = 1 - (1 - static_cast<double>(counts.threeOrMore) / all) * (1 - reintegro);
    return odds;
}

std::optional<SheetOdds> computeSheetOdds(const TipSheet& sheet, std::string_view slipNumber,
                                          const std::atomic<bool>* cancel)
{
    return computeOdds(sheetBets(sheet), slipHasReintegroDigit(slipNumber), cancel);
}

std::array<double, 7> singleBetChances(bool reintegroDigit)
{
    const double all = binomialCoefficient(kNumbers, 6);
    const auto hits = [&](int k) {
        return binomialCoefficient(6, k) * binomialCoefficient(kNumbers - 6, 6 - k) / all;
    };
    std::array<double, 7> chances{};
    chances[First] = hits(6);
    chances[Second] = hits(5) / kOtherNumbers;
    chances[Third] = hits(5) * (kOtherNumbers - 1) / kOtherNumbers;
    chances[Fourth] = hits(4);
    chances[Fifth] = hits(3);
    if (reintegroDigit) {
        chances[E] = hits(6) * kReintegroChance;
        chances[R] = kReintegroChance;
    }
    return chances;
}

std::optional<PrizeMeans> recentPrizeMeans(const PrizeTables& tables, const DrawSnapshot& draws)
{
    std::optional<int> latest;
    for (auto it = draws.rbegin(); it != draws.rend() && !latest; ++it) {
        if (!std::isfinite(it->date))
            continue;
        const int day = static_cast<int>(std::floor(it->date));
        if (tables.count(day))
            latest = day;
    }
    if (!latest)
        return std::nullopt;
    PrizeMeans means;
    const auto first = tables.lower_bound(*latest - 364);
    const auto end = tables.upper_bound(*latest);
    means.firstDay = first->first;
    means.lastDay = *latest;
    for (std::size_t i = 0; i < kPrizeCategories.size(); ++i) {
        double sum = 0;
        int withWinners = 0;
        for (auto it = first; it != end; ++it) {
            const auto category = it->second.find(kPrizeCategories[i]);
            if (category == it->second.end() || category->second.winners <= 0)
                continue;
            sum += static_cast<double>(category->second.cents);
            ++withWinners;
        }
        if (withWinners == 0)
            means.withoutWinners += kPrizeCategories[i];
        means.meanCents[i] = withWinners == 0 ? 0.0 : sum / withWinners;
    }
    return means;
}

std::optional<double> expectedReturn(int bets, bool reintegroDigit, const PrizeMeans& means,
                                     std::int64_t priceCents)
{
    if (bets <= 0 || priceCents <= 0)
        return std::nullopt;
    const std::array<double, 7> chances = singleBetChances(reintegroDigit);
    double perBet = 0;
    for (std::size_t i = 0; i < chances.size(); ++i)
        perBet += chances[i] * means.meanCents[i];
    // Every valid bet has the same chances: the sum over the rows is bets times one row's.
    return bets * perBet / (static_cast<double>(bets) * static_cast<double>(priceCents));
}

} // namespace primitiva
