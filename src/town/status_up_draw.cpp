// The status-up facility's menu, its character lists and the stat list with the purchase stamp, and the page pieces
// the reset and subclass pages share with them.
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/status_up.h"
#include "town/status_up_rows.h"
#include "town/town.h"

#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;
using party_draw::Text;

namespace {

constexpr TownTint kStatusUpTint{ 150, 0, 150 };
constexpr int kStatusUpMenuBar = 2;
constexpr int kPortraitSlideFrames = 6;
// Both stamp fades, 300 - 6f and 200 - 4f, reach 0 at exactly frame 50. A different length needs
// new slopes too, or the stamp would vanish abruptly or ask for a negative strength.
constexpr int kStampFrames = 50;
constexpr int kStampStretchFrames = 8;
/// The keeper here comes to rest further right than in the other facilities.
constexpr int kKeeperShift = 30;
/// Roster-list panel picture and what each entry shows.
constexpr int kListPanel = 2;
constexpr int kInfoExp = 1;
constexpr int kInfoSubclass = 4;

// The first three labels keep the order in which UpdateMenu opens its lists. The last one leads
// back and moves up a row while subclass learning is not offered.
constexpr const char* kStatusUpMenuLabels[4] = { "キャラのステータスUP", "スキルリセット", "サブクラス習得", "戻る" };

// Multiplies a full-width strip of the backdrop by a colour, so the text and panels drawn on it
// afterwards stand out.
void Band(int top, int bottom, int alpha, TownTint colour)
{
    const Blend blend(DX_BLEND_MUL, alpha);
    dx_draw_box(0, top, 800, bottom, dx_get_color(colour.r, colour.g, colour.b), 1);
}

} // namespace

void StatusUpFacility::Draw()
{
    switch (t.StatusUpState) {
    case CTown::kFacilityEnter:
    case kMenu:
    case kLeave: DrawMenuPage(); break;
    case kStatusUpList:
    case kResetList:
    case kSubclassCharacters: DrawCharacterList(); break;
    case kStatList: DrawStatList(); break;
    case kResetPreview: DrawResetPreview(); break;
    // The preview goes first because the question is laid over it. In these two states the preview
    // leaves out its title, and DrawResetQuestion writes its own in that place.
    case kResetConfirm:
    case kResetBookQuestion:
        DrawResetPreview();
        DrawResetQuestion();
        break;
    case kSubclassList: DrawSubclassPage(); break;
    case kSubclassSkills: DrawSubclassSkills(); break;
    case kSubclassMissing:
    case kSubclassConfirm:
        DrawSubclassPage();
        DrawSubclassQuestion();
        break;
    default: break;
    }
}

void StatusUpFacility::DrawMenuPage()
{
    const int rows = MenuRows();
    t.DrawBackdrop(false);
    if (rows == 3) {
        Band(60, 142, 220, { 150, 0, 175 });
    } else {
        const Brightness dark(180);
        const Blend blend(DX_BLEND_MUL, 220);
        system.DrawImage(0, 65, t.CursorBack, 1, 1);
    }
    const char* labels[4]
        = { kStatusUpMenuLabels[0], kStatusUpMenuLabels[1], kStatusUpMenuLabels[2], kStatusUpMenuLabels[3] };
    // The back row is the last row on show. With three rows its label replaces the subclass label
    // at index 2; with four it only overwrites itself at index 3. UpdateMenu tests the same rows -
    // 1 for leaving.
    labels[rows - 1] = kStatusUpMenuLabels[3];
    char subclassHelp[160];
    std::snprintf(
        subclassHelp, sizeof subclassHelp, "%sを使い、キャラにサブクラスを習得させる", t.ItemName(kSubclassItem));
    const char* help[4] = { "所持金を使い、キャラのステータスを上昇させる", "キャラのスキル習得状況をリセットする",
        subclassHelp, "Kestrelleに戻る" };
    // Moves the help text the same way as the label, so the menu cursor can index both arrays
    // directly.
    help[rows - 1] = help[3];
    // The menu only points at the local labels and help text, subclassHelp among them, so these
    // arrays must outlive the page call below.
    const FacilityMenu menu{
        .labels = std::span<const char* const>(labels, rows),
        .help = help[t.StatusUpMenu],
        .cursor = t.StatusUpMenu,
        .greyRows = 0,
        .bar = system.ChoiceBar_L[kStatusUpMenuBar],
        .tint = kStatusUpTint,
        .keeper = t.KeeperPicture,
        .panorama = CTown::kStatusUp,
        .keeperShift = kKeeperShift,
    };
    t.DrawFacilityMenuPage(menu);
    // Comes last so that the fade covers the whole page.
    t.DrawFade(t.StatusUpState);
}

void StatusUpFacility::DrawSideFrame(bool upper)
{
    {
        // The same picture is drawn twice, first tinted and then added onto itself for the glow.
        // The braces end the tint and the blend before UpperAccessory is drawn, which keeps its
        // own colours.
        const Brightness tint(kStatusUpTint.r, kStatusUpTint.g, kStatusUpTint.b);
        system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    }
    if (upper)
        system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
}

void StatusUpFacility::DrawPortraitSlide(int picture, int f)
{
    // Frame 0 draws the portrait 72 pixels to the right at strength 0, frame 3 at 36 pixels and
    // 120, frame 5 at 12 pixels and 200. From frame 6 on it rests at 0 with full strength.
    const bool slides = f < kPortraitSlideFrames;
    const Blend blend(DX_BLEND_ALPHA, slides ? 40 * f : 255);
    dx_draw_image(slides ? 12 * (kPortraitSlideFrames - f) : 0, 0, picture, 1);
}

void StatusUpFacility::DrawTitle(const char* title)
{
    Text(12, 12, kWhite, system.Font16, title);
}

void StatusUpFacility::DrawCharacterList()
{
    const int state = t.StatusUpState;
    t.DrawBackdrop(false);
    Band(105, 530, 150, { 140, 0, 160 });
    DrawSideFrame(true);
    const int info = state == kSubclassCharacters ? kInfoSubclass : kInfoExp;
    party.DrawRosterList(60, 110, t.StatusUpTopRow, kRosterGridCursorRows, kListPanel, info, 0);
    {
        const Blend blend(DX_BLEND_ADD, 150);
        // Draws the entry under the cursor a second time, added onto the first, to light it up.
        // StatusUpPos counts from the top visible row, so it gives the place without the scroll:
        // position 3 lands at 400, 170. GridRoster adds the scroll to find who stands there.
        party.DrawRosterEntry(
            60 + 340 * (t.StatusUpPos % 2), 110 + 60 * (t.StatusUpPos / 2), GridRoster(), kListPanel, info, 0);
    }
    t.DrawListCounter(46, 77, GridIndex(), party.RosterListLast);
    if (state == kSubclassCharacters) {
        system.DrawImage(556, 524, t.Lib_ST[6], 1, 1);
        system.DrawNumber(EquipNum[kSubclassItem], 740, 544, kSizeM, 0);
    }
    DrawTitle(state == kStatusUpList ? "ステータスを上昇させるキャラの選択"
            : state == kResetList    ? "リセットを実行するキャラの選択"
                                     : "サブクラスを習得させたいキャラの選択");
}

void StatusUpFacility::DrawStatList()
{
    const int n = GridRoster();
    // This is the saved record, so steps and prices on the rows are the present ones. Only the
    // comparison at the bottom reads the preview slot.
    const CCharacter& c = Chara(n);
    t.DrawBackdrop(false);
    Band(115, 480, 200, { 140, 0, 160 });
    DrawSideFrame(true);
    t.DrawTurningRings(250, 150);
    DrawPortraitSlide(c.PortraitPicture, system.SceneFrame);
    system.DrawImage(0, 450, t.Lib_ST[2], 1, 1);
    system.DrawImage(524, 452, party.Gold, 1, 1);
    system.DrawNumber(party.Money, 600, 450, kSizeM, 0);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        system.DrawImage(0, 40, t.Lib_ST[0], 1, 1);
    }
    system.DrawImage(0, 40, t.Lib_ST[1], 1, 1);
    Text(20, 55, kWhite, system.Font32, c.FullName.c_str());
    system.DrawImage(12, 126, t.Lib_ST[4], 1, 1);
    // Runs through row 14 as well, for which DrawStatRow draws just the bar; its label is the text
    // below the loop.
    for (int r = 0; r <= kBackRow; ++r)
        DrawStatRow(c, r);
    Text(60, 450, kWhite, system.Font16, "キャラ選択に戻る");
    DrawPurchaseStamp();
    system.DrawImage(0, 492, t.Lib_ST[3], 1, 1);
    // The preview is one step ahead on the cursor row once the cursor has moved or a step was
    // bought. Right after the page opens or the character changes it is a plain copy, so both
    // sides agree.
    party.DrawStatusCompare(kPreviewSlot, n, 58, 497, 1);
    party.DrawResistCompare(kPreviewSlot, n, 420, 497, 1);
}

void StatusUpFacility::DrawStatRow(const CCharacter& c, int r)
{
    // The list slants: each row sits 22 pixels lower and 3 further right, so row 5 starts at 27,
    // 250. The offsets 3 * r and 22 * r recur in every position below and in the stamp, and have
    // to change together.
    const int x = 12 + 3 * r;
    const int y = 140 + 22 * r;
    const int bar = r < kBackRow ? t.Lib_ST[5] : system.ChoiceBar_M[2];
    system.DrawImage(x, y, bar, 1, 1);
    if (r == t.StatusUpCursor) {
        const Blend blend(DX_BLEND_ADD, 255);
        system.DrawImage(x, y, bar, 1, 1);
    }
    // Row 14 has no entry in StatPoints or kStatUpRows, so the return must come before either is
    // read.
    if (r == kBackRow)
        return;
    // The price comes from the same call Buy charges by, so the list shows what will be taken.
    // Money equal to the price leaves the row bright, as Buy accepts it.
    const std::int64_t price = CParty::StatusUpCost(r, c.StatPoints[r], c.CostPercent);
    const Brightness dim(price > party.Money ? 100 : 255);
    system.DrawImage(14 + 3 * r, 137 + 22 * r, system.ElemIcon[kStatUpRows[r].icon], 1, 1);
    Text(44 + 3 * r, 142 + 22 * r, kWhite, system.Font16, kStatUpRows[r].label);
    const int stepsX = 228 + 3 * r;
    // The level mark moves 9 pixels left for each further digit to stay clear of the number: on
    // row 0 it stands at 221 for one digit, 212 for two and 203 for three.
    const int digits = CSystem::CountDigits(c.StatPoints[r]);
    system.DrawScaledRotated(stepsX - 9 * (digits - 1) - 7, 153 + 22 * r, 0.75, 0.75, 0.0, party.MiniLv, 1);
    system.DrawNumber(c.StatPoints[r], stepsX, 141 + 22 * r, kSizeS, 1);
    system.DrawNumber(price, 366 + 3 * r, 142 + 22 * r, kSizeS, 1);
}

void StatusUpFacility::DrawPurchaseStamp()
{
    // Buy sets this counter to 0 and UpdateStatList raises it each frame. Opening the list sets it
    // to 100, past the end, so no stamp shows before a purchase.
    const int f = t.StatusUpFrames;
    if (f >= kStampFrames)
        return;
    const int c = t.StatusUpCursor;
    // The stamp starts 13 times as wide, is 7 times as wide at frame 4 and 2.5 times at frame 7,
    // then keeps its normal width from frame 8.
    const double across = f < kStampStretchFrames ? 1 + 1.5 * (kStampStretchFrames - f) : 1.0;
    const int stamp = t.menu->Skill_LevelUp2;
    {
        // The strength stays above 255 through frame 7, so the fade becomes visible only when the
        // stretch is over: 252 at frame 8, 150 at frame 25.
        const Blend blend(DX_BLEND_ALPHA, 300 - 6 * f);
        system.DrawScaledRotated(132 + 3 * c, 151 + 22 * c, across, 1.0, 0.0, stamp, 1);
    }
    const Blend blend(DX_BLEND_ADD, 200 - 4 * f);
    system.DrawScaledRotated(132 + 3 * c, 151 + 22 * c, across, 1.0, 0.0, stamp, 1);
}
