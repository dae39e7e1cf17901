/*
 * Validates single number fields and works on whole rows: clearing the unlocked ones, mapping a
 * row to and from the 49 selection boxes, and flattening the sheet into one list.
 */
#include "tips/tipsheet.h"

#include "common/text.h"

namespace primitiva {

std::string validateTipField(std::string_view text)
{
    const auto value = parseInt(text);
    // Example: "07" gives "7"; "50", "0" and "x" give "".
    if (!value || *value < 1 || *value > 49)
        return {};
    return std::to_string(*value);
}

void clearUnlockedRows(TipSheet& sheet, const RowLocks& locks)
{
    for (int r = 0; r < kTipRows; ++r)
        if (!locks[r])
            sheet[r].fill(std::string());
}

NumberBoxes rowSelection(const TipRow& row)
{
    NumberBoxes boxes{};
    for (const auto& field : row) {
        const auto value = parseInt(field);
        // A field without a box to mark ends the marking; the fields after it stay unmarked.
        if (!value || *value < 1 || *value > 49)
            break;
        // A number held by two fields marks the same box once.
        boxes[*value - 1] = true;
    }
    return boxes;
}

TipRow rowFromSelection(const TipRow& row, const NumberBoxes& checked)
{
    TipRow result = row;
    std::size_t field = 0;
    // Filling stops after the sixth field. Example: boxes 3 and 17 checked give fields "3", "17",
    // and fields 3 to 6 keep their old texts.
    for (int n = 1; n <= 49 && field < result.size(); ++n)
        if (checked[n - 1])
            result[field++] = std::to_string(n);
    return result;
}

std::vector<std::string> sheetFields(const TipSheet& sheet)
{
    std::vector<std::string> fields;
    fields.reserve(kTipRows * kRowFields);
    for (const TipRow& row : sheet)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

} // namespace primitiva
