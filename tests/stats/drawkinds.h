#pragma once

// The statistics that count draws (every diagram of the "Diagramm" page but the sheet's tip
// distribution), for the tests that go through all of them.

#include "stats/statistic.h"

namespace primitiva::test {

inline constexpr StatisticKind kDrawKinds[] = {
    StatisticKind::NumberFrequency, StatisticKind::NumberOverdue, StatisticKind::ReintegroFrequency,
    StatisticKind::ReintegroOverdue, StatisticKind::Pairs, StatisticKind::Triples, StatisticKind::Quadruples,
    StatisticKind::RowSum, StatisticKind::Primes, StatisticKind::Odd, StatisticKind::Even,
};

} // namespace primitiva::test
