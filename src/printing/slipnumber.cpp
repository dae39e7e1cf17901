/*
 * Draws seven-digit slip numbers from a RandomSource, renders them as text, and scans the draw
 * history for the first record whose Spiel 77 or Super 6 digits equal them; the file overload
 * reads the whole file and searches that.
 */
#include "printing/slipnumber.h"

#include "common/dates.h"

namespace primitiva {

namespace {

// Indexes into DrawRecord::extra, whose element 0 is record byte 16; the Super 6 digits start
// seven elements later.
constexpr std::size_t kSpiel77Offset = 0; // record byte 16
constexpr std::size_t kSuper6Offset = 7;  // record byte 23

} // namespace

int randomDigit(RandomSource& random)
{
    return static_cast<int>(random.next(10));
}

SlipDigits newSlipNumber(RandomSource& random, int reintegroDigit)
{
    SlipDigits digits{};
    for (int i = 0; i < 6; ++i)
        digits[static_cast<std::size_t>(i)] = randomDigit(random);
    digits[6] = reintegroDigit;
    return digits;
}

std::string slipNumberText(const SlipDigits& digits)
{
    std::string text;
    for (int d : digits)
        text += std::to_string(d);
    return text;
}

SlipNumberSearch searchSlipNumber(const DrawSnapshot& draws, const SlipDigits& digits)
{
    // Compares digits from firstDigit onward with extra from offset: firstDigit 1 checks digits 2
    // to 7 against Super 6, firstDigit 0 all seven against Spiel 77.
    const auto equalFrom = [&](const DrawRecord& record, std::size_t offset, std::size_t firstDigit) {
        for (std::size_t i = firstDigit; i < digits.size(); ++i)
            if (record.extra[offset + i - firstDigit] != digits[i])
                return false;
        return true;
    };

    SlipNumberSearch result;
    for (std::size_t index = 0; index < draws.size(); ++index) {
        const DrawRecord& record = draws[index];
        // Super 6 is tested first, so a record matching both ways is reported as Super 6; a Spiel
        // 77 mismatch then does not matter.
        const bool super6 = equalFrom(record, kSuper6Offset, 1);
        if (!super6 && !equalFrom(record, kSpiel77Offset, 0))
            continue;
        result.kind = super6 ? SlipNumberSearch::Kind::Super6 : SlipNumberSearch::Kind::Spiel77;
        result.index = index;
        result.date = record.date;
        result.message = "LosNr. wurde am " + displayDate(record.date) +
                         (super6 ? " bei der Super 6 gezogen" : " im Spiel 77 gezogen");
        return result;
    }
    result.message = "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen";
    return result;
}

SlipNumberSearch searchSlipNumber(const DrawFile& file, const SlipDigits& digits)
{
    return searchSlipNumber(file.read(), digits);
}

} // namespace primitiva
