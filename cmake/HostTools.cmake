# SPDX-License-Identifier: GPL-3.0-or-later
# Build-time tools in a cross build. bank_embed (and ico_pack, which makes the Windows icon) run
# on the build host while the build makes programs for another system, so they are compiled
# with the host's own compiler, from tools/CMakeLists.txt, and imported here as the executable
# targets bank_embed and ico_pack that the rest of the build names in its custom commands.
#
# GUARD_HOST_TOOLS_DIR names a folder that already holds them (for example the build folder of
# `cmake -S tools -B host-tools`). Left empty, they are configured and built in
# <build>/host-tools while this build is configured; a change to their sources configures again.
set(GUARD_HOST_TOOLS_DIR "" CACHE PATH
    "Folder with bank_embed and ico_pack built for the build host (empty: built here)")

if(GUARD_HOST_TOOLS_DIR)
    set(host_tools_dir ${GUARD_HOST_TOOLS_DIR})
else()
    set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
    # The cross compiler must not leak into the host build through the environment.
    set(host_env ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS --unset=CXXFLAGS
                 --unset=LDFLAGS)
    message(STATUS "Building the host tools in ${host_tools_dir}")
    execute_process(
        COMMAND ${host_env} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/tools -B ${host_tools_dir}
                -DCMAKE_BUILD_TYPE=Release
        OUTPUT_QUIET RESULT_VARIABLE result)
    if(result EQUAL 0)
        execute_process(COMMAND ${host_env} ${CMAKE_COMMAND} --build ${host_tools_dir}
                        OUTPUT_QUIET RESULT_VARIABLE result)
    endif()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Cannot build the host tools in ${host_tools_dir}: a native C++ "
                            "compiler (Debian's g++) is needed besides the cross compiler")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt
        ${PROJECT_SOURCE_DIR}/tools/bank_embed.cpp
        ${PROJECT_SOURCE_DIR}/tools/ico_pack.cpp)
endif()

foreach(tool IN ITEMS bank_embed ico_pack)
    if(NOT EXISTS ${host_tools_dir}/${tool})
        message(FATAL_ERROR "${host_tools_dir}/${tool} is missing")
    endif()
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools_dir}/${tool})
endforeach()
