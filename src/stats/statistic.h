#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace primitiva {

// The statistics the "Diagramm" tab shows, each one bar diagram.
enum class StatisticKind {
    NumberFrequency,
    NumberOverdue,
    ReintegroFrequency,
    ReintegroOverdue,
    Pairs,
    Triples,
    Quadruples,
    RowSum,
    Primes,
    Odd,
    Even,
    TipDistribution,
};

// The reintegro was first drawn on 20 June 1991; reintegro statistics never look at earlier
// draws (their reintegro field holds a placeholder).
inline constexpr double kReintegroStartDay = 33409.0;

// The date window of a statistic: start date S (`DateTimePicker2`) and end date E
// (`DateTimePicker1`), both day numbers. Every statistic takes draws up to and including E;
// whether a draw dated exactly S is taken depends on the statistic (see each function).
// Bounds and record dates are compared as they are, time of day included: a record whose
// date carries a time of day lies after the whole day number of its date, so on day E it is
// not taken, and on day S it is taken also where S itself is not. The bounds are not rounded:
// the window passes the pickers' whole-day dates.
struct DateWindow {
    double start = 0.0;
    double end = 0.0;
};

// Weekday rule A: a Saturday or Sunday draw when the Saturday switch (`CheckBox16`) is on, a
// Thursday draw when the Thursday switch (`CheckBox17`) is on, and a draw of any day (Monday
// draws, damaged dates) when both are on. Throws nothing.
bool weekdayRuleA(double date, WeekdaySwitches switches);

// Weekday rule B: a Saturday draw when the Saturday switch is on, a Thursday draw when the
// Thursday switch is on; draws of other days never, whatever the switches. Throws nothing.
bool weekdayRuleB(double date, WeekdaySwitches switches);

// Whether a number is one of the fifteen primes up to 49. Throws nothing.
bool isPrime(int number);

struct StatisticValue {
    int key = 0;
    int value = 0;
    friend bool operator==(const StatisticValue&, const StatisticValue&) = default;
};

// The result of one statistic, as the diagram shows it and the tip generator reads it.
struct Statistic {
    StatisticKind kind = StatisticKind::NumberFrequency;
    // One entry per bar of the diagram, in ascending key order: numbers 1..49, digits 0..9,
    // the lowest number of a group, a row sum, or a count 0..6.
    std::vector<StatisticValue> values;
    // The value range of the diagram's value axis: the smallest and largest value over the
    // keys. Quadruples and row sums, whose diagrams scale themselves, give 0 and the largest
    // value.
    int min = 0;
    int max = 0;
    // Draws that passed the window and the weekday rule (0 for the tip distribution).
    int drawsTaken = 0;
    // Number frequency and row sum: the mean row sum of the taken draws, rounded to the
    // nearest integer, halves to even; nullopt when no draw was taken.
    std::optional<int> meanRowSum;
    // Pairs, triples, quadruples: the sum of all counts.
    int groupsTotal = 0;
    // Primes, odd, even: the share of such numbers among the six numbers of the taken draws
    // in percent, rounded to the nearest integer, halves to even; nullopt when no draw was
    // taken.
    std::optional<int> percent;

    // The value of a key; 0 for a key the statistic has no bar for. Throws nothing.
    int value(int key) const;
};

// Number frequency: how often each number 1..49 was drawn, the complementario included,
// over the draws with S <= D <= E and weekday rule A; with the mean row sum (six numbers
// only). Throws nothing.
Statistic numberFrequency(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Number overdue: for each number 1..49, 1 + the taken draws since it last appeared (as one
// of the six or as complementario); N + 1 for a number not seen in N taken draws. Draws with
// S < D <= E, weekday rule A. Throws nothing.
Statistic numberOverdue(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Reintegro frequency: how often each digit 0..9 was drawn, over the draws with
// S' <= D <= E (S' the later of S and 20 June 1991) and weekday rule B. Throws nothing.
Statistic reintegroFrequency(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Reintegro overdue: for each digit 0..9, 1 + the taken draws since it was last drawn; N for
// a digit not drawn in N taken draws. Draws with S' < D <= E, weekday rule A. Throws nothing.
Statistic reintegroOverdue(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Runs of consecutive numbers among the six numbers (complementario not taken), counted by
// their lowest number k; runs overlap. Draws with S < D <= E, weekday rule A.
// Pairs: keys 1..48. Triples: keys 1..47. Quadruples: keys 1..49, the last three always 0.
// Each also gives drawsTaken and groupsTotal. Throw nothing.
Statistic pairStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);
Statistic tripleStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);
Statistic quadrupleStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Row-sum distribution: how many taken draws have each row sum, one key per sum from the
// smallest to the largest met (no keys when no draw is taken); with the mean row sum.
// Draws with S < D <= E, weekday rule A. Throws nothing.
Statistic rowSumDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// How many taken draws have exactly k primes (odd numbers, even numbers) among their six
// numbers, k = 0..6; with the percentage figure. Draws with S < D <= E, weekday rule A.
// Throw nothing.
Statistic primeDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);
Statistic oddDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);
Statistic evenDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches);

// Tip distribution: how often each number 1..49 occurs among the sheet's number fields, read
// in order (rows 1 to 12, six fields each); the first field that is empty or not an integer
// ends the reading. Values outside 1..49 are passed over. Throws nothing.
Statistic tipDistribution(std::span<const std::string> fields);

// The draws the statistic of the given kind takes (its date window and weekday rule), in file
// order; none for the tip distribution. Throws nothing.
DrawSnapshot takenDraws(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                        WeekdaySwitches switches);

// Runs the statistic of the given kind; the tip distribution reads `fields`, every other
// kind the draws. Throws nothing.
Statistic computeStatistic(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                           WeekdaySwitches switches, std::span<const std::string> fields = {});

// Whether the diagram colours the bars of primes red (number frequency, number overdue, tip
// distribution), and whether it fixes its value axis to min..max (all but quadruples and row
// sums). Throw nothing.
bool coloursPrimeBars(StatisticKind kind);
bool fixesValueAxis(StatisticKind kind);

} // namespace primitiva
