/*
 * Tests manual entry and deletion of draws. It covers finding the reference draw for a picker
 * date, converting between stored records and dialog values, planning where an entered draw goes,
 * and saving or deleting through a real draw file in a temporary directory. The plan tests run
 * planManualEntry on snapshots. The file tests call saveManualEntry and deleteShownDraw, reread
 * the file to check the records, and compare raw bytes to confirm that a throwing call leaves the
 * file unchanged. The ManualEntry fixture supplies a seven-record history, and ManualEntryFile
 * writes it to disk before each file test.
 */
#include "common/error.h"
#include "draws/drawview.h"
#include "draws/manualentry.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <filesystem>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Shorthand for dayNumber, returned as an int, so picker dates built with it carry no time of day.
int day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

// Builds valid dialog values: every extra digit is the string "0", the complementario is 10 and
// the reintegro 5 unless given, and the numbers are passed through unsorted.
ManualEntryValues values(int y, int m, int d, std::array<int, 6> numbers, int c = 10, int r = 5)
{
    ManualEntryValues v;
    v.extraDigits.fill("0");
    v.date = day(y, m, d);
    v.numbers = numbers;
    v.complementario = c;
    v.reintegro = r;
    return v;
}

// The fixed first record and a Thursday before 4 June 1986 (real early draws, which a
// rewrite keeps), a Thursday after it, then a week of recent draws.
class ManualEntry : public ::testing::Test {
protected:
    // Indexes in history are first 0, early 1, kept 2, thu 3, sat 4, mon 5 and latest 6; the plan,
    // save and deletion cases rely on this order.
    const DrawRecord first = firstDrawRecord();
    const DrawRecord early = draw(1986, 5, 29, {2, 8, 16, 24, 32, 40}, 44);
    const DrawRecord kept = draw(1986, 6, 5, {1, 7, 14, 21, 28, 35}, 42);
    const DrawRecord thu = draw(2026, 8, 13, {21, 27, 33, 41, 48, 49}, 11, 2);
    const DrawRecord sat = draw(2026, 8, 15, {8, 13, 17, 23, 33, 47}, 11, 9);
    const DrawRecord mon = draw(2026, 8, 17, {2, 4, 19, 28, 46, 48}, 18, 0);
    const DrawRecord latest = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    const DrawSnapshot history = {first, early, kept, thu, sat, mon, latest};
};

class ManualEntryFile : public ManualEntry {
protected:
    // Passed as the last day a save accepts, so 14 December 2026 is rejected against it below.
    static constexpr int kToday = 46369; // 13 December 2026
    // Each file test starts from a file holding the whole history.
    ManualEntryFile() { file.append(history); }
    // This member is declared before file, so the directory exists when file's path is built from
    // it; members are initialized in declaration order.
    TempDir dir;
    DrawFile file{dir.file("primitiva.dat")};
};

} // namespace

TEST_F(ManualEntry, ReferenceDraw)
{
    // An exact day match gives that record and its index.
    EXPECT_EQ(findReferenceDraw(history, day(2026, 8, 15)), (ReferenceDraw{4, sat}));
    EXPECT_EQ(findReferenceDraw(history, day(1985, 10, 17)), (ReferenceDraw{0, first}));
    EXPECT_EQ(findReferenceDraw(history, day(2026, 8, 16)), (ReferenceDraw{6, latest})) << "no draw that day";
    // Any mismatch, including a date with a fractional part, falls back to the latest record.
    EXPECT_EQ(findReferenceDraw(history, day(2026, 8, 15) + 0.5), (ReferenceDraw{6, latest}))
        << "a time of day matches no record";
    // With duplicate dates, the first match, index 1, is the reference.
    EXPECT_EQ(findReferenceDraw({thu, sat, sat}, day(2026, 8, 15)).index, 1);
    // An empty snapshot has no reference and throws IoError.
    EXPECT_THROW(findReferenceDraw({}, day(2026, 8, 15)), IoError);
}

TEST_F(ManualEntry, DialogValues)
{
    DrawRecord stored = sat;
    // The extra bytes are filled with 1, 2, 3 and so on, so each digit string can be traced back
    // to its byte.
    for (std::size_t i = 0; i < stored.extra.size(); ++i)
        stored.extra[i] = static_cast<std::uint8_t>(i + 1);
    const auto v = entryValues(stored);
    EXPECT_EQ(v.date, sat.date);
    EXPECT_EQ(v.numbers, (std::array<int, 6>{8, 13, 17, 23, 33, 47}));
    EXPECT_EQ(v.complementario, 11);
    EXPECT_EQ(v.reintegro, 9);
    EXPECT_EQ(v.extraDigits[0], "1");
    // Digits are decimal strings: extra[12], which holds 13, becomes "13".
    EXPECT_EQ(v.extraDigits[12], "13");

    // Back unchanged: the same record, except the padding bytes 29 to 31.
    auto expected = stored;
    // Bytes 13 to 15 are not carried by the dialog values, so they come back as zero.
    expected.extra[13] = expected.extra[14] = expected.extra[15] = 0;
    EXPECT_EQ(enteredRecord(v), expected);

    // The six numbers are sorted, the complementario is not part of the sort.
    auto unsorted = values(2026, 8, 22, {49, 1, 30, 2, 17, 16}, 3, 0);
    // Surrounding spaces are accepted, so " 255 " parses as 255, the largest byte value.
    unsorted.extraDigits[0] = " 255 ";
    unsorted.extraDigits[12] = "0";
    const auto record = enteredRecord(unsorted);
    // Only the six numbers are sorted ascending; the complementario 3 stays as entered.
    EXPECT_EQ(record.numbers, (std::array<std::uint8_t, 6>{1, 2, 16, 17, 30, 49}));
    EXPECT_EQ(record.complementario, 3);
    EXPECT_EQ(record.extra[0], 255);
    EXPECT_EQ(record.extra[1], 0);
    EXPECT_EQ(record.extra[12], 0);
}

TEST_F(ManualEntry, RejectsValuesOutsideTheirRanges)
{
    // The cases probe one step past each bound: numbers and complementario 1 to 49, reintegro 0 to
    // 9, extra digits a decimal 0 to 255, and a finite date inside the calendar.
    const struct {
        const char* name;
        void (*change)(ManualEntryValues&);
    } cases[] = {
        {"number 0", [](ManualEntryValues& v) { v.numbers[2] = 0; }},
        {"number 50", [](ManualEntryValues& v) { v.numbers[5] = 50; }},
        {"complementario 0", [](ManualEntryValues& v) { v.complementario = 0; }},
        {"complementario 50", [](ManualEntryValues& v) { v.complementario = 50; }},
        {"reintegro -1", [](ManualEntryValues& v) { v.reintegro = -1; }},
        {"reintegro 10", [](ManualEntryValues& v) { v.reintegro = 10; }},
        {"extra digit not a number", [](ManualEntryValues& v) { v.extraDigits[3] = "x"; }},
        {"extra digit empty", [](ManualEntryValues& v) { v.extraDigits[7] = ""; }},
        {"extra digit beyond a byte", [](ManualEntryValues& v) { v.extraDigits[12] = "256"; }},
        {"extra digit negative", [](ManualEntryValues& v) { v.extraDigits[0] = "-1"; }},
        {"no date", [](ManualEntryValues& v) { v.date = std::nan(""); }},
        {"date beyond the calendar", [](ManualEntryValues& v) { v.date = 1e9; }},
    };
    // Each case starts from a fresh valid base, checked not to throw, so the FormatError can only
    // come from the one change.
    for (const auto& c : cases) {
        auto v = values(2026, 8, 22, {1, 2, 3, 4, 5, 49}, 1, 9);
        EXPECT_NO_THROW(enteredRecord(v)) << "the base case is valid";
        c.change(v);
        EXPECT_THROW(enteredRecord(v), FormatError) << c.name;
    }
}

TEST_F(ManualEntry, Plan)
{
    // Every entered draw has the same contents, so the cases differ only by date and position.
    const auto entered = [](int y, int m, int d) { return draw(y, m, d, {1, 2, 3, 4, 5, 6}, 7, 8); };
    const auto newSat = entered(2026, 8, 15);
    const auto friday = entered(2026, 8, 14);
    const auto after = entered(2026, 8, 22);
    auto lateLatest = latest;
    // This date rounds to 21 August. In the last case, an entry dated 21 August is not later than
    // that rounded reference day, so it is inserted behind the reference by a rewrite instead of
    // an append.
    lateLatest.date += 0.75; // rounds to the next day
    // The expected change pairs an append flag with records. When the flag is true, the records
    // are only the ones to add; when it is false, they are the whole new list to write.
    const struct {
        const char* name;
        DrawSnapshot records;
        int picker;
        DrawRecord entered;
        ManualEntryChange expected;
    } cases[] = {
        {"same date: replaced, the early Thursday draws kept",
         history,
         day(2026, 8, 15),
         newSat,
         {false, {first, early, kept, thu, newSat, mon, latest}}},
        {"every record of the date is replaced",
         {thu, sat, sat, latest},
         day(2026, 8, 15),
         newSat,
         {false, {thu, newSat, latest}}},
        {"after the latest draw: appended", history, day(2026, 8, 16), after, {true, {after}}},
        {"after the reference, which is not the last: put in its place",
         history,
         day(2026, 8, 13),
         friday,
         {false, {first, early, kept, thu, friday, sat, mon, latest}}},
        {"earlier than the reference: put in its place, the reference stays",
         history,
         day(2026, 8, 15),
         friday,
         {false, {first, early, kept, thu, friday, sat, mon, latest}}},
        {"an early Thursday draw is corrected in its place",
         history,
         day(1986, 5, 29),
         entered(1986, 5, 29),
         {false, {first, entered(1986, 5, 29), kept, thu, sat, mon, latest}}},
        {"the only record corrected",
         {first},
         day(1985, 10, 17),
         entered(1985, 10, 17),
         {false, {entered(1985, 10, 17)}}},
        {"a date up to the rounded reference day goes in behind it",
         {thu, lateLatest},
         day(2026, 8, 16),
         entered(2026, 8, 21),
         {false, {thu, lateLatest, entered(2026, 8, 21)}}},
    };
    // Each case first finds the reference for its picker date, then plans against it. For example,
    // picker 13 August gives thu at index 3; the Friday entry is later than thu, but sat follows
    // it, so it is inserted between them and the flag stays false.
    for (const auto& c : cases) {
        const auto reference = findReferenceDraw(c.records, c.picker);
        EXPECT_EQ(planManualEntry(c.records, reference, c.entered), c.expected) << c.name;
    }
}

TEST_F(ManualEntryFile, SaveAppendsOrRewrites)
{
    // The picker on a day without a draw: the reference is the latest draw, a later date
    // is appended behind it.
    EXPECT_EQ(saveManualEntry(file, day(2026, 8, 19), values(2026, 8, 22, {6, 5, 4, 3, 2, 1}), kToday),
              latest.date);
    auto expected = history;
    expected.push_back(draw(2026, 8, 22, {1, 2, 3, 4, 5, 6}, 10, 5));
    EXPECT_EQ(file.read(), expected);

    // A correction of a stored draw rewrites the file through "primitiva.dat~".
    EXPECT_EQ(
        saveManualEntry(file, day(2026, 8, 13), values(2026, 8, 13, {40, 30, 20, 10, 5, 1}, 2, 3), kToday),
        thu.date);
    const auto corrected = draw(2026, 8, 13, {1, 5, 10, 20, 30, 40}, 2, 3);
    EXPECT_EQ(file.read(), (DrawSnapshot{first, early, kept, corrected, sat, mon, latest, expected.back()}));
    EXPECT_FALSE(std::filesystem::exists(file.path() + "~"));
    // The corrected record keeps index 3 in the file.
    EXPECT_EQ(showAtDate(file.read(), thu.date).shown, 3);
}

TEST_F(ManualEntryFile, FailuresLeaveTheFileAsItWas)
{
    // Each failure below is checked against these bytes, so a save that throws must leave the file
    // untouched.
    const auto before = readBytes(file.path());
    EXPECT_THROW(saveManualEntry(file, day(2026, 8, 15), values(2026, 8, 15, {1, 2, 3, 4, 5, 50}), kToday),
                 FormatError);
    EXPECT_EQ(readBytes(file.path()), before);

    // The temporary file cannot be created: the draw file stays whole.
    std::filesystem::create_directories(dir.file("primitiva.dat~/occupied"));
    EXPECT_THROW(saveManualEntry(file, day(2026, 8, 15), values(2026, 8, 15, {1, 2, 3, 4, 5, 6}), kToday),
                 IoError);
    EXPECT_EQ(readBytes(file.path()), before);

    // Dates before the first draw or after today are no draws.
    for (const auto& [y, m, d] : {std::tuple{2026, 12, 14}, {2030, 1, 5}, {1985, 10, 16}, {1, 1, 1}}) {
        // Names the failing date in the failure output.
        SCOPED_TRACE(isoDate(day(y, m, d)));
        EXPECT_THROW(saveManualEntry(file, day(2026, 8, 15), values(y, m, d, {1, 2, 3, 4, 5, 6}), kToday),
                     FormatError);
        EXPECT_EQ(readBytes(file.path()), before);
    }

    // Seven different numbers: the repeated one is named.
    const struct {
        std::array<int, 6> numbers;
        int complementario;
        const char* says;
    } repeated[] = {{{9, 9, 20, 22, 37, 45}, 2, "the number 9 occurs twice"},
                    {{1, 9, 20, 22, 37, 45}, 45, "the complementario 45 is one of the six numbers"}};
    // A repeated number and a complementario equal to one of the six are both refused, and the
    // message names the value.
    for (const auto& r : repeated) {
        try {
            saveManualEntry(file, day(2026, 8, 15), values(2026, 8, 15, r.numbers, r.complementario), kToday);
            // Reached only if the save did not throw.
            ADD_FAILURE() << r.says;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(readBytes(file.path()), before);
    }

    // An empty draw file has no reference draw.
    const DrawFile empty(dir.file("empty.dat"));
    // An empty file has no record to serve as reference, so the save throws IoError and writes
    // nothing.
    empty.createEmpty();
    EXPECT_THROW(saveManualEntry(empty, day(2026, 8, 15), values(2026, 8, 15, {1, 2, 3, 4, 5, 6}), kToday),
                 IoError);
    EXPECT_EQ(std::filesystem::file_size(empty.path()), 0u);
}

TEST_F(ManualEntryFile, DeleteRemovesEveryRecordOfTheShownDate)
{
    // Appended behind latest, so this date now has two records far apart in the file.
    file.append({sat}); // a second record of 15 August, behind the latest
    // The call returns how many records were removed, here both 15 August records.
    EXPECT_EQ(deleteShownDraw(file, sat.date), 2);
    EXPECT_EQ(file.read(), (DrawSnapshot{first, early, kept, thu, mon, latest}));
    // Deletion goes through its own temporary name, which must not remain afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir.file("Zahlen.da~")));
    // Shown afterwards at the deleted draw's date: the next later draw.
    EXPECT_EQ(showAtDate(file.read(), sat.date).shown, 4);

    // Deleting the latest draw makes the one before it the latest.
    EXPECT_EQ(deleteShownDraw(file, latest.date), 1);
    const auto records = file.read();
    EXPECT_EQ(records.back(), mon);
    // A date past the new last record shows that record, mon at index 4.
    EXPECT_EQ(showAtDate(records, latest.date).shown, 4);

    // No record of that date (a time of day counts): nothing is removed.
    const auto before = readBytes(file.path());
    // Half a day past mon's date matches no record, so the count is 0 and the file is not
    // rewritten.
    EXPECT_EQ(deleteShownDraw(file, mon.date + 0.5), 0);
    EXPECT_EQ(readBytes(file.path()), before);
}

// Damaged records are no reference draw and keep their place through a correction and a
// deletion.
TEST_F(ManualEntryFile, DamagedRecordsStayWhereTheyAre)
{
    // 60 is outside the number range, so this record reads back as damaged.
    auto damaged = draw(2026, 8, 14, {1, 2, 3, 4, 5, 60});
    DrawSnapshot records = history;
    records.insert(records.begin() + 4, damaged); // between Thursday and Saturday
    records.push_back(damaged);                   // and behind the latest draw
    file.rewrite(records);

    // The trailing damaged record is passed over, so the reference for 19 August is latest.
    EXPECT_EQ(findReferenceDraw(records, day(2026, 8, 19)).record, latest);
    saveManualEntry(file, day(2026, 8, 15), values(2026, 8, 15, {6, 16, 26, 36, 46, 1}, 2, 3), kToday);
    auto expected = records;
    // The inserted record moved sat to index 5. Only sat is replaced, and both damaged records
    // stay in place.
    expected[5] = draw(2026, 8, 15, {1, 6, 16, 26, 36, 46}, 2, 3);
    EXPECT_EQ(file.readContents().all(), expected);

    deleteShownDraw(file, thu.date);
    // Removing thu shifts the inner damaged record from index 4 to 3.
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(file.readContents().all(), expected);
    // The damaged list holds the file indexes of the damaged records, which are still counted in
    // all().
    EXPECT_EQ(file.readContents().damaged, (std::vector<std::size_t>{3, expected.size() - 1}));
}

TEST_F(ManualEntryFile, DeleteGoesThroughZahlenDaTilde)
{
    // The deletion temporary sits next to the draw file under a fixed name, whatever the draw file
    // is called.
    EXPECT_EQ(deletionTempPath("/home/user/primitiva/primitiva.dat"), "/home/user/primitiva/Zahlen.da~");
    const auto before = readBytes(file.path());
    // Blocking that name makes the delete throw IoError before the draw file changes.
    std::filesystem::create_directories(dir.file("Zahlen.da~/occupied"));
    EXPECT_THROW(deleteShownDraw(file, sat.date), IoError);
    EXPECT_EQ(readBytes(file.path()), before);

    const DrawFile missing(dir.file("missing.dat"));
    // Deleting from a file that does not exist throws and does not create the file.
    EXPECT_THROW(deleteShownDraw(missing, sat.date), IoError);
    EXPECT_FALSE(missing.exists());
}
