// Fuzz harness for the message table ("meldungen.txt.<code>"): the input is the decoded
// text of the file. Parsed as the language switch parses it; every message is asked for,
// and one past the last, which must be refused with the program's own error.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/messagetable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    const MessageTable table = MessageTable::parse(fuzz::asText(data, size), "meldungen.txt.de");
    for (std::size_t n = 0; n < table.size(); ++n)
        FUZZ_CHECK(&table.message(n) == &table.lines()[n]);
    bool refused = false;
    try {
        table.message(table.size());
    } catch (const FormatError&) {
        refused = true;
    }
    FUZZ_CHECK(refused);
    return 0;
}
