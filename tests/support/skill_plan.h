// What a careful player learns on the camp's skill page, and in what order: first what keeps the long walks through
// the deep zones clear of battles, then what lets a member's blows pass a high defence, then what speeds every later
// grind, then what the front row lends the whole party, then the boost of the stat the member's role lives by, then
// the rest a level at a time.
#pragma once

#include <span>
#include <vector>

class CCharacter;

namespace road {

/// What a member does in a battle: strikes with its attack, casts with its magic, or keeps the others standing.
enum class SkillRole { Attacker, Caster, Healer };

/// One skill the skill page offers a member, as the page reads it.
struct OfferedSkill {
    int id = 0;
    int level = 0; ///< the level learned
    int maxLevel = 0; ///< the highest level the page sells
    bool open = true; ///< false for a boost the member has no aptitude for
};

/// A member as the plan reads it: its offered skills, its role and its place in the formation.
struct SkillSheet {
    std::vector<OfferedSkill> offered;
    SkillRole role = SkillRole::Attacker;
    bool front = false;
};

/// One step of the plan: `id` learned up to `level`.
struct SkillWish {
    int id = 0;
    int level = 0;
    friend bool operator==(const SkillWish&, const SkillWish&) = default;
};

/// The steps in the order the member's points are to go, each a level above the one before it for its skill.
/// `paying` lists the front-row slayers and element powers that pay against the late bosses; of those, the ones in
/// `claimed` are held by another member already, and several holders do not stack, so the member leaves them.
std::vector<SkillWish> PlanSkills(const SkillSheet& sheet, std::span<const int> paying, std::span<const int> claimed);

/// Whether `skill` is a front-row power whose holders do not stack (a slayer or an element power).
bool SharedPower(int skill);

/// The slayers and element powers that pay against the late bosses: the slayer of each of their kinds and the
/// power of each element one of them is weak to.
std::vector<int> LateBossPowers();

/// The member's role: a healer when one of its spells restores an ally, else a caster when its magic is above its
/// attack, else an attacker.
SkillRole RoleOf(const CCharacter& member);

/// Whether `skill` slows the encounter gauge for the whole formation while its holder stands in it.
bool SlowsTheGauge(int skill);

/// The skills worth a front place to the member who can learn them: every worn item counting twice, the target's
/// defence and mind at a tenth, and the plain attack passing four fifths of the target's guard.
bool ChangesFights(int skill);

} // namespace road
