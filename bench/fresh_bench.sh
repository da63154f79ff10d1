# Sourced by the bench scripts. The benchmarks are left out of a plain build, so a program built before a change
# would time or hash the old code; and since it shares its build's game folder with the tests, one built before a
# change of the generated art would write its older folder over the tests' whenever it starts. So the program a
# script runs is built first, in a build folder CMake made; a folder without a CMake cache is run as it is.
fresh_bench() {
    [ -f "$1/CMakeCache.txt" ] || return 0
    if ! said=$(cmake --build "$1" --target "$2" 2>&1); then
        echo "$said" >&2
        echo "$2 could not be built in $1" >&2
        exit 1
    fi
}
