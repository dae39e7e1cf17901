// Fuzz harness for the results feed's answer: the input is the body of one reply. Read with
// the very function the update reads it with (JSON through Qt Core), then checked as the
// update checks an answer: once for a range of about 90 days as the update asks for, once for
// every day from the first draw to today, so that any date the input names gets to the draw
// and prize checks. Every draw that gets through must be one the draw file may hold, and its
// prize table one the prize file may hold.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/dates.h"
#include "draws/drawrecord.h"
#include "draws/prizetable.h"
#include "draws/resultsfeed.h"
#include "platform/feedanswer.h"

#include <QByteArray>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace primitiva;

// Amounts the program writes read back as the same amount, as the feed would publish them.
void checkAmount(std::int64_t cents)
{
    FUZZ_CHECK(cents >= 0);
    if (cents / 100 >= 1'000'000'000'000'000) // more than 15 digits of euros: not readable
        return;
    FUZZ_CHECK(parsePublishedCents(centsText(cents)) == cents);
    const std::string written = euroText(cents); // "1.958,21 €"
    FUZZ_CHECK(parsePublishedCents(written.substr(0, written.find(' '))) == cents);
}

void checkAnswer(const std::vector<FeedEntry>& entries, const DayRange& range, int today)
{
    std::vector<int> skipped;
    std::vector<FeedDraw> draws;
    try {
        draws = checkFeedAnswer(entries, range, today, [&](int day) { skipped.push_back(day); });
    } catch (const Error&) {
        return; // a faulty answer is refused whole
    }
    // Every draw of an accepted answer is either kept or left out for its missing
    // complementario, and no day comes twice.
    FUZZ_CHECK(draws.size() + skipped.size() == entries.size());
    std::set<int> days(skipped.begin(), skipped.end());
    FUZZ_CHECK(days.size() == skipped.size());
    for (const int day : skipped)
        FUZZ_CHECK(day >= range.from && day <= range.to && day <= today && day >= kFirstDrawDay);

    double previous = 0;
    for (const FeedDraw& draw : draws) {
        const DrawRecord& record = draw.record;
        const int day = static_cast<int>(record.date);
        FUZZ_CHECK(record.date == day && record.date > previous);
        previous = record.date;
        FUZZ_CHECK(day >= range.from && day <= range.to && day <= today && day >= kFirstDrawDay);
        FUZZ_CHECK(days.insert(day).second);
        FUZZ_CHECK(draw.complementarioPublished);
        FUZZ_CHECK(newDrawProblem(record, today).empty());
        const std::set<int> numbers(record.numbers.begin(), record.numbers.end());
        FUZZ_CHECK(numbers.size() == 6 && *numbers.begin() >= 1 && *numbers.rbegin() <= 49);
        FUZZ_CHECK(record.complementario >= 1 && record.complementario <= 49 &&
                   !numbers.count(record.complementario));
        FUZZ_CHECK(record.reintegro <= 9);
        FUZZ_CHECK(draw.reintegroPublished != record.reintegroUnpublished());
        FUZZ_CHECK(draw.reintegroPublished || record.reintegro == 0);
        // The record survives the draw file's encoding.
        FUZZ_CHECK(decodeRecord(encodeRecord(record).data()) == record);
        FUZZ_CHECK(!isDamagedRecord(record));
        if (!draw.prizes)
            continue;
        for (const auto& [category, prize] : *draw.prizes) {
            FUZZ_CHECK(kPrizeCategories.find(category) != std::string_view::npos);
            FUZZ_CHECK(prize.winners >= 0);
            checkAmount(prize.cents);
        }
        // A table holds at least one known category, and it survives the prize file.
        FUZZ_CHECK(!draw.prizes->empty());
        const PrizeTables tables{{day, *draw.prizes}};
        FUZZ_CHECK(parsePrizeTables(prizeTablesText(tables)) == tables);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<FeedEntry> entries;
    try {
        entries = platform::parseFeedAnswer(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const Error&) {
        return 0; // not an answer of draws: refused with the program's own error
    }
    static const int today = dayNumber(2026, 12, 13);
    // One range of the update, as the seed corpus's answer was given for.
    checkAnswer(entries, {dayNumber(2022, 8, 1), dayNumber(2022, 10, 29)}, today);
    checkAnswer(entries, {static_cast<int>(kFirstDrawDay), today}, today);
    return 0;
}
