// The command menus of a front member choosing its action: the main menu, target rings, the spell list, the swap
// grid and the inspect view, each animating its entry on the scene frame.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/screen_labels.h"

#include <algorithm>

using namespace battle_draw;

namespace {

// Paints the command menu for one frame: DrawCommand builds a MenuPainter, which copies the tint
// and clocks once, and Draw lays down the backdrop before handing over to the painter of the
// current commandState. Nothing is kept between calls; entry animations are computed from the
// scene frame F and steady pulses from f and t. Later draws cover earlier ones, so the order of
// calls in each state decides what a veil darkens and what stands in front. Blend and brightness
// are held by guards whose scopes limit them to the draws meant.
constexpr int kDescriptionLines = 4;
constexpr int kSpellRowsShown = 8;

// Indexed by commandCursor. MainMenu swaps the last entry for kNoEscapeHelp in battles that are
// not random, so fleeing must stay last.
constexpr const char* kMainHelp[labels::kBattleCommandCount] = {
    "攻撃と魔力、得意な方を使って通常攻撃を行う",
    "ＭＰを消費し、スペルを使用する",
    "キャラクターの入れ替えを行う",
    "精神を集中し、僅かにMPを回復させる",
    "戦闘から逃走する。通常戦闘時は確実に逃走が成功するが、TPを大きく消費する。",
};
constexpr const char* kNoEscapeHelp = "イベント戦闘からは逃げる事は出来ない！";
constexpr const char* kSwapHelp = "隊列を入れ替えるキャラを選択する";

constexpr Colour kCyan{ 0, 255, 255 };
constexpr Colour kRed{ 255, 50, 50 };

// Faint marks each slot flagged as a target, Strong the slot under the cursor.
enum class Ring { Faint, Strong };

// The menu's draws all need the battle, the system, the tint and the frame counters; this bundles them.
class MenuPainter {
public:
    explicit MenuPainter(CBattle& battle)
        : b(battle),
          s(*battle.system),
          tint(FloorTint(battle)),
          f(SecondFrame(s)),
          t(PlayClock(s)),
          F(s.SceneFrame),
          angle(SmoothAngle(s))
    {
    }

    void Draw();

private:
    void MainMenu();
    void AttackTarget();
    void SpellList();
    void SpellTarget();
    void Swap(int mode);
    void Inspect();

    void Enemies() { DrawEnemies(b, KnockedOut::Shown); }
    void BigCircle() { DrawBigCircle(b, angle); }
    void Strip() { b.DrawFrontPanels(tint.r, tint.g, tint.b); }
    void Help(const char* text) const { dx_draw_text_formatted(12, 12, kWhite, s.Font16, "%s", text); }
    void ActorPulse();
    void MenuPlate();
    void Heading(int font);
    void CommandItems(bool underlines);
    void UnderlineRow();
    void Portrait(int shadowX, int shadowY);
    void EnemyRing(int slot, double scale, Ring ring);
    void PartyRing(int slot, double scale, Ring ring);
    void SwapCursor(int slot, Colour colour);
    void SpellRows();
    void MenuUnderVeil(int shadowX, int shadowY);

    // The chosen item stands 12 further right. Item 2 is at x = 162, or 174 when chosen, and at y
    // = 312.
    int ItemX(int k) const { return 130 + 16 * k + (k == b.commandCursor ? 12 : 0); }
    static int ItemY(int k) { return 220 + 46 * k; }
    const CUnit* Actor() const;
    const CCharacter* ActorRecord() const;
    const char* SkillName(int id) const;

    CBattle& b;
    // Members initialise in declaration order and the constructor reads s for f, t, F and angle,
    // so s must stay above them.
    const CSystem& s;
    const Tint tint;
    // f runs from 0 to 59 within each second and drives the pulses, while F is the scene's frame
    // count and drives the entry animations.
    const int f;
    const int64_t t;
    const int F;
    const double angle;
};

// Null when actorSlot is out of range or the slot is empty, so each caller has to test it.
const CUnit* MenuPainter::Actor() const
{
    const int a = b.actorSlot;
    return a >= 0 && a < kSlotCount ? b.units[a].get() : nullptr;
}

// Finds the roster record through the unit's Id. Ids of 0 and below have none, and the roster
// place itself may be empty, so null is a normal answer.
const CCharacter* MenuPainter::ActorRecord() const
{
    const CUnit* actor = Actor();
    if (actor == nullptr || actor->Id <= 0 || actor->Id >= kRosterSize)
        return nullptr;
    return b.party->Characters[actor->Id].get();
}

const char* MenuPainter::SkillName(int id) const
{
    const CClassSkill* table = s.classSkill;
    if (table == nullptr || id < 0 || id >= kSkillIds || table->SkillName[id] == nullptr)
        return "";
    return table->SkillName[id];
}

// Adds a second copy of the actor's panel over the one already drawn, so Strip has to run first.
// The strength climbs from 0 to 236 in an even second and falls from 255 to 19 in an odd one, one
// breath in two seconds.
void MenuPainter::ActorPulse()
{
    const int a = b.actorSlot;
    if (a < 0 || a >= kFrontSlots)
        return;
    const Blend glow(DX_BLEND_ADD, s.PlaySeconds % 2 == 0 ? 4 * f : 255 - 4 * f);
    b.DrawMemberPanel(FrontPanelX(a), kFrontPanelY, a, tint.r, tint.g, tint.b);
}

void MenuPainter::MenuPlate()
{
    {
        // The block ends the tint before the next picture, which is drawn at full brightness.
        const Brightness tinted(tint.r, tint.g, tint.b);
        s.DrawImage(0, 208, b.selectPictures[0], 1, 1);
    }
    s.DrawImage(4, 210, b.selectPictures[1], 1, 1);
    const Blend glow(DX_BLEND_ADD, 180);
    s.DrawRotated(-40, 332, 1.0, 2 * t * kTenthDegree, AcsCircleL(b), 1, 0, 0);
}

// The early return comes before the font size is touched, so each path leaves it at 16. SpellRows
// relies on that when it measures text without naming a font.
void MenuPainter::Heading(int font)
{
    const CUnit* actor = Actor();
    if (actor == nullptr)
        return;
    dx_set_font_size(32);
    dx_draw_text_formatted(8, 145, kWhite, font, "Lv");
    s.DrawNumber(actor->Level, 48, 132, 2, 0);
    if (const CCharacter* record = ActorRecord())
        dx_draw_text_formatted(36, 177, kWhite, font, "%s", record->FullName.c_str());
    dx_set_font_size(16);
}

// Uses the places of unchosen items: 16 * k + 20 is ItemX without its shift of 12, less 110. The
// main menu's lines therefore stay still while the chosen item moves out.
void MenuPainter::UnderlineRow()
{
    for (int k = 0; k < labels::kBattleCommandCount; ++k)
        s.DrawImage(16 * k + 20, 46 * k + 243, b.selectPictures[2], 1, 1);
}

// With underlines set, each line follows its item, including the chosen one's shift; MainMenu
// passes false because UnderlineRow has already drawn them.
void MenuPainter::CommandItems(bool underlines)
{
    for (int k = 0; k < labels::kBattleCommandCount; ++k) {
        const int x = ItemX(k), y = ItemY(k);
        const bool chosen = k == b.commandCursor;
        if (underlines)
            s.DrawImage(x - 110, y + 23, b.selectPictures[2], 1, 1);
        if (chosen) {
            s.DrawImage(x - 110, y - 6, b.selectPictures[3], 1, 1);
            // Starts after the bar is drawn, so only the enlarged icon is darkened.
            const Brightness dark(50);
            dx_draw_image_rotated(x + 51, y + 20, 1.4, 0.0, b.selectIcons[k], 1);
        } else {
            dx_draw_image_rotated(x + 51, y + 20, 1.0, 0.0, b.selectIcons[k], 1);
        }
    }
}

void MenuPainter::Portrait(int shadowX, int shadowY)
{
    const CCharacter* record = ActorRecord();
    if (record == nullptr)
        return;
    const int picture = record->PortraitPicture;
    // Only the main menu slides the portrait in, over frames 0 to 5; the other states show it at
    // rest from their first frame.
    const bool sliding = b.commandState == CBattle::kMenuMain && F < 6;
    {
        // Brightness 0 turns the same picture into a black silhouette for the shadow. The block
        // ends both guards so the portrait over it keeps its colours.
        const Brightness black(0);
        const Blend shadow(DX_BLEND_ALPHA, sliding ? 33 * F : 200);
        // While sliding, the shadow keeps 16 right of and 8 below the portrait, the same offset
        // MainMenu passes for the rest position. Its alpha grows from 0 to 165, then settles at
        // 200.
        s.DrawImage(sliding ? 5 * F - 14 : shadowX, sliding ? 8 : shadowY, picture, 1, 1);
    }
    if (sliding) {
        const Blend fade(DX_BLEND_ALPHA, 45 * F);
        s.DrawImage(5 * F - 30, 0, picture, 1, 1);
    } else {
        s.DrawImage(0, 0, picture, 1, 1);
    }
}

// A ring is four draws: a dark base, the ring in the tint's green and blue, then two multiplies at full brightness,
// which deepen it only by the picture's own colour. The tint stays on the ring alone: carried into the multiplies,
// it would take its weak channel out twice more and leave a ring as dark as the panels it marks.
template <class Draw> void TintedRing(const Tint& tint, int baseAlpha, int ringAlpha, int deepening, const Draw& draw)
{
    {
        const Brightness black(0);
        const Blend base(DX_BLEND_ALPHA, baseAlpha);
        draw();
    }
    {
        // Red and blue take the tint's green, and green takes its blue: a tint of 255, 200, 150
        // colours the ring 200, 150, 200.
        const Brightness tinted(tint.g, tint.b, tint.g);
        const Blend ring(DX_BLEND_ALPHA, ringAlpha);
        draw();
    }
    const Blend deepen(DX_BLEND_MUL, deepening);
    draw();
    draw();
}

// Must be drawn before the enemies so they stand on the ring; the height is 0.4 of the width,
// which lays it flat. A strong ring keeps its base at 255 while its colour falls from 255 to 137
// each second; a faint one goes from 80 to 51 throughout.
void MenuPainter::EnemyRing(int slot, double scale, Ring ring)
{
    const int x = EnemyX(slot), y = EnemyY(slot) + 8;
    const double a = -4 * t * kTenthDegree;
    const bool strong = ring == Ring::Strong;
    const int faint = 80 - f / 2;
    TintedRing(tint, strong ? 255 : faint, strong ? 255 - 2 * f : faint, strong ? 255 : faint,
        [&] { s.DrawScaledRotatedF(x, y, scale, 0.4 * scale, a, AcsCircleS(b), 0); });
}

// Unlike the enemy ring it is round, and it comes after the strip because it lies over the panels.
// All its layers share one strength, so a strong ring fades as a whole. Slot 3 is centred at x =
// 630.
void MenuPainter::PartyRing(int slot, double scale, Ring ring)
{
    const int x = 90 + 180 * slot, y = 500;
    const double a = -4 * t * kTenthDegree;
    const int strength = ring == Ring::Strong ? 255 - 2 * f : 80 - f / 2;
    TintedRing(tint, strength, strength, strength, [&] { dx_draw_image_rotated(x, y, scale, a, AcsCircleS(b), 1); });
}

// Two circles turn against each other, the outer one additive. Both close in over seven frames,
// from 3.9 to 0.75 and from 2.6 to 0.5. A cursor outside the party slots draws nothing.
void MenuPainter::SwapCursor(int slot, Colour colour)
{
    if (slot < 0 || slot >= kPartySlots)
        return;
    const int x = SwapPanelX(slot) + 94, y = SwapPanelY(slot) + 52;
    const Brightness coloured(colour.r, colour.g, colour.b);
    {
        const Blend glow(DX_BLEND_ADD, 100);
        dx_draw_image_rotated(x, y, F < 7 ? 0.75 + 0.45 * (7 - F) : 0.75, -2 * t * kDegree, AcsCircleS(b), 1);
    }
    dx_draw_image_rotated(x, y, F < 7 ? 0.5 + 0.3 * (7 - F) : 0.5, 2 * t * kDegree, AcsCircleS(b), 1);
}

void MenuPainter::SpellRows()
{
    const int last = b.spellCount - 1;
    // Lists longer than eight are pushed up so the last row keeps its place. With ten spells raise
    // is 42 and the last row is at 312 + 189 - 42 = 459, where the eighth of eight also stands.
    const int raise = last >= kSpellRowsShown ? 21 * (last - (kSpellRowsShown - 1)) : 0;
    // Without an actor the MP counts as 0, so each spell with a cost is dimmed.
    const int64_t mp = Actor() != nullptr ? Actor()->Mp : 0;
    for (int i = 0; i <= last; ++i) {
        // Rows arrive one after another, each starting 16 further left than the one above. Row 2
        // starts at 312 and reaches 360 at F = 12.
        const int bx = std::min(360 - 16 * (i + 1) + 4 * F, 360);
        const int by = 312 + 21 * i - raise;
        // Row i begins to show after F = 2 * (i + 1): row 0 after frame 2, row 2 after frame 6.
        const int alpha = 50 * F - 100 * (i + 1);
        const Blend fade(DX_BLEND_ALPHA, alpha);
        {
            const Brightness tinted(tint.r, tint.g, tint.b);
            s.DrawImage(bx + 346, by, s.ChoiceBar_S[8], 1, 1);
            s.DrawImage(bx, by, s.ChoiceBar_L[8], 1, 1);
            if (i == b.commandSubCursor) {
                // The mode is switched by hand because a nested Blend would leave blend none
                // behind it. The alpha mode must return for the row's text to keep fading with its
                // bar.
                dx_set_blend_mode(DX_BLEND_ADD, alpha);
                s.DrawImage(bx, by, s.ChoiceBar_L[8], 1, 1);
                dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
            }
        }
        // A spell the actor cannot pay for is dimmed but stays selectable.
        const Brightness dim(int64_t(b.spellCosts[i]) > mp ? 100 : 255);
        dx_draw_text_formatted(bx + 8, by + 2, kWhite, s.Font16, "%s", SkillName(b.spellList[i]));
        const int right = bx + 420;
        // Right-aligned by subtracting the measured width. Both formats must match, trailing space
        // included, or the edge shifts.
        dx_draw_text_formatted(right - dx_measure_text_formatted("%dMP ", b.spellCosts[i]), by + 2, kWhite, s.Font16,
            "%dMP ", b.spellCosts[i]);
    }
    {
        const Brightness tinted(tint.r, tint.g, tint.b);
        s.DrawImage(0, 492, s.NBase, 1, 1);
    }
    // The clamp keeps the read inside spellList whatever the cursor holds; even an empty list
    // reads place 0.
    const int id = b.spellList[std::clamp(b.commandSubCursor, 0, kSpellListLength - 1)];
    dx_draw_text_formatted(10, 496, dx_get_color(255, 200, 200), s.Font16, "%s", SkillName(id));
    if (const CClassSkill* table = s.classSkill; table != nullptr && id >= 0 && id < kSkillIds) {
        // A description line may be null, and such a line is drawn as an empty string.
        const char* const lines[kDescriptionLines]
            = { table->SkillText1[id], table->SkillText2[id], table->SkillText3[id], table->SkillText4[id] };
        for (int i = 0; i < kDescriptionLines; ++i)
            dx_draw_text_formatted(20, 522 + 18 * i, kWhite, s.Font16, "%s", lines[i] != nullptr ? lines[i] : "");
    }
}

void MenuPainter::Draw()
{
    DrawBackdrop(b, 170, angle, false);
    switch (b.commandState) {
    case CBattle::kMenuMain: MainMenu(); break;
    case CBattle::kMenuAttack: AttackTarget(); break;
    case CBattle::kMenuSpellList: SpellList(); break;
    case CBattle::kMenuSwapFirst:
    case CBattle::kMenuSwapSecond:
    case CBattle::kMenuSwapRunning: Swap(b.commandState); break;
    case CBattle::kMenuInspect: Inspect(); break;
    // The spell target states are taken as one range, so their values must stay together between
    // kMenuSpellConfirm and kMenuSpellAlly. A state outside it shows the backdrop alone.
    default:
        if (b.commandState >= CBattle::kMenuSpellConfirm && b.commandState <= CBattle::kMenuSpellAlly)
            SpellTarget();
        break;
    }
}

void MenuPainter::MainMenu()
{
    Enemies();
    BigCircle();
    // The veil darkens only what is already drawn, the enemies and the big circle; the menu and
    // the strip come after it. It deepens by 20 a frame to 100, then holds 128.
    DrawVeil(F < 6 ? 20 * F : 128);
    MenuPlate();
    UnderlineRow();
    Portrait(16, 8);
    Heading(s.Font32);
    CommandItems(false);
    b.DrawEffectListBottomUp(b.actorSlot);
    Strip();
    ActorPulse();
    DrawTopFrame(b);
    // Keeps the help index inside kMainHelp even if the cursor is out of range.
    const int k = std::clamp(b.commandCursor, 0, labels::kBattleCommandCount - 1);
    Help(k == labels::kBattleCommandCount - 1 && b.battleType != kBattleRandom ? kNoEscapeHelp : kMainHelp[k]);
}

void MenuPainter::AttackTarget()
{
    // commandSubCursor counts from the first enemy here, hence the added base. The ring shrinks
    // from 4.2 to 1.2 by F = 5, so the switch to the fixed scale at 6 shows no jump.
    EnemyRing(kFirstEnemySlot + b.commandSubCursor, F < 6 ? 4.2 - 0.6 * F : 1.2, Ring::Strong);
    Enemies();
    BigCircle();
    Strip();
    ActorPulse();
    DrawTopFrame(b);
    Help("通常攻撃の対象選択");
    b.DrawEnemyPlates();
    b.DrawEffectListBottomUp(b.commandSubCursor + kFirstEnemySlot);
}

// The scene veiled at 128 under the menu plate, the heading, the command items and the portrait: what the spell
// list and the swap grid open over.
void MenuPainter::MenuUnderVeil(int shadowX, int shadowY)
{
    Enemies();
    BigCircle();
    // Has to come before the plate, heading and items, which stay bright over the darkened scene.
    DrawVeil(128);
    MenuPlate();
    Heading(s.Font16);
    CommandItems(true);
    Portrait(shadowX, shadowY);
}

void MenuPainter::SpellList()
{
    MenuUnderVeil(16, 8);
    Strip();
    ActorPulse();
    // A second veil, deepening to 88 by F = 11, dims the menu and the strip as well, so the spell
    // rows stand out.
    DrawVeil(std::min(8 * F, 88));
    // The chosen command comes back above the veil, a shrinking ring closing on it.
    const int k = std::clamp(b.commandCursor, 0, labels::kBattleCommandCount - 1);
    const int x = ItemX(k), y = ItemY(k);
    {
        const Blend glow(DX_BLEND_ADD, 50 * F);
        // The scale drops from 10.0 by 1.0 a frame to 1.0 at F = 9, then stays at 0.5 from F = 10.
        dx_draw_image_rotated(
            x + 48, y + 20, std::max(10000 - 1000 * F, 500) / 1000.0, 2 * F * kDegree, AcsCircleS(b), 1);
    }
    // Repeats the bar and icon of CommandItems at the same place but at full brightness, not at
    // 50.
    s.DrawImage(x - 110, y - 6, b.selectPictures[3], 1, 1);
    dx_draw_image_rotated(x + 51, y + 20, 1.4, 0.0, b.selectIcons[k], 1);
    SpellRows();
    DrawTopFrame(b);
    Help("使用するスペルの選択");
}

void MenuPainter::SpellTarget()
{
    const double enemyScale = F < 6 ? 4.2 - 0.6 * F : 1.2;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (b.targetFlags[slot] >= 1)
            EnemyRing(slot, enemyScale, Ring::Faint);
        // commandTarget is a full slot number that can name an enemy or a front member, so both
        // loops compare it. A flagged slot under the cursor gets both rings.
        if (slot == b.commandTarget)
            EnemyRing(slot, enemyScale, Ring::Strong);
    }
    Enemies();
    BigCircle();
    Strip();
    ActorPulse();
    // Shrinks from 3.6 to 0.6 by F = 5, in step with the enemy rings.
    const double partyScale = F < 6 ? 3.6 - 0.6 * F : 0.6;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (b.targetFlags[slot] >= 1)
            PartyRing(slot, partyScale, Ring::Faint);
        if (slot == b.commandTarget)
            PartyRing(slot, partyScale, Ring::Strong);
    }
    DrawTopFrame(b);
    Help("スペルの対象選択");
    b.DrawEnemyPlates();
    b.DrawEffectListBottomUp(b.commandTarget);
}

void MenuPainter::Swap(int mode)
{
    // Only the first choice animates its opening. The later modes start from the final values, so
    // the grid does not fade in again.
    const bool entering = mode == CBattle::kMenuSwapFirst;
    MenuUnderVeil(8, 4);
    DrawVeil(entering ? std::min(10 * F, 128) : 128);
    // Reaches 240 at F = 12, one frame before the veil reaches 128.
    const int boxAlpha = entering ? std::min(20 * F, 240) : 240;
    DrawBox(0, 486, 800, 600, dx_get_color(tint.r, tint.g, tint.b), boxAlpha);
    DrawBox(0, 244, 800, 486, dx_get_color(tint.r / 3, tint.g / 3, tint.b / 3), boxAlpha);

    const int first = b.commandSubCursor, second = b.commandTarget;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        // The two panels being exchanged are left out here and drawn last, so they pass over the
        // others.
        if (mode == CBattle::kMenuSwapRunning && (slot == first || slot == second))
            continue;
        if (entering && slot >= kFrontSlots) {
            // The reserve rows slide in from the left one panel after another.
            const int since = F - (slot - 4);
            // since counts the frames from this panel's turn: slot 4 starts at F = 0, slot 7 at F
            // = 3. The panel starts 24 to the left, closes 4 a frame and is in place after six,
            // while its alpha rises by 20 a frame.
            const Blend fade(DX_BLEND_ALPHA, 20 * since);
            const int x = SwapPanelX(slot) - (F < slot + 2 ? 24 - 4 * since : 0);
            b.DrawMemberPanel(x, SwapPanelY(slot), slot, tint.r, tint.g, tint.b);
        } else {
            b.DrawMemberPanel(SwapPanelX(slot), SwapPanelY(slot), slot, tint.r, tint.g, tint.b);
        }
    }
    if (mode == CBattle::kMenuSwapFirst) {
        SwapCursor(first, kCyan);
        b.DrawEffectListTopDown(first);
    } else if (mode == CBattle::kMenuSwapSecond) {
        // The first choice keeps a steady cyan ring without the closing animation, while the red
        // cursor looks for the second. The effect list stays on the first choice too.
        if (first >= 0 && first < kPartySlots) {
            const Brightness cyan(kCyan.r, kCyan.g, kCyan.b);
            const Blend glow(DX_BLEND_ADD, 255);
            dx_draw_image_rotated(SwapPanelX(first) + 94, SwapPanelY(first) + 52, 0.5, -t * kDegree, AcsCircleS(b), 1);
        }
        SwapCursor(second, kRed);
        b.DrawEffectListTopDown(first);
    } else {
        // Each panel leaves on one side and comes back from the other, showing the unit its slot now holds.
        const int offset = F <= 10 ? 80 * F : F <= 20 ? 800 - 80 * (F - 10) : 0;
        // The two panels move in opposite directions by the same offset: 400 at F = 5, 800 at F =
        // 10, 400 again at F = 15 and 0 from F = 20.
        for (const auto& [slot, direction] : { std::pair{ first, 1 }, std::pair{ second, -1 } }) {
            if (slot >= 0 && slot < kPartySlots)
                b.DrawMemberPanel(
                    SwapPanelX(slot) + direction * offset, SwapPanelY(slot), slot, tint.r, tint.g, tint.b);
        }
    }
    DrawTopFrame(b);
    Help(kSwapHelp);
}

// Enemies and front members can be inspected; a slot between them gets neither ring nor list. The
// rings use the resting scales 1.2 and 0.6, so moving the cursor replays no entry. An enemy's list
// is drawn before the strip and a member's after it.
void MenuPainter::Inspect()
{
    const int slot = b.commandSubCursor;
    const bool enemy = slot >= kFirstEnemySlot && slot < kSlotCount;
    if (enemy)
        EnemyRing(slot, 1.2, Ring::Strong);
    Enemies();
    BigCircle();
    if (enemy)
        b.DrawEffectListTopDown(slot);
    Strip();
    if (slot >= 0 && slot < kFrontSlots) {
        PartyRing(slot, 0.6, Ring::Strong);
        b.DrawEffectListBottomUp(slot);
    }
    ActorPulse();
    b.DrawEnemyPlates();
    DrawTopFrame(b);
    Help("敵味方の情報を閲覧する");
}

} // namespace

// A new painter each call is what keeps its copied clocks and tint current.
void CBattle::DrawCommand()
{
    MenuPainter(*this).Draw();
}
