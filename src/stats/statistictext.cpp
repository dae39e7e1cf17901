/*
 * Maps statistic kinds to and from their command-line names through one table, and turns a
 * Statistic into text: its named figures, its output lines and its bottom-axis title.
 * statisticLines builds on statisticFigures, and axisTitle picks one of three title builders per
 * kind or shows a single message. Every absent figure is written as "-" through figureText.
 */
#include "stats/statistictext.h"
#include "common/messages.h"

#include <array>
#include <utility>

namespace primitiva {

namespace {

// Both lookups scan this table linearly, so a kind left out of it gets an empty name and a name
// left out parses to nullopt; if two entries shared a name, the first would win.
constexpr std::array<std::pair<StatisticKind, std::string_view>, 12> kKindNames = {{
    {StatisticKind::NumberFrequency, "frequency"},
    {StatisticKind::NumberOverdue, "overdue"},
    {StatisticKind::ReintegroFrequency, "reintegro"},
    {StatisticKind::ReintegroOverdue, "reintegro-overdue"},
    {StatisticKind::Pairs, "pairs"},
    {StatisticKind::Triples, "triples"},
    {StatisticKind::Quadruples, "quadruples"},
    {StatisticKind::RowSum, "rowsum"},
    {StatisticKind::Primes, "primes"},
    {StatisticKind::Odd, "odd"},
    {StatisticKind::Even, "even"},
    {StatisticKind::TipDistribution, "tips"},
}};

std::string figureText(std::optional<int> value)
{
    // For example 7 gives "7" and nullopt gives "-".
    return value ? std::to_string(*value) : "-";
}

} // namespace

std::string statisticKindName(StatisticKind kind)
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return std::string(name);
    }
    // Reached only for a kind that has no entry in kKindNames.
    return {};
}

std::optional<StatisticKind> parseStatisticKind(std::string_view name)
{
    for (const auto& [kind, n] : kKindNames) {
        if (n == name)
            return kind;
    }
    return std::nullopt;
}

std::vector<StatisticFigure> statisticFigures(const Statistic& s)
{
    // Every kind starts with min and max; the switch appends at most two more figures.
    std::vector<StatisticFigure> figures = {{"min", s.min}, {"max", s.max}};
    switch (s.kind) {
    case StatisticKind::NumberFrequency:
    case StatisticKind::RowSum:
        // Number frequency reports meanRowSum as its mean, just as the row sum does.
        figures.push_back({"draws", s.drawsTaken});
        figures.push_back({"mean", s.meanRowSum});
        break;
    case StatisticKind::Pairs:
    case StatisticKind::Triples:
    case StatisticKind::Quadruples:
        figures.push_back({"draws", s.drawsTaken});
        figures.push_back({"groups", s.groupsTotal});
        break;
    case StatisticKind::Primes:
    case StatisticKind::Odd:
    case StatisticKind::Even:
        figures.push_back({"draws", s.drawsTaken});
        figures.push_back({"percent", s.percent});
        break;
    case StatisticKind::NumberOverdue:
    case StatisticKind::ReintegroFrequency:
    case StatisticKind::ReintegroOverdue:
    case StatisticKind::TipDistribution:
        // These kinds keep only min and max.
        break;
    }
    return figures;
}

std::vector<std::string> statisticLines(const Statistic& s)
{
    std::vector<std::string> lines;
    // Bars come in the order of s.values and all figures follow them; a value with key 3 and count
    // 12 gives "3 12", and an undefined percent gives "percent -".
    for (const auto& v : s.values)
        lines.push_back(std::to_string(v.key) + " " + std::to_string(v.value));
    for (const auto& f : statisticFigures(s))
        lines.push_back(f.name + " " + figureText(f.value));
    return lines;
}

std::string meanAxisTitle(const Statistic& s, const std::string& heading, const std::string& message1,
                          const std::string& meanLabel)
{
    // For example heading "H", message1 "D", 10 draws, label "M" and mean 5 give "H     D: 10
    // M: 5".
    return heading + "     " + message1 + ": " + std::to_string(s.drawsTaken) + "    " + meanLabel + ": " +
           figureText(s.meanRowSum);
}

std::string groupAxisTitle(const Statistic& s, const std::string& message1, const std::string& groupWord,
                           const std::string& message10)
{
    // For example "D", 10 draws, "Pairs" and "total" with 40 groups give "D: 10     Pairs total :
    // 40".
    return message1 + ": " + std::to_string(s.drawsTaken) + "     " + groupWord + " " + message10 + " : " +
           std::to_string(s.groupsTotal);
}

std::string shareAxisTitle(const Statistic& s, const std::string& heading, const std::string& message1,
                           const std::string& closing)
{
    // Primes take one blank after the period, odd and even two.
    const char* separator = s.kind == StatisticKind::Primes ? ". " : ".  ";
    // For primes, heading "P", 4 draws, "D", 25 percent and closing "C" give "P 4 D. 25% C.".
    return heading + " " + std::to_string(s.drawsTaken) + " " + message1 + separator + figureText(s.percent) +
           "% " + closing + ".";
}

std::string axisTitle(const Statistic& s, const MessageLookup& message)
{
    // Each listed kind returns from its own case; the empty string after the switch is reached
    // only for a value outside these enumerators.
    switch (s.kind) {
    case StatisticKind::NumberFrequency:
        // All message lookups run before the builder, so an exception from message leaves no
        // partial title.
        return meanAxisTitle(s, message(Msg::FrequencyTitle), message(Msg::Draws), message(Msg::MeanRowSum));
    case StatisticKind::NumberOverdue:
        return message(Msg::OverdueTitle);
    case StatisticKind::ReintegroFrequency:
        return message(Msg::ReintegroFrequencyTitle);
    case StatisticKind::ReintegroOverdue:
        return message(Msg::ReintegroOverdueTitle);
    case StatisticKind::Pairs:
        return groupAxisTitle(s, message(Msg::Draws), message(Msg::Pairs), message(Msg::Total));
    case StatisticKind::Triples:
        return groupAxisTitle(s, message(Msg::Draws), message(Msg::Triples), message(Msg::Total));
    case StatisticKind::Quadruples:
        return groupAxisTitle(s, message(Msg::Draws), message(Msg::Quadruples), message(Msg::Total));
    case StatisticKind::RowSum:
        return meanAxisTitle(s, message(Msg::RowSumDistributionTitle), message(Msg::Draws),
                             message(Msg::RowSumMean));
    case StatisticKind::Primes:
        return shareAxisTitle(s, message(Msg::PrimesPerDraw), message(Msg::Draws), message(Msg::PrimesShare));
    case StatisticKind::Odd:
        return shareAxisTitle(s, message(Msg::OddPerDraw), message(Msg::Draws), message(Msg::OddShare));
    case StatisticKind::Even:
        return shareAxisTitle(s, message(Msg::EvenPerDraw), message(Msg::Draws), message(Msg::EvenShare));
    case StatisticKind::TipDistribution:
        return message(Msg::TipDistributionTitle);
    }
    return {};
}

} // namespace primitiva
