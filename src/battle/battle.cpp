/*
 * Loads the battle's pictures, returns its record to a clean start between battles and keeps the
 * queue of waiting actions. Loading also notes each file's path, and ReadAheadPicture later walks
 * those paths, then the enemies' ones, handing one per call to the platform's preloader. The queue
 * is a fixed array in which number -1 marks a free entry; additions take the first free entry and
 * removals close the gap, so actions stay in the order they were added.
 */
#include "battle/battle.h"

#include "platform/dx.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <cstdio>

namespace {

// The format must take exactly one int: "img1/Battle/Result%02d.png" with 3 gives
// "img1/Battle/Result03.png". A path over 63 characters would be cut short.
std::string Numbered(const char* format, int i)
{
    char path[64];
    std::snprintf(path, sizeof path, format, i);
    return path;
}

} // namespace

CBattle::CBattle()
{
    // The member initialisers leave the gauges at 0; this loop brings them to kGaugeStart.
    for (int slot = 0; slot < kSlotCount; ++slot)
        ClearSlotTables(slot);

    LoadNumbered("img1/Battle/BaseCircle%d.png", baseCircles, 6);
    baseLine = LoadOwn("img1/Battle/BaseLine.png");
    for (int& circle : turnedCircles)
        circle = LoadOwn("img1/Town/AcsCircleL.png");
    actBar = LoadOwn("img1/Battle/ActBar.png");
    hpBar = LoadOwn("img1/Battle/HPBar.png");
    lvPicture = LoadOwn("img1/Battle/Lv.png");
    charaActBase = LoadOwn("img1/Battle/CharaActBase.png");
    enemyActBase = LoadOwn("img1/Battle/EnemyActBase.png");
    LoadNumbered("img1/Battle/Select%d.png", selectPictures, 4);
    LoadOwnCells("img1/Battle/SelectIcon.png", 5, 1, 5, 102, 41, selectIcons);
    LoadNumbered("img1/Battle/Result%02d.png", resultPictures, 14);
    LoadOwnCells("img1/Battle/ElemIcon.png", 8, 8, 1, 30, 30, elemIcons);
    LoadOwnCells("img1/Battle/BuffIcon.png", 19, 19, 1, 22, 22, buffIcons);
    LoadNumbered("img1/Battle/Other%02d.png", otherPictures, 3);
    enemyShadow = LoadOwn("img1/Battle/EnemyShadow.png");
    buffMsg = LoadOwn("img1/Battle/BuffMsg.png");
    floorUnderVeil = dx_make_screen(kScreenWidth, kScreenHeight, 0);
}

// A path is listed once however often it is loaded: the five turned circles get five loads but one
// read-ahead entry.
int CBattle::LoadOwn(const std::string& path)
{
    if (std::ranges::find(pictureFiles, path) == pictureFiles.end())
        pictureFiles.push_back(path);
    return dx_load_image(path.c_str());
}

// Adds the path without looking for a duplicate, so call it once per sheet. out must have room for
// count handles.
void CBattle::LoadOwnCells(const std::string& path, int count, int across, int down, int width, int height, int* out)
{
    pictureFiles.push_back(path);
    dx_load_image_cells(path.c_str(), count, across, down, width, height, out);
}

void CBattle::LoadNumbered(const char* format, int* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = LoadOwn(Numbered(format, i));
}

// True means one file was handed over, false that both lists are used up for now. A later
// ReadAheadEnemy can add a file and make it return true again.
bool CBattle::ReadAheadPicture()
{
    if (picturesReadAhead < pictureFiles.size()) {
        platform::PreloadPicture(pictureFiles[picturesReadAhead++].c_str());
        return true;
    }
    if (enemyPicturesReadAhead < enemyPictureFiles.size()) {
        platform::PreloadPicture(enemyPictureFiles[enemyPicturesReadAhead++].c_str());
        return true;
    }
    return false;
}

void CBattle::ReadAheadEnemy(int enemyNumber, int variant)
{
    std::string path = EnemyPicturePath(enemyNumber, variant);
    // The list is never shortened, so an enemy already read ahead is not queued a second time.
    if (!path.empty() && std::ranges::find(enemyPictureFiles, path) == enemyPictureFiles.end())
        enemyPictureFiles.push_back(std::move(path));
}

// The battle lives for the whole run and keeps its pictures; the units and the action go with it.
// The battle's pictures stay in the store's cache for the next battle; its screen is its own.
CBattle::~CBattle()
{
    dx_delete_image(floorUnderVeil);
}

void CBattle::ClearSlotTables(int slot)
{
    gauges[slot] = kGaugeStart;
    targetFlags[slot] = 0;
    pendingHp[slot] = 0;
    hitClass[slot] = 0;
    knockedOut[slot] = 0;
    std::fill_n(appliedEffects[slot], kEffectCount, 0);
}

void CBattle::ClearCommandFields()
{
    // 0 is kMenuMain for the command menu, and the zeros below are likewise the first defeat and
    // victory stages.
    commandState = commandCursor = commandSubCursor = commandTarget = 0;
    std::fill_n(spellList, kSpellListLength, 0);
    std::fill_n(spellCosts, kSpellListLength, 0);
    spellCount = 0;
    animateResult = 0;
    hitStage = 0;
    defeatStage = 0;
    victoryStage = 0;
}

void CBattle::Reset()
{
    fleeBlocked = battleType = state = 0;
    // Free entries must hold -1, not 0: PushAction would take a zeroed entry for one in use.
    std::fill_n(queue, kQueueLength, BattleAction{});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        units[slot].reset();
        ClearSlotTables(slot);
    }
    targetSlot = actorSlot = 0;
    tickCount = moneyPool = expPool = partyKnockouts = 0;
    std::fill_n(drops, kDropSlots, 0);
    expBonus = moneyBonus = dropBonus = 0;
    ClearEncounterPool();
    std::fill_n(retrySnapshot, kSlotCount, 0);
    battleBgm = 0;
    currentSpell.reset();
    ClearCommandFields();
}

// An action numbered -1 cannot be queued, as its entry would still read as free and be overwritten
// by the next push.
void CBattle::PushAction(int spellNumber, int actor, int target, int level)
{
    const auto free = std::find_if(queue, queue + kQueueLength, [](const BattleAction& a) { return a.number == -1; });
    if (free == queue + kQueueLength)
        return;
    *free = { spellNumber, actor, target, level };
}

void CBattle::RemoveAction(int index)
{
    // Removing entry 2 moves 3 to 99 down to 2 to 98, so a loop over the queue must look at the
    // same index again. For index 99 nothing is copied and the entry is just freed.
    std::copy(queue + index + 1, queue + kQueueLength, queue + index);
    queue[kQueueLength - 1] = BattleAction{};
}
