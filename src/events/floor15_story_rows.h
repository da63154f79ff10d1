// Floor 15's story: the thunder god that holds the second seal. Its scene is the one the underworld queen of floor
// 16 plays too, a line shorter. Lines and rows only.
#pragma once

#include "events/floor_story.h"

// clang-format off

/// The lords of floors 15 and 16 that hold a seal: one scene for both.
inline constexpr TalkLine kSealLordLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "アルト……この先、すごく強い気配がする。" },
    {  20,  1, 10,  1, "ああ。この階の主だな。" },
    {  30,  2, -1,  0, "封印石を守ってる、番人かな？" },
    {  40,  1, -1,  0, "氷河の竜と、同じ気配だ。@倒せば、また道が開くはずだ。" },
    {  50,  2, -1,  0, "よーし……。@怖いけど、やるしかないね！" },
    {  60,  1, -1,  0, "行くぞ！" },
    {  70,  2, -1,  0, "うん！" },
    {  90,  2, 11,  2, "やった……！@倒したよ、アルト！" },
    { 100,  1, 10,  1, "ああ。見ろ、何か落ちている。" },
    { 110, -1, -1,  0, "主の消えた跡に、@淡く光る石が一つ残されていた。" },
    { 120,  2, -1,  0, "また封印石だ！" },
    { 150,  1, -1,  0, "これで、閉ざされていた門がまた開く。" },
    { 160,  2, -1,  0, "てっぺんまで、あと少しだね！" },
};

inline constexpr TalkStep kEvent1510Steps[] = {
    { 130, TalkStepKind::ItemBanner, 851 }, { 140, TalkStepKind::ItemBannerExit, 851 } };
inline constexpr CEvent::EventEnemy kEvent1510Enemies[] = { { 13, 9150, 1 } };
inline constexpr BattleRow kEvent1510Battles[] = { { 80, 210, kEvent1510Enemies } };
inline constexpr int kEvent1510Records[] = { 9150 };
inline constexpr AfterBattleRow kEvent1510AfterBattles[] = { { .step = 90, .records = kEvent1510Records } };
inline constexpr Store kEvent1510Done[] = { { StoreKind::ItemSetIfZero, 851 }, { StoreKind::Flag, 1510, 2 } };
inline constexpr Ending kEvent1510Endings[] = { { .step = 170, .stores = kEvent1510Done } };
inline constexpr EventScript kEvent1510Script{ .lines = kSealLordLines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1510Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .battles = kEvent1510Battles, .afterBattles = kEvent1510AfterBattles, .endings = kEvent1510Endings };

// clang-format on
