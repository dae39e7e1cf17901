#pragma once

// Shared by the fuzz harnesses: the libFuzzer entry point every harness defines, the view of
// an input as text, and the properties a harness checks beyond "no crash".

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace primitiva::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace primitiva::fuzz

// A property every input must keep. A broken one aborts: the fuzzer reports it as a crash
// and saves the input, the corpus replay fails.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? static_cast<void>(0) : ::primitiva::fuzz::checkFailed(#condition, __FILE__, __LINE__))
