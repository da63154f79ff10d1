// The frame every event script follows and the steps the scripts share: dialogue, notices, questions, the event
// battle and what follows it, the join and item banners and the closing steps.
#include "battle/battle_read_ahead.h"
#include "battle/battle_start.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/colours.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"

#include <cstdio>

namespace {

// Shortest wait between a message appearing and the press of decide that may close it.
constexpr int kDecideGuard = 8;
constexpr int kQuestionInputFrame = 10;

constexpr int kBandX = 400;
constexpr int kBandY = 280;
constexpr int kLineX = 128;
constexpr int kNoticeY = 244;
constexpr int kNoticeLineStep = 18;
constexpr int kBannerY = 234;
constexpr int kBannerTextY = 264;

/// The join banner's text, the member's full name and the joining words, in a fixed buffer.
struct JoinText {
    char text[256];
};

} // namespace

void CEvent::LoadMessagePictures()
{
    MessageBase = dx_load_image("img1/Event/SerifBase.png");
    MessageFrame = dx_load_image("img1/Event/SerifFrame.png");
}

void CEvent::LoadImage(int slot, const char* path)
{
    // A slot outside the array is ignored, so surplus pictures are dropped instead of being
    // written past `images`.
    if (slot < 0 || slot >= kPictureSlots)
        return;
    // DxLib keeps a picture until it is deleted, so the old one goes before its handle is
    // overwritten.
    if (images[slot] > 0)
        dx_delete_image(images[slot]);
    images[slot] = dx_load_image(path);
}

void CEvent::DrawDungeonView()
{
    dungeon->Draw();
}

void CEvent::DrawPortraitsAndWindow()
{
    DrawPortraits();
    if (MessageVisible == 1) {
        const FloorColour tint = dungeon->FloorTint;
        DrawMessageWindow(tint.r, tint.g, tint.b);
    }
}

// Draw order decides what the veil covers: the dungeon view is darkened, while portraits and
// window come after it and are not.
void CEvent::BeginDungeonFrame(bool closingStep)
{
    // The veil reads the count of this frame: 10 on the opening's first frame, 190 on a closing step's first.
    ++StepFrame;
    DrawDungeonView();
    DarkenScreen(StandardVeil(closingStep));
    DrawPortraitsAndWindow();
}

int CEvent::StandardVeil(bool closingStep) const
{
    // Step 0 is tested first, so the opening darkens even when closingStep is set. It rises by 10
    // a frame and holds at 200 from frame 20; a closing step runs the other way and is down to 0
    // on its frame 20.
    if (Step == 0)
        return CSystem::Min(200, 10 * StepFrame);
    return closingStep ? 200 - 10 * StepFrame : 200;
}

void CEvent::DrawBlackScreen(int alpha)
{
    DarkenScreen(alpha);
}

void CEvent::BeginTownFrame()
{
    ++StepFrame;
    dx_draw_image(0, 0, images[0], 0);
    // Fades in from black: 295 on frame 1, 255 on frame 9 and 0 on frame 60, so leaving step 0
    // earlier would cut the fade short.
    if (Step == 0)
        DarkenScreen(300 - 5 * StepFrame);
    DrawPortraitsAndWindow();
}

bool CEvent::DecideFrom(int frame) const
{
    return StepFrame >= frame && system->GetInput(CSystem::kInputDecide) == 1;
}

bool CEvent::DialogueStep(std::string_view text, int speakerId, int messageFrame)
{
    // Equality makes the message start once; with >= it would be set again on each frame until
    // decide. If the counter is already past messageFrame, nothing is set.
    if (StepFrame == messageFrame)
        SetMessage(text, speakerId);
    // A message of the step's first frame takes decide from frame 8, a later one from eight frames after it.
    return DecideFrom(messageFrame <= 1 ? kDecideGuard : messageFrame + kDecideGuard);
}

namespace {

/// The alert band opening vertically over five frames, centred at (400, 280), in the floor tint, plain and then
/// additive.
void DrawOpeningBand(const CSystem& system, const FloorColour& tint, int band, int c)
{
    const double scaleY = c < 5 ? 0.2 * c : 1.0;
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    system.DrawScaledRotated(kBandX, kBandY, 1.0, scaleY, 0.0, band, 0);
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    system.DrawScaledRotated(kBandX, kBandY, 1.0, scaleY, 0.0, band, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // Brightness and blend mode are global drawing state in DxLib, so a tint left on would colour
    // whatever is drawn next.
    dx_set_draw_bright(255, 255, 255);
}

/// The lines of a notice or question from y 244, 18 pixels apart, fading in at 50 per frame.
void DrawNoticeLines(const CSystem& system, std::span<const char* const> lines, int c)
{
    dx_set_blend_mode(DX_BLEND_ALPHA, 50 * c);
    int y = kNoticeY;
    for (const char* line : lines) {
        // Passing the line through "%s" keeps a percent sign in the text from being read as a
        // format.
        dx_draw_text_formatted(kLineX, y, kWhite, system.Font16, "%s", line);
        y += kNoticeLineStep;
    }
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

} // namespace

bool CEvent::NoticePage(int band, std::span<const char* const> lines, int decideFrame, int openingFrame)
{
    // c is the page's own clock, but decideFrame still counts from the start of the step. A
    // delayed page must include its delay in both: opening at 30 with decide eight frames later
    // needs decideFrame 38.
    const int c = StepFrame - openingFrame;
    if (c >= 0)
        DrawNoticePage(band, lines, c);
    return DecideFrom(decideFrame);
}

void CEvent::DrawNoticePage(int band, std::span<const char* const> lines, int c) const
{
    DrawOpeningBand(*system, dungeon->FloorTint, band, c);
    DrawNoticeLines(*system, lines, c);
}

void CEvent::DrawYesNoPrompt(int band, std::span<const char* const> lines, int c, bool tintSelected, bool bandOpens,
    const std::array<int, 2>* options) const
{
    const FloorColour tint = dungeon->FloorTint;
    // The box is fully open from the fifth frame on.
    const int opened = bandOpens ? c : 5;
    const double opening = opened < 5 ? 0.2 * opened : 1.0;
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    system->DrawAlertBoxTo(band, CSystem::AlertPlace::Centred, CSystem::kQuestionBoxBottom, opening);
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    system->DrawAlertBoxTo(band, CSystem::AlertPlace::Centred, CSystem::kQuestionBoxBottom, opening);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);
    DrawNoticeLines(*system, lines, c);

    CSystem::AnswerLook look;
    if (tintSelected) {
        look.chosenR = tint.r;
        look.chosenG = tint.g;
        look.chosenB = tint.b;
        look.ringTinted = true;
    }
    if (options) {
        look.yes = (*options)[0];
        look.no = (*options)[1];
    }
    system->DrawAnswers(system->YesNoCursor, eventList->town ? eventList->town->AcsCircleS : 0, c, look);
}

// Const for the event, yet it moves the cursor kept in `system`, which DrawYesNoPrompt reads.
// Nothing here resets that cursor, so a question opens on the answer it was last left on unless it
// is set elsewhere.
CEvent::Answer CEvent::ReadYesNoAnswer(int c) const
{
    if (c < kQuestionInputFrame)
        return Answer::None;
    // With two answers, left and right do the same thing. Returning at once means a decide pressed
    // on the same frame as a turn is not taken.
    if (system->GetInput(CSystem::kInputLeft) == 1 || system->GetInput(CSystem::kInputRight) == 1) {
        system->YesNoCursor = 1 - system->YesNoCursor;
        return Answer::None;
    }
    const bool decide = system->GetInput(CSystem::kInputDecide) == 1;
    if (decide && system->YesNoCursor == 0)
        return Answer::Yes;
    // A decide that gets here has the cursor on no, while cancel means no wherever the cursor
    // stands.
    if (decide || system->GetInput(CSystem::kInputCancel) == 1)
        return Answer::No;
    return Answer::None;
}

// Called on each frame of the battle step: before frame 60 it only darkens, wipes and reads ahead,
// and on frame 60 it sets up the battle and moves the event to the step that follows the fight.
void CEvent::StartEventBattle(const EventBattle& battle)
{
    DarkenScreen(5 * StepFrame);
    system->TileWipe(1);
    for (const EventEnemy& enemy : battle.enemies)
        system->battleReadAhead->ReadAheadEnemy(enemy.number, enemy.variant);
    system->battleReadAhead->ReadAheadPicture();
    if (StepFrame < 60)
        return;
    CBattleStart& scene = *system->battleStart;
    CParty& party = *Party();
    system->SceneFrame = 0;
    system->PlayBgm(battle.bgmCode);
    scene.SetBattleBgm(battle.bgmCode);
    system->SceneCode = CSystem::kSceneBattle;
    scene.CreateFriends();
    for (const EventEnemy& enemy : battle.enemies) {
        scene.CreateEnemy(enemy.slot, enemy.number, enemy.variant);
        scene.SetRetrySnapshot(enemy.slot, enemy.number);
    }
    scene.SetBattleType(battle.battleType);
    for (int slot = 0; slot < kFormationSlots; ++slot)
        scene.SetRetrySnapshot(slot, party.FormationSlots[slot]);
    // Comes last because the default target is worked out from the current Step: a battle at step
    // 30 with returnStep 0 resumes at step 40.
    GoTo(battle.returnStep > 0 ? battle.returnStep : Step + 10);
}

// Frame 1 does the one-time work and the later frames only lift the dark, from 395 through 255 on
// frame 29 to 0 on frame 80. When the step ends is left to the caller.
void CEvent::AfterBattleStep(int bossEnemy, bool shadowBoss, bool blankMessage)
{
    if (StepFrame == 1) {
        SetAllPortraits({});
        if (blankMessage)
            SetMessage(" ", kTintedWindow);
        else
            MessageVisible = 0;
        CParty& party = *Party();
        // Stores a level, not a tally: the party's average after the win, or 100 for a shadow
        // boss. A bossEnemy of 0 records nothing.
        if (bossEnemy > 0 && bossEnemy < kEnemyNumbers)
            party.DefeatCount[bossEnemy] = shadowBoss ? 100 : party.AverageLevel();
        dungeon->PlayFloorBgm();
    }
    DarkenScreen(400 - 5 * StepFrame);
}

namespace {

JoinText JoinBannerText(const CParty& party, int member)
{
    // Returned by value, so each caller owns the buffer its line pointers refer to. An invalid
    // number or a member without a record gives an empty name before the joining words.
    JoinText join{};
    const char* name = member > 0 && member < kRosterSize && party.Characters[member]
        ? party.Characters[member]->FullName.c_str()
        : "";
    std::snprintf(join.text, sizeof join.text, "%sが仲間になった！", name);
    return join;
}

struct JoinFrame {
    int box;
    int join2;
    int join1;
    int join1X;
    int turnedX;
    int text;
};

void DrawJoinBanner(const CEvent& event, const CSystem& system, const FloorColour& tint, const JoinFrame& frame,
    std::span<const char* const> lines, int join1, int join2)
{
    DarkenScreen(frame.box);
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    dx_set_blend_mode(DX_BLEND_ALPHA, frame.join2);
    system.DrawScaledRotated(400, 261, 1.0, 1.0, 0.0, event.images[join2], 0);
    dx_set_draw_bright(255, 255, 255);
    dx_set_blend_mode(DX_BLEND_ALPHA, frame.join1);
    system.DrawScaledRotated(frame.join1X, 200, 1.0, 1.0, 0.0, event.images[join1], 0);
    system.DrawScaledRotated(frame.turnedX, 322, 1.0, 1.0, kHalfTurn, event.images[join1], 0);
    dx_set_blend_mode(DX_BLEND_ALPHA, frame.text);
    int y = 250;
    for (const char* text : lines) {
        const int width = dx_measure_text_formatted("%s", text);
        dx_draw_text_formatted(400 - width / 2, y, kWhite, system.Font16, "%s", text);
        y += kNoticeLineStep;
    }
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

bool ValidSlots(int join1, int join2)
{
    return join1 >= 0 && join1 < CEvent::kPictureSlots && join2 >= 0 && join2 < CEvent::kPictureSlots;
}

} // namespace

bool CEvent::JoinBanner(int member, int join1, int join2)
{
    const JoinText join = JoinBannerText(*Party(), member);
    const char* lines[] = { join.text };
    return JoinBanner(lines, join1, join2);
}

bool CEvent::JoinBannerExit(int member, int join1, int join2)
{
    const JoinText join = JoinBannerText(*Party(), member);
    const char* lines[] = { join.text };
    return JoinBannerExit(lines, join1, join2);
}

bool CEvent::JoinBanner(std::span<const char* const> lines, int join1, int join2)
{
    const int f = StepFrame;
    // Bad slots skip the drawing only, so the step can still be ended with decide.
    if (ValidSlots(join1, join2)) {
        const int slide = CSystem::Min(f, 40);
        // The parts appear in turn: join1 at once, the text from frame 9 (6 * 9 - 50 = 4) and
        // join2 from frame 17 (6 * 17 - 100 = 2). The two join1 copies start at 361 and 439 and
        // meet at 400 on frame 40.
        const JoinFrame frame{ CSystem::Min(5 * f, 175), 6 * f - 100, 6 * f, 360 + slide, 440 - slide, 6 * f - 50 };
        DrawJoinBanner(*this, *system, dungeon->FloorTint, frame, lines, join1, join2);
    }
    return DecideFrom(120);
}

bool CEvent::JoinBannerExit(std::span<const char* const> lines, int join1, int join2)
{
    const int f = StepFrame;
    if (ValidSlots(join1, join2)) {
        // Picks up where JoinBanner comes to rest, with the dark at 175 and both copies at 400,
        // then slides them past each other. Text and join2 are gone by frame 43, join1 by 54 and
        // the dark by 59.
        const JoinFrame frame{ 175 - 3 * f, 255 - 6 * f, 320 - 6 * f, 400 + f, 400 - f, 255 - 6 * f };
        DrawJoinBanner(*this, *system, dungeon->FloorTint, frame, lines, join1, join2);
    }
    return f >= 80;
}

void CEvent::JoinMember(int member)
{
    CParty& party = *Party();
    // A second call for the same member must change nothing, since the lines below would overwrite
    // the experience and put the skill points back to 3.
    if (member < 1 || member >= kRosterSize || party.Joined(member) || !party.Characters[member])
        return;
    party.JoinedFlag[member] = 1;
    party.Characters[member]->Exp = party.TotalExp;
    party.Characters[member]->SkillPoints = 3;
}

void CEvent::DrawBanner(int band, int alpha, std::initializer_list<const char*> lines) const
{
    const FloorColour tint = dungeon->FloorTint;
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    dx_draw_image(0, kBannerY, band, 1);
    dx_set_blend_mode(DX_BLEND_ADD, alpha);
    dx_draw_image(0, kBannerY, band, 1);
    dx_set_draw_bright(255, 255, 255);
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    int y = kBannerTextY;
    for (const char* line : lines) {
        dx_draw_text_formatted(kLineX, y, kWhite, system->Font16, "%s", line);
        y += kNoticeLineStep;
    }
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

void CEvent::GiveItem(int item, int count, bool keyItem)
{
    if (item < 1 || item >= kItemIds)
        return;
    if (!keyItem) {
        GainItem(item, count);
        return;
    }
    // For a key item `count` is ignored: the number goes from 0 to 1 and is otherwise left alone,
    // so giving it twice still leaves one.
    EquipObtained[item] = 1;
    if (EquipNum[item] == 0)
        EquipNum[item] = 1;
}

bool CEvent::ItemBanner(int band, const char* text)
{
    DrawBanner(band, 50 * StepFrame, { text });
    return DecideFrom(10);
}

bool CEvent::ItemBannerExit(int band, const char* text, int frames, int fadePerFrame)
{
    // A fade of 50 gives 205 on frame 1 and 5 on frame 5. `frames` alone ends the step, so it must
    // be long enough for the fade chosen.
    DrawBanner(band, 255 - fadePerFrame * StepFrame, { text });
    return StepFrame >= frames;
}

bool CEvent::ClosingStep(int frames)
{
    if (StepFrame == 1)
        SetAllPortraits({});
    return StepFrame >= frames;
}

bool CEvent::TownClosingStep()
{
    // Reaches 255 on frame 51 and stays above it until the step ends on frame 60.
    DarkenScreen(5 * StepFrame);
    return StepFrame >= 60;
}
