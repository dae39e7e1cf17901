#pragma once

#include "stats/fairness.h"
#include "stats/statistictext.h"

#include <string>
#include <vector>

namespace primitiva {

// The verdict's name in the command-line output: "fair", "unusual", "too-few". Throws nothing.
std::string verdictName(Verdict verdict);

// The fairness figures as text lines: "KEY OBSERVED EXPECTED LOW HIGH" per bar (overdue
// diagrams "KEY GAP CHANCE"), then "chi2 X", "df D", "p P" ("-" where there is none) and
// "verdict V". EXPECTED with two decimals, CHANCE, X and P as "%.4g" writes them, all with a
// point. Throws nothing.
std::vector<std::string> fairnessLines(const Fairness& fairness);

// The verdict sentence under the diagram, from the message table: the figures fit a fair
// draw or depart from it more than chance usually explains (chi-square with one decimal,
// degrees of freedom, p with two significant digits, a decimal comma), or there are too few
// draws. Throws what `message` throws.
std::string verdictSentence(const Fairness& fairness, const MessageLookup& message);

} // namespace primitiva
