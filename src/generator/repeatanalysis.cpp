#include "generator/repeatanalysis.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "generator/enddate.h"
#include "generator/historymasks.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "tips/hitcheck.h"

#include <bit>
#include <cstdio>

namespace primitiva {

namespace {

TipRow fieldsOf(const std::array<std::uint8_t, 6>& numbers)
{
    TipRow row;
    for (int k = 0; k < kRowFields; ++k)
        row[k] = validateTipField(std::to_string(numbers[k]));
    return row;
}

// The hits of the tip in row 1 against a draw, complementario not counted. A tip of six
// different numbers is a popcount against the draw's mask; a tip taken from a damaged
// record (an emptied field, a repeated number) goes through the row check itself, which
// counts such rows in its own way.
class TipHits {
public:
    TipHits(const TipRow& row, const DrawSnapshot& draws, const HistoryMasks& masks)
        : m_row(row), m_draws(draws), m_masks(masks)
    {
        TipNumbers values{};
        for (int k = 0; k < kRowFields; ++k) {
            const std::optional<int> value = parseInt(row[k]);
            if (!value)
                return;
            values[k] = *value;
        }
        const std::uint64_t mask = numberMask(values);
        if (std::popcount(mask) == kRowFields) {
            m_mask = mask;
            m_plain = true;
        }
    }

    int at(std::size_t index) const
    {
        if (m_plain)
            return drawHits(m_mask, m_masks.draws()[index], false);
        return checkRow(m_row, m_draws[index].values(), "").hits;
    }

private:
    const TipRow m_row;
    const DrawSnapshot& m_draws;
    const HistoryMasks& m_masks;
    std::uint64_t m_mask = 0;
    bool m_plain = false;
};

void count(HitHistogram& histogram, int hits)
{
    if (hits >= 0 && hits < static_cast<int>(histogram.size()))
        ++histogram[hits];
}

std::string numbersJson(const HitHistogram& histogram)
{
    std::string json = "[";
    for (std::size_t g = 0; g < histogram.size(); ++g)
        json += (g ? ", " : "") + std::to_string(histogram[g]);
    return json + "]";
}

void appendRtfCodeUnit(std::string& out, unsigned unit)
{
    // RTF takes a signed 16-bit value, followed by the one-character fallback.
    out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

// One line of text as RTF: control characters of RTF escaped, UTF-8 sequences as Unicode
// escapes; a byte that starts no valid sequence is taken as a Windows-1252 byte.
void appendRtfText(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == '\t') {
            out += "\\tab ";
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        unsigned codePoint = length == 4 ? c & 0x07u : length == 3 ? c & 0x0Fu : c & 0x1Fu;
        bool valid = length != 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (length == 3 && valid)
            valid = codePoint >= 0x800 && (codePoint < 0xD800 || codePoint > 0xDFFF);
        if (length == 4 && valid)
            valid = codePoint >= 0x10000 && codePoint <= 0x10FFFF;
        if (!valid) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\'%02x", c);
            out += buffer;
            ++i;
            continue;
        }
        if (codePoint > 0xFFFF) {
            codePoint -= 0x10000;
            appendRtfCodeUnit(out, 0xD800 + (codePoint >> 10));
            appendRtfCodeUnit(out, 0xDC00 + (codePoint & 0x3FF));
        } else {
            appendRtfCodeUnit(out, codePoint);
        }
        i += static_cast<std::size_t>(length);
    }
}

} // namespace

RepeatAnalysis analyseRepeats(const RepeatAnalysisSetup& setup, const DrawSnapshot& draws,
                              const RepeatAnalysisCallbacks& callbacks)
{
    RepeatAnalysis result;
    result.sheet = setup.sheet;
    result.picker = setup.startDate;

    const ViewResult start = showAtDate(draws, setup.startDate);
    if (!start.shown)
        return result;
    int position = start.position;
    result.shown = position;
    result.picker = endDateAfterSetting(result.picker, draws[position].date);

    const HistoryMasks masks(draws);
    // Before the first round the picker stands in for the latest draw.
    double latest = result.picker + 10;
    while (latest > draws[position].date) {
        const int tip = position;
        const double tipDate = draws[tip].date;
        ++result.rounds;
        clearUnlockedRows(result.sheet, setup.locks);
        result.sheet[0] = fieldsOf(draws[tip].numbers);
        if (callbacks.round && callbacks.round({tip, latest, tipDate})) {
            result.stopped = true;
            return result;
        }

        const TipHits hits(result.sheet[0], draws, masks);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const double date = draws[i].date;
            if (!(date >= setup.windowStart && date < tipDate))
                continue;
            const int h = hits.at(i);
            count(result.earlier, h);
            if (h >= setup.threshold && callbacks.question &&
                !callbacks.question({tip, static_cast<int>(i), date, h})) {
                result.aborted = true;
                return result;
            }
        }

        // The counts go only to steps that moved; a step that cannot move (the end of the
        // file) adds nothing, and only the moved further steps are walked back.
        const ViewResult first = stepNext(draws, position, setup.switches);
        const bool firstMoved = first.position > position;
        position = first.position;
        if (firstMoved) {
            count(result.next, hits.at(position));
            int stepsBack = 0;
            const ViewResult second = stepNext(draws, position, setup.switches);
            const bool secondMoved = second.position > position;
            position = second.position;
            if (secondMoved) {
                count(result.second, hits.at(position));
                ++stepsBack;
                const ViewResult third = stepNext(draws, position, setup.switches);
                const bool thirdMoved = third.position > position;
                position = third.position;
                if (thirdMoved) {
                    count(result.third, hits.at(position));
                    ++stepsBack;
                }
            }
            for (int i = 0; i < stepsBack; ++i)
                position = stepPrevious(draws, position, setup.switches).position;
        }
        result.shown = position;
        result.picker = endDateAfterSetting(result.picker, draws[position].date);
        latest = draws.back().date;
        // A first step that does not move forward (the end of the file, or an excluded latest
        // draw it turns back from) would make the next round repeat this one or walk back.
        if (!firstMoved)
            break;
    }
    // The last step's sheet check sorted the rows.
    checkSheet(result.sheet, draws[position].values(), "", true);
    return result;
}

int repeatThresholdFromText(std::string_view text)
{
    const std::optional<int> value = parseInt(trim(text));
    if (!value)
        throw FormatError(messageText(Msg::NotAnInteger, {quoteInput(text)}));
    return *value;
}

std::string repeatQuestionText(double date, const std::string& message6, const std::string& message7)
{
    return message6 + displayDate(date) + "  " + message7;
}

std::vector<std::string> repeatReportLines(const RepeatAnalysis& analysis,
                                           const RepeatReportMessages& messages)
{
    std::vector<std::string> lines;
    const auto block = [&lines](const std::string& heading, const HitHistogram& histogram) {
        lines.push_back(heading);
        for (std::size_t g = 0; g < histogram.size(); ++g)
            lines.push_back(std::to_string(g) + "x    =>" + std::to_string(histogram[g]));
    };
    block(messages.message40, analysis.earlier);
    lines.emplace_back(" ");
    block(messages.message41, analysis.next);
    lines.emplace_back(" ");
    block(messages.message42, analysis.second);
    lines.emplace_back(" ");
    block(messages.message43, analysis.third);
    return lines;
}

std::string repeatReportRtf(const std::vector<std::string>& lines)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                      "\\viewkind4\\pard\\f0\\fs20 ";
    for (const std::string& line : lines) {
        appendRtfText(rtf, line);
        rtf += "\\par\r\n";
    }
    return rtf + "}\r\n";
}

std::string repeatAnalysisJson(const RepeatAnalysis& analysis)
{
    return "{\"earlier\": " + numbersJson(analysis.earlier) + ", \"next\": " + numbersJson(analysis.next) +
           ", \"second\": " + numbersJson(analysis.second) + ", \"third\": " + numbersJson(analysis.third) +
           "}";
}

} // namespace primitiva
