# Writes OUT, a header with one hash of the sources that decide what the generated files look and sound like, so
# that make-assets can tell the files it made with an older art from the current ones.
# SOURCES is a comma-separated list (a semicolon would end the command line).
string(REPLACE "," ";" SOURCES "${SOURCES}")
set(text "")
foreach(source ${SOURCES})
    file(SHA1 ${source} digest)
    string(APPEND text "${digest}")
endforeach()
string(SHA1 stamp "${text}")
set(content "// Made by assets/art_stamp.cmake.\n#pragma once\n#define VORLAINE_ART_STAMP \"${stamp}\"\n")
if(EXISTS ${OUT})
    file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
    file(WRITE ${OUT} "${content}")
endif()
