#pragma once

#include "stats/statistic.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The command-line name of a statistic: "frequency", "overdue", "reintegro",
// "reintegro-overdue", "pairs", "triples", "quadruples", "rowsum", "primes", "odd", "even",
// "tips". Throws nothing.
std::string statisticKindName(StatisticKind kind);

// The statistic a command-line name stands for; nullopt for an unknown name. Throws nothing.
std::optional<StatisticKind> parseStatisticKind(std::string_view name);

// One figure of a result; value nullopt where it is undefined (no draw taken).
struct StatisticFigure {
    std::string name;
    std::optional<int> value;
    friend bool operator==(const StatisticFigure&, const StatisticFigure&) = default;
};

// The figures of a result in output order: "min", "max", then those the statistic has:
// "draws" and "mean" (number frequency, row sum), "draws" and "groups" (pairs, triples,
// quadruples), "draws" and "percent" (primes, odd, even). Throws nothing.
std::vector<StatisticFigure> statisticFigures(const Statistic& statistic);

// The result as text lines: "KEY VALUE" for each bar in ascending key order, then
// "NAME VALUE" for each figure, with "-" for an undefined one. Throws nothing.
std::vector<std::string> statisticLines(const Statistic& statistic);

// Bottom-axis title of number frequency (heading message 0, mean label message 2) and of the
// row-sum distribution (messages 13 and 14): the heading, five blanks, message 1, ": ", the
// draws taken, four blanks, the mean label, ": ", the mean row sum ("-" when no draw was
// taken). Throws nothing.
std::string meanAxisTitle(const Statistic& statistic, const std::string& heading, const std::string& message1,
                          const std::string& meanLabel);

// Bottom-axis title of pairs, triples and quadruples: message 1, ": ", the draws taken, five
// blanks, the group word (message 9, 11 or 15), " ", message 10, " : ", the groups total.
// Throws nothing.
std::string groupAxisTitle(const Statistic& statistic, const std::string& message1,
                           const std::string& groupWord, const std::string& message10);

// Bottom-axis title of primes, odd and even: the heading (message 44, 46, 48), " ", the draws
// taken, " ", message 1, ". " for primes or ".  " for odd and even, the percentage ("-" when
// no draw was taken), "% ", the closing message (45, 47, 49), ".". Throws nothing.
std::string shareAxisTitle(const Statistic& statistic, const std::string& heading,
                           const std::string& message1, const std::string& closing);

// Gives the text of message N of the message table.
using MessageLookup = std::function<std::string(int line)>;

// The bottom-axis title of any statistic, composed from the messages its diagram names
// (number overdue 28, reintegro frequency 3, reintegro overdue 38 and the tip distribution
// 29 show their message alone). Throws what `message` throws.
std::string axisTitle(const Statistic& statistic, const MessageLookup& message);

} // namespace primitiva
