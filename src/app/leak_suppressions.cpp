// Read by the leak checker of sanitizer builds (and ignored otherwise): fontconfig keeps its configuration and
// caches for the life of the process by design. Linked into every program, so the game and its tests agree.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
