// The first visit of each facility (the dungeon entry has none): a short talk over the facility's background, once
// per game. The archivist of the save and load facility also hands over a chest key, counted when the talk ends.
#pragma once

#include "events/core/event_script.h"
#include "events/town/town_intro_rows.h"

inline constexpr int kChestKey = 801;

/// A first-visit talk: nothing but its place and its lines; every message comes on its step's first frame unless
/// listed late.
constexpr EventScript IntroScript(
    TalkPlace place, std::span<const TalkLine> lines, int endStep, std::span<const LateMessage> late = {})
{
    return { .place = place, .lines = lines, .endStep = endStep, .lateMessages = late };
}

// The librarian is heard first and slides in before she speaks.
inline constexpr LateMessage kLibrarianAppears[] = { { 40, 30 } };

// The archivist's standing picture and face (`images`[1] and [2], so id 101 shows them), then the banner's band.
inline constexpr const char* kArchivePictures[]
    = { "img1/Chara/Archivist_L.png", "img1/Chara/Archivist_S.png", "img1/Event/Alert.png" };
inline constexpr TalkStep kChestKeyBanner[] = {
    { 170, TalkStepKind::ItemBanner, kChestKey },
    { 180, TalkStepKind::ItemBannerExit, kChestKey },
};

inline constexpr EventScript kLevelUpIntro
    = IntroScript({ "img1/Town/BackGround1.png", { 255, 25, 0 } }, kTalk31Lines, 160);
inline constexpr EventScript kStatusUpIntro
    = IntroScript({ "img1/Town/BackGround2.png", { 150, 0, 150 } }, kTalk32Lines, 140, kLibrarianAppears);
inline constexpr EventScript kLodgingsIntro
    = IntroScript({ "img1/Town/BackGround3.png", { 255, 225, 0 } }, kTalk33Lines, 160);
inline constexpr EventScript kWorkshopIntro
    = IntroScript({ "img1/Town/BackGround4.png", { 0, 255, 200 } }, kTalk34Lines, 200);
inline constexpr EventScript kRecordsIntro
    = IntroScript({ "img1/Town/BackGround5.png", { 0, 150, 255 } }, kTalk35Lines, 130, kFirstMessageAfterPortrait);
inline constexpr EventScript kArchiveIntro{ .place = { "img1/Town/BackGround7.png", { 255, 125, 0 } },
    .lines = kTalk37Lines,
    .endStep = 250,
    .pictures = kArchivePictures,
    .steps = kChestKeyBanner,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 3,
    .itemBanner = kReceivedSpecialItem,
    .gift = kChestKey };

class CEvent31 final : public CScriptOnlyEvent<kLevelUpIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent32 final : public CScriptOnlyEvent<kStatusUpIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent33 final : public CScriptOnlyEvent<kLodgingsIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent34 final : public CScriptOnlyEvent<kWorkshopIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent35 final : public CScriptOnlyEvent<kRecordsIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent37 final : public CScriptOnlyEvent<kArchiveIntro, kTalkSymbol> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
