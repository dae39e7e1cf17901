/*
 * Turns the submission gateway's reply into the window's next step. An error status becomes either
 * the gateway's notice page or a fixed message. Any other body is taken as an address template
 * whose row and count placeholders are filled from the tip sheet. Row texts are percent-encoded
 * strictly, while the template's own text gets only the escaping that lets the address stand
 * inside quotes. The finished address must be an http or https address within the length limit,
 * and linkPageText can then wrap it in a forwarding page.
 */
#include "online/portalhandover.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "common/textfile.h"

#include <algorithm>
#include <vector>

namespace primitiva {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr const char* kLinkText =
    "Tipp an Lottoland \u00fcbergeben. Sie k\u00f6nnen den Tipp anschlie\u00dfend "
    "kontrollieren und sich erst dann anmelden.";

// Writes the byte as "%" and two upper-case hex digits: for '"' (0x22) the high and low nibbles
// are both 2, giving "%22"; a space (0x20) gives "%20".
void appendEscaped(std::string& out, unsigned char c)
{
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Characters no address needs and that would end the quoted address in the link page or
// break its script line.
bool breaksQuotedAddress(unsigned char c)
{
    return c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`';
}

// Escapes only the bytes breaksQuotedAddress names and copies all others, "%" included. Its own
// output therefore passes through unchanged, so linkPageText can run it on an address
// portalAddress already built.
std::string quotableAddress(std::string_view address)
{
    std::string out;
    out.reserve(address.size());
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (breaksQuotedAddress(c))
            appendEscaped(out, c);
        else
            out += ch;
    }
    return out;
}

// Unlike portalRowText, encodes each field before joining, so a comma inside a field becomes "%2C"
// and only the separators stay literal: fields "3" and "a b" give "3,a%20b".
std::string encodedRowText(const TipRow& row)
{
    std::string text;
    for (std::size_t f = 0; f < row.size(); ++f) {
        if (f > 0)
            text += ',';
        text += percentEncode(row[f]);
    }
    return text;
}

std::string_view trimAddress(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

std::string gatewayUnavailableMessage()
{
    return "Abgabe-Service steht momentan nicht zur Verf\u00fcgung. Pr\u00fcfen Sie ob sie mit dem Internet "
           "verbunden sind. Besteht das Problem l\u00e4nger, finden Sie auf der Web-Seite des Programms eine "
           "neue Version.";
}

std::string percentEncode(std::string_view text, std::string_view keep)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) || keep.find(ch) != std::string_view::npos)
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string gatewayRequestPath(int rowCount)
{
    return "lotto/lotto.asp?Spiel=" + percentEncode("Primitiva") + "&Wo=" + percentEncode("Lottoland") +
           "&Tipps=" + percentEncode(std::to_string(rowCount));
}

std::string portalRowText(const TipRow& row)
{
    std::string text;
    for (std::size_t f = 0; f < row.size(); ++f) {
        if (f > 0)
            text += ',';
        text += row[f];
    }
    return text;
}

// Keeps the highest row number whose text is not empty, so rows 1 and 3 filled with row 2 empty
// give 3, not 2.
int portalRowCount(const TipSheet& sheet)
{
    int count = 0;
    for (int k = 1; k <= kTipRows; ++k)
        if (portalRowText(sheet[static_cast<std::size_t>(k - 1)]) != ",,,,,")
            count = k;
    return count;
}

std::string portalAddress(std::string_view addressTemplate, const TipSheet& sheet)
{
    const std::string_view source = trimAddress(addressTemplate);

    // Every placeholder is looked up in the template as the gateway sent it, so a row's
    // text is never searched for further placeholders.
    struct Replacement {
        std::size_t at;
        std::size_t length;
        std::string text;
    };
    std::vector<Replacement> replacements;
    // Records only the first occurrence of a placeholder; a repeat stays in the address as
    // ordinary template text.
    const auto replaceFirst = [&](const std::string& placeholder, std::string text) {
        const auto at = source.find(placeholder);
        if (at != std::string_view::npos)
            replacements.push_back({at, placeholder.size(), std::move(text)});
    };
    for (int k = 1; k <= kTipRows; ++k)
        replaceFirst("[KASTEN" + std::to_string(k) + "]",
                     encodedRowText(sheet[static_cast<std::size_t>(k - 1)]));
    replaceFirst("[Anzahl]", std::to_string(portalRowCount(sheet)));
    // Each placeholder begins with "[" and holds no other "[", so two found spans cannot overlap.
    // Once sorted by position, the loop can copy each gap between them exactly once, left to
    // right.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.at < b.at; });

    std::string address;
    std::size_t from = 0;
    // Template text between placeholders is escaped here, while row texts go in as encodedRowText
    // made them, already free of breaking characters.
    for (const auto& r : replacements) {
        address += quotableAddress(source.substr(from, r.at - from));
        address += r.text;
        from = r.at + r.length;
    }
    address += quotableAddress(source.substr(from));

    // The desktop opens whatever it is given; only a web address may come from the network.
    if (!startsWithNoCase(address, "http://") && !startsWithNoCase(address, "https://"))
        throw Error(messageText(Msg::GatewayNoWebAddress, {quoteInput(address)}));
    // The limit is checked on the finished, escaped address, where each escape counts three
    // characters.
    if (address.size() > kMaxPortalAddressLength)
        throw Error(messageText(Msg::PortalAddressTooLong,
                                {std::to_string(kMaxPortalAddressLength), std::to_string(address.size())}));
    return address;
}

std::string linkPageText(std::string_view address)
{
    const std::string safeAddress = quotableAddress(address);
    const std::string lines[] = {
        "<html>",
        "<head>",
        "<title>Korvanes Lotto - Online-Abgabe der Tipps</Title>",
        "<script language=\"JavaScript\">",
        "function aufruf() {",
        "window.location.href=\"" + safeAddress + "\";}",
        "</script>",
        "</head>",
        "<body onload=aufruf()>",
        "<a href=\"" + safeAddress + "\">" + kLinkText + "</a>",
        "</body>",
        "</html>",
    };
    // The byte-order mark makes browsers read the page's umlauts as UTF-8.
    std::string page = "\xEF\xBB\xBF";
    for (const auto& line : lines)
        page += line + "\r\n";
    return page;
}

HandOver handOver(const GatewayReply& reply, const TipSheet& sheet, bool linkPage)
{
    HandOver result;
    // Any status of 400 or more is an error; lower statuses, 0 and 3xx included, send the body on
    // as an address template.
    if (reply.statusCode >= 400) {
        // The notice body is passed on unchanged for the caller to write to kNoticeFileName.
        if (reply.body.find("Mitteilung") != std::string::npos) {
            result.step = HandOver::Step::Notice;
            result.text = reply.body;
        } else {
            result.step = HandOver::Step::Unavailable;
            result.text = gatewayUnavailableMessage();
        }
        return result;
    }
    result.address = portalAddress(reply.body, sheet);
    if (linkPage) {
        result.step = HandOver::Step::OpenLinkPage;
        result.text = linkPageText(result.address);
    } else {
        result.step = HandOver::Step::OpenPortal;
        result.text = std::string(kLinkPageHint);
    }
    return result;
}

void writeHandOverFile(const std::string& path, std::string_view bytes)
{
    writeFileReplacing(path, bytes);
}

} // namespace primitiva
