/*
 * Handles the 49-box weight list: the weight rule run when a box's check changes, the status text,
 * reading a weight as an integer for the number pool, and saving and loading the "*.kzw" file.
 * Saving goes through weightsAsSaved, so a checked box with an empty weight is written as "1".
 * Loading reads each line back as the weight text, unchanged and without running the rule.
 */
#include "generator/weightlist.h"

#include "common/error.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <limits>

namespace primitiva {

NumberWeight weightRule(NumberWeight box, bool Minus)
{
    const auto weight = parseInt(box.weight);
    if (!weight) {
        box.weight = "0";
    } else if (box.checked) {
        // Widened to long long so that adding one to the largest int cannot overflow before the
        // clamp. For example, a checked "0" with Minus gives -1, which clamps to "0", and the box
        // is then unchecked.
        const long long changed = static_cast<long long>(*weight) + (Minus ? -1 : 1);
        box.weight = std::to_string(std::clamp<long long>(changed, 0, std::numeric_limits<int>::max()));
    }
    // Compared as text on purpose: an unchecked box keeps a loaded "00" as it stands.
    if (box.weight == "0")
        box.checked = false;
    return box;
}

std::string weightStatusText(int number, const std::string& weight)
{
    return messageText(Msg::WeightStatus, {std::to_string(number), weight});
}

int weightValue(const WeightList& list, int number)
{
    // This check runs before list[number - 1], which would otherwise index outside the 49-element
    // array.
    if (number < 1 || number > 49)
        throw Error("There is no number " + std::to_string(number) + " to weigh");
    const std::string& weight = list[number - 1].weight;
    const auto value = parseInt(weight);
    if (!value)
        throw FormatError(messageText(Msg::WeightNotInteger, {quoteInput(weight), std::to_string(number)}));
    return *value;
}

WeightList weightsAsSaved(const WeightList& list)
{
    WeightList saved = list;
    for (auto& box : saved)
        if (box.checked && box.weight.empty())
            box.weight = "1";
    return saved;
}

std::string weightFileText(const WeightList& list)
{
    std::string text;
    const WeightList saved = weightsAsSaved(list);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const NumberWeight& box = saved[i];
        if (box.checked) {
            // A line break inside a weight would shift every later line, so later numbers' weights
            // would load into the wrong boxes.
            if (box.weight.find_first_of("\r\n") != std::string::npos)
                throw FormatError(messageText(Msg::WeightLineBreak, {std::to_string(i + 1)}));
            text += box.weight;
        }
        // The line ending is written for unchecked boxes too, so the file always has 49 lines and
        // a line's position alone names its number.
        text += "\r\n";
    }
    return text;
}

void writeWeightFile(const std::string& path, const WeightList& list)
{
    writeFileReplacing(path, weightFileText(list));
}

WeightList parseWeightFile(std::string_view bytes)
{
    const auto lines = splitLines(stripUtf8Bom(bytes));
    WeightList list;
    // Checked before any box is filled, so a short file loads nothing. Extra lines pass and are
    // never read.
    if (lines.size() < list.size())
        throw FormatError(messageText(Msg::WeightListLineCount, {std::to_string(lines.size())}));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            list[i] = {false, "1"};
            continue;
        }
        const auto value = parseInt(line);
        if (!value || *value < 0)
            throw FormatError(messageText(Msg::WeightListBadLine, {std::to_string(i + 1), quoteInput(line)}));
        // Keeps the line's text rather than the parsed value, so a loaded weight stays as it was
        // written; this is why weightRule compares "0" as text.
        list[i] = {true, line};
    }
    return list;
}

WeightList readWeightFile(const std::string& path)
{
    return parseWeightFile(readFileBytes(path, kMaxWeightFileBytes, Msg::WeightListKind));
}

std::string proposedWeightFileName(double today)
{
    if (!civilDate(today))
        throw FormatError("No calendar date for the proposed file name");
    std::string name = isoDate(today);
    // Removing the hyphens turns the ISO form yyyy-mm-dd into the yyyymmdd part of the name.
    std::erase(name, '-');
    return name + ".kzw";
}

} // namespace primitiva
