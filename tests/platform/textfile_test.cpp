/*
 * Tests text-file decoding. A leading byte-order mark picks UTF-8, UTF-16 or UTF-32 and is
 * dropped; without one, each byte is read as one Windows-1252 character. readTextFileUtf8 must
 * yield the same text as UTF-8, and an unreadable file must throw IoError carrying the system's
 * message. The helpers encode one sample in each form, so every marked case expects the same
 * QString.
 */
#include "common/error.h"
#include "platform/textfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace primitiva;

namespace {

// "Grüß €" and a character beyond the basic plane, two lines ended CR LF and LF.
const std::u32string sample = U"Gr\u00FC\u00DF \u20AC\r\n\U0001F340\n";
// The same text as sample, written as UTF-8 bytes.
const char* const sampleUtf8 = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC\r\n\xF0\x9F\x8D\x80\n";

// A code point below 0x10000 becomes one unit; a larger one becomes a surrogate pair. For U+1F340,
// 0x1F340 − 0x10000 = 0xF340 gives 0xD800 + 0x3C = 0xD83C and 0xDC00 + 0x340 = 0xDF40.
std::string utf16(const std::u32string& text, bool bigEndian)
{
    std::string out;
    auto unit = [&](char16_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    };
    for (char32_t c : text) {
        if (c < 0x10000) {
            unit(static_cast<char16_t>(c));
        } else {
            unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

// For little-endian order, byte k holds bits 8k to 8k+7; big-endian order reverses the four bytes.
std::string utf32(const std::u32string& text, bool bigEndian)
{
    std::string out;
    for (char32_t c : text)
        for (int k = 0; k < 4; ++k)
            out += static_cast<char>(c >> (8 * (bigEndian ? 3 - k : k)));
    return out;
}

// Each case overwrites the same file, and readTextFileUtf8 then reads what this left there.
QString read(const test::TempDir& dir, const std::string& bytes)
{
    const auto path = dir.file("text.txt");
    test::writeBytes(path, bytes);
    return readTextFile(QString::fromStdString(path));
}

} // namespace

TEST(TextFile, DecodesByByteOrderMarkElseWindows1252)
{
    test::TempDir dir;
    const QString expected = QString::fromUtf8(sampleUtf8);
    struct Case {
        const char* name;
        std::string bytes;
        QString text;
    } cases[] = {
        {"UTF-8", "\xEF\xBB\xBF" + std::string(sampleUtf8), expected},
        {"UTF-16 LE", "\xFF\xFE" + utf16(sample, false), expected},
        {"UTF-16 BE", std::string("\xFE\xFF") + utf16(sample, true), expected},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0", 4) + utf32(sample, false), expected},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF", 4) + utf32(sample, true), expected},
        // Only the mark itself goes; a second one is a character of the text.
        {"UTF-8 with a second mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", QString(QChar(0xFEFF)) + u'x'},
        {"mark only", "\xEF\xBB\xBF", QString()},
        {"empty file", "", QString()},
        // Without a mark every byte is one Windows-1252 character, also UTF-8 sequences.
        {"Windows-1252", "Gr\xFC\xDF \x80\x9C\r\n", QString::fromUtf16(u"Gr\u00FC\u00DF \u20AC\u0153\r\n")},
        {"UTF-8 without mark", "\xC3\xBC", QString::fromUtf16(u"\u00C3\u00BC")},
        {"odd UTF-16 length", std::string("\xFF\xFE\x41\0\x42", 5), QString::fromUtf16(u"A\uFFFD")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(dir, c.bytes), c.text) << c.name;
        EXPECT_EQ(readTextFileUtf8(QString::fromStdString(dir.file("text.txt"))), c.text.toStdString())
            << c.name;
    }
}

TEST(TextFile, UnreadableFileGivesTheSystemsErrorText)
{
    test::TempDir dir;
    const auto missing = QString::fromStdString(dir.file("fehlt.txt"));
    try {
        readTextFile(missing);
        FAIL() << "no error";
    } catch (const IoError& e) {
        // The message is the path, a colon and the system's text.
        EXPECT_EQ(std::string(e.what()), missing.toStdString() + ": No such file or directory");
    }
    // A folder cannot be read as a file, so it also throws IoError.
    EXPECT_THROW(readTextFile(QString::fromStdString(dir.path().string())), IoError);
}
