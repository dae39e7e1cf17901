/*
 * Tests the draw record byte layout and the DrawFile operations. Records are kSize bytes each.
 * read returns the good records. readContents also gives each good record's file position and the
 * positions of damaged ones. append writes after the last whole record. rewrite builds a temporary
 * file and swaps it in, so a failure leaves the old file. replaceKeepingBackup puts a new file in
 * place and keeps the former one under a backup name that is not yet taken.
 */
#include "common/error.h"
#include "draws/drawfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace primitiva;
using namespace primitiva::test;

TEST(DrawRecord, EncodesTheDocumentedLayout)
{
    DrawRecord r = draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27, 0);
    r.extra[0] = 0xAA;
    const auto bytes = encodeRecord(r);
    // 31337.0 as a little-endian IEEE double.
    const std::uint8_t date[8] = {0x00, 0x00, 0x00, 0x00, 0x40, 0x9A, 0xDE, 0x40};
    EXPECT_TRUE(std::equal(date, date + 8, bytes.begin()));
    // Bytes 8 to 13 hold the six numbers in order, so byte 8 is the first (3) and byte 13 the last
    // (35).
    EXPECT_EQ(bytes[8], 3);
    EXPECT_EQ(bytes[13], 35);
    EXPECT_EQ(bytes[14], 27);
    EXPECT_EQ(bytes[15], 0);
    // The extra area begins at byte 16, right after complementario at 14 and reintegro at 15.
    EXPECT_EQ(bytes[16], 0xAA);
    // Decoding gives back the same record, extra byte included.
    EXPECT_EQ(decodeRecord(bytes.data()), r);
    EXPECT_EQ(firstDrawRecord(), draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27, 0));
}

TEST(DrawFile, ReadsWholeRecordsAndIgnoresATrailingPartialOne)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    // createEmpty leaves a zero-length file, which reads as no records rather than an error.
    file.createEmpty();
    EXPECT_TRUE(file.read().empty());

    const auto a = draw(2026, 8, 13, {21, 27, 33, 41, 48, 49}, 11, 2);
    const auto b = draw(2026, 8, 15, {8, 13, 17, 23, 33, 47}, 11, 9);
    const auto c = draw(2026, 8, 17, {2, 4, 19, 28, 46, 48}, 18, 0);
    file.append({a});
    // A damaged tail: 13 stray bytes after the first record.
    writeBytes(file.path(), readBytes(file.path()) + std::string(13, '\x7f'));
    EXPECT_EQ(file.read(), DrawSnapshot{a});

    // The next append overwrites the partial record.
    file.append({b, c});
    // A size of exactly three records shows the append began at the end of the last whole record
    // and wrote over the stray tail.
    EXPECT_EQ(std::filesystem::file_size(file.path()), 3 * DrawRecord::kSize);
    EXPECT_EQ(file.read(), (DrawSnapshot{a, b, c}));
}

TEST(DrawFile, RewriteReplacesAtomicallyAndKeepsTheOldFileOnFailure)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    const auto a = draw(2026, 8, 13, {21, 27, 33, 41, 48, 49});
    const auto b = draw(2026, 8, 15, {8, 13, 17, 23, 33, 47});
    file.append({a});

    file.rewrite({a, b});
    EXPECT_EQ(file.read(), (DrawSnapshot{a, b}));
    // After a successful rewrite no file is left at the path with "~" appended.
    EXPECT_FALSE(std::filesystem::exists(file.path() + "~"));

    // A temporary path that cannot be created (a folder stands there): the draw file stays.
    std::filesystem::create_directory(dir.file("Zahlen.da~"));
    // The second argument chooses the temporary path. Here a directory already stands there, so
    // the rewrite fails before touching the draw file.
    EXPECT_THROW(file.rewrite({b}, dir.file("Zahlen.da~")), IoError);
    EXPECT_EQ(file.read(), (DrawSnapshot{a, b}));

    // A draw file that cannot be replaced (it is a non-empty folder): nothing is lost and
    // no temporary file is left behind.
    const DrawFile folder(dir.path().string());
    // Here the draw file's path is the test's own directory, which holds other entries, so the
    // final swap fails. The test then checks the temporary file is removed.
    EXPECT_THROW(folder.rewrite({a}, dir.file("other~")), IoError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("other~")));
}

TEST(DrawFile, ErrorsCarryTheSystemText)
{
    TempDir dir;
    const DrawFile missing(dir.file("nothing/primitiva.dat"));
    EXPECT_FALSE(missing.exists());
    try {
        missing.read();
        FAIL() << "no error";
    } catch (const IoError& e) {
        // The IoError text includes the operating system's message for the missing folder.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
    // Even an append of nothing fails when the folder is missing, rather than creating it.
    EXPECT_THROW(missing.append({}), IoError);
}

// Which stored records are damaged: dates that are no draw dates of the program's range and
// values outside their ranges. A time of day and a date after today are fine.
TEST(DrawRecord, DamagedRecords)
{
    const DrawRecord good = draw(2026, 8, 13, {1, 2, 3, 4, 5, 6}, 7, 8);
    const auto with = [&](auto change) {
        DrawRecord r = good;
        change(r);
        return r;
    };
    const struct {
        const char* name;
        DrawRecord record;
        bool damaged;
    } cases[] = {
        {"a draw", good, false},
        {"a time of day", with([](DrawRecord& r) { r.date += 0.75; }), false},
        {"the first draw", firstDrawRecord(), false},
        {"31 December 2100", with([](DrawRecord& r) { r.date = dayNumber(2100, 12, 31) + 0.5; }), false},
        {"a repeated number", with([](DrawRecord& r) { r.numbers = {1, 1, 3, 4, 5, 6}; }), false},
        {"NaN date", with([](DrawRecord& r) { r.date = std::nan(""); }), true},
        {"infinite date", with([](DrawRecord& r) { r.date = HUGE_VAL; }), true},
        {"before the first draw", with([](DrawRecord& r) { r.date = kFirstDrawDay - 1; }), true},
        {"day 0", with([](DrawRecord& r) { r.date = 0; }), true},
        {"1 January 2101", with([](DrawRecord& r) { r.date = dayNumber(2101, 1, 1); }), true},
        {"number 0", with([](DrawRecord& r) { r.numbers[5] = 0; }), true},
        {"number 50", with([](DrawRecord& r) { r.numbers[0] = 50; }), true},
        {"complementario 0", with([](DrawRecord& r) { r.complementario = 0; }), true},
        {"complementario 240", with([](DrawRecord& r) { r.complementario = 240; }), true},
        {"reintegro 10", with([](DrawRecord& r) { r.reintegro = 10; }), true},
    };
    // Only the date and the value ranges matter. A date is damaged when it is not finite, before
    // kFirstDrawDay or after 31 December 2100. A time of day is fine. Numbers and complementario
    // must lie from 1 to 49 and the reintegro from 0 to 9. A repeated number is not damage here.
    for (const auto& c : cases)
        EXPECT_EQ(isDamagedRecord(c.record), c.damaged) << c.name;
}

TEST(DrawFile, DamagedRecordsAreSkippedWithTheirFilePositions)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    std::string bytes;
    const DrawSnapshot good = {firstDrawRecord(), draw(2026, 8, 13, {1, 2, 3, 4, 5, 6}, 7, 8)};
    const auto add = [&](const DrawRecord& r) {
        const auto b = encodeRecord(r);
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    };
    // A NaN date (00 00 00 00 00 00 f8 7f, then zero bytes) and 32 random-looking bytes.
    bytes.append("\0\0\0\0\0\0\xf8\x7f", 8);
    // These 24 zero bytes and the 8 date bytes make 32, one whole record, as do the 32 loose bytes
    // below. The file therefore holds four records: damaged at positions 0 and 2, good at 1 and 3.
    bytes.append(24, '\0');
    add(good[0]);
    bytes.append("\x12\x34\x56\x78\x9a\xbc\xde\xf0\xf0\xce\xaa\xbb\xcc\xdd\xee\xff"
                 "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10",
                 32);
    add(good[1]);
    writeBytes(file.path(), bytes);

    const auto contents = file.readContents();
    EXPECT_EQ(contents.records, good);
    // fileIndex gives, for each good record in order, its position in the file.
    EXPECT_EQ(contents.fileIndex, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(contents.damaged, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(file.read(), good);
    // all() counts every record in the file, damaged ones included.
    EXPECT_EQ(contents.all().size(), 4u);
    EXPECT_EQ(positionListText(contents.damaged), "0, 2");
    std::vector<std::size_t> many(25);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = i;
    // With 25 positions the text stops after 19 and ends in ", ...". So the list holds at most 20
    // entries: 0 to 19.
    EXPECT_EQ(positionListText(many).substr(positionListText(many).size() - 11), "18, 19, ...");
}

TEST(DrawFile, RefusesWhatCannotBeADrawFile)
{
    TempDir dir;
    // One byte over the limit, as a sparse file: refused before it is read.
    const DrawFile large(dir.file("large.dat"));
    writeBytes(large.path(), "");
    // resize_file makes a sparse file, so the over-size file costs no disk space. It must be
    // refused from its size alone.
    std::filesystem::resize_file(large.path(), DrawFile::kMaxBytes + 1);
    EXPECT_THROW(large.read(), FormatError);
    // At the limit it is read (zero bytes are damaged records).
    std::filesystem::resize_file(large.path(), DrawFile::kMaxBytes);
    // All-zero records have date 0, which is before the first draw, so every one of the kMaxBytes
    // / kSize records counts as damaged.
    EXPECT_EQ(large.readContents().damaged.size(), DrawFile::kMaxBytes / DrawRecord::kSize);

    EXPECT_THROW(DrawFile("/dev/zero").read(), FormatError);
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int keepOpen = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK); // so that opening it does not block
    EXPECT_THROW(DrawFile(fifo).read(), FormatError);
    ::close(keepOpen);
    // A device, a FIFO and a directory are all refused as not being a draw file.
    EXPECT_THROW(DrawFile(dir.path().string()).read(), FormatError);
}

TEST(DrawFile, ReplaceKeepsTheFormerFileUnderAFreeBackupName)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    const std::string backup = drawFileBackupPath(file.path(), "20261213-101500");
    // The backup name is the file's stem, a hyphen, the given stamp, the original extension and
    // ".bak".
    EXPECT_EQ(backup, dir.file("primitiva-20261213-101500.dat.bak"));

    const DrawFile fresh(dir.file("primitiva.dat.new"));
    // No former draw file: nothing to keep.
    fresh.rewrite({firstDrawRecord()});
    // No former draw file means nothing is kept: the result is an empty path, and the new file is
    // simply moved in.
    EXPECT_EQ(file.replaceKeepingBackup(fresh.path(), backup), "");
    EXPECT_EQ(file.read(), DrawSnapshot{firstDrawRecord()});

    std::vector<std::string> backups;
    for (int i = 0; i < 3; ++i) {
        const auto before = readBytes(file.path());
        fresh.rewrite({firstDrawRecord(), draw(2026, 8, 13 + i, {1, 2, 3, 4, 5, 6})});
        // Each call moves fresh into place, so fresh is gone afterwards and must be written again
        // before the next call.
        backups.push_back(file.replaceKeepingBackup(fresh.path(), backup));
        EXPECT_EQ(readBytes(backups.back()), before);
        EXPECT_FALSE(fresh.exists());
    }
    // The first backup takes the plain name. Later ones, finding it taken, add "-2" and then "-3"
    // before the extension.
    EXPECT_EQ(backups, (std::vector<std::string>{backup, dir.file("primitiva-20261213-101500-2.dat.bak"),
                                                 dir.file("primitiva-20261213-101500-3.dat.bak")}));
    // Earlier backups are never overwritten.
    const auto first = encodeRecord(firstDrawRecord());
    // The first backup still holds the one-record file from the very first replace.
    EXPECT_EQ(readBytes(backups[0]), std::string(first.begin(), first.end()));

    // A new file that is not there: the draw file stays, no backup is left behind.
    const auto before = readBytes(file.path());
    EXPECT_THROW(file.replaceKeepingBackup(dir.file("gone.dat"), drawFileBackupPath(file.path(), "x")),
                 IoError);
    EXPECT_EQ(readBytes(file.path()), before);
    // A failed replace leaves the draw file unchanged and removes the backup it may have made.
    EXPECT_FALSE(std::filesystem::exists(drawFileBackupPath(file.path(), "x")));
}
