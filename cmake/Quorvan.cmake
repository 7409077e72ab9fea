# Builds the static library q_<folder> from every .cpp below <folder>, leaving
# out window code (ui/ and qt/ folders), which the window targets compile.
function(quorvan_subsystem_library folder)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/(ui|qt)/")
    if(srcs)
        add_library(q_${folder} STATIC ${srcs})
        set_target_properties(q_${folder} PROPERTIES AUTOMOC OFF)
    endif()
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
    target_link_libraries(test_${folder} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${folder} PRIVATE
        QUORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUORVAN_PROGRAM_DIR="${QUORVAN_PROGRAM_DIR}")
    add_dependencies(test_${folder} stage_data)
    gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
