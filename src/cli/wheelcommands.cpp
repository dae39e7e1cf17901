// The system command: wheel.

#include "cli/context.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "generator/wheel.h"
#include "tips/tipfile.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <set>

namespace primitiva::cli {

namespace {

// A whole decimal number with an optional sign, nothing else.
template <typename Integer> std::optional<Integer> parseWhole(std::string_view text)
{
    // A single leading "+" is removed first, so "+7" parses but "++7" and a lone "+" fail;
    // from_chars accepts "-" only for signed types.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a value out of the type's range, or trailing characters such as "12x" give
    // nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The numbers keep their given order, each field trimmed first, so "5, 3" gives 5 then 3.
std::vector<int> parseNumbers(const std::string& text)
{
    std::vector<int> numbers;
    std::set<int> seen;
    for (const std::string& field : splitFields(text, ',')) {
        const auto number = parseInt(trim(field));
        if (!number || *number < 1 || *number > 49)
            throw UsageError("wheel: " + quoteInput(field) + " is not a number from 1 to 49");
        // insert returns false in second for a number already seen, so "4,7,4" fails on the second
        // 4.
        if (!seen.insert(*number).second)
            throw UsageError("wheel: the number " + std::to_string(*number) + " is given twice");
        numbers.push_back(*number);
    }
    // The count must lie between kWheelMinNumbers and kWheelMaxNumbers; the message gives these as
    // 7 and 30.
    if (numbers.size() < static_cast<std::size_t>(kWheelMinNumbers) ||
        numbers.size() > static_cast<std::size_t>(kWheelMaxNumbers))
        throw UsageError("wheel: give 7 to 30 different numbers separated by commas, not " +
                         std::to_string(numbers.size()));
    return numbers;
}

WheelGuarantee parseGuarantee(const std::string& text)
{
    const auto parts = splitFields(text, '/');
    // Exactly one slash is required: "3/4" gives t 3 and m 4, while "3" or "3/4/5" leave both
    // empty and fail.
    const auto t = parts.size() == 2 ? parseInt(parts[0]) : std::nullopt;
    const auto m = parts.size() == 2 ? parseInt(parts[1]) : std::nullopt;
    // For example, 2/6 passes, 4/3 fails because T exceeds M, and 1/2 fails because T is below 2.
    if (!t || !m || *t < 2 || *t > *m || *m > 6)
        throw UsageError("wheel: --guarantee takes T/M with 2 <= T <= M <= 6, not " + quoteInput(text));
    return {*t, *m};
}

} // namespace

int cmdWheel(Context& context, const CommandLine& line)
{
    // All options are parsed before the missing-numbers and missing-guarantee checks, so a
    // malformed option is reported first even when the numbers are absent.
    std::optional<std::vector<int>> numbers;
    std::optional<WheelGuarantee> guarantee;
    int maxRows = kWheelDefaultRows;
    WheelSearchOptions options;
    double seconds = kWheelDefaultSeconds;
    // Only the first positional argument is read, and any others are ignored.
    if (!line.arguments().empty())
        numbers = parseNumbers(line.arguments().front());
    if (const auto text = line.value("guarantee"))
        guarantee = parseGuarantee(*text);
    if (const auto text = line.value("rows")) {
        const auto rows = parseInt(*text);
        if (!rows || *rows < 1 || *rows > kWheelMaxRows)
            throw UsageError("wheel: --rows takes a number from 1 to 500");
        maxRows = *rows;
    }
    if (const auto text = line.value("moves")) {
        // --moves is parsed as an unsigned 64-bit value, so "-1" fails in parsing and "0" fails
        // the range check.
        const auto moves = parseWhole<std::uint64_t>(*text);
        if (!moves || *moves < 1)
            throw UsageError("wheel: --moves takes a positive whole number");
        options.moveBudget = *moves;
    }
    if (const auto text = line.value("seconds")) {
        double value = 0;
        // from_chars for double accepts forms such as "2.5" or "1e2". It can also yield inf or
        // nan, which isfinite rejects, and values of 0 or below, or above one day, are refused as
        // well.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (text->empty() || error != std::errc() || end != text->data() + text->size() ||
            !std::isfinite(value) || value <= 0 || value > 86'400)
            throw UsageError("wheel: --seconds takes a number of seconds above 0 (at most 86400)");
        seconds = value;
    }
    if (const auto text = line.value("seed")) {
        const auto seed = parseWhole<std::int64_t>(*text);
        if (!seed)
            throw UsageError("wheel: --seed takes a whole number");
        // A negative seed is reinterpreted as unsigned, so -1 becomes 2^64 - 1.
        options.seed = static_cast<std::uint64_t>(*seed);
    }
    const std::string outFile = line.value("out").value_or(std::string());
    if (!numbers)
        throw UsageError("wheel: give the numbers, for example wheel 1,5,12,17,23,31,40,44 --guarantee 3/4");
    if (!guarantee)
        throw UsageError("wheel: --guarantee T/M is required");
    // A tip file holds twelve rows: refuse before searching, not after.
    if (!outFile.empty() && maxRows > kTipRows)
        throw UsageError("wheel: --out writes a tip file of at most 12 rows; --rows is " +
                         std::to_string(maxRows));

    // The deadline is fixed just before the search starts, with the double seconds converted to
    // the steady clock's own duration type.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    options.deadline = deadline;
    const WheelSearchResult result = searchWheel(*numbers, *guarantee, maxRows, options);
    // proveWheel checks the rows the search returned against the guarantee, and its proven()
    // result decides the exit code.
    const WheelCheck check = proveWheel(*numbers, result.rows, *guarantee);
    // The bound is computed from the count of numbers and the guarantee alone, not from the rows
    // found.
    const int bound = wheelLowerBound(static_cast<int>(numbers->size()), *guarantee);
    const std::vector<WheelCoverage> cover = wheelCoverage(*numbers, result.rows);

    if (!outFile.empty())
        writeTipFile(outFile, sheetWithWheel(TipSheet{}, RowLocks{}, result.rows));

    const std::string share = wheelShareText(check.covered, check.cases);
    if (context.json) {
        QJsonArray rows;
        for (const WheelRow& row : result.rows)
            rows.append(jsonIntegers(row));
        QJsonArray cells;
        for (const WheelCoverage& cell : cover)
            cells.append(QJsonArray{cell.m, cell.t, wheelShareTenths(cell.covered, cell.cases) / 10.0});
        printJson(context,
                  QJsonObject{{QStringLiteral("rows"), rows},
                              {QStringLiteral("guarantee"),
                               QJsonObject{{QStringLiteral("t"), guarantee->t},
                                           {QStringLiteral("m"), guarantee->m},
                                           {QStringLiteral("proven"), check.proven()},
                                           {QStringLiteral("cases"), static_cast<qint64>(check.cases)},
                                           {QStringLiteral("share"),
                                            wheelShareTenths(check.covered, check.cases) / 10.0}}},
                              {QStringLiteral("bound"), bound},
                              {QStringLiteral("cover"), cells}});
    } else {
        // Rows are printed numbered from 1, each followed by its numbers separated by spaces.
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            context.out << r + 1 << ':';
            for (int n : result.rows[r])
                context.out << ' ' << n;
            context.out << '\n';
        }
        context.out << "guarantee " << guarantee->t << '/' << guarantee->m << ' ';
        if (check.proven())
            context.out << "proven " << check.cases << '\n';
        else
            context.out << "not-reached " << share << '\n';
        context.out << "bound " << bound << '\n';
        for (const WheelCoverage& cell : cover)
            context.out << "cover " << cell.m << ' ' << cell.t << ' '
                        << wheelShareText(cell.covered, cell.cases) << '\n';
    }
    // An unreached guarantee still gives the full output and writes the file, then returns 1 with
    // the message on err.
    if (!check.proven()) {
        context.err << messageText(Msg::WheelNotReached, {share}) << '\n';
        return 1;
    }
    return 0;
}

} // namespace primitiva::cli
