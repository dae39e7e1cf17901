#include "generator/randomchoice.h"

#include "common/error.h"

#include <algorithm>

namespace primitiva {

RandomChoiceClick randomChoiceClick(RandomChoice& choice, int MaxTipp)
{
    if (!choice.running) {
        choice.Tippreihe.fill(0);
        choice.Losgeht = 1;
        choice.running = true;
        return RandomChoiceClick::Started;
    }
    if (choice.Losgeht < MaxTipp) {
        ++choice.Losgeht;
        return RandomChoiceClick::Fixed;
    }
    stopRandomChoice(choice);
    return RandomChoiceClick::Stopped;
}

std::array<bool, 49> randomChoiceStep(RandomChoice& choice, int MaxTipp, RandomSource& random)
{
    if (MaxTipp < 1 || MaxTipp > kMaxTippLimit)
        throw Error("The random choice picks 1 to " + std::to_string(kMaxTippLimit) + " numbers, not " +
                    std::to_string(MaxTipp));

    std::array<bool, 49> checked{};
    const int fixed = std::clamp(choice.Losgeht - 1, 0, MaxTipp);
    std::array<bool, 27> open{};
    for (int i = 1; i <= fixed; ++i) {
        const int n = choice.Tippreihe[i];
        // Clicks faster than the timer can fix a position before anything was drawn for it;
        // such a position is drawn now instead of marking a box that does not exist.
        if (n >= 1 && n <= 49 && !checked[n - 1])
            checked[n - 1] = true;
        else
            open[i] = true;
    }
    for (int i = fixed + 1; i <= MaxTipp; ++i)
        open[i] = true;

    // At most 26 of the 49 boxes are taken, so a free number is always found.
    for (int i = 1; i <= MaxTipp; ++i) {
        if (!open[i])
            continue;
        int n = 0;
        do
            n = random.between(1, 49);
        while (checked[n - 1]);
        choice.Tippreihe[i] = n;
        checked[n - 1] = true;
    }
    return checked;
}

void stopRandomChoice(RandomChoice& choice)
{
    choice.running = false;
    choice.Losgeht = 1;
}

} // namespace primitiva
