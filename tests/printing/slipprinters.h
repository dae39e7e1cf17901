#pragma once

// Readable failure messages for the slip types.

#include "printing/sliplayout.h"

#include <ostream>

namespace primitiva {

inline void PrintTo(const SlipPlace& place, std::ostream* out)
{
    *out << "(" << place.left << ", " << place.top << ")";
}

inline void PrintTo(const SlipCross& cross, std::ostream* out)
{
    *out << cross.name << " " << cross.left << " " << cross.top;
}

} // namespace primitiva
