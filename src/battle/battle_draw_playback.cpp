// The playback of an action: the scene with the knocked-out enemies fading, the action's own frame, the damage
// numbers and the banner naming the actor and the action.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "system/system.h"

#include <algorithm>

using namespace battle_draw;

namespace {

constexpr int kNumberCopies = 4;

struct Anchor {
    int x, y;
};

// Where a slot's number stands; a reserve member's is off screen.
Anchor NumberAnchor(int slot)
{
    if (slot < kFrontSlots)
        return { 182 * slot + 40, 506 };
    if (slot >= kFirstEnemySlot)
        return { EnemyX(slot), 376 - 120 * ((slot - kFirstEnemySlot) / 3) };
    return { -100, -10 };
}

// The numbers fade and slide in from the left over 7 frames, stand, and slide out to the right from frame 55.
struct NumberFade {
    int alpha, shift;
};

NumberFade FadeAt(int t)
{
    if (t <= 6)
        return { 40 * t / 3, -4 * (6 - t) };
    if (t <= 54)
        return { 255, 0 };
    return { (255 - 40 * (t - 53)) / 3, 4 * (t - 54) };
}

Colour NumberColour(int64_t pending, int hitClass)
{
    if (pending < 0)
        return { 200, 255, 75 };
    if (pending == 0)
        return { 255, 255, 255 };
    if (hitClass >= 1 && hitClass <= 9)
        return { 255, 70, 70 };
    if (hitClass >= 10)
        return { 100, 200, 255 };
    return { 255, 200, 200 };
}

} // namespace

void CBattle::DrawExecute()
{
    DrawScene(*this, KnockedOut::Fading);
    PlayActionFrame(true);
    if (currentSpell)
        DrawActionBanner();
    DrawTopFrame(*this);
}

void CBattle::PlayActionFrame(bool drawNumbers)
{
    // A missing action has nothing to play: it counts as finished.
    animateResult = currentSpell ? currentSpell->Animate(system->SceneFrame) : 2;
    if (hitStage == 1)
        hitStage = drawNumbers ? DrawDamageNumbers(hitFrames) : DamageNumberStage(hitFrames);
}

int CBattle::DrawDamageNumbers(int frame)
{
    const NumberFade fade = FadeAt(frame);
    const int power = currentSpell ? currentSpell->power : 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Anchor at = NumberAnchor(slot);
        const int x = at.x + fade.shift;
        if (targetFlags[slot] == 1) {
            // The fade stays in force when no number is drawn: an action without power leaves it to the popups.
            dx_set_blend_mode(DX_BLEND_ALPHA, fade.alpha);
            const Colour c = NumberColour(pendingHp[slot], hitClass[slot]);
            dx_set_draw_bright(c.r, c.g, c.b);
            if (power >= 1) {
                const int64_t amount = pendingHp[slot] < 0 ? -pendingHp[slot] : pendingHp[slot];
                for (int i = 0; i < kNumberCopies; ++i)
                    system->DrawNumber(amount, x, at.y, 3, 0);
                dx_set_blend_mode(DX_BLEND_NONE, 0);
            }
            dx_set_draw_bright(255, 255, 255);
        } else if (targetFlags[slot] == -1) {
            dx_set_blend_mode(DX_BLEND_ALPHA, fade.alpha);
            dx_set_draw_bright(150, 150, 150);
            dx_draw_text_formatted(x, at.y, kWhite, system->Font16, "MISS!");
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            dx_set_draw_bright(255, 255, 255);
        }
    }
    DrawEffectPopups();
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    return DamageNumberStage(frame);
}

void CBattle::DrawActionBanner()
{
    const int f = system->SceneFrame;
    const int hit = currentSpell->HitFrame;
    const int a1 = f < 10 ? 30 * f : f < hit + 40 ? 255 : 255 - 15 * (f - hit - 40);
    {
        const Blend fade(DX_BLEND_ALPHA, a1);
        system->DrawImage(-8, 34, otherPictures[0], 1, 1);
        if (actorSlot != -1) {
            system->DrawImage(10, 60, otherPictures[2], 1, 1);
            if (actorSlot >= 0 && actorSlot < kSlotCount && units[actorSlot])
                dx_draw_text_formatted(
                    std::max(40, 70 - 3 * f), 49, kWhite, system->Font16, "%s", units[actorSlot]->Name.c_str());
        }
    }
    // The action line starts five frames after the first piece.
    const Blend fade(DX_BLEND_ALPHA, f < 15 ? 30 * f - 150 : a1);
    system->DrawImage(10, 88, otherPictures[1], 1, 1);
    const int x = std::max(50, 95 - 3 * f);
    const char* name = currentSpell->name.c_str();
    dx_draw_text_formatted(x, 77, kWhite, system->Font16, "%s", name);
    // Element icons stand 12 pixels apart and overlap; the "no element" flag has none.
    const int iconX = x + dx_measure_text_formatted("%s", name);
    int shown = 0;
    for (int element = kElementFire; element <= kElementPhysical; ++element) {
        if (currentSpell->elements[element] >= 1)
            system->DrawImage(iconX + 12 * shown++, 70, elemIcons[element], 1, 1);
    }
}
