# Precompiled standard headers (and GoogleTest's for the test programs): they
# are parsed once instead of once a file, which halves the time the sanitizer
# build spends compiling. The libraries share one precompiled header and the
# test programs another (a GCC one is 60-120 MB: one per target took 2.5 GB of
# disk). Every file still includes what it uses.
option(QUORVAN_PCH "Precompile the common standard headers" ON)
function(quorvan_precompile target group)
    if(NOT QUORVAN_PCH)
        return()
    endif()
    get_property(donor GLOBAL PROPERTY QUORVAN_PCH_${group})
    if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cstddef> <cstdint> <cstdio> <filesystem> <fstream> <memory>
            <optional> <span> <sstream> <string> <string_view> <system_error> <vector> ${ARGN})
        set_property(GLOBAL PROPERTY QUORVAN_PCH_${group} ${target})
    endif()
endfunction()

# Builds the library q_<folder> (static, or shared in a build configured with
# QUORVAN_SHARED_LIBS) from every .cpp below <folder>, leaving out window code
# (ui/ and qt/ folders), which the window targets compile.
function(quorvan_subsystem_library folder)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/(ui|qt)/")
    if(srcs)
        add_library(q_${folder} ${QUORVAN_LIBRARY_KIND} ${srcs})
        set_target_properties(q_${folder} PROPERTIES AUTOMOC OFF)
        quorvan_precompile(q_${folder} libraries)
    endif()
endfunction()

# A test program runs as QUORVAN_TEST_SHARDS processes, each taking every
# n-th test (GoogleTest's own sharding), so that ctest spreads one program over
# the cores without paying a sanitizer start-up for every single test. A
# failing shard prints its whole output; run the program with --gtest_filter
# to look at one test.
set(QUORVAN_TEST_SHARDS 4 CACHE STRING "Processes each test program is split into")
function(quorvan_add_test_shards target)
    math(EXPR last "${QUORVAN_TEST_SHARDS} - 1")
    foreach(index RANGE 0 ${last})
        add_test(NAME ${target}.${index} COMMAND ${target})
        set_tests_properties(${target}.${index} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${QUORVAN_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# The test programs' own code is compiled without optimisation in every build
# type: what they test (the libraries and programs) is built as the build type
# says, the Release build users run included, and the tests of that build
# compile in a fraction of the time.
function(quorvan_unoptimised_test target)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
endfunction()

# One test program per tests/<folder>, from every .cpp in it.
function(quorvan_test_folder folder)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/(ui|qt)/")
    if(NOT srcs)
        return()
    endif()
    add_executable(test_${folder} ${srcs})
    set_target_properties(test_${folder} PROPERTIES AUTOMOC OFF)
    quorvan_precompile(test_${folder} tests <gtest/gtest.h> <gmock/gmock.h>)
    quorvan_unoptimised_test(test_${folder})
    target_link_libraries(test_${folder} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${folder} PRIVATE
        QUORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUORVAN_PROGRAM_DIR="${QUORVAN_PROGRAM_DIR}")
    add_dependencies(test_${folder} stage_data)
    quorvan_add_test_shards(test_${folder})
endfunction()

# Window library <name>: the .cpp files of the given extra folder (relative to
# the source root) and of every <folder>/ui below the listed folders.
function(quorvan_ui_library name extra)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${extra}/*.cpp)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE more CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/ui/*.cpp)
        list(APPEND srcs ${more})
    endforeach()
    if(srcs)
        add_library(${name} ${QUORVAN_LIBRARY_KIND} ${srcs})
        target_compile_definitions(${name} PUBLIC QUORVAN_WITH_QT=1)
    endif()
endfunction()

# Window tests: tests/<folder>/ui/*.cpp, run with the offscreen platform.
function(quorvan_ui_test_folder folder)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/ui/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(test_${folder}_ui ${srcs})
    target_link_libraries(test_${folder}_ui PRIVATE ${ARGN} Qt6::Test GTest::gtest GTest::gmock)
    quorvan_unoptimised_test(test_${folder}_ui)
    target_compile_definitions(test_${folder}_ui PRIVATE
        QUORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUORVAN_PROGRAM_DIR="${QUORVAN_PROGRAM_DIR}")
    add_dependencies(test_${folder}_ui stage_data)
    quorvan_add_test_shards(test_${folder}_ui)
endfunction()

# The framework includes no subsystem header: a build step reads every file
# below framework/ (the window code too) and fails on the first include of a
# subsystem folder. q_framework waits for it.
function(quorvan_check_framework_includes)
    add_custom_target(check_framework_includes ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckFrameworkIncludes.cmake
        COMMENT "Checking that no layer includes the headers of a layer above it")
    add_dependencies(q_framework check_framework_includes)
endfunction()
