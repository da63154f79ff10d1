#include "app/game_main.h"

#include "platform/dx.h"

int GameMain()
{
    dx_set_window_title("Vorlaine２ ver1.203");
    ChangeWindowMode(1);
    dx_set_screen_mode(800, 600, 32, 60);
    if (dx_init() == -1)
        return -1;
    while (dx_process_messages() != -1) {
        dx_clear_screen();
        dx_flip_screen();
    }
    dx_end();
    return 0;
}
