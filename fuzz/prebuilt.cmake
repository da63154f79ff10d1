# What the fuzz build takes uninstrumented from the regular build's libraries instead of compiling it with clang,
# relative to src/: a source without its extension, or a whole folder with a trailing slash. The regular build compiles
# each source named here on its own rather than in a batch with its neighbours, so that its object brings no second
# copy of them along; a folder needs nothing of the kind, as no batch crosses a folder.
set(FUZZ_PREBUILT
    # Clang 14 cannot compile these against GCC 12's standard library (its ranges algorithms).
    dungeon/event_list enemies/boss_enemy enemies/ordinary_enemy enemies/row_enemy)
