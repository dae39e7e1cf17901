#include "common/error.h"
#include "draws/drawfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(bytes[8], 3);
    EXPECT_EQ(bytes[13], 35);
    EXPECT_EQ(bytes[14], 27);
    EXPECT_EQ(bytes[15], 0);
    EXPECT_EQ(bytes[16], 0xAA);
    EXPECT_EQ(decodeRecord(bytes.data()), r);
    EXPECT_EQ(firstDrawRecord(), draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27, 0));
}

TEST(DrawFile, ReadsWholeRecordsAndIgnoresATrailingPartialOne)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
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
    EXPECT_FALSE(std::filesystem::exists(file.path() + "~"));

    // A temporary path that cannot be created (a folder stands there): the draw file stays.
    std::filesystem::create_directory(dir.file("Zahlen.da~"));
    EXPECT_THROW(file.rewrite({b}, dir.file("Zahlen.da~")), IoError);
    EXPECT_EQ(file.read(), (DrawSnapshot{a, b}));

    // A draw file that cannot be replaced (it is a non-empty folder): nothing is lost and
    // no temporary file is left behind.
    const DrawFile folder(dir.path().string());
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
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
    EXPECT_THROW(missing.append({}), IoError);
}
