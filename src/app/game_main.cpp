#include "app/game_main.h"

#include "app/game.h"
#include "platform/dx.h"

int GameMain()
{
    EffectScreens screens;
    if (!StartPlatform(screens))
        return -1;
    // Without its data the game cannot show anything; say which folder lacks it and fail.
    if (!ProbeGameData()) {
        dx_end();
        return 1;
    }
    // The managers live until the process ends; they are held on the heap only because of their size.
    const auto game = std::make_unique<Game>(screens);
    while (game->Frame()) {}
    dx_end();
    return 0;
}
