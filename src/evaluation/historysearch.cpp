/*
 * Runs the tip-sheet search over the draw history. searchExamines keeps only the draws in the date
 * window that fall on a switched-on weekday. Each of the sheet's rows is checked against each kept
 * draw, and every row that reaches the minimum hits becomes a question for the caller's answer
 * callback, which may end the search. The shared SearchState holds the index of the current draw
 * and the label of every row, so the callback can show them while it decides. The other functions
 * render draws, questions and results as display text, log lines or a JSON array.
 */
#include "evaluation/historysearch.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

namespace primitiva {

bool searchExamines(double date, DateWindow window, WeekdaySwitches switches)
{
    // Both ends of the window are inclusive and compared on the full stored date.
    if (!(window.start <= date && date <= window.end))
        return false;
    // Unlike weekday rule A, both switches on do not admit the other weekdays.
    const int day = weekday(date);
    // As weekday() numbers days, the Saturday switch admits days 6 and 0 and the Thursday switch
    // admits day 4; with both switches off, no draw is examined.
    return (switches.saturday && (day == 6 || day == 0)) || (switches.thursday && day == 4);
}

SearchRowLabel searchRowLabel(int row, const RowCheck& check)
{
    // The flag is set from 3 hits up; for example, row 1 with 5 hits, the complementario and the
    // reintegro reads "5 + Z + R".
    SearchRowLabel label{std::to_string(check.hits), check.hits >= 3};
    if (check.complementarioHit)
        label.text += " + Z";
    // The reintegro belongs to the slip, not to a row, so only the first row shows it.
    if (row == 1 && check.reintegroHit)
        label.text += " + R";
    return label;
}

SearchResult searchTips(const DrawSnapshot& draws, const TipSheet& sheet, std::string_view slipNumber,
                        DateWindow window, WeekdaySwitches switches, int minimumHits,
                        const SearchAnswer& answer)
{
    SearchResult result;
    SearchState& state = result.state;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const DrawRecord& record = draws[i];
        if (!searchExamines(record.date, window, switches))
            continue;
        ++result.drawsExamined;
        // The state is updated before any question, so the callback always sees the draw being
        // asked about.
        state.shown = static_cast<int>(i);
        const DrawValues drawn = record.values();
        for (int row = 1; row <= kTipRows; ++row) {
            const RowCheck check = checkRow(sheet[row - 1], drawn, slipNumber);
            // Every row's label is refreshed, including rows below the minimum, so the state shows
            // the whole draw when a question is put.
            state.labels[row - 1] = searchRowLabel(row, check);
            if (check.hits < minimumHits)
                continue;
            ++result.questions;
            const SearchQuestion question{static_cast<int>(i), record.date, row, check.hits};
            // With an empty callback, every question is only counted. A callback that returns
            // false ends the search at once, and the later rows of that draw keep their labels
            // from the previous draw.
            if (answer && !answer(question, state)) {
                result.endedByUser = true;
                return result;
            }
        }
    }
    return result;
}

std::string searchDrawText(const DrawRecord& record, const WeekdayNames& shortNames)
{
    // The search always writes two blanks after the date, also for the file's first record.
    return drawText(record, false, shortNames);
}

std::string searchQuestionText(double date, const std::string& message6, const std::string& message7)
{
    // Three blanks separate the date from the second message.
    return message6 + displayDate(date) + "   " + message7;
}

int minimumHitsFromText(std::string_view text)
{
    const std::optional<int> value = parseInt(trim(text));
    // Any integer is accepted; with 0 or less, every row of every examined draw becomes a
    // question.
    if (!value)
        throw FormatError(messageText(Msg::NotAnInteger, {quoteInput(text)}));
    return *value;
}

std::string searchLine(const SearchQuestion& question)
{
    return isoDate(question.date) + " row " + std::to_string(question.row) + " hits " +
           std::to_string(question.hits);
}

std::string searchJson(const std::vector<SearchQuestion>& questions)
{
    std::string json = "[";
    // A ", " goes before each object after the first, so an empty list gives "[]".
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const SearchQuestion& q = questions[i];
        json += (i ? ", " : "");
        json += "{\"date\": \"" + isoDate(q.date) + "\", \"row\": " + std::to_string(q.row) +
                ", \"hits\": " + std::to_string(q.hits) + "}";
    }
    return json + "]";
}

} // namespace primitiva
