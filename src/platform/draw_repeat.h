// Scripts draw some pictures several times over in one place with one blend, to make them stronger than one draw
// can. Such a picture is sampled once and each run of its samples blended that many times: every pixel goes through
// the same blends in the same order as with separate draws, so the screen is the same.
#pragma once

namespace platform {

/// While one lives, every picture draw blends each of its runs `times` times, as that many draws one after another
/// with the same state would.
class RepeatedDraws {
public:
    explicit RepeatedDraws(int times);
    ~RepeatedDraws();
    RepeatedDraws(const RepeatedDraws&) = delete;
    RepeatedDraws& operator=(const RepeatedDraws&) = delete;

private:
    int previous;
};

} // namespace platform
