#include "generator/randomchoice.h"

#include "common/error.h"

#include <algorithm>

namespace primitiva {

RandomChoiceClick randomChoiceClick(RandomChoice& choice, int maxNumbers)
{
    if (!choice.running) {
        choice.positions.fill(0);
        choice.nextPosition = 1;
        choice.running = true;
        return RandomChoiceClick::Started;
    }
    if (choice.nextPosition < maxNumbers) {
        ++choice.nextPosition;
        return RandomChoiceClick::Fixed;
    }
    stopRandomChoice(choice);
    return RandomChoiceClick::Stopped;
}

std::array<bool, 49> randomChoiceStep(RandomChoice& choice, int maxNumbers, RandomSource& random)
{
    if (maxNumbers < 1 || maxNumbers > kMaxPositions)
        throw Error("The random choice picks 1 to " + std::to_string(kMaxPositions) + " numbers, not " +
                    std::to_string(maxNumbers));

    std::array<bool, 49> checked{};
    const int fixed = std::clamp(choice.nextPosition - 1, 0, maxNumbers);
    std::array<bool, 27> open{};
    for (int i = 1; i <= fixed; ++i) {
        const int n = choice.positions[i];
        // Clicks faster than the timer can fix a position before anything was drawn for it;
        // such a position is drawn now instead of marking a box that does not exist.
        if (n >= 1 && n <= 49 && !checked[n - 1])
            checked[n - 1] = true;
        else
            open[i] = true;
    }
    for (int i = fixed + 1; i <= maxNumbers; ++i)
        open[i] = true;

    // At most 26 of the 49 boxes are taken, so a free number is always found.
    for (int i = 1; i <= maxNumbers; ++i) {
        if (!open[i])
            continue;
        int n = 0;
        do
            n = random.between(1, 49);
        while (checked[n - 1]);
        choice.positions[i] = n;
        checked[n - 1] = true;
    }
    return checked;
}

void stopRandomChoice(RandomChoice& choice)
{
    choice.running = false;
    choice.nextPosition = 1;
}

} // namespace primitiva
