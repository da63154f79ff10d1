/*
 * Turns an environment variable into a cap on vector width and names the widest path that passes
 * both that cap and the processor checks.
 */
#include "platform/simd.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {
    int ReadVectorCap()
    {
        const char* text = std::getenv("VORLAINE_SIMD");
        if (!text)
            return 64;
        constexpr struct {
            std::string_view name;
            int bytes;
        } kCaps[] = { { "avx512", 64 }, { "avx2", 32 }, { "plain", 0 } };
        for (const auto& cap : kCaps)
            if (cap.name == text)
                return cap.bytes;
        std::fprintf(stderr, "VORLAINE_SIMD=%.40s is not avx512, avx2 or plain: ignored\n", text);
        return 64;
    }
} // namespace

int VectorCapBytes()
{
    // Initialised on the first call only, so later changes to the environment have no effect and a
    // bad value is reported once.
    static const int cap = ReadVectorCap();
    return cap;
}

const char* VectorPathName()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx512())
        return "AVX-512";
    if (HasAvx2())
        return "AVX2";
#endif
    return "plain";
}

} // namespace platform
