// Scene 0: the intro picture, the animated main menu, the load list with its confirmation, the options page and the
// fade-outs that start a new game, load a slot or quit.
#pragma once

class CSystem;
class CTown;

struct TitleParticle {
    int Active = 0;
    int X = 0; ///< hundredths of a pixel
    int Y = 0;
    int Heading = 0; ///< hundredths of a degree, clockwise from the positive x axis
    int Turn = 0; ///< change of Heading per frame
    int Glow = 0; ///< additive strength x 10
    int Speed = 0; ///< hundredths of a pixel per frame
    int Size = 0; ///< scale in hundredths
    int Unused1 = 0;
    int Unused2 = 0;
};

class CTitle {
public:
    static constexpr int kStateIntro = 0;
    static constexpr int kStateMenu = 1;
    static constexpr int kStateNewGame = 10;
    static constexpr int kStateLoadList = 20;
    static constexpr int kStateLoadConfirm = 21;
    static constexpr int kStateLoading = 22;
    static constexpr int kStateOptions = 30;
    static constexpr int kStateQuit = 40;

    static constexpr int kParticleCount = 100;
    static constexpr int kPictureCount = 12;

    /// Loads the twelve title pictures; uses no other manager.
    CTitle();

    CSystem* system = nullptr;
    CTown* town = nullptr;

    int TitleState = kStateIntro;
    /// 0 new game, 1 load, 2 options, 3 quit.
    int TitleCursor = 1;
    /// Frames since the main-menu cursor last moved.
    int CursorIdle = 100;
    /// Selected slot 1-5 of the load list, or row 0-6 of the options page.
    int TitleRow = 0;
    /// Frames spent in states other than the intro; drives the menu's slide-in and white flash.
    int TitleAnim = 0;
    int TitlePictures[kPictureCount] = {};
    TitleParticle Particles[kParticleCount] = {};

    /// One frame of the title: draws the current state, then runs its step.
    void Update();
    /// Draws the current state; also spawns and moves the particles, so it runs every frame but the last ten of
    /// the new-game fade.
    void Draw();

private:
    void UpdateIntro();
    void UpdateMenu();
    void UpdateNewGame();
    void UpdateLoadList();
    void UpdateLoadConfirm();
    void UpdateLoading();
    void UpdateOptions();
    void UpdateQuit();
    void OpenLoadList();
    void CloseLoadList();
    void ChangeOption(int direction);

    void DrawIntro(int frame);
    void DrawMenu();
    void DrawParticles();
    /// The load list; `fade` drives every fade-in but the rings', which follow `frame`.
    void DrawLoadList(int frame, int fade);
    void DrawLoadHeader(int fade);
    /// The confirmation over the settled load list; the buttons and their ring only when asked.
    void DrawLoadQuestion(int frame, bool withButtons);
    void DrawOptions(int frame);
};
