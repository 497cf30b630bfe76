/*
 * Prints the broken promise to stderr, then aborts the process at once.
 */
#include "promise.h"

#include <cstdio>
#include <cstdlib>

namespace velarine::fuzzing {

void promiseBroken(const char *promise)
{
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

} // namespace velarine::fuzzing
