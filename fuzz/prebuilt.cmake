# What the fuzz build takes uninstrumented from the regular build's libraries instead of compiling it with clang,
# relative to src/: a source without its extension, or a whole folder with a trailing slash. The regular build compiles
# each source named here on its own rather than in a batch with its neighbours, so that its object brings no second
# copy of them along; a folder needs nothing of the kind, as no batch crosses a folder.
set(FUZZ_PREBUILT
    # Clang 14 cannot compile these against GCC 12's standard library (its ranges algorithms).
    dungeon/event_list enemies/boss_enemy enemies/ordinary_enemy enemies/row_enemy
    # No target executes a line of these folders: they are entered only through the battle's enemy and spell
    # factories, and no target starts a battle. Instrumenting them cost about a quarter of the fuzz build's CPU time
    # (bench/README.md) and added only edges that are never hit. A folder any target executes at all stays
    # instrumented, even where most of it is not executed. To re-measure after a target changes: configure a second
    # fuzz build with these folder entries removed and CMAKE_CXX_FLAGS / CMAKE_EXE_LINKER_FLAGS set to
    # `-fprofile-instr-generate -fcoverage-mapping`, run each target over its seeds and for a minute more with
    # LLVM_PROFILE_FILE set, merge the profiles with `llvm-profdata merge` and sum `llvm-cov report`'s executed
    # lines by folder.
    enemies/ spells/)
