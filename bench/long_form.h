// The benchmarks that would run for minutes run a short form unless VORLAINE_BENCH_LONG=1 asks for the long one, so
// `make bench` stays short; bench/README.md says what each long form adds.
#pragma once

#include <cstdlib>

inline bool LongFormAsked()
{
    const char* asked = std::getenv("VORLAINE_BENCH_LONG");
    return asked && std::atoi(asked) > 0;
}
