# Game sources clang 14 cannot compile against GCC 12's standard library (its ranges algorithms), relative to src/
# without their extension. The fuzz build takes their objects from the regular build, which therefore compiles each
# of them on its own rather than in a batch with its neighbours.
set(CLANG_CANNOT_COMPILE dungeon/event_list enemies/boss_enemy enemies/ordinary_enemy enemies/row_enemy)
