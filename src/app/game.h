// The ten managers of a run, built and wired once by the start-up, and the frame loop that drives them.
#pragma once

#include <memory>

class CSystem;
class CTitle;
class CTown;
class CMenu;
class CParty;
class CClassSkill;
class CEquipList;
class CDungeon;
class CBattle;
class CEventList;

/// The off-screen screens the screen-effect pass works in, made by the platform start-up.
struct EffectScreens {
    int effect = -1; ///< 800 x 600 capture
    int glowS = -1; ///< 100 x 75
    int glowM = -1; ///< 200 x 150
    int glowL = -1; ///< 400 x 300
};

/// Sets the window up, starts the platform and makes the effect screens. False when the platform cannot start.
bool StartPlatform(EffectScreens& screens);
/// Makes the screens the effect pass draws through; the platform must be started.
EffectScreens MakeEffectScreens();
/// The screen effects over the back buffer as it stands: a levels step, a blur and a glow of its bright parts, with
/// the black point of the scene `system` is in and its blur and glow strengths.
void ApplyScreenEffects(const CSystem& system, const EffectScreens& screens);
/// The same pass with its numbers given: the levels' black point and the blur and glow strengths.
void ApplyScreenEffects(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens);
/// Checks the game folder against the list of every file the game loads and the floor maps. False, after one message
/// on standard error naming the folder and what is missing or damaged, when the game cannot be played from it.
bool ProbeGameData();

/// Whether a frame draws its scene. An undrawn frame steps a scene that keeps its drawing apart (the battle) without
/// it, and leaves out the frame-rate digits and the effect pass; the other scenes draw as ever.
enum class FrameDrawing { Drawn, Undrawn };

class Game {
public:
    /// Builds and wires the managers in their fixed order, arms the flags of a new game and reads the settings.
    /// The platform must be started.
    explicit Game(const EffectScreens& screens);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame: clocks, input, the current scene, the frame-rate digits, the effect pass, the flip and the
    /// window messages; an undrawn one leaves out what FrameDrawing says. False when the loop ends: quit chosen (before
    /// anything of that frame is drawn) or the window closed (after the flip).
    bool Frame(FrameDrawing drawing = FrameDrawing::Drawn);

    std::unique_ptr<CSystem> System;
    std::unique_ptr<CTitle> Title;
    std::unique_ptr<CTown> Town;
    std::unique_ptr<CMenu> Menu;
    std::unique_ptr<CParty> Party;
    std::unique_ptr<CClassSkill> ClassSkill;
    std::unique_ptr<CEquipList> EquipList;
    std::unique_ptr<CDungeon> Dungeon;
    std::unique_ptr<CBattle> Battle;
    std::unique_ptr<CEventList> EventList;

private:
    void RunEventScene();

    EffectScreens screens;
};
