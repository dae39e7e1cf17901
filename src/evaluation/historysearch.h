#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "stats/statistic.h"
#include "tips/hitcheck.h"
#include "tips/tipsheet.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The minimum hits the search starts with when the user cancels its input box.
inline constexpr int kDefaultMinimumHits = 6;

// A point at which the search asks whether to go on: row `row` (1..12) reached `hits` hits
// in the draw at record index `drawIndex`.
struct SearchQuestion {
    int drawIndex = 0;
    double date = 0.0;
    int row = 0;
    int hits = 0;

    friend bool operator==(const SearchQuestion&, const SearchQuestion&) = default;
};

// A row's hit label as the search writes it: the hit count, " + Z" for the complementario
// and, on row 1 only, " + R" for the reintegro; red from 3 hits on, else black.
struct SearchRowLabel {
    std::string text;
    bool red = false;

    friend bool operator==(const SearchRowLabel&, const SearchRowLabel&) = default;
};

// What the window shows while the search runs and after it.
struct SearchState {
    // The record index of the current draw: the last draw examined. It becomes the main
    // window's shown draw; its position is not changed. nullopt: no draw examined yet,
    // the shown draw is as it was.
    std::optional<int> shown;
    // Per row, the hit label the search last wrote; nullopt: not written yet, the label keeps
    // what it showed before the search.
    std::array<std::optional<SearchRowLabel>, kTipRows> labels;
};

// The user's answer to a question: true for Yes (search on); anything else ends the search.
// The state is the one the window shows behind the question box.
using SearchAnswer = std::function<bool(const SearchQuestion&, const SearchState&)>;

struct SearchResult {
    SearchState state;
    int drawsExamined = 0;
    int questions = 0;
    bool endedByUser = false; // a question was not answered Yes
};

// Whether the search examines a draw of this date: S <= date <= E (compared as they are)
// and a Saturday or Sunday draw with the Saturday switch on, or a Thursday draw with the
// Thursday switch on. Draws of other days (Monday draws among them) never, whatever the
// switches. Throws nothing.
bool searchExamines(double date, DateWindow window, WeekdaySwitches switches);

// The hit label the search writes for a row (1..12) from its row check. Throws nothing but
// std::bad_alloc.
SearchRowLabel searchRowLabel(int row, const RowCheck& check);

// The search of the sheet's rows in the history ("Tipps in DB suchen"): the examined draws
// in file order, in each the rows 1 to 12 in order, each checked with `checkRow` on its
// six field texts (a row with an empty or non-numeric field counts as far as the check
// gets). Every row whose hit count is at least `minimumHits` raises a question; an answer
// other than Yes ends the search at once. Without an `answer` every question is answered
// Yes. Throws whatever `answer` throws.
SearchResult searchTips(const DrawSnapshot& draws, const TipSheet& sheet, std::string_view slipNumber,
                        DateWindow window, WeekdaySwitches switches, int minimumHits,
                        const SearchAnswer& answer = {});

// The draw text the search writes into `Label29` and `Label35`: "DDD dd.mm.yy" with the
// short weekday names given (Sunday first), two blanks, "  n" per number in record order,
// " C:" complementario, " R:" reintegro. Throws nothing but std::bad_alloc.
std::string searchDrawText(const DrawRecord& record, const WeekdayNames& shortNames);

// The question text: message 6, the draw date "dd.mm.yyyy", three blanks, message 7. The
// question box's caption is message 8. Throws nothing but std::bad_alloc.
std::string searchQuestionText(double date, const std::string& message6, const std::string& message7);

// The minimum hits from the text of the input box (blanks around it are ignored). Throws
// FormatError (message NotAnInteger: "\"TEXT\" is not a valid integer value.") when it is no integer.
int minimumHitsFromText(std::string_view text);

// The command-line line of a question: "YYYY-MM-DD row K hits H". Throws nothing but
// std::bad_alloc.
std::string searchLine(const SearchQuestion& question);

// The command-line JSON of the questions: [{"date": "YYYY-MM-DD", "row": K, "hits": H}, ...].
// Throws nothing but std::bad_alloc.
std::string searchJson(const std::vector<SearchQuestion>& questions);

} // namespace primitiva
