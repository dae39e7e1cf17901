// Fuzz harness for the draw server's answer: the input is the body of one reply. Parsed as
// the draw update parses it; every draw it gives becomes a record for the draw file.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/dates.h"
#include "draws/drawupdate.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    try {
        const AnswerDraws answer = parseAnswer(fuzz::asText(data, size));
        for (const AnswerDraw& draw : answer.draws) {
            const std::set<int> numbers(draw.numbers.begin(), draw.numbers.end());
            FUZZ_CHECK(numbers.size() == 6 && *numbers.begin() >= 1 && *numbers.rbegin() <= 49);
            FUZZ_CHECK(draw.complementario >= 1 && draw.complementario <= 49 &&
                       !numbers.count(draw.complementario));
            FUZZ_CHECK(draw.reintegro >= 0 && draw.reintegro <= 9);
            const DrawRecord record = answerRecord(draw, static_cast<int>(kFirstDrawDay));
            FUZZ_CHECK(record.complementario == draw.complementario && record.reintegro == draw.reintegro);
        }
    } catch (const Error&) {
        // The parser documents no error; should it refuse an answer later, the refusal is fine.
    }
    return 0;
}
