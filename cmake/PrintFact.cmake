# SPDX-License-Identifier: GPL-3.0-or-later
# Prints one fact of ProgramFacts.cmake, list items separated by blanks, for shell scripts:
#   cmake -DFACT=GUARD_ICON_SIZES -P cmake/PrintFact.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ProgramFacts.cmake)
if(NOT DEFINED ${FACT})
    message(FATAL_ERROR "no such fact: ${FACT}")
endif()
string(REPLACE ";" " " value "${${FACT}}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${value}")
