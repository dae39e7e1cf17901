// The plain build's stand-in for libFuzzer: feeds every file named on the command line (for a
// folder, every regular file in it, in name order) to the harness once. Used by CTest to
// replay each seed corpus, so that a parser change that breaks on a known input fails the
// tests even where no fuzzer is built.

#include "fuzzsupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE-OR-FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            for (const auto& entry : fs::directory_iterator(path))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(path, ec)) {
            inputs.push_back(path);
        } else {
            std::cerr << path.string() << ": no such file or folder\n";
            return 2;
        }
    }
    // An empty corpus would let the replay pass without testing anything.
    if (inputs.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());

    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << path.string() << ": cannot open\n";
            return 2;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::cout << "replaying " << path.filename().string() << " (" << bytes.size() << " bytes)"
                  << std::endl;
        // libFuzzer never hands over a null pointer, not even for an empty input.
        static const std::uint8_t none = 0;
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.empty() ? &none : data.data(), data.size());
    }
    std::cout << inputs.size() << " inputs replayed" << std::endl;
    return 0;
}
