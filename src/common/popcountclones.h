#pragma once

// A function marked PRIMITIVA_POPCOUNT_CLONES is built twice, with and without the
// processor's popcount instruction, and the loader picks the one the processor can run. The
// build targets every x86-64 processor, where std::popcount is otherwise a library call;
// mark the few functions whose loops count bits.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PRIMITIVA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#endif
#endif
#ifndef PRIMITIVA_POPCOUNT_CLONES
#define PRIMITIVA_POPCOUNT_CLONES
#endif
