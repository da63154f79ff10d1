# Read by ctest for each test program: registers one entry per test suite, so a program starts once per suite rather
# than once per test (starting a test program costs about a quarter of a CPU-second, more than most tests), and one
# entry per test for the long plays, which run on their own and are chained by fixtures. The program's list of tests
# is kept beside it and read again only when the program is newer.
#
# Set by the including file: area, program, environment, long_suites.
if(NOT EXISTS "${program}")
    add_test(${area}_tests_NOT_BUILT ${area}_tests_NOT_BUILT)
    return()
endif()
set(listing "${program}.tests")
if(NOT EXISTS "${listing}" OR NOT "${listing}" IS_NEWER_THAN "${program}")
    execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE status
        TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} --gtest_list_tests failed (${status}):\n${listed}")
    endif()
    file(WRITE "${listing}" "${listed}")
else()
    file(READ "${listing}" listed)
endif()

# Value-parameterised tests carry their parameter after a '#': it is no part of the name, and its brackets and
# semicolons would split CMake's lists.
string(REGEX REPLACE "[ ]*#[^\n]*" "" listed "${listed}")
string(REPLACE ";" "" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        list(FIND long_suites "${suite}" long)
        if(suite MATCHES "^DISABLED_")
            set(suite "")
        elseif(long EQUAL -1)
            add_test("${suite}" "${program}" --gtest_brief=1 "--gtest_filter=${suite}.*")
            set_tests_properties("${suite}" PROPERTIES LABELS "${area}" ENVIRONMENT "${environment}")
            set(suite "")
        endif()
    elseif(suite AND line MATCHES "^  ([^ ]+)$")
        set(name "${suite}.${CMAKE_MATCH_1}")
        if(name MATCHES "\\.DISABLED_")
            continue()
        endif()
        add_test("${name}" "${program}" "--gtest_filter=${name}")
        set_tests_properties("${name}" PROPERTIES LABELS "${area};long" ENVIRONMENT "${environment}"
            SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    endif()
endforeach()
