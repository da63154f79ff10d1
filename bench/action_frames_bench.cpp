// The heaviest action of each family, as a battle shows it, played frame by frame over a freshly painted screen with
// the generated pictures (the party's from a member in slot 0 on an enemy in slot 12, the enemies' the other way),
// its frames' CPU time on this thread taken: without and with the screen-effect pass after each frame, as the frame
// loop runs it with the screen effects off and on. Prints a table of the median and the worst frame of those plays.
//
// Which action is a family's heaviest is found by the sweep: every action of the family played once, the one whose
// 95th-percentile frame costs most kept (a picture is decoded when first drawn, which makes one frame of a first
// play slow whatever the action draws, so the kept one is played again for the table). The sweep plays some
// 40,000 frames with drawing on, minutes of CPU, so it is the long form (VORLAINE_BENCH_LONG=1); by default each family
// plays the action the last sweep found heaviest, warmed up by one play.
#include "app/game.h"
#include "battle/battle.h"
#include "long_form.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "spells/basic_action_rows.h"
#include "spells/enemy_skill_rows.h"
#include "spells/roster_17_32_rows.h"
#include "spells/roster_spell_rows.h"
#include "spells/roster_spell_rows_33_48.h"
#include "spells/spell.h"
#include "spells/subclass_action_rows.h"
#include "spells/upper_enemy_skill_rows.h"
#include "support/battle_fixture.h"
#include "support/game_harness.h"
#include "support/replay.h"
#include "system/system.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// An action that has not ended after this many frames is reported, not waited for.
constexpr int kFrameLimit = 3000;

struct Family {
    const char* name;
    std::vector<int> numbers;
    bool enemyCast;
    int lastHeaviest; ///< the heaviest action the last sweep found
};

template <class Row> std::vector<int> Numbers(std::span<const Row> rows)
{
    std::vector<int> numbers;
    for (const Row& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

std::vector<Family> Families()
{
    return {
        { "basic actions", Numbers<BasicActionRow>(kBasicActionRows), false, 10001 },
        { "sub-class actions", Numbers<SubclassActionRow>(kSubclassActionRows), false, 1311 },
        { "roster spells, members 1-16", Numbers(kRosterTables.rows), false, 542 },
        { "roster spells, members 17-32", Numbers(kRoster17to32Tables.rows), false, 620 },
        { "roster spells, members 33-48", Numbers(kLateRosterTables.rows), false, 692 },
        { "enemy skills", Numbers(kEnemySkillTables.rows), true, 20034 },
        { "late enemy skills", Numbers(kLateSkillTables.rows), true, 20148 },
    };
}

struct Played {
    int number = 0;
    int frames = 0;
    int64_t median = 0;
    int64_t p95 = 0;
    int64_t worst = 0;
    bool ended = false;
};

class Stage {
public:
    Stage() : screens(MakeEffectScreens())
    {
        platform::HeadlessSetDrawing(true);
        world.battle->system = &harness.system();
        world.Member(0, 1);
        world.Enemy(12);
    }

    /// Plays the action from its first frame to its end, each frame over a painted screen and, with `effects`,
    /// followed by the screen-effect pass.
    Played Play(int number, bool enemyCast, bool effects)
    {
        CBattle& battle = *world.battle;
        battle.actorSlot = enemyCast ? 12 : 0;
        battle.targetSlot = enemyCast ? 0 : 12;
        battle.CreateSpell(number, 1, &battle);
        CSpell& spell = *battle.currentSpell;
        std::vector<int64_t> times;
        Played played{ number };
        for (int frame = 0; frame < kFrameLimit && !played.ended; ++frame) {
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            dx_draw_box(0, 0, 800, 600, dx_get_color(40, 56, 88), 1);
            const int64_t start = ThreadCpuNanoseconds();
            played.ended = spell.Animate(frame) == 2;
            if (effects)
                ApplyScreenEffects(harness.system(), screens);
            times.push_back(ThreadCpuNanoseconds() - start);
        }
        harness.system().ShakeAmplitude = 0;
        played.frames = int(times.size());
        std::ranges::sort(times);
        played.median = times[times.size() / 2];
        played.p95 = times[times.size() * 95 / 100];
        played.worst = times.back();
        return played;
    }

private:
    GameHarness harness{ HarnessData::Generated };
    EffectScreens screens;
    BattleWorld world;
};

double Milliseconds(int64_t nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main()
{
    const bool sweep = LongFormAsked();
    Stage stage;
    std::printf(
        "Action frames, CPU time on one core (this thread): the heaviest action of each family by its "
        "95th-percentile frame, %s\n\n| family | actions | heaviest | frames | median ms, effects off | worst ms, "
        "effects off | "
        "median ms, effects on | worst ms, effects on |\n|---|---:|---:|---:|---:|---:|---:|---:|\n",
        sweep ? "every action played to find it" : "as the last sweep found it (VORLAINE_BENCH_LONG=1 sweeps)");
    int unended = 0;
    for (const Family& family : Families()) {
        Played heaviest;
        for (const int number : sweep ? family.numbers : std::vector<int>{ family.lastHeaviest }) {
            const Played played = stage.Play(number, family.enemyCast, false);
            if (!played.ended) {
                std::fprintf(stderr, "action %d did not end in %d frames\n", number, kFrameLimit);
                ++unended;
            }
            if (played.p95 > heaviest.p95)
                heaviest = played;
        }
        const Played off = stage.Play(heaviest.number, family.enemyCast, false);
        const Played on = stage.Play(heaviest.number, family.enemyCast, true);
        std::printf("| %s | %zu | %d | %d | %.2f | %.2f | %.2f | %.2f |\n", family.name, family.numbers.size(),
            heaviest.number, off.frames, Milliseconds(off.median), Milliseconds(off.worst), Milliseconds(on.median),
            Milliseconds(on.worst));
    }
    return unended == 0 ? 0 : 1;
}
