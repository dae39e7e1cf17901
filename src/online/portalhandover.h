#pragma once

#include "tips/tipsheet.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace primitiva {

// The portal hand-over (`handOverToPortal`): asks the submission gateway for the portal's
// address template, fills the tip rows into it and says what the window opens. The HTTP
// transport, the files and the desktop's "open" are the caller's.

inline constexpr const char* kNoticeFileName = "Meldung.htm";
inline constexpr const char* kLinkPageFileName = "tipp.htm";
inline constexpr std::size_t kMaxPortalAddressLength = 2048;

// Status panel 1 note after the portal address was opened directly.
inline constexpr std::string_view kLinkPageHint = "Lottoland nicht ge\u00f6ffnet? => Linkseite aktivieren!";

// The message when the gateway answers with an error status and no notice page.
std::string gatewayUnavailableMessage();

// Percent-encodes every byte of `text` except the unreserved characters A-Z a-z 0-9 - . _ ~
// and those in `keep`. Never throws.
std::string percentEncode(std::string_view text, std::string_view keep = {});

// "lotto/lotto.asp?Spiel=Primitiva&Wo=Lottoland&Tipps=N" relative to the gateway's base
// address; N is the generator's tip count (`UpDown8`), not the number of filled rows.
// Never throws.
std::string gatewayRequestPath(int rowCount);

// The row text of a tip row: its six field texts joined by ",", always five commas
// (",,,,," for an empty row). Never throws.
std::string portalRowText(const TipRow& row);

// The count "[Anzahl]" stands for: the number of the last row whose row text is not
// ",,,,," (0 when every row is empty). Never throws.
int portalRowCount(const TipSheet& sheet);

// The portal address: the template with blanks and line ends around it removed, the first
// "[KASTEN1]" to "[KASTEN12]" each replaced by its row text and the first "[Anzahl]" by the
// count. Only the template's own placeholders are replaced, never text a row put in. In a
// row text every character but digits, letters, "-._~" and the separating "," is
// percent-encoded, so a field cannot add query keys or a fragment; in the rest of the
// address blanks, control characters and " < > \ ` ' are, so that it can stand in a quoted
// attribute or script string. Throws Error when the result is not an "http://" or
// "https://" address or is longer than kMaxPortalAddressLength.
std::string portalAddress(std::string_view addressTemplate, const TipSheet& sheet);

// The bytes of the link page "tipp.htm" for the address: a UTF-8 byte-order mark, then the
// twelve lines of the page, each ended by CR LF; the page forwards the browser to the
// address at once and shows a link to it. Characters that could end the quoted address
// are percent-encoded as in portalAddress(). Never throws.
std::string linkPageText(std::string_view address);

// The gateway's reply as the transport hands it over.
struct GatewayReply {
    int statusCode = 0;
    std::string statusText;
    std::string body;
};

// What the window does with a reply.
struct HandOver {
    enum class Step {
        Notice,       // write `text` (the reply body) to "Meldung.htm" and open that file
        Unavailable,  // show `text` in a message box
        OpenLinkPage, // write `text` to "tipp.htm" and open that file
        OpenPortal,   // open `address`, show kLinkPageHint in status panel 1
    };
    Step step = Step::Unavailable;
    std::string address; // the portal address (OpenLinkPage, OpenPortal)
    std::string text;
};

// The hand-over for a reply: status 400 or above gives Notice when the body contains
// "Mitteilung", else Unavailable; any lower status makes the body the address template, and
// gives OpenLinkPage when the link page is on ("Linkseite aktivieren", `CheckBox21`), else
// OpenPortal. Throws Error as portalAddress().
HandOver handOver(const GatewayReply& reply, const TipSheet& sheet, bool linkPage);

// Writes a hand-over file, replacing it whole. Throws IoError with the system's error text.
void writeHandOverFile(const std::string& path, std::string_view bytes);

} // namespace primitiva
