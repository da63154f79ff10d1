/*
 * Holds the message and the standing pictures of an event and draws them with their animations.
 * Setting a message or a portrait restarts a frame count, and each draw call shows the state of
 * that count and then raises it, so the draw methods belong once in a frame: a second call would
 * double the speed. `Place` has to run before text is drawn, because it supplies the `system`
 * pointer that holds the font and text speed.
 */
#include "events/core/event.h"

#include "dungeon/event_list.h"
#include "events/core/cp932_width.h"
#include "events/core/message_reveal.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/colours.h"
#include "system/system.h"

namespace {

// The message window.
constexpr int kBaseX = 3;
constexpr int kBaseY = 443;
constexpr int kFrameX = 3;
constexpr int kFrameY = 440;
constexpr int kFaceBottom = 566;
constexpr int kNameY = 570;
constexpr int kSlideFrames = 15;
constexpr int kTextX = 200;
constexpr int kTextY = 466;
constexpr int kLineHeight = 20;
constexpr int kRevealBytesPerSpeed = 4;

// The standing pictures.
constexpr int kFirstRightSlot = 6;
// Tied to the slide in `DrawPortraits`: 3 pixels a frame over 20 frames covers its 60-pixel
// offset. Changing one alone makes the picture jump at the end.
constexpr int kSlideInFrames = 20;
constexpr int kDrawOrder[CEvent::kPortraitSlots] = { 5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11 };

/// Event characters with a fixed name under their face: a name, or a roster member whose full name is shown.
struct FixedSpeaker {
    int speakerId;
    const char* name;
    int roster;
};
// A null name means the roster member's own name is looked up while drawing; where a name is
// given, `roster` is not read.
constexpr FixedSpeaker kFixedSpeakers[] = {
    { 101, "案内係 ミルテ", 0 },
    { 102, nullptr, 7 },
    { 103, nullptr, 40 },
    { 105, "灰衣の旅人", 0 },
    { 106, nullptr, 40 },
    { 108, "深淵の声", 0 },
};

} // namespace

// Roster portraits and faces belong to the party's characters and are not freed here.
CEvent::~CEvent()
{
    for (int picture : { MessageBase, MessageFrame }) {
        if (picture > 0)
            dx_delete_image(picture);
    }
    for (int picture : images) {
        if (picture > 0)
            dx_delete_image(picture);
    }
    for (int sound : sounds) {
        if (sound > 0)
            dx_delete_sound(sound);
    }
}

void CEvent::Place(
    CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind, int classConstant)
{
    eventList = list;
    system = list->system;
    dungeon = list->dungeon;
    EventNumber = number;
    Param = param;
    ClassConstant = classConstant;
    TriggerMode = triggerMode;
    SymbolKind = symbolKind;
    X = x;
    Y = y;
}

CParty* CEvent::Party() const
{
    return eventList ? eventList->party : nullptr;
}

// Picture ids start at `images[0]` for 100, while a speaker's face uses id - 99, so speaker 100
// shows `images[1]`. Ids of 0 or less give 0.
int CEvent::PortraitPicture(int id) const
{
    if (id >= 1 && id < kRosterSize) {
        const CParty* party = Party();
        return party && party->Characters[id] ? party->Characters[id]->PortraitPicture : 0;
    }
    const int slot = id - 100;
    return slot >= 0 && slot < kPictureSlots ? images[slot] : 0;
}

void CEvent::SetMessage(std::string_view text, int speakerId)
{
    // The text is copied, so the caller's buffer need not outlive the call.
    MessageText.assign(cp932::Truncate(text, kMessageCapacity));
    SpeakerId = speakerId;
    MessageVisible = 1;
    RevealFrame = 0;
}

void CEvent::DrawMessageWindow(int r, int g, int b)
{
    if (SpeakerId != kNarration)
        dx_set_draw_bright(r, g, b);
    dx_draw_image(kBaseX, kBaseY, MessageBase, 1);
    // The brightness setting persists, so it is put back before the frame and text are drawn;
    // otherwise they would take the tint too.
    dx_set_draw_bright(255, 255, 255);
    dx_draw_image(kFrameX, kFrameY, MessageFrame, 1);
    if (SpeakerId > 0)
        DrawSpeaker();
    DrawRevealedText();
    ++RevealFrame;
}

void CEvent::DrawSpeaker()
{
    // At t = 0 the face is at 25 and the name at 90, fully transparent; at t = 14 they are at 39
    // and 118, one step short of their resting places.
    const int t = RevealFrame;
    const bool sliding = t < kSlideFrames;
    const int faceX = sliding ? 25 + t : 40;
    const int nameX = sliding ? 90 + 2 * t : 120;
    const int alpha = sliding ? 25 * t : 255;

    int face = 0;
    const char* name = nullptr;
    const CParty* party = Party();
    const auto rosterName = [party](int roster) -> const char* {
        return party && party->Characters[roster] ? party->Characters[roster]->FullName.c_str() : nullptr;
    };
    if (SpeakerId < kRosterSize) {
        face = party && party->Characters[SpeakerId] ? party->Characters[SpeakerId]->FacePicture : 0;
        name = rosterName(SpeakerId);
    } else {
        const int slot = SpeakerId - 99;
        face = slot < kPictureSlots ? images[slot] : 0;
        // A speaker of 100 or more who is not in the table shows a face with no name.
        for (const FixedSpeaker& fixed : kFixedSpeakers) {
            if (fixed.speakerId == SpeakerId)
                name = fixed.name ? fixed.name : rosterName(fixed.roster);
        }
    }

    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    int width = 0;
    int height = 0;
    dx_get_image_size(face, &width, &height);
    // The face stands on a fixed bottom edge: one 200 pixels high is drawn from y 366.
    dx_draw_image(faceX, kFaceBottom - height, face, 1);
    if (name)
        dx_draw_text_formatted(nameX, kNameY, kWhite, system->Font16, "%s", name);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

void CEvent::DrawRevealedText()
{
    // At `TextSpeed` 2, frame 5 allows 5 x 2 x 4 = 40 bytes.
    const int limit = RevealFrame * system->TextSpeed * kRevealBytesPerSpeed;
    RevealMessage(MessageText, limit, [this](int line, std::string_view text) {
        // A string_view has no terminating zero, so its length is passed as the precision.
        dx_draw_text_formatted(kTextX, kTextY + kLineHeight * line, kWhite, system->Font16, "%.*s",
            static_cast<int>(text.size()), text.data());
    });
}

void CEvent::SetPortrait(int slot, int id)
{
    if (slot < 0 || slot >= kPortraitSlots)
        return;
    PortraitSlot& portrait = Portraits[slot];
    // The old id must be saved before it is overwritten. Passing id 0 empties the slot and lets
    // the old picture slide out.
    portrait.PreviousId = portrait.CurrentId;
    portrait.CurrentId = id;
    portrait.Fade = 0;
    if (CParty* party = Party())
        party->LoadPortrait(id);
}

void CEvent::SetAllPortraits(const std::array<int, kPortraitSlots>& ids)
{
    for (int slot = 0; slot < kPortraitSlots; ++slot) {
        PortraitSlot& portrait = Portraits[slot];
        // Unchanged slots keep their fade, so repeating the same ids does not restart a slide.
        if (portrait.CurrentId == ids[slot])
            continue;
        // An empty slot may still have a picture sliding out; overwriting `PreviousId` with 0
        // would make that picture vanish at once.
        if (portrait.CurrentId != 0)
            portrait.PreviousId = portrait.CurrentId;
        portrait.CurrentId = ids[slot];
        portrait.Fade = 0;
    }
}

void CEvent::DrawPortraits()
{
    const auto draw = [this](int id, int x, bool mirrored, int alpha) {
        const int picture = PortraitPicture(id);
        dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
        if (mirrored) {
            int width = 0;
            int height = 0;
            dx_get_image_size(picture, &width, &height);
            // This call places a picture by its centre, hence the half sizes added to the top-left
            // corner; the last argument mirrors it.
            dx_draw_image_rotated(x + width / 2, height / 2, 1.0, 0.0, picture, 1, 1);
        } else {
            dx_draw_image(x, 0, picture, 1);
        }
    };
    for (int slot : kDrawOrder) {
        PortraitSlot& portrait = Portraits[slot];
        if (portrait.CurrentId == 0 && portrait.PreviousId == 0)
            continue;
        const bool left = slot < kFirstRightSlot;
        // Left slots run from x -100 (slot 0) to 700 (slot 5), right slots from -700 (slot 6) to
        // 100 (slot 11).
        const int base = left ? 160 * slot - 100 : 160 * (slot - 11) + 100;
        const int inward = left ? 1 : -1;
        const int f = portrait.Fade;
        const bool sliding = f < kSlideInFrames;
        // Slot 0 comes in from -160 through -130 at f = 10 to rest at -100, and slot 11 from 160
        // to 100. The outgoing picture retreats the same way at the same pace.
        const int incomingX = sliding ? base + inward * (3 * f - 60) : base;
        const int outgoingX = sliding ? base - inward * 3 * f : base;
        const int alpha = sliding ? 13 * f : 255;
        if (portrait.PreviousId != 0)
            draw(portrait.PreviousId, outgoingX, left, 255 - alpha);
        if (portrait.CurrentId != 0)
            draw(portrait.CurrentId, incomingX, left, alpha);
        ++portrait.Fade;
        // Once the slide is over the old picture is dropped; if no new one replaced it, the slot
        // is skipped from the next frame.
        if (portrait.Fade >= kSlideInFrames)
            portrait.PreviousId = 0;
    }
    // The blend mode also persists, and whatever is drawn next would inherit the last portrait's
    // alpha.
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
