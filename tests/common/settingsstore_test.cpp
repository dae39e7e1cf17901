/*
 * Tests loadSettings and saveSettings against in-memory stores. A load starts from the defaults,
 * reads the store group by group and reports each step to an optional callback. It then applies
 * load-time rules: numbers are clamped, Chekcbox16 and Chekcbox17 are turned back on when both are
 * off, and recent or wrongly typed dates are replaced. A value of the wrong kind ends only its
 * guarded group, but it ends the whole load when no group guards it. A save writes in a fixed
 * order, adds the window size only when asked, and passes over a failed write in the slip group.
 */
#include "common/settingsstore.h"
#include "common/dates.h"

#include <gtest/gtest.h>

#include <vector>

using namespace primitiva;

namespace {

// The day that stands for today; the load-time date rules measure stored dates from it.
const double kToday = dayNumber(2026, 12, 13);

// Records the order of writes.
class RecordingStore : public MemorySettingsStore {
public:
    void writeInt(const std::string& name, int value) override
    {
        order.push_back(name);
        MemorySettingsStore::writeInt(name, value);
    }
    void writeString(const std::string& name, const std::string& value) override
    {
        order.push_back(name);
        if (name == failOn)
            throw Error("cannot write " + name);
        MemorySettingsStore::writeString(name, value);
    }
    std::vector<std::string> order;
    std::string failOn;
};

} // namespace

TEST(SettingsLoad, EmptyStoreGivesTheFirstStartDefaults)
{
    MemorySettingsStore store;
    std::vector<LoadStep> steps;
    // The callback receives each step as loading reaches it; the collected list is compared with
    // the expected order below.
    const auto map =
        loadSettings(store, kToday, [&](LoadStep step, const SettingMap&) { steps.push_back(step); });
    EXPECT_EQ(map, defaultSettings());
    EXPECT_EQ(settingDate(map, "DateTimePicker2"), dayNumber(2005, 4, 2));
    // With an empty store every step still runs, in this fixed order, ending with Done.
    EXPECT_EQ(steps, (std::vector<LoadStep>{LoadStep::CheckBoxes, LoadStep::PositioningWindow,
                                            LoadStep::Sheet, LoadStep::Language, LoadStep::SlipNumber,
                                            LoadStep::Sorting, LoadStep::Done}));
}

TEST(SettingsLoad, LoadTimeRules)
{
    MemorySettingsStore store;
    store.writeBool("Chekcbox16", false);
    store.writeBool("Chekcbox17", false);
    store.writeInt("UpDown8", 99);  // range 1..12
    store.writeInt("UpDown12", -5); // range 5..75
    store.writeInt("Chekcbox3", 7); // any non-zero integer is true
    // A date only three days old is replaced by the first draw day, as checked below.
    store.writeDate("DateTimePicker2", kToday - 3);
    auto map = loadSettings(store, kToday);
    EXPECT_TRUE(settingBool(map, "Chekcbox16"));
    // Both were stored off, so the load turns both back on.
    EXPECT_TRUE(settingBool(map, "Chekcbox17"));
    EXPECT_EQ(settingInt(map, "UpDown8"), 12);
    EXPECT_EQ(settingInt(map, "UpDown12"), 5);
    EXPECT_TRUE(settingBool(map, "Chekcbox3"));
    EXPECT_EQ(settingDate(map, "DateTimePicker2"), kFirstDrawDay);

    // Eight days ago is old enough to stay; a date of the wrong kind becomes the first draw.
    store.writeDate("DateTimePicker2", kToday - 8);
    EXPECT_EQ(settingDate(loadSettings(store, kToday), "DateTimePicker2"), kToday - 8);
    store.writeString("DateTimePicker2", "2020-01-01");
    EXPECT_EQ(settingDate(loadSettings(store, kToday), "DateTimePicker2"), kFirstDrawDay);
}

TEST(SettingsLoad, AWrongKindEndsItsGuardedGroupOnly)
{
    MemorySettingsStore store;
    store.writeInt("Sprache", 1);
    store.writeInt("UpDown2", 200);
    // putRawString stores text where an integer is expected, so the group stops here.
    store.putRawString("UpDown3", "drei"); // ends the group of spinners and tip fields
    store.writeInt("UpDown4", 4);
    store.writeString("Edit1", "17");
    store.writeString("ZWEIPREIS", "0,70"); // a later group still loads
    store.writeByte("Browser", 1);          // neither a boolean nor a text: keeps its default
    const auto map = loadSettings(store, kToday);
    EXPECT_EQ(settingInt(map, "Sprache"), 1);
    EXPECT_EQ(settingInt(map, "UpDown2"), 200);
    // UpDown3 keeps its default and UpDown4 reads 0 despite the stored 4: once the group ends, its
    // later entries, Edit1 included, are not read.
    EXPECT_EQ(settingInt(map, "UpDown3"), 2);
    EXPECT_EQ(settingInt(map, "UpDown4"), 0);
    EXPECT_EQ(settingString(map, "Edit1"), "");
    EXPECT_EQ(settingString(map, "ZWEIPREIS"), "0,70");
    EXPECT_FALSE(settingBool(map, "Browser"));
}

TEST(SettingsLoad, UnguardedValuesOfTheWrongKindEndTheLoad)
{
    // These two are not inside any guarded group, so a text where another kind is expected throws
    // SettingTypeError instead of keeping a default.
    for (const char* name : {"NeuerSchein", "DruckPapier"}) {
        MemorySettingsStore store;
        store.putRawString(name, "x");
        EXPECT_THROW(loadSettings(store, kToday), SettingTypeError) << name;
    }
    MemorySettingsStore store;
    // A byte where the slip number text is expected also ends the load.
    store.writeByte("Losnummer", 3);
    EXPECT_THROW(loadSettings(store, kToday), SettingTypeError);
}

TEST(SettingsLoad, FontValuesOnlyWithTheirStyleAndOldBrowserTexts)
{
    MemorySettingsStore store;
    store.writeInt("DruckFontSize", 30);
    // A stored size of 30 with no style stored beside it is not taken: the size reads 10.
    EXPECT_EQ(settingInt(loadSettings(store, kToday), "DruckFontSize"), 10);
    store.writeByte("DruckSchrift", 5); // bold and underlined
    const auto map = loadSettings(store, kToday);
    EXPECT_EQ(settingInt(map, "DruckFontSize"), 30);
    EXPECT_EQ(settingInt(map, "DruckSchrift"), 5);

    MemorySettingsStore browser;
    browser.writeString("Browser", "ja");
    // An old text value for Browser gives false; only a stored boolean is taken.
    EXPECT_FALSE(settingBool(loadSettings(browser, kToday), "Browser"));
    browser.writeBool("Browser", true);
    EXPECT_TRUE(settingBool(loadSettings(browser, kToday), "Browser"));
}

TEST(SettingsSave, WritesEveryValueInOrderAndRoundTrips)
{
    auto values = defaultSettings();
    values["Losnummer"] = std::string("1234567");
    values["Edit79"] = std::string("49");
    values["DateTimePicker2"] = double(dayNumber(2010, 1, 2));
    values["DruckSchrift"] = 9;
    values["height"] = 600;
    RecordingStore store;
    // With false, height is not written, as checked next.
    saveSettings(store, values, false);
    EXPECT_FALSE(store.contains("height"));
    ASSERT_GE(store.order.size(), 3u);
    // NeuerSchein is written first and Losnummer second, and DruckPapier is written last.
    EXPECT_EQ(store.order[0], "NeuerSchein");
    EXPECT_EQ(store.order[1], "Losnummer");
    EXPECT_EQ(store.order.back(), "DruckPapier");
    // Loading from the same store returns the values that were written, the date and the style
    // byte included.
    const auto loaded = loadSettings(store, kToday);
    EXPECT_EQ(settingString(loaded, "Losnummer"), "1234567");
    EXPECT_EQ(settingString(loaded, "Edit79"), "49");
    EXPECT_EQ(settingDate(loaded, "DateTimePicker2"), dayNumber(2010, 1, 2));
    EXPECT_EQ(settingInt(loaded, "DruckSchrift"), 9);

    // With true, the size is written too.
    saveSettings(store, values, true);
    EXPECT_EQ(*store.readInt("height"), 600);

    // A failure in the outer group stops the writing; one in the slip group does not.
    RecordingStore failing;
    failing.failOn = "Edit1F8";
    // Edit1F8 is in the slip group, so its failure is swallowed: the call returns normally and
    // GlueckJa is still in the store.
    EXPECT_NO_THROW(saveSettings(failing, values, false));
    EXPECT_TRUE(failing.contains("GlueckJa"));
    RecordingStore early;
    early.failOn = "Losnummer";
    // Losnummer is in the outer group, so its failure escapes and stops the save before Chekcbox1
    // is written.
    EXPECT_THROW(saveSettings(early, values, false), Error);
    EXPECT_FALSE(early.contains("Chekcbox1"));
}
