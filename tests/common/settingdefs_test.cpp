/*
 * Tests the text helpers and the setting definitions: line splitting, strict integer parsing, the
 * default settings map, and parseSettingAssignment, which turns "name=value" into a typed value.
 * It clamps numbers into the setting's range, and it rejects unknown names, values of the wrong
 * kind, and date settings missing from the list it is given.
 */
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/text.h"
#include "common/dates.h"

#include <gtest/gtest.h>

using namespace primitiva;

TEST(Text, SplitsAtEveryKindOfLineEnd)
{
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A blank line in the middle is kept as an empty entry, but the final line end adds no empty
    // last line.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(parseInt("+12"), 12);
    EXPECT_EQ(parseInt("-7"), -7);
    // Only an optional sign and digits are accepted, with no blanks or hex; a value beyond int's
    // range is rejected.
    for (const char* bad : {"", " 1", "1 ", "0x1", "+", "--1", "99999999999"})
        EXPECT_FALSE(parseInt(bad)) << bad;
}

TEST(SettingDefs, DefaultsAndAssignments)
{
    const auto settings = defaultSettings();
    EXPECT_TRUE(settingBool(settings, "Chekcbox16"));
    EXPECT_FALSE(settingBool(settings, "Chekcbox1"));
    EXPECT_EQ(settingInt(settings, "UpDown7"), 50);
    EXPECT_EQ(settingString(settings, "ProxyPortEdit"), "80");
    EXPECT_EQ(settingDate(settings, "DateTimePicker2"), dayNumber(2005, 4, 2));
    EXPECT_EQ(settings.count("Chekcbox21"), 0u);
    EXPECT_EQ(tipFieldNumbers().size(), 72u);

    struct Case {
        const char* text;
        SettingValue value;
    } good[] = {
        {"Chekcbox17=0", false},
        {"UpDown8=99", 12},
        {"UpDown8=-3", 1},
        {"DateTimePicker2=2020-01-02", double(dayNumber(2020, 1, 2))},
        {"Losnummer=1234567", std::string("1234567")},
        {"TippTop=+5", 5},
    };
    for (const auto& c : good)
        EXPECT_EQ(parseSettingAssignment(c.text).second, c.value) << c.text;
    // DateTimePicker1 is accepted only when its name is in the list passed as the second argument;
    // without that list it is among the failures below.
    EXPECT_EQ(parseSettingAssignment("DateTimePicker1=2026-08-20", {"DateTimePicker1"}).second,
              SettingValue(double(dayNumber(2026, 8, 20))));

    for (const char* bad :
         {"Chekcbox21=1", "Chekcbox1=2", "Chekcbox1=yes", "UpDown1=x", "Nothing=1",
          "DateTimePicker2=17.10.1985", "DateTimePicker1=2026-08-20", "Edit1=5", "=1", "UpDown1"})
        EXPECT_THROW(parseSettingAssignment(bad), FormatError) << bad;
}
