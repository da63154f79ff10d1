// The camp menu's main page and its pages, each in a game of its own: opened in the town and on a floor, with few
// members and with twelve.
#include "gallery/gallery.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"

#include <string>

namespace {

// The main page's header with a fourth member joined but left out of the formation, as the party facility leaves a
// joined member out: the average is the three placed members'.
void ThreeOfFour(Gallery& g)
{
    g.GameState().Party->JoinedFlag[4] = 1;
    g.Road().Step(5);
    g.Shot("camp-three-members");
}

// The next piece of the list, its description beside it.
void NextPiece(Gallery& g)
{
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Step(30);
    g.Shot("camp-town-equipment-list-piece");
}

// The skill list down to the leader's first personal skill, below the boosts and the two common skills.
void PersonalSkill(Gallery& g, const std::string& name)
{
    constexpr int kFirstPersonalSkillRow = 14;
    for (int row = 0; row < kFirstPersonalSkillRow; ++row)
        g.Road().Press(DX_PAD_DOWN);
    g.Road().Step(20);
    g.Shot(name);
}

void PersonalSkillOfFew(Gallery& g)
{
    PersonalSkill(g, "camp-town-skills-list-personal");
}

void PersonalSkillOfTwelve(Gallery& g)
{
    PersonalSkill(g, "camp-full-skills-list-personal");
}

// The options whose help lines run longest: the screen effects and the dungeon's effects.
void LongHelpLines(Gallery& g)
{
    struct HelpShot {
        const char* name;
        int row;
    };
    const CMenu& menu = *g.GameState().Menu;
    for (const HelpShot& shot : { HelpShot{ "camp-options-help", 2 }, HelpShot{ "camp-options-help-dungeon", 6 } }) {
        if (!g.PressUntil(
                DX_PAD_DOWN, 20, [&] { return menu.OptionCursor == shot.row; }, shot.name))
            return;
        g.Road().Step(20);
        g.Shot(shot.name);
    }
}

constexpr Under kTwelve = Under::Many;

// clang-format off
constexpr RoutedPage kCampPages[] = {
    // shot                                   settle  more                   under    as
    { "camp-town-main",                       20,     ThreeOfFour },
    { "camp-town-status",                     30 },
    { "camp-town-status-member",              30 },
    { "camp-town-status-member-explanation",  30 },
    { "camp-town-status-member-skills",       30 },
    { "camp-town-status-member-other",        30 },
    { "camp-town-equipment",                  30 },
    { "camp-town-equipment-slots",            30 },
    { "camp-town-equipment-list",             30,     NextPiece },
    { "camp-town-equipment-sub-list",         30 },
    { "camp-town-items",                      30 },
    { "camp-town-items-list",                 30 },
    { "camp-town-escape-refused",             30 },
    { "camp-town-formation",                  30 },
    { "camp-town-formation-pick",             30 },
    { "camp-town-formation-swapping",         3 },
    { "camp-town-skills",                     30 },
    { "camp-town-skills-list",                30,     PersonalSkillOfFew },
    { "camp-town-rest-refused",               30 },
    { "camp-town-options",                    30,     LongHelpLines },
    { "camp-town-options-title-question",     30 },
    { "camp-full-escape",                     30,     nullptr,               kTwelve },
    { "camp-full-skills-refused",             30,     nullptr,               kTwelve },
    { "camp-full-rest",                       30,     nullptr,               kTwelve },
    { "camp-full-rest-resting",               15,     nullptr,               kTwelve },
    { "camp-full-skills-list",                30,     PersonalSkillOfTwelve, kTwelve },
    { "camp-town-main",                       20,     nullptr,               kTwelve, "camp-full-main" },
    { "camp-town-status",                     30,     nullptr,               kTwelve, "camp-full-status" },
    { "camp-town-status-member",              30,     nullptr,               kTwelve, "camp-full-status-member" },
    { "camp-town-status-member-skills",       30,     nullptr,               kTwelve, "camp-full-status-member-skills" },
    { "camp-town-equipment",                  30,     nullptr,               kTwelve, "camp-full-equipment" },
    { "camp-town-equipment-list",             30,     nullptr,               kTwelve, "camp-full-equipment-list" },
    { "camp-town-items",                      30,     nullptr,               kTwelve, "camp-full-items" },
    { "camp-town-formation",                  30,     nullptr,               kTwelve, "camp-full-formation" },
    { "camp-town-formation-pick",             30,     nullptr,               kTwelve, "camp-full-formation-pick" },
    { "camp-town-skills",                     30,     nullptr,               kTwelve, "camp-full-skills" },
    { "camp-town-options",                    30,     nullptr,               kTwelve, "camp-full-options" },
};
// clang-format on

} // namespace

void CampPages(Gallery& g)
{
    g.Routed(kCampPages);
}
