// An action animation on the headless backend: a battle with a member in slot 0 and an enemy in slot 12, wired to
// a game whose folder holds the generated pictures and sounds.
#pragma once

#include "platform/dx.h"
#include "platform/platform.h"
#include "spells/action/spell.h"
#include "support/battle_fixture.h"
#include "support/game_harness.h"
#include "system/system.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class AnimationFixture : public testing::Test {
protected:
    AnimationFixture()
    {
        w.battle->system = &harness.system();
        w.Member(0, 1);
        w.Enemy(12);
    }

    /// The action as the battle creates it, cast by slot 0 on target.
    CSpell& Build(int number, int target = 12)
    {
        w.battle->actorSlot = 0;
        w.battle->targetSlot = target;
        w.battle->CreateSpell(number, 1, w.battle.get());
        return *w.battle->currentSpell;
    }

    /// The action as an enemy's turn creates it: cast by the enemy in slot 12 on the member in slot 0.
    CSpell& CastByEnemy(int number)
    {
        w.battle->actorSlot = 12;
        w.battle->targetSlot = 0;
        w.battle->CreateSpell(number, 1, w.battle.get());
        return *w.battle->currentSpell;
    }

    /// Paints the whole back buffer one colour with no blending.
    static void Paint(unsigned colour)
    {
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_draw_box(0, 0, 800, 600, colour, 1);
    }

    CSystem& system() { return harness.system(); }

    GameHarness harness{ HarnessData::Generated };
    BattleWorld w;
};

/// Pictures and sounds loaded and not yet released.
inline int LivePictures()
{
    return platform::LiveHandles(platform::HandleKind::Picture);
}
inline int LiveSounds()
{
    return platform::LiveHandles(platform::HandleKind::Sound);
}

/// Collects the files a test asks for that the game folder lacks, for as long as it lives.
struct MissingFiles {
    explicit MissingFiles(std::vector<std::string>& into)
    {
        platform::SetMissingFileObserver([&into](const std::string& path) { into.push_back(path); });
    }
    ~MissingFiles() { platform::SetMissingFileObserver(nullptr); }
    MissingFiles(const MissingFiles&) = delete;
    MissingFiles& operator=(const MissingFiles&) = delete;
};

/// The paths of the sounds played since the sound log held `from` entries, in order.
inline std::vector<std::string> SoundPlaysSince(size_t from)
{
    std::vector<std::string> plays;
    const auto& log = platform::SoundLog();
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].kind == platform::SoundEvent::Kind::Play)
            plays.push_back(log[i].path);
    }
    return plays;
}

/// Answers every dx_get_rand(n) with a fixed value and records each n, for animations that draw hundreds of numbers.
class RecordingRandom {
public:
    explicit RecordingRandom(int answer = 0)
    {
        platform::SetRandomHook([this, answer](int n) {
            requests.push_back(n);
            return std::min(answer, n);
        });
    }
    ~RecordingRandom() { platform::SetRandomHook(nullptr); }
    RecordingRandom(const RecordingRandom&) = delete;
    RecordingRandom& operator=(const RecordingRandom&) = delete;

    std::vector<int> requests;
};
