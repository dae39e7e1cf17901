#pragma once

#include "common/randomsource.h"

#include <array>

namespace primitiva {

// The running random choice of the number-selection dialog ("&Zufall"): every timer tick
// draws the open positions anew, every click on the button fixes one more position.
struct RandomChoice {
    // Elements 1 to 26: the numbers by position (element 0 unused).
    std::array<int, 27> positions{};
    // 1 + how many positions are fixed.
    int nextPosition = 1;
    // The dialog's timer (`Timer1`) runs.
    bool running = false;
};

// The most numbers one random choice picks (the size of `positions`).
inline constexpr int kMaxPositions = 26;

enum class RandomChoiceClick {
    Started, // all boxes unchecked and given the normal colour; the timer starts
    Fixed,   // one more position fixed
    Stopped, // the timer stops, the caption is "Zufall" again; the boxes keep the last choice
};

// A click on the random-choice button `BitBtn4` (`NumberPickerDialog::toggleRandomChoice`) with `maxNumbers`
// numbers to pick. Never throws.
RandomChoiceClick randomChoiceClick(RandomChoice& choice, int maxNumbers);

// One timer tick of the running random choice: keeps the numbers of the fixed positions and
// draws each open position up to `maxNumbers` anew, a uniform number from 1 to 49 not yet
// taken. A fixed position that holds no number yet (fixed before the first tick) is drawn
// as well.
// Returns the boxes to check and colour yellow; element n - 1 stands for number n. The
// caption shows `nextPosition` followed by " Stopp". Throws Error when `maxNumbers` is not 1 to 26.
std::array<bool, 49> randomChoiceStep(RandomChoice& choice, int maxNumbers, RandomSource& random);

// Closing the dialog (`writeSettings`): the timer stops and the next start begins afresh.
// Never throws.
void stopRandomChoice(RandomChoice& choice);

} // namespace primitiva
