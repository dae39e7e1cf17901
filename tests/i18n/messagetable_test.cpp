/*
 * Checks that a message file becomes a table whose line n is message n with its blanks kept, that
 * asking for a line the table lacks is an error naming the file and the line, and that the
 * language table ties each index to its code, menu name and file names.
 */
#include "common/error.h"
#include "i18n/languages.h"
#include "i18n/messagetable.h"

#include <gtest/gtest.h>

using namespace primitiva;

TEST(MessageTable, LineNIsMessageNWithItsBlanks)
{
    // The byte-order mark is dropped, each CR LF ends a line, and the last line counts even
    // without a line end, which gives five messages.
    const auto table = MessageTable::parse(
        std::string("\xEF\xBB\xBF") + "Null\r\nTreffer vom \r\n\r\n  drei\r\nvier", "m.de");
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table.message(0), "Null");
    EXPECT_EQ(table.message(1), "Treffer vom ");
    EXPECT_EQ(table.message(2), "");
    EXPECT_EQ(table.message(3), "  drei");
    EXPECT_EQ(table.message(4), "vier");
}

TEST(MessageTable, MissingLineNamesFileAndLine)
{
    const auto table = MessageTable::parse("a\r\nb\r\n", "meldungen.txt.de");
    try {
        table.message(2);
        FAIL() << "no error";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "meldungen.txt.de: no message line 2");
    }
    // A default-constructed table holds no lines, so even message 0 throws.
    EXPECT_THROW(MessageTable().message(0), Error);
}

TEST(Languages, MenuTableAndFileNames)
{
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages[i].index, static_cast<int>(i));
        EXPECT_EQ(languageForIndex(static_cast<int>(i)), &languages[i]);
        EXPECT_EQ(languageForCode(languages[i].code), &languages[i]);
    }
    EXPECT_EQ(languageForIndex(-1), nullptr);
    EXPECT_EQ(languageForIndex(10), nullptr);
    EXPECT_EQ(languageForCode("es"), nullptr);
    EXPECT_EQ(languageForIndex(7)->menuName, "schechisch1");
    EXPECT_EQ(translationFileName(languageForIndex(3)->code), "bezeich.txt.sp");
    EXPECT_EQ(messageFileName(languageForIndex(9)->code), "meldungen.txt.ca");
}
