#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz target checks a parser's own promises, not only that it survives:
// a broken one is said on stderr and ends the process with abort(), which
// libFuzzer reports as a crash with the input that broke it, and the replay
// of the corpus (make test) as a failed test.
namespace velarine::fuzzing {

[[noreturn]] void promiseBroken(const char *promise);

inline void promise(bool kept, const char *what)
{
    if (!kept)
        promiseBroken(what);
}

} // namespace velarine::fuzzing

// libFuzzer's entry point, which each target defines; replay.cpp calls it too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
