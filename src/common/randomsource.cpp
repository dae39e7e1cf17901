/*
 * One function-local static source, seeded 0, created on first call.
 */
#include "common/randomsource.h"

namespace primitiva {

RandomSource& programRandom()
{
    static RandomSource source;
    return source;
}

} // namespace primitiva
