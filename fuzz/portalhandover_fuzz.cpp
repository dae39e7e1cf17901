// Fuzz harness for the submission gateway's reply: the first input byte picks the status
// (its low bits) and whether the link page is on (its high bit), the rest is the body. The
// hand-over must only ever open a web address, one that cannot break out of the quoted
// attribute and script string of the link page.

#include "fuzzsupport.h"

#include "common/error.h"
#include "online/portalhandover.h"

#include <iterator>
#include <string>

namespace {

using namespace primitiva;

TipSheet sampleSheet()
{
    TipSheet sheet;
    sheet[0] = {"3", "11", "13", "15", "34", "35"};
    sheet[1] = {"1", "2", "3", "4", "5", "6"};
    sheet[4] = {"49", "", "7", "", "", ""};
    return sheet;
}

bool quotable(std::string_view address)
{
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`')
            return false;
    }
    return true;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

constexpr int kStatuses[] = {200, 200, 204, 301, 400, 404, 500, 503};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const TipSheet sheet = sampleSheet();
    GatewayReply reply;
    reply.statusCode = kStatuses[data[0] % std::size(kStatuses)];
    reply.body = std::string(fuzz::asText(data + 1, size - 1));
    const bool linkPage = (data[0] & 0x80) != 0;
    try {
        const HandOver result = handOver(reply, sheet, linkPage);
        switch (result.step) {
        case HandOver::Step::Notice:
        case HandOver::Step::Unavailable:
            FUZZ_CHECK(reply.statusCode >= 400);
            break;
        case HandOver::Step::OpenLinkPage:
        case HandOver::Step::OpenPortal: {
            const std::string_view address = result.address;
            const std::string scheme = lowerCase(address.substr(0, 8));
            FUZZ_CHECK(scheme.starts_with("http://") || scheme.starts_with("https://"));
            FUZZ_CHECK(address.size() <= kMaxPortalAddressLength);
            FUZZ_CHECK(quotable(address));
            if (result.step == HandOver::Step::OpenLinkPage)
                FUZZ_CHECK(result.text.find("href=\"" + result.address + "\"") != std::string::npos);
            break;
        }
        }
    } catch (const Error&) {
        // No web address in the reply, or too long a one: the window shows the message.
    }
    return 0;
}
