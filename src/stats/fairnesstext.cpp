/*
 * Turns a Fairness result into text. fairnessLines writes one line per bar, then the chi2, df, p
 * and verdict lines; verdictSentence builds the sentence under the diagram from the message table.
 * isOverdueKind picks the layout: overdue rows show the gap and its chance instead of the expected
 * count and range. Only the TooFew verdict goes without a p-value; every other verdict reads p
 * without a check.
 */
#include "stats/fairnesstext.h"

#include "common/text.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>

namespace primitiva {

namespace {

std::string optionalNumber(const std::optional<double>& value)
{
    // An absent figure prints as a single dash, so each summary line keeps two fields.
    return value ? generalNumber(*value, 4) : "-";
}

// A figure in a sentence: the window's decimal comma.
std::string withComma(std::string text)
{
    // Only the decimal point is swapped: "0.031" becomes "0,031".
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

std::string verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Fair:
        return "fair";
    case Verdict::Unusual:
        return "unusual";
    case Verdict::TooFew:
        return "too-few";
    }
    // Reached only for a value outside the three enumerators; the empty name keeps the function
    // from throwing.
    return {};
}

std::vector<std::string> fairnessLines(const Fairness& f)
{
    std::vector<std::string> lines;
    const bool overdue = isOverdueKind(f.kind);
    for (const FairnessRow& row : f.rows) {
        if (overdue)
            lines.push_back(std::to_string(row.key) + " " + std::to_string(row.observed) + " " +
                            generalNumber(row.chance, 4));
        else
            lines.push_back(std::to_string(row.key) + " " + std::to_string(row.observed) + " " +
                            fixedNumber(row.expected, 2) + " " + std::to_string(row.low) + " " +
                            std::to_string(row.high));
    }
    lines.push_back("chi2 " + optionalNumber(f.chi2));
    lines.push_back("df " + (f.degreesOfFreedom ? std::to_string(*f.degreesOfFreedom) : std::string("-")));
    lines.push_back("p " + optionalNumber(f.p));
    lines.push_back("verdict " + verdictName(f.verdict));
    return lines;
}

std::string verdictSentence(const Fairness& f, const MessageLookup& message)
{
    // Checked first because with too few draws p is absent; the sentence gives the taken draws and
    // the kFewestDrawsForVerdict threshold.
    if (f.verdict == Verdict::TooFew)
        return fillPlaceholders(message(Msg::FairnessTooFewDraws),
                                {std::to_string(f.draws), std::to_string(kFewestDrawsForVerdict)});
    const std::string p = withComma(generalNumber(*f.p, 2));
    const bool fits = f.verdict == Verdict::Fair;
    if (isOverdueKind(f.kind))
        return fillPlaceholders(message(fits ? Msg::OverdueFits : Msg::OverdueDeparts), {p});
    // A missing chi-square or degrees of freedom prints as 0 instead of throwing.
    return fillPlaceholders(
        message(fits ? Msg::FairnessFits : Msg::FairnessDeparts),
        {windowNumber(f.chi2.value_or(0), 1), std::to_string(f.degreesOfFreedom.value_or(0)), p});
}

} // namespace primitiva
