// Linked into every test program. fontconfig keeps its configuration and caches for the life of the process by
// design; the leak checker is told so here rather than through the environment, so a test run by hand sees the
// same result as one run by ctest.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
