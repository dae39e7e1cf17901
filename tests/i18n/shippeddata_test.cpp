// Checks the message tables shipped in data/land: every language of the menu has one, each is
// UTF-8 with a byte-order mark and CR LF line ends, and all have the same numbered lines.

#include "common/text.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "common/messagetable.h"
#include "common/messagetext.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace primitiva;

namespace {

std::filesystem::path landFolder()
{
    if (const char* data = std::getenv("PRIMITIVA_SOURCE_DATA"))
        return std::filesystem::path(data) / "land";
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "land";
}

// Where the text is not well-formed UTF-8 (an editor saved it in an 8-bit code page), or npos.
std::size_t invalidUtf8At(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return i;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

// Line 6 is followed directly by a date, so its trailing blank is part of the message.
constexpr std::size_t lineBeforeDate = 6;

// The placeholders %1 to %9 of a message line, sorted.
std::string placeholdersOf(const std::string& line)
{
    std::string found;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == '%' && line[i + 1] >= '1' && line[i + 1] <= '9')
            found += line[i + 1];
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(ShippedMessageTables, EveryLanguageHasAWellFormedTable)
{
    std::size_t lineCount = 0;
    for (const Language& language : languages) {
        const auto name = messageFileName(language.code);
        const auto path = landFolder() / name;
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string bytes = test::readBytes(path.string());

        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no UTF-8 byte-order mark";
        const std::string_view text = stripUtf8Bom(bytes);
        EXPECT_EQ(invalidUtf8At(text), std::string_view::npos);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool bareLf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
            const bool bareCr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
            ASSERT_FALSE(bareLf || bareCr) << "line end not CR LF at byte " << i;
        }
        EXPECT_TRUE(text.ends_with("\r\n")) << "last line has no line end";

        const auto table = MessageTable::parse(bytes, name);
        EXPECT_GE(table.size(), 56u);
        if (lineCount == 0)
            lineCount = table.size();
        EXPECT_EQ(table.size(), lineCount) << "differs from " << messageFileName(languages[0].code);

        for (std::size_t n = 0; n < table.size(); ++n) {
            const std::string& line = table.message(n);
            EXPECT_FALSE(line.empty()) << "message " << n;
            const std::string expected = n == lineBeforeDate ? trim(line) + " " : trim(line);
            EXPECT_EQ(line, expected) << "blanks around message " << n;
        }
        // The rebuild question names the backup where the line says «backup».
        EXPECT_NE(withBackupName(table.message(Msg::RebuildKeepsBackup), "B.dat.bak").find("B.dat.bak"),
                  std::string::npos);
        // A translated line keeps each value the program puts in, as the built-in English has it.
        ASSERT_EQ(table.size(), builtInMessages().size());
        for (std::size_t n = 0; n < table.size(); ++n)
            EXPECT_EQ(placeholdersOf(table.message(n)), placeholdersOf(builtInMessages().message(n)))
                << "message " << n;
    }
}
