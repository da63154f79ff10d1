// The level-up facility's pages: the menu with its item and target pages over it, the roster lists, the level and
// allocation pages with the level-up banner, the all level-up result and the level unify.
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/level_up.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;
using party_draw::Text;

namespace {

// Shared by the menu, the lit formation panels and the windows that report a level down or a
// unify. A panel that is not lit gets 0, 0, 0 in its place.
constexpr TownTint kLevelUpTint{ 255, 25, 0 };
// The roster lists' plate, and the rim plate the chosen entry is drawn again on.
constexpr int kRosterPlate = 1;
constexpr int kRosterCursorRim = 3;

// Indexed by LevelUpMenu in step with kLevelUpMenuHelp, so a moved row must move in both tables.
// Row 1 must stay the all level-up: DrawMenuPage greys it by bit 1 of greyRows and picks its help
// text by the number 1.
constexpr const char* kLevelUpMenuLabels[LevelUpFacility::kMenuRows] = { "キャラの個別LvUP", "キャラ全員の一括LvUP",
    "LvUPボーナス設定", "特殊アイテム使用", "キャラのレベルダウン", "パーティ全員のLv統一", "戻る" };
constexpr const char* kLevelUpMenuHelp[LevelUpFacility::kMenuRows] = { "EXPを使い、キャラ個別でLvを上昇させる",
    "全キャラについて、現在所持しているEXPで上げられる最大値までLvを上昇させる",
    "キャラが保持しているLvUPボーナスを使い、ステータスを上昇させる", "キャラに使用するタイプの特殊アイテムを使う",
    "任意にキャラのレベルを下げる。レベル低下分の経験値は手元に戻る",
    "現在パーティに加入中のキャラ全員のLvを、指定したLvに揃える。", "Kestrelleに戻る" };
// The all level-up keeps index 1 here as in the full menu, so the result page can light row 1 and
// show help text 1.
constexpr const char* kResultRows[4] = { "キャラの個別LvUP", "キャラ全員の一括LvUP", "LvUPボーナス設定", "戻る" };

// Indexed like BonusAlloc and kAllocationIcons. The finish row is row 6 and has no entry in either
// six-entry table, so callers must test row < kFinishRow before indexing.
constexpr const char* kAllocationLabels[6]
    = { "最大HP上昇", "攻撃上昇", "防御上昇", "魔力上昇", "精神上昇", "敏捷上昇" };
// The system icons of the six stats an allocation raises, by stat slot.
constexpr int kAllocationIcons[6] = { 0, 3, 4, 5, 6, 7 };

constexpr const char* kLevelDownLines[4]
    = { "レベルダウンを行いました！　", "習得済みスキルや既に振られたLvUPボーナスはそのままですが、",
          "レベルダウン数に応じてｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが減少します。",
          "これにより、ｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが負の値になる場合があります。" };

// Filled, by the closing 1, and drawn under whatever Blend is in scope at the call; the pages open
// a block around it to choose how it mixes with what is already there.
void Box(int x0, int y0, int x1, int y1, int r, int g, int b)
{
    dx_draw_box(x0, y0, x1, y1, dx_get_color(r, g, b), 1);
}

// Slots 0-3 at the bottom, 8-11 on top, each row shifted right by 20.
int SlotX(int slot)
{
    // Slot 5 is column 1 of the middle row: 10 + 182 + 20 = 212.
    return 10 + 182 * (slot % 4) + 20 * (slot / 4);
}

// Valid for slots 0-11, the three rows of the table. Slot 5 gives row 1, so 378; a slot of 12
// would read past the end.
int SlotY(int slot)
{
    constexpr int kRowY[3] = { 494, 378, 268 };
    return kRowY[slot / 4];
}

// The ids on the item pages that belong to this facility. With 20 ids a page starting at 801, they
// are entries 8-16 of page 0 and entries 7-18 of page 1; the entries around them are shaded by
// DrawItemPage.
bool IsUsableSpecialItem(int id)
{
    return (id >= 808 && id <= 816) || (id >= 827 && id <= 838);
}

} // namespace

// One page serves several states, and the page functions read LevelUpState again for what differs
// between them. A new state needs a case here, or nothing is drawn for it, and then a look at the
// state tests inside the page it shares.
void LevelUpFacility::Draw()
{
    const int state = t.LevelUpState;
    switch (state) {
    case CTown::kFacilityEnter:
    case kMenu:
    case kLeave: DrawMenuPage(false); break;
    case kChooseLevelUp:
    case kChooseAllocation:
    case kChooseLevelDown: DrawListPage(); break;
    case kChooseLevels:
    case kBanner:
    case kChooseLevelsDown:
    case kLevelDownDone: DrawLevelPage(); break;
    case kAllocateAfterLevelUp:
    case kAllocate: DrawAllocationPage(); break;
    case kAllLevelUp: DrawAllResult(); break;
    case kChooseItem: DrawItemPage(); break;
    case kChooseTarget:
    case kItemRefused: DrawTargetPage(); break;
    case kChooseUnify:
    case kUnify: DrawUnifyPage(); break;
    default: break;
    }
}

// Called with true from DrawAllResult, which lays its veil and result over the page. In that mode
// LevelUpMenu is not read and no row is greyed, so the page does not depend on where the cursor
// was or on who can still level.
void LevelUpFacility::DrawMenuPage(bool allLevelUpResult)
{
    t.DrawBackdrop(false);
    if (allLevelUpResult) {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 65, t.CursorBack, 1);
    } else {
        const Blend blend(DX_BLEND_MUL, 255);
        Box(0, 65, 800, 227, 200, 70, 0);
    }
    // The result stands over a shorter menu with its own row lit and roster character 1, whose own large picture
    // is the keeper's.
    const FacilityMenu menu{
        .labels = allLevelUpResult ? std::span<const char* const>(kResultRows) : kLevelUpMenuLabels,
        .help = kLevelUpMenuHelp[allLevelUpResult ? 1 : t.LevelUpMenu],
        .cursor = allLevelUpResult ? 1 : t.LevelUpMenu,
        .greyRows = !allLevelUpResult && NobodyCanLevel() ? 1u << 1 : 0u,
        .bar = system.ChoiceBar_L[1],
        .tint = kLevelUpTint,
        .keeper = allLevelUpResult ? party.Characters[1]->PortraitPicture : t.KeeperPicture,
        .panorama = CTown::kLevelUp,
    };
    t.DrawFacilityMenuPage(menu);
    // Last, so that it covers the finished page, menu included.
    t.DrawFade(t.LevelUpState);
}

void LevelUpFacility::DrawListPage()
{
    const int state = t.LevelUpState;
    t.DrawBackdrop(false);
    {
        // The braces around a Blend here and on the other pages end its life before the next
        // ordinary draw, which would otherwise be mixed in the same way.
        const Blend blend(DX_BLEND_MUL, 150);
        Box(0, 105, 800, 530, 180, 0, 0);
    }
    system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    // EXP and dimmed when a level is out of reach; bonus points for everybody; EXP and dimmed at level 1.
    const int info = state == kChooseAllocation ? 2 : 1;
    const int filter = state == kChooseLevelUp ? 1 : (state == kChooseLevelDown ? 2 : 0);
    party.DrawRosterList(60, 110, t.ListTopRow, 7, kRosterPlate, info, filter);
    {
        // The chosen entry again on its rim plate, undimmed: a card lit because its member can level up must not
        // read as the cursor, nor the cursor fade on a member who cannot.
        const Blend blend(DX_BLEND_ADD, state == kChooseAllocation ? 75 : 150);
        // ListCursor counts within the seven visible rows, two entries to a row. Cursor 3 is at x
        // 60 + 340 = 400 and y 110 + 60 = 170. Position and spacing must match the DrawRosterList
        // call above, or the bright card misses the one beneath it.
        party.DrawRosterEntry(60 + 340 * (t.ListCursor % 2), 110 + 60 * (t.ListCursor / 2),
            RosterGridEntry(party.RosterList, t.ListCursor, t.ListTopRow), kRosterCursorRim, info, 0);
    }
    // The counter wants the place in the whole list, so the rows scrolled away are added back, two
    // entries each: cursor 3 with top row 2 is index 7.
    t.DrawListCounter(46, 77, t.ListCursor + 2 * t.ListTopRow, party.RosterListLast);
    const char* title = state == kChooseLevelUp ? "レベルアップさせるキャラの選択"
        : state == kChooseAllocation ? "レベルアップボーナス割り振りを行うキャラの選択"
                                     : "レベルダウンさせるキャラの選択";
    Text(12, 12, kWhite, system.Font16, title);
}

void LevelUpFacility::DrawNamePlate()
{
    {
        // The plate goes down in two layers, a multiplied image that darkens the background and
        // then the visible one. The same pairing is used for the EXP and bonus point plates.
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 50, t.Shrine_Lv[0], 1);
    }
    dx_draw_image(0, 50, t.Shrine_Lv[1], 1);
    Text(32, 64, kWhite, system.Font32, Selected().FullName.c_str());
}

// The level as it stands, three triangles, and the level it becomes; with arrows, the triangles that say which
// way the count can still move.
void LevelUpFacility::DrawLevelRow(int before, int after, bool arrows)
{
    t.DrawLevelChange(before, after);
    if (!arrows)
        return;
    const bool up = t.LevelUpState == kChooseLevels;
    const CCharacter& c = Selected();
    // The count does not go below 1, so the left triangle needs at least 2.
    const bool canShrink = t.LevelCount >= 2;
    // Going up, the EXP held must cover one more level than is now chosen, priced from the current
    // level. Going down, the result must stay at level 1 or above: at level 5 a count of 3 may
    // still grow, as 4 < 5, while a count of 4 already lands on level 1 and may not.
    const bool canGrow
        = up ? CParty::ExpForLevels(c.Level, t.LevelCount + 1, c.ExpPercent) <= c.Exp : t.LevelCount + 1 < c.Level;
    // Steps through 0, 1 and 2 pixels, ten frames each, and pushes the two triangles outward in
    // opposite directions.
    const int bob = (system.SecondFrame % 30) / 10;
    // Raising the resulting level is red, lowering it blue: left lowers a level-up and raises a level down.
    const auto tinted = [&](bool raises) { return raises ? Brightness(255, 100, 100) : Brightness(100, 200, 255); };
    if (canShrink) {
        const Brightness tint = tinted(!up);
        dx_draw_image_rotated(200 - bob, 140, 0.6, kHalfTurn, system.Triangle, 1);
    }
    if (canGrow) {
        const Brightness tint = tinted(up);
        dx_draw_image_rotated(310 + bob, 140, 0.6, 0.0, system.Triangle, 1);
    }
}

void LevelUpFacility::DrawLevelPage()
{
    const int state = t.LevelUpState;
    const int f = system.SceneFrame;
    const CCharacter& c = Selected();
    t.DrawBackdrop(false);
    system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    t.DrawTurningRings(125, 250);
    {
        // For six frames the portrait slides in from the right while it fades in: x 72 and alpha 0
        // at frame 0, x 12 and alpha 200 at frame 5, then at rest and opaque. The banner and the
        // level-down message restart no slide, since the portrait is already in place.
        const bool slides = (state == kChooseLevels || state == kChooseLevelsDown) && f < 6;
        const Blend blend(DX_BLEND_ALPHA, slides ? 40 * f : 255);
        dx_draw_image(slides ? 12 * (6 - f) : 0, 0, c.PortraitPicture, 1);
    }
    DrawNamePlate();
    const bool up = state == kChooseLevels || state == kBanner;
    // By the banner the level has been gained, so c.Level is the new level and WorkLevel holds the
    // old one. Adding LevelCount here would count the gain twice.
    if (state == kBanner)
        DrawLevelRow(t.WorkLevel, c.Level, false);
    else if (up)
        DrawLevelRow(c.Level, c.Level + t.LevelCount, true);
    else
        DrawLevelRow(c.Level, c.Level - t.LevelCount, state == kChooseLevelsDown);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 200, t.Shrine_Lv[2], 1);
    }
    dx_draw_image(0, 200, t.Shrine_Lv[3], 1);
    system.DrawNumber(c.Exp, 128, 201, kSizeM, 0);
    // A level down returns what the same levels would cost to gain, so it is priced from the lower
    // level: from level 10 with a count of 3, the sum is that of three levels starting at 7.
    // During the banner the price is paid and 0 is shown instead.
    const std::int64_t moved = up ? CParty::ExpForLevels(c.Level, t.LevelCount, c.ExpPercent)
                                  : CParty::ExpForLevels(c.Level - t.LevelCount, t.LevelCount, c.ExpPercent);
    system.DrawNumber(state == kBanner ? 0 : moved, 128, 232, kSizeM, 0);
    dx_draw_image(0, 472, t.Shrine_Lv[4], 1);
    party.DrawStatusBlock(t.SelectedRoster, 52, 476, 1);
    // The second block compares the preview record with the selected character, so that record
    // must already hold the level or allocation being considered when the page is drawn.
    party.DrawStatusCompare(kPreviewSlot, t.SelectedRoster, 428, 476, 1);
    dx_draw_image_rotated(422, 520, 0.5, 90 * kDegree, system.Triangle, 1);
    dx_draw_image_rotated(432, 520, 0.5, 90 * kDegree, system.Triangle, 1);
    Text(12, 12, kWhite, system.Font16,
        up ? "何レベルまでレベルを上昇させるかの選択" : "どの程度レベルを減少させるかの選択");
    if (state == kBanner) {
        // Darkens by 10 a frame to 150 at frame 15 and holds. The second formula also gives 150 at
        // frame 60, so there is no jump, and it reaches 0 at frame 70, together with the banner's
        // own fade.
        const int veil = f < 60 ? std::min(10 * f, 150) : 1050 - 15 * f;
        CTown::DrawVeil(veil);
        DrawBanner(f);
    } else if (state == kLevelDownDone) {
        DrawLevelDownMessage();
    }
}

// "LEVEL UP" opening vertically, its letters arriving one by one from the right, all fading from frame 60.
void LevelUpFacility::DrawBanner(int f)
{
    {
        // 848 - 12 * 60 is 128, so the fade starts from the strength held until then; it is nearly
        // gone at frame 70.
        const Blend blend(DX_BLEND_ADD, f < 60 ? 128 : 848 - 12 * f);
        system.DrawScaledRotatedF(400, 300, 1.0, f < 7 ? 0.15 * f : 1.0, 0.0, t.Shrine_Lv[18], 0);
    }
    for (int i = 0; i < 8; ++i) {
        // The 40 added from letter 5 on is the space between the two words. Letter i starts 24 * i
        // pixels to the right and moves 8 a frame, arriving at frame 3 * i: the last one starts
        // 168 pixels out and lands at frame 21.
        const int x = 112 + 80 * i + 40 * (i / 5) + (f < 3 * i ? 8 * (3 * i - f) : 0);
        // Letter i starts to show after frame i, which staggers the letters. At frame 60 the
        // second formula gives 255, so the fade begins from full opacity.
        const Blend blend(DX_BLEND_ALPHA, f < 60 ? 30 * (f - i) : 1755 - 25 * f);
        system.DrawScaledRotatedF(x, 300, 1.0, 1.0, 0.0, t.Shrine_Lv[10 + i], 0);
    }
}

void LevelUpFacility::DrawPoints(int x, int y, std::int64_t value)
{
    if (value >= 0) {
        system.DrawNumber(value, x, y, kSizeM, 0);
        return;
    }
    // A level down can leave the points negative: a minus sign and the magnitude.
    Text(x, y + 6, kWhite, system.Font16, "－");
    system.DrawNumber(-value, x + 12, y, kSizeM, 0);
}

void LevelUpFacility::DrawAllocationPage()
{
    // The selected character keeps the committed allocation while the preview record carries the
    // pending one. The rows show the preview's numbers, and their difference from the character's
    // gives the tint and the signed change.
    const CCharacter& c = Selected();
    const CCharacter& preview = Preview();
    t.DrawBackdrop(false);
    system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    t.DrawTurningRings(125, 250);
    dx_draw_image(0, 0, c.PortraitPicture, 1);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        Box(0, 200, 800, 380, 200, 0, 0);
    }
    dx_draw_image(12, 264, t.Shrine_Lv[7], 1);
    const int bar = system.ChoiceBar_L[1];
    for (int row = 0; row <= kFinishRow; ++row) {
        const bool cursor = row == t.BonusCursor;
        const int x = cursor ? 120 : 108;
        const int y = 216 + 21 * row;
        const int diff = row < kFinishRow ? preview.BonusAlloc[row] - c.BonusAlloc[row] : 0;
        // Added points turn the row cyan by lowering red to 128, removed points turn it reddish by
        // lowering green and blue to 150, and an unchanged row stays neutral. The tint is declared
        // in the loop body, so it lasts for the whole row and ends with it.
        const Brightness tint(diff > 0 ? 128 : 255, diff < 0 ? 150 : 255, diff < 0 ? 150 : 255);
        dx_draw_image(x, y, bar, 1);
        // A stat row is widened by a second bar 48 pixels to the right. The finish row instead
        // gets the same bar multiplied over itself, which makes it short and dark.
        if (row < kFinishRow) {
            dx_draw_image(x + 48, y, bar, 1);
        } else {
            const Blend blend(DX_BLEND_MUL, 255);
            dx_draw_image(x, y, bar, 1);
        }
        if (cursor) {
            const Blend blend(DX_BLEND_ADD, 255);
            dx_draw_image(x, y, bar, 1);
        }
        if (row == kFinishRow) {
            // A pale red: the row's doubled bar is nearly black, on which a deep red sinks into the red band, and
            // the effect pass's levels step darkens it again.
            Text(x + 18, y + 3, dx_get_color(255, 190, 190), system.Font16, "- 振り分け終了 -");
            // Must come before the icon, label and value below, which index six-entry tables by
            // row.
            continue;
        }
        dx_draw_image(x + 3, 213 + 21 * row, system.ElemIcon[kAllocationIcons[row]], 1);
        Text(x + 30, 219 + 21 * row, kWhite, system.Font16, kAllocationLabels[row]);
        system.DrawNumber(preview.BonusAlloc[row], x + 200, y + 4, kSizeS, 1);
        // %d writes its own minus sign, so a plus is added for gains alone; an unchanged stat
        // shows no figure.
        if (diff != 0)
            dx_draw_text_formatted(x + 230, y + 3, kWhite, system.Font16, diff > 0 ? "+%d" : "%d", diff);
        if (cursor) {
            // Left and right move the points: the triangles point so. The value ends its units digit 15 pixels
            // right of x + 200 and grows 9 pixels a digit to the left; the change is written from x + 230: the
            // triangles keep to the gaps either side, clear of both.
            const int digits = CSystem::CountDigits(preview.BonusAlloc[row]);
            // On the cursor's row x is 120, so a value of 12, two digits, puts this triangle at
            // 120 + 200 - 18 = 302 and its partner at 340.
            dx_draw_image_rotated(x + 200 - 9 * digits, y + 10, 0.25, kHalfTurn, system.Triangle, 1);
            dx_draw_image_rotated(x + 220, y + 10, 0.25, 0.0, system.Triangle, 1);
        }
    }
    DrawNamePlate();
    // Reached from a level up, the page still shows the old level from WorkLevel beside the new
    // one. Opened from the menu there is no change to show, so just the current level is drawn.
    if (t.LevelUpState == kAllocateAfterLevelUp) {
        DrawLevelRow(t.WorkLevel, c.Level, false);
    } else {
        dx_draw_image(52, 140, party.MiniLv, 1);
        system.DrawNumber(c.Level, 70, 119, kSizeL, 0);
    }
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 388, t.Shrine_Lv[5], 1);
    }
    dx_draw_image(0, 388, t.Shrine_Lv[6], 1);
    DrawPoints(220, 388, c.BonusPoints);
    dx_draw_image(0, 472, t.Shrine_Lv[4], 1);
    party.DrawStatusBlock(t.SelectedRoster, 52, 476, 1);
    party.DrawStatusCompare(kPreviewSlot, t.SelectedRoster, 428, 476, 1);
    Text(12, 12, kWhite, system.Font16, "レベルアップボーナスの振り分け");
}

void LevelUpFacility::DrawAllResult()
{
    const int f = system.SceneFrame;
    DrawMenuPage(true);
    CTown::DrawVeil(f < 4 ? 30 * f : 180);
    // A WorkLimit of 0 means that nobody gained a level. The return leaves out the list, the
    // banner and the flash, so the message stands alone over the veiled menu.
    if (t.WorkLimit == 0) {
        constexpr const char* kNobody[2] = { "現在レベルアップ可能なキャラはいませんでした……。", " " };
        t.DrawAlertWindow(kNobody, f);
        return;
    }
    system.DrawScaledRotatedF(400, 300, 1.0, f < 6 ? 0.166 * f : 1.0, 0.0, t.Shrine_Lv[8], 0);
    {
        const Blend blend(DX_BLEND_ALPHA, f < 6 ? 30 * f : 250);
        for (int n = 0; n < 49; ++n) {
            // The position comes from the roster number and not from a running count, so a
            // character who has not joined leaves a gap and the others keep their places.
            // Character 6 is at x 20 + 190 = 210 and y 120 + 30 = 150.
            if (!party.Joined(n))
                continue;
            const int x = 20 + 190 * ((n - 1) % 4);
            const int y = 120 + 30 * ((n - 1) / 4);
            const char* name = party.Characters[n]->ShortName.c_str();
            if (t.LevelsGained[n] > 0)
                dx_draw_text_formatted(x, y, kWhite, system.Font16, "%s：%dLvUP", name, t.LevelsGained[n]);
            else
                dx_draw_text_formatted(x, y, dx_get_color(128, 128, 128), system.Font16, "%s：----", name);
        }
    }
    DrawBanner(f);
    // A white flash over the finished page, at 128 on the first frame and down to 0 at frame 32.
    // It has to come last to cover the list and the banner.
    const Blend blend(DX_BLEND_ADD, 128 - 4 * f);
    FillScreen(dx_get_color(255, 255, 255));
}

// On black, not over the menu page: the special-item pages' rows, help line and plates stand over the menu's rows, its
// help line and the keeper, which would show through between them with the screen effects off.
void LevelUpFacility::DrawItemPage()
{
    const int f = system.SceneFrame;
    FillScreen(0);
    {
        const Blend blend(DX_BLEND_ALPHA, 220);
        Box(0, 253, 800, 488, 150, 25, 0);
    }
    // A frame count that runs on across seconds. Turning by SecondFrame alone would make the
    // circle jump back about 60 degrees each second.
    const int frames = system.PlaySeconds * 60 + system.SecondFrame;
    {
        const Blend blend(DX_BLEND_ADD, 255);
        dx_draw_image_rotated(510, 172, 1.0, frames * kDegree, t.AcsCircleS, 1);
    }
    {
        const Blend blend(DX_BLEND_ALPHA, 64);
        const bool opening = f < 6;
        // Over the first six frames the picture grows from 0.64 and unwinds from -72 degrees,
        // reaching 0.94 and -12 degrees at frame 5 and then settling at full size and upright.
        dx_draw_image_rotated(
            510, 172, opening ? 0.64 + 0.06 * f : 1.0, opening ? (12 * f - 72) * kDegree : 0.0, t.Shrine_Lv[9], 1);
    }
    // The page number agrees with the ids computed below: at 20 entries a page, page 40 begins
    // after id 800.
    party.DrawItemPage(40 + t.ItemPage, 56, 274);
    for (int k = 1; k <= 20; ++k) {
        const int id = 800 + 20 * t.ItemPage + k;
        // An entry stays bright if it is one of this facility's items and has been obtained at
        // some time. The number held is not looked at here, so an item with none left is not
        // shaded.
        if (IsUsableSpecialItem(id) && EquipObtained[id] != 0)
            continue;
        // Entries count from 1, odd ones on the left and even ones on the right. Entry 8 of page 0
        // is id 808, at x 400 and y 274 + 21 * 3 = 337. The cursor frame below repeats this
        // arithmetic, and ItemCursor also starts at 1.
        const int x = k % 2 == 1 ? 56 : 400;
        const int y = 274 + 21 * ((k - 1) / 2);
        const Blend blend(DX_BLEND_ALPHA, 128);
        dx_draw_box(x, y, x + 344, y + 21, 0, 1);
    }
    {
        const int x = t.ItemCursor % 2 == 1 ? 56 : 400;
        const int y = 274 + 21 * ((t.ItemCursor - 1) / 2);
        const unsigned red = dx_get_color(255, 0, 0);
        dx_draw_box(x, y, x + 344, y + 21, red, 0);
        dx_draw_box(x + 2, y + 2, x + 342, y + 19, red, 0);
    }
    const int base = t.menu->NBase0;
    {
        const Blend blend(DX_BLEND_ALPHA, 200);
        dx_draw_image(0, 492, base, 1);
    }
    {
        const Blend blend(DX_BLEND_ADD, 100);
        dx_draw_image(0, 492, base, 1);
    }
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 492, base, 1);
    }
    const int id = Item();
    // The name and description appear once the item has been obtained; until then the plate stays
    // empty.
    if (EquipObtained[id] != 0) {
        const CEquipList& items = *system.equipList;
        Text(10, 496, dx_get_color(255, 200, 200), system.Font16, t.ItemName(id));
        const char* lines[4]
            = { items.EquipText1[id], items.EquipText2[id], items.EquipText3[id], items.EquipEffectText[id] };
        for (int line = 0; line < 4; ++line)
            Text(20, 516 + 17 * line, kWhite, system.Font16, lines[line]);
    }
    Text(12, 12, kWhite, system.Font16, "使用したい特殊アイテムの選択");
}

void LevelUpFacility::DrawFormationPanels(bool targets)
{
    const int item = Item();
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        // 0 marks an empty slot. Its panel is still drawn, unlit, and the test for 0 comes first
        // so that ItemAllowed is not asked about it. Without targets, as on the unify page, every
        // filled slot is lit.
        const int n = party.FormationSlots[slot];
        const bool lit = n != 0 && (!targets || ItemAllowed(Chara(n), item));
        const TownTint tint = lit ? kLevelUpTint : TownTint{ 0, 0, 0 };
        party.DrawPanel(SlotX(slot), SlotY(slot), n, tint.r, tint.g, tint.b);
    }
}

void LevelUpFacility::DrawTargetPage()
{
    const int f = system.SceneFrame;
    const int id = Item();
    FillScreen(0);
    {
        const Blend blend(DX_BLEND_ALPHA, 220);
        Box(0, 256, 800, 600, 150, 25, 0);
    }
    DrawFormationPanels(true);
    {
        const int bar = system.ChoiceBar_L[1];
        dx_draw_image(-4, 200, bar, 1);
        Text(16, 202, kWhite, system.Font16, t.ItemName(id));
        system.DrawNumber(EquipNum[id], 304, 177, kSizeL, 1);
    }
    {
        const int slot = t.TargetCursor;
        const int x = SlotX(slot) + 94;
        const int y = 546 - 110 * (slot / 4);
        // Both rings close in on the chosen panel over seven frames, the outer from 3.9 to 0.75
        // and the inner from 2.6 to 0.5, while they turn in opposite directions.
        const int left = std::max(0, 7 - f);
        const int frames = system.PlaySeconds * 60 + system.SecondFrame;
        {
            const Brightness tint(255, 100, 100);
            const Blend blend(DX_BLEND_ADD, 100);
            dx_draw_image_rotated(x, y, 0.75 + 0.45 * left, -2 * kDegree * frames, t.AcsCircleS, 1);
        }
        dx_draw_image_rotated(x, y, 0.5 + 0.3 * left, 2 * kDegree * frames, t.AcsCircleS, 1);
    }
    Text(12, 12, kWhite, system.Font16, "アイテムを誰に使用するかの選択");
    if (t.LevelUpState != kItemRefused)
        return;
    CTown::DrawVeil(128);
    char second[192];
    // The page alone decides the wording: page 0 holds the boosts, limited to ten a character, and
    // the other the skills that can be learned once. Both formats take exactly one %s, the item's
    // name.
    const bool boost = t.ItemPage == 0;
    std::snprintf(second, sizeof second,
        boost ? "同一キャラに%sを10個以上使用することは出来ません！" : "このキャラに%sを使用することは出来ません！",
        t.ItemName(id));
    const char* lines[2]
        = { boost ? "アイテム使用限界に達しています！" : "このキャラは既に当該ブーストスキルを習得しています！",
              second };
    t.DrawAlertWindow(lines, f);
}

void LevelUpFacility::DrawLevelDownMessage()
{
    const int f = system.SceneFrame;
    CTown::DrawVeil(std::min(20 * f, 160));
    t.DrawAlertWindow(kLevelDownLines, f, kLevelUpTint);
}

void LevelUpFacility::DrawUnifyPage()
{
    const int f = system.SceneFrame;
    // No town background: the screen stays black above the band.
    FillScreen(0);
    {
        const Blend blend(DX_BLEND_ALPHA, 220);
        Box(0, 256, 800, 600, 150, 25, 0);
    }
    DrawFormationPanels(false);
    dx_draw_image(-4, 200, system.ChoiceBar_L[1], 1);
    Text(16, 202, kWhite, system.Font16, "▼指定レベル");
    // WorkLevel is the target level on this page, whereas the banner and the allocation page use
    // it for the level before a level up.
    system.DrawNumber(t.WorkLevel, 304, 177, kSizeL, 1);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, "パーティのLvを何レベルに揃えるかの選択");
    if (t.LevelUpState != kUnify)
        return;
    CTown::DrawVeil(std::min(20 * f, 160));
    char second[160];
    std::snprintf(
        second, sizeof second, "所持経験値量が足りないキャラは、Lv%dに到達していない場合があるので", t.WorkLevel);
    // The second entry points into the local buffer, which therefore has to be filled first and
    // stay in scope until the window is drawn.
    const char* lines[4] = { "パーティ内キャラのレベル統一を行いました！", second, "ご注意ください！", "" };
    t.DrawAlertWindow(lines, f, kLevelUpTint);
}
