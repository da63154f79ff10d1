/*
 * Plays the extra rows of a dungeon story event on top of the base script player. BeginFrame loads
 * added pictures on the loading frame, OwnStep then runs the rows matching the current Step and
 * StepFrame, and EndFrame adjusts the window after a battle hand-off. OwnStep returns 0 once a row
 * has taken over the step and nullopt when none has. The remaining methods are drawing helpers
 * that read Step and StepFrame without changing them.
 */
#include "events/story/story_event.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kScaledBannerDecide = 10;

// True for a step whose own effect leaves room for a line: an overlay row, or a step row of kind
// Wait. The first step row with that number decides.
bool HoldsLine(const EventScript& script, int step)
{
    const bool overlay = std::ranges::find(script.overlays, step, &OverlayRow::step) != script.overlays.end();
    const auto special = std::ranges::find(script.steps, step, &TalkStep::step);
    return overlay || (special != script.steps.end() && special->kind == TalkStepKind::Wait);
}

} // namespace

void CStoryEvent::BeginFrame()
{
    if (IsLoadingFrame()) {
        for (const StoryPicture& picture : extras.loads) {
            // The first source that is set wins: an explicit path, then a figure, then an
            // alternative look, and last the roster member's own picture. A row with a path
            // therefore ignores its roster, look and size.
            const CharaSize size = picture.large ? CharaSize::Large : CharaSize::Small;
            const std::string path = picture.path ? std::string(picture.path)
                : picture.figure > 0              ? EventFigurePicturePath(picture.figure, size)
                : picture.look > 0                ? CharaAltPicturePath(picture.roster, picture.look, size)
                                                  : CharaPicturePath(picture.roster, size);
            LoadImage(picture.slot, path.c_str());
        }
    }
    CScriptedEvent::BeginFrame();
}

std::optional<int> CStoryEvent::OwnStep()
{
    for (const PictureScene& scene : extras.scenes)
        DrawScene(scene);
    // Cues fire on an exact frame and run in row order. A kEverySlot clear must come before a
    // portrait set on the same frame, or it wipes that portrait too.
    for (const PortraitCue& cue : extras.cues) {
        if (cue.step != Step || cue.frame != StepFrame)
            continue;
        if (cue.slot == kHideWindow)
            MessageVisible = 0;
        else if (cue.slot == kEverySlot)
            SetAllPortraits({});
        else
            SetPortrait(cue.slot, cue.id);
    }
    // Stores are applied before the version conditions below are tested, so a condition can
    // already see a change made on this frame.
    for (const StepStore& row : extras.stores) {
        if (row.step == Step && row.frame == StepFrame)
            ApplyStores(row.stores, *eventList, *Party());
    }
    // A flash or a wait that carries a line shows it on its first frame; the step still ends as its own row says.
    if (StepFrame == 1 && HoldsLine(script, Step)) {
        if (const TalkLine* line = LineVersion(Step, 0))
            SetMessage(line->text, line->speaker);
    }
    for (const ScaledItemBanner& banner : extras.banners) {
        if (banner.step != Step)
            continue;
        const CEquipList* list = system->equipList;
        // A missing list or name becomes an empty string, since passing null to %s is undefined;
        // the banner then shows just the text before and after.
        const char* name = list && list->EquipName[banner.item] ? list->EquipName[banner.item] : "";
        char text[256];
        std::snprintf(text, sizeof text, "%s%s%s", script.itemBanner.before, name, script.itemBanner.after);
        const char* lines[] = { text };
        DrawNoticePage(images[script.bandSlot], lines, StepFrame);
        if (DecideFrom(kScaledBannerDecide))
            GoTo(NextStep(Step));
        return 0;
    }
    // The second row replaces the first while the condition holds. If the step has no second row,
    // control falls through and the step is treated as if no version were listed.
    for (const LineVersionRow& version : extras.versions) {
        if (version.step == Step && Holds(version.when, *eventList, *Party())) {
            if (const TalkLine* line = LineVersion(Step, 1))
                return PlayLineVersion(*line);
        }
    }
    // With the default slots 1 and 2 this block is skipped and join steps are left to the base
    // player. Changing either slot is enough to draw the banner here.
    if (extras.join1 != 1 || extras.join2 != 2) {
        for (const TalkStep& special : script.steps) {
            if (special.step != Step)
                continue;
            if (special.kind == TalkStepKind::JoinBanner || special.kind == TalkStepKind::JoinBannerExit) {
                const bool done = special.kind == TalkStepKind::JoinBanner
                    ? JoinBanner(special.value, extras.join1, extras.join2)
                    : JoinBannerExit(special.value, extras.join1, extras.join2);
                if (done)
                    GoTo(NextStep(Step));
                return 0;
            }
        }
    }
    return std::nullopt;
}

void CStoryEvent::EndFrame()
{
    // The hand-off has just moved the script to the step after the battle.
    if (!extras.windowLeavesWithBattle || StepFrame != 0)
        return;
    // Comparing with each battle's return step keeps the window up when the script enters some
    // other step on this frame.
    for (const BattleRow& battle : script.battles) {
        if (Step == battle.ReturnStep())
            MessageVisible = 0;
    }
}

int CStoryEvent::ListedNextStep(int step) const
{
    // The nearest later step wins. If the script would go from 160 to 200 and a banner sits at
    // 170, the result is 170; from 170 that banner no longer counts, so 200 stands.
    int next = CScriptedEvent::ListedNextStep(step);
    for (const ScaledItemBanner& banner : extras.banners) {
        if (banner.step > step)
            next = std::min(next, banner.step);
    }
    return next;
}

const TalkLine* CStoryEvent::LineVersion(int step, int version) const
{
    for (const TalkLine& line : script.lines) {
        // The counter drops just on rows of this step, because && stops at a different step. With
        // version 1, the first match lowers it to 0 and the second is returned; null means too few
        // rows.
        if (line.step == step && version-- == 0)
            return &line;
    }
    return nullptr;
}

int CStoryEvent::PlayLineVersion(const TalkLine& line)
{
    if (PlayLine(line))
        GoTo(NextStep(Step));
    return 0;
}

void CStoryEvent::DrawSliding(const SlidingPicture& picture, int offset, int alpha, bool additive) const
{
    const int x = picture.fromX + offset;
    // Callers pass unclamped ramps, for example 6 * 50 = 300 or a negative value late in a fade,
    // so the limit is applied here. The blend mode is reset afterwards so that later drawing is
    // unaffected.
    dx_set_blend_mode(additive ? DX_BLEND_ADD : DX_BLEND_ALPHA, std::clamp(alpha, 0, 255));
    if (picture.centred)
        system->DrawScaledRotated(x, picture.fromY, 1.0, 1.0, 0.0, images[picture.slot], 0);
    else
        dx_draw_image(x, picture.fromY, images[picture.slot], 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

void CStoryEvent::DrawScene(const PictureScene& scene) const
{
    int alpha = 255;
    // The resting offset equals the full slide, so pictures stay where the entrance left them.
    // With the defaults the slide ends at frame 40 and alpha passes 255 at frame 43 (6 * 43 =
    // 258).
    int offset = scene.slide;
    bool additive = false;
    if (Step == scene.entranceStep) {
        offset = std::min(StepFrame, scene.slide);
        // The closing step is tested before the range check below, so it may lie beyond lastStep.
        // With the defaults, alpha is 240 - 12 * 20 = 0 at frame 20.
        alpha = scene.fadeIn * StepFrame;
    } else if (scene.closingStep != 0 && Step == scene.closingStep) {
        alpha = scene.closeStart + scene.closePerFrame * StepFrame;
        additive = scene.closeAdditive;
    } else if (Step < scene.entranceStep || Step > scene.lastStep) {
        return;
    }
    for (const SlidingPicture& picture : scene.pictures)
        DrawSliding(picture, offset, alpha, additive);
}

void CStoryEvent::DrawStoryViewFrame(int veil, const char* ownTitle)
{
    dungeon->DrawStoryView(ownTitle == nullptr);
    if (ownTitle)
        dx_draw_text_formatted(8, 14, dx_get_color(255, 255, 255), system->Font16, "%s", ownTitle);
    DrawBlackScreen(veil);
    DrawPortraitsAndWindow();
}

void CStoryEvent::DrawWindowInFloorTint()
{
    if (MessageVisible == 1) {
        const FloorColour tint = dungeon->FloorTint;
        DrawMessageWindow(tint.r, tint.g, tint.b);
    }
}

void CStoryEvent::DrawMark(int slot, int x, int y, int alpha) const
{
    if (alpha <= 0)
        return;
    dx_set_blend_mode(DX_BLEND_ALPHA, std::min(alpha, 255));
    system->DrawScaledRotated(x, y, 1.0, 1.0, 0.0, images[slot], 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

void CStoryEvent::DrawTutorialMark(int slot, const TutorialMark& mark) const
{
    // Steps before the blink or after the fade keep alpha 0, which DrawMark skips. With a
    // fadePerFrame of 5, the fade reaches 0 at frame 51.
    int alpha = 0;
    if (Step == mark.blinkStep) {
        // Shown for 20 frames, hidden for 20, twice, then shown for good from frame 80.
        alpha = StepFrame >= 80 || (StepFrame / 20) % 2 == 0 ? 255 : 0;
    } else if (Step > mark.blinkStep && Step < mark.fadeStep) {
        alpha = 255;
    } else if (Step == mark.fadeStep) {
        alpha = 255 - mark.fadePerFrame * StepFrame;
    }
    DrawMark(slot, mark.x, mark.y, alpha);
}

void CStoryEvent::DrawPortraitsBoxAndWindow(int alpha, unsigned colour, bool additive)
{
    // The order matters: the box covers the portraits drawn before it, while the window comes last
    // and stays readable.
    DrawPortraits();
    if (alpha > 0)
        VeilScreen(additive ? DX_BLEND_ADD : DX_BLEND_ALPHA, alpha, colour);
    if (MessageVisible == 1) {
        const FloorColour tint = dungeon->FloorTint;
        DrawMessageWindow(tint.r, tint.g, tint.b);
    }
}
