/*
 * Checks three text helpers: quoteInput for outside input in messages, forEachLine measured
 * against splitLines, and the parsing of a proxy port number.
 */
#include "common/text.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace primitiva;

// Outside input in a message: quoted, control characters escaped, about 80 characters at
// most, never cut inside a UTF-8 character.
TEST(Text, QuotesInputShortAndReadable)
{
    const struct {
        const char* name;
        std::string input;
        std::string quoted;
    } cases[] = {
        {"plain", "abc", "\"abc\""},
        {"line breaks and tabs", "a\r\nb\tc", "\"a\\r\\nb\\tc\""},
        {"control bytes", std::string("\x01\x1b[31m\x7f", 7), "\"\\x01\\x1b[31m\\x7f\""},
        {"NUL", std::string("a\0b", 3), "\"a\\x00b\""},
        {"exactly 80", std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {"81", std::string(81, 'x'), "\"" + std::string(80, 'x') + "...\""},
        {"umlauts at the cut", std::string(79, 'x') + "\xC3\xBC\xC3\xBC",
         "\"" + std::string(79, 'x') + "\xC3\xBC...\""},
    };
    // The cut counts characters, not bytes. Take 79 'x' plus two two-byte umlauts: that is 81
    // characters in 83 bytes. The first 80 characters (81 bytes) are kept, then "..." is added.
    for (const auto& c : cases)
        EXPECT_EQ(quoteInput(c.input), c.quoted) << c.name;
    // Each control byte escapes to four characters. A limit on the raw input would still give over
    // 300 characters, so staying under 100 shows the limit bounds the quoted output.
    EXPECT_LT(quoteInput(std::string(10'000'000, '\x01')).size(), 100u);
}

TEST(Text, VisitsLinesLikeSplitLines)
{
    // The texts mix LF, CR LF and lone CR, with trailing and repeated breaks and an empty text.
    // forEachLine must visit exactly the lines splitLines returns, in order.
    for (const std::string text : {"", "a", "a\n", "a\r\nb\rc\n\nd", "\n\n\r", "x\r"}) {
        std::vector<std::string> lines;
        forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, splitLines(text)) << text;
    }
}

TEST(Text, ProxyPort)
{
    EXPECT_EQ(proxyPortNumber("80"), 80);
    EXPECT_EQ(proxyPortNumber(" 8080 "), 8080);
    // "80a" shows trailing text is refused, though " 8080 " is accepted with its spaces. 0 and
    // 65536 lie just outside the range of 1 to 65535.
    for (const char* bad : {"", "abc", "80a", "0", "65536", "-1", "8,0"})
        EXPECT_THROW(proxyPortNumber(bad), FormatError) << bad;
}
