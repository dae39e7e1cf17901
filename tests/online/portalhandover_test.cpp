/*
 * Tests how tip rows are handed to a betting portal. The tests cover the gateway request path, the
 * text of a row and the row count, and how an address template is filled with rows and the count.
 * They also check that field texts are encoded so they cannot change the query, that the address
 * must be an http(s) address within a length bound, and how the link page and its redirect script
 * are written. Further tests cover how the server's reply picks the next step, and that hand-over
 * files are replaced whole. The helpers build sparse tip sheets from 1-based row numbers and split
 * a query into its keys.
 */
#include "common/error.h"
#include "common/text.h"
#include "online/portalhandover.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Keys are 1-based row numbers stored at index k-1, and all other rows keep their default, empty
// value. For example, {{3, row}} fills index 2.
TipSheet rows(std::initializer_list<std::pair<int, TipRow>> filled)
{
    TipSheet sheet;
    for (const auto& [k, row] : filled)
        sheet[static_cast<std::size_t>(k - 1)] = row;
    return sheet;
}

const std::string kTemplate = "https://portal.example/tipp?f1=[KASTEN1]&f2=[KASTEN2]&f3=[KASTEN3]&n=[Anzahl]";

// The query's keys in order, as a server splitting at "&" and "=" sees them.
std::vector<std::string> queryKeys(const std::string& address)
{
    std::vector<std::string> keys;
    // Takes the text after the first '?'. If there is none, npos + 1 wraps to 0 and the whole
    // address is split.
    const auto query = address.substr(address.find('?') + 1);
    for (const auto& pair : splitFields(query, '&'))
        keys.push_back(pair.substr(0, pair.find('=')));
    return keys;
}

} // namespace

TEST(PortalHandOver, GatewayRequestCarriesTheTipCount)
{
    EXPECT_EQ(gatewayRequestPath(8), "lotto/lotto.asp?Spiel=Primitiva&Wo=Lottoland&Tipps=8");
    EXPECT_EQ(gatewayRequestPath(12), "lotto/lotto.asp?Spiel=Primitiva&Wo=Lottoland&Tipps=12");
}

TEST(PortalHandOver, RowTextsAndCount)
{
    // An empty row still yields all six fields, separated by five commas.
    EXPECT_EQ(portalRowText(TipRow{}), ",,,,,");
    EXPECT_EQ(portalRowText({"3", "", "17", "9", "", "40"}), "3,,17,9,,40");
    EXPECT_EQ(portalRowCount(TipSheet{}), 0);
    // The count is the number of the last filled row, not how many rows are filled. Rows 1 and 3
    // give 3.
    EXPECT_EQ(portalRowCount(rows({{1, {"1"}}, {3, {"2"}}})), 3);
    // A row counts as filled even when only its sixth field has text.
    EXPECT_EQ(portalRowCount(rows({{12, {"", "", "", "", "", "7"}}})), 12);
}

TEST(PortalHandOver, PortalAddressFillsThePlaceholders)
{
    const TipRow six = {"1", "2", "3", "4", "5", "6"};
    struct Case {
        const char* what;
        std::string addressTemplate;
        TipSheet sheet;
        std::string expected;
    };
    // Only the first occurrence of each placeholder is replaced. [KASTEN12] is never mistaken for
    // [KASTEN1]. Placeholder names must match case exactly. A trailing CR LF is dropped, and an
    // upper-case scheme is accepted.
    const Case cases[] = {
        {"all rows empty", kTemplate, {}, "https://portal.example/tipp?f1=,,,,,&f2=,,,,,&f3=,,,,,&n=0"},
        {"rows 1 and 3 filled", kTemplate, rows({{1, six}, {3, {"7", "8", "9", "10", "11", "12"}}}),
         "https://portal.example/tipp?f1=1,2,3,4,5,6&f2=,,,,,&f3=7,8,9,10,11,12&n=3"},
        {"no placeholders", "https://portal.example/start", rows({{1, six}}), "https://portal.example/start"},
        {"only the first occurrence", "http://p/?a=[KASTEN1]&b=[KASTEN1]&n=[Anzahl]&m=[Anzahl]",
         rows({{1, six}}), "http://p/?a=1,2,3,4,5,6&b=[KASTEN1]&n=1&m=[Anzahl]"},
        {"rows 10 to 12 are not taken for row 1", "http://p/?a=[KASTEN12]&b=[KASTEN1]&c=[KASTEN10]",
         rows({{12, {"49"}}}), "http://p/?a=49,,,,,&b=,,,,,&c=,,,,,"},
        {"placeholders are case-sensitive", "http://p/?a=[kasten1]&n=[ANZAHL]", rows({{1, six}}),
         "http://p/?a=[kasten1]&n=[ANZAHL]"},
        {"line end after the template", "https://p/?a=[KASTEN1]\r\n", {}, "https://p/?a=,,,,,"},
        {"upper-case scheme", "HTTPS://p/", {}, "HTTPS://p/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portalAddress(c.addressTemplate, c.sheet), c.expected) << c.what;
}

TEST(PortalHandOver, FieldTextsCannotChangeTheQuery)
{
    // Whatever the row contains, the query must keep exactly these keys in this order.
    const std::vector<std::string> keys = {"f1", "f2", "f3", "n"};
    // The first row carries query delimiters, a blank, a fragment mark and a comma. The second
    // carries placeholder names, an encoded ampersand, a quote with markup, CR LF and a two-byte
    // UTF-8 character.
    const TipRow hostile[] = {
        {"1&n=99", "2 3", "4#frag", "5=6", "7,8", "9"},
        {"[KASTEN2]", "[Anzahl]", "%26", "\"><script>", "\r\n", "\xC3\xBC"},
    };
    for (const TipRow& row : hostile) {
        const std::string address = portalAddress(kTemplate, rows({{1, row}}));
        EXPECT_EQ(queryKeys(address), keys) << address;
        // None of these characters may appear unencoded in the finished address.
        EXPECT_EQ(address.find_first_of("# \"<>\r\n[]"), std::string::npos) << address;
        // Exactly the template's five commas separate the fields of each row.
        const auto f1 =
            address.substr(address.find("f1=") + 3, address.find("&f2") - address.find("f1=") - 3);
        EXPECT_EQ(std::count(f1.begin(), f1.end(), ','), 5) << f1;
    }
    // '&' becomes %26, '=' becomes %3D, a blank becomes %20 and '#' becomes %23, while the commas
    // between fields stay as they are.
    EXPECT_EQ(portalAddress("http://p/?a=[KASTEN1]", rows({{1, {"1&n=99", "2 3", "4#x"}}})),
              "http://p/?a=1%26n%3D99,2%203,4%23x,,,");
    // A row naming another placeholder stays text; row 2 still fills its own.
    EXPECT_EQ(portalAddress("http://p/?a=[KASTEN1]&b=[KASTEN2]", rows({{1, {"[KASTEN2]"}}, {2, {"5"}}})),
              "http://p/?a=%5BKASTEN2%5D,,,,,&b=5,,,,,");
}

TEST(PortalHandOver, PortalAddressMustBeAWebAddressOfBoundedLength)
{
    // Each of these throws Error: an empty text, schemes other than http and https, a bare
    // placeholder, and markup.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "[KASTEN1]", "ftp://p/",
                            "<html>Mitteilung</html>"}) {
        EXPECT_THROW(portalAddress(bad, {}), Error) << bad;
    }
    // The template's own blanks and quotes are encoded; a quote cannot close an attribute.
    EXPECT_EQ(portalAddress("https://p/a b\"c'<d>", {}), "https://p/a%20b%22c%27%3Cd%3E");

    const std::string base = "https://p/?x=";
    // An address of exactly kMaxPortalAddressLength characters passes, and one character more
    // throws.
    EXPECT_NO_THROW(portalAddress(base + std::string(kMaxPortalAddressLength - base.size(), 'a'), {}));
    EXPECT_THROW(portalAddress(base + std::string(kMaxPortalAddressLength - base.size() + 1, 'a'), {}),
                 Error);
    // The limit counts the address after the rows went in: the template is longer than the
    // limit, with an empty row 1 the address just fits.
    const std::string almost =
        base + std::string(kMaxPortalAddressLength - base.size() - 5, 'a') + "[KASTEN1]";
    // The template is four characters over the limit, since the 9-character placeholder is added
    // to a text five short of it. An empty row adds five commas, so the result is exactly at the
    // limit. The row holding "1" adds one more character, so the next call throws.
    EXPECT_NO_THROW(portalAddress(almost, {}));
    EXPECT_THROW(portalAddress(almost, rows({{1, {"1"}}})), Error);
}

TEST(PortalHandOver, LinkPageText)
{
    const std::string address = "https://portal.example/tipp?f1=1,2,3,4,5,6&n=1";
    const std::string page = linkPageText(address);
    // The page starts with the UTF-8 byte order mark.
    ASSERT_EQ(page.substr(0, 3), "\xEF\xBB\xBF");
    const std::string text = page.substr(3);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Each of the twelve lines ends with CR LF, including the last one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);

    const auto lines = splitLines(text);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "<html>");
    EXPECT_EQ(lines[1], "<head>");
    EXPECT_EQ(lines[2].rfind("<title>", 0), 0u);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 8), "</Title>");
    EXPECT_EQ(lines[3], "<script language=\"JavaScript\">");
    EXPECT_EQ(lines[4], "function aufruf() {");
    // A checked address goes into the script line unchanged.
    EXPECT_EQ(lines[5], "window.location.href=\"" + address + "\";}");
    EXPECT_EQ(lines[6], "</script>");
    EXPECT_EQ(lines[7], "</head>");
    EXPECT_EQ(lines[8], "<body onload=aufruf()>");
    EXPECT_EQ(lines[9], "<a href=\"" + address +
                            "\">Tipp an Lottoland \u00fcbergeben. Sie k\u00f6nnen den Tipp anschlie\u00dfend "
                            "kontrollieren und sich erst dann anmelden.</a>");
    EXPECT_EQ(lines[10], "</body>");
    EXPECT_EQ(lines[11], "</html>");

    // An address handed in unchecked still cannot leave its quotes.
    const auto hostile = splitLines(linkPageText("https://p/\";alert(1);//\n<x>").substr(3));
    ASSERT_EQ(hostile.size(), 12u);
    // The quote becomes %22, the line feed %0A, and '<' and '>' become %3C and %3E, so the script
    // stays on one line and the string is not closed early.
    EXPECT_EQ(hostile[5], "window.location.href=\"https://p/%22;alert(1);//%0A%3Cx%3E\";}");
}

TEST(PortalHandOver, ReplyDecidesWhatOpens)
{
    const TipSheet sheet = rows({{1, {"1", "2", "3", "4", "5", "6"}}});
    const std::string filled = "https://portal.example/tipp?f1=1,2,3,4,5,6&f2=,,,,,&f3=,,,,,&n=1";

    // Status 200 with a template body opens the portal with the filled address and a German hint
    // as the text.
    HandOver h = handOver({200, "OK", kTemplate}, sheet, false);
    EXPECT_EQ(h.step, HandOver::Step::OpenPortal);
    EXPECT_EQ(h.address, filled);
    EXPECT_EQ(h.text, "Lottoland nicht ge\u00f6ffnet? => Linkseite aktivieren!");

    // A 302 reply with the third argument true leads to the link page, and the text is that page
    // itself.
    h = handOver({302, "Found", kTemplate}, sheet, true);
    EXPECT_EQ(h.step, HandOver::Step::OpenLinkPage);
    EXPECT_EQ(h.address, filled);
    EXPECT_EQ(h.text, linkPageText(filled));

    const std::string notice = "<html><body><h1>Mitteilung</h1>Wartung bis 18 Uhr</body></html>";
    // The 503 reply's body is passed on as a notice with no address.
    h = handOver({503, "Service Unavailable", notice}, sheet, true);
    EXPECT_EQ(h.step, HandOver::Step::Notice);
    EXPECT_EQ(h.text, notice);
    EXPECT_TRUE(h.address.empty());

    // For these statuses only the start of the unavailability text is checked.
    for (const int status : {400, 404, 500}) {
        h = handOver({status, "Error", "<html>mitteilung</html>"}, sheet, false);
        EXPECT_EQ(h.step, HandOver::Step::Unavailable) << status;
        EXPECT_EQ(
            h.text.rfind("Abgabe-Service steht momentan nicht zur Verf\u00fcgung. Pr\u00fcfen Sie ob sie "
                         "mit dem Internet verbunden sind. ",
                         0),
            0u);
    }
    // A 200 reply whose body is not an http(s) address throws Error.
    EXPECT_THROW(handOver({200, "OK", "Wartung"}, sheet, false), Error);
}

TEST(PortalHandOver, HandOverFilesAreReplacedWhole)
{
    TempDir dir;
    const std::string path = dir.file(kLinkPageFileName);
    writeHandOverFile(path, linkPageText("https://a/"));
    // The shorter second write must leave nothing of the first file behind.
    writeHandOverFile(path, "kurz");
    EXPECT_EQ(readBytes(path), "kurz");
    // A missing folder is not created; the write throws IoError.
    EXPECT_THROW(writeHandOverFile(dir.file("fehlt/Meldung.htm"), "x"), IoError);
}
