#pragma once

// The real draw history for the benchmarks, in date order: data/primitiva-history.csv, or the
// file PRIMITIVA_HISTORY_CSV names.

#include "draws/csvimport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace primitiva::bench {

inline const DrawSnapshot& history()
{
    static const DrawSnapshot draws = [] {
        const char* env = std::getenv("PRIMITIVA_HISTORY_CSV");
        const std::string path = env ? env : PRIMITIVA_DEFAULT_HISTORY_CSV;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read the draw history " + path);
        DrawSnapshot records = parseResultsCsv(std::string(std::istreambuf_iterator<char>(in), {}));
        std::sort(records.begin(), records.end(),
                  [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
        return records;
    }();
    return draws;
}

} // namespace primitiva::bench
