// Whether the tests run in the sanitizer build, where every pixel a draw writes is checked access by access and costs
// many times what it does in the regular build. The raster code's own tests check the drawing there; a test that
// plays many frames to look at one draws only that one there, and the regular build draws them all.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
