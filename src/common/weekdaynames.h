#pragma once

#include <array>
#include <string>

namespace primitiva {

// Weekday names Sunday first, as the draw text writes them.
using WeekdayNames = std::array<std::string, 7>;

} // namespace primitiva
