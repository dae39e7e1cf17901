/*
 * Encodes, decodes and checks the 32-byte draw record. The date is stored as the little-endian
 * bits of an IEEE double, followed by the six numbers, the complementario, the reintegro and
 * sixteen extra bytes. Three of those extra bytes can carry the unpublished-reintegro mark.
 * isDamagedRecord tests a stored record against the storable range, while newDrawProblem checks a
 * new draw against today and also for repeated numbers.
 */
#include "draws/drawrecord.h"

#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace primitiva {

// The records store the double's 8 bytes as they are, so the format needs 8-byte IEEE doubles.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);

std::array<int, 9> DrawRecord::values() const
{
    // Index 0 stays 0; indexes 1..6 hold the numbers, 7 the complementario and 8 the reintegro.
    std::array<int, 9> z{};
    for (int i = 0; i < 6; ++i)
        z[i + 1] = numbers[i];
    z[7] = complementario;
    z[8] = reintegro;
    return z;
}

namespace {
// The last three padding bytes of a record whose reintegro was not published.
constexpr std::size_t kMarkAt = 13; // byte 29 of the record
constexpr std::array<std::uint8_t, 3> kUnpublishedMark = {'n', 'o', 'R'};
} // namespace

bool DrawRecord::reintegroUnpublished() const
{
    // The mark sits at extra[13..15], which are record bytes 29 to 31, since extra starts at byte
    // 16.
    return std::equal(kUnpublishedMark.begin(), kUnpublishedMark.end(), extra.begin() + kMarkAt);
}

void DrawRecord::markReintegroUnpublished()
{
    reintegro = 0;
    std::copy(kUnpublishedMark.begin(), kUnpublishedMark.end(), extra.begin() + kMarkAt);
}

void DrawRecord::setPublishedReintegro(std::uint8_t digit)
{
    reintegro = digit;
    // The mark bytes are cleared only when the full mark is there, so extra bytes written for any
    // other purpose are left alone.
    if (reintegroUnpublished())
        std::fill(extra.begin() + kMarkAt, extra.end(), std::uint8_t{0});
}

int DrawRecord::rowSum() const
{
    int sum = 0;
    for (auto n : numbers)
        sum += n;
    return sum;
}

std::array<std::uint8_t, DrawRecord::kSize> encodeRecord(const DrawRecord& record)
{
    std::array<std::uint8_t, DrawRecord::kSize> bytes{};
    std::uint64_t bits = std::bit_cast<std::uint64_t>(record.date);
    // Bytes are written least significant first whatever the host's byte order, and decodeRecord
    // reads them back the same way.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    std::memcpy(bytes.data() + 8, record.numbers.data(), 6);
    bytes[14] = record.complementario;
    bytes[15] = record.reintegro;
    std::memcpy(bytes.data() + 16, record.extra.data(), 16);
    return bytes;
}

DrawRecord decodeRecord(const std::uint8_t* bytes)
{
    DrawRecord record;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    record.date = std::bit_cast<double>(bits);
    std::memcpy(record.numbers.data(), bytes + 8, 6);
    record.complementario = bytes[14];
    record.reintegro = bytes[15];
    std::memcpy(record.extra.data(), bytes + 16, 16);
    return record;
}

namespace {

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

bool isDamagedRecord(const DrawRecord& record)
{
    // The bound is the start of the day after kLastStoredDay, so a date with a fraction within
    // that last day still passes.
    if (!std::isfinite(record.date) || record.date < kFirstDrawDay || record.date >= kLastStoredDay + 1)
        return true;
    for (auto n : record.numbers)
        if (!inRange(n, 1, 49))
            return true;
    return !inRange(record.complementario, 1, 49) || !inRange(record.reintegro, 0, 9);
}

std::string newDrawProblem(const DrawRecord& record, int today)
{
    if (!std::isfinite(record.date) || record.date < kFirstDrawDay || record.date >= today + 1.0)
        return messageText(Msg::DrawDateOutside,
                           {isoDate(record.date), isoDate(kFirstDrawDay), isoDate(today)});
    for (auto n : record.numbers)
        if (!inRange(n, 1, 49))
            return messageText(Msg::DrawNumberOutside, {std::to_string(n)});
    if (!inRange(record.complementario, 1, 49))
        return messageText(Msg::DrawComplementarioOutside, {std::to_string(record.complementario)});
    if (!inRange(record.reintegro, 0, 9))
        return messageText(Msg::DrawReintegroOutside, {std::to_string(record.reintegro)});
    // Seven different numbers are drawn: the six and the complementario.
    std::array<bool, 50> drawn{};
    for (auto n : record.numbers) {
        if (drawn[n])
            return messageText(Msg::NumberTwice, {std::to_string(n)});
        drawn[n] = true;
    }
    // The complementario must differ from all six numbers, since seven different numbers are
    // drawn.
    if (drawn[record.complementario])
        return messageText(Msg::ComplementarioAmongSix, {std::to_string(record.complementario)});
    return {};
}

DrawRecord firstDrawRecord()
{
    DrawRecord record;
    record.date = kFirstDrawDay;
    record.numbers = {3, 11, 13, 15, 34, 35};
    record.complementario = 27;
    record.reintegro = 0;
    return record;
}

} // namespace primitiva
