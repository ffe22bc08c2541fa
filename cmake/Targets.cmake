# How a folder becomes a library, a program or a set of tests.

include(GoogleTest)

# A precompiled header of system libraries, shared by all targets of one kind.
function(bingo_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;USES" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${ARG_USES})

    # A precompiled header holds the path of its checkout. Given a .sum file beside it, ccache hashes that
    # instead, so checkouts share their objects.
    set(fingerprint "${Qt6_VERSION} ${fmt_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION}")
    foreach(header ${ARG_HEADERS})
        file(READ ${PROJECT_SOURCE_DIR}/cmake/pch/${header} text)
        string(REGEX MATCHALL "<[^>]+>" includes "${text}")
        target_precompile_headers(${name} PRIVATE ${includes})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
        string(APPEND fingerprint "${includes}")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${fingerprint}")
endfunction()

set(plain_libraries fmt::fmt nlohmann_json::nlohmann_json)
bingo_precompiled_header(pch_plain HEADERS Standard.h USES ${plain_libraries})
bingo_precompiled_header(pch_plain_test HEADERS Standard.h Test.h USES ${plain_libraries} GTest::gmock)
bingo_precompiled_header(pch_qt HEADERS Standard.h Qt.h USES ${plain_libraries} Qt6::Quick)
bingo_precompiled_header(pch_qt_test HEADERS Standard.h Qt.h Test.h USES ${plain_libraries} Qt6::Quick GTest::gmock)

# Gives `target` its sources, include root and precompiled header. The functions below share its options:
#   QT              the target uses Qt
#   FOLDERS ...     where its sources lie, searched recursively (default: the current folder)
#   EXCLUDE ...     regular expressions for paths, relative to the current folder, that belong to another target
#   SOURCES ...     these files instead of a search
#   USES ...        libraries that its headers need
#   PRIVATE ...     libraries that only its .cpp files need
function(bingo_set_up target pch_suffix)
    cmake_parse_arguments(ARG "QT" "" "FOLDERS;EXCLUDE;SOURCES;USES;PRIVATE" ${ARGN})
    if(NOT ARG_SOURCES)
        if(NOT ARG_FOLDERS)
            set(ARG_FOLDERS .)
        endif()
        foreach(folder ${ARG_FOLDERS})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
            list(APPEND ARG_SOURCES ${found})
        endforeach()
        foreach(pattern ${ARG_EXCLUDE})
            list(FILTER ARG_SOURCES EXCLUDE REGEX ${pattern})
        endforeach()
    endif()

    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    if(ARG_QT)
        target_link_libraries(${target} PUBLIC Qt6::Quick)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${PROJECT_SOURCE_DIR}/cmake/guarded-moc)
        target_precompile_headers(${target} REUSE_FROM pch_qt${pch_suffix})
    else()
        target_precompile_headers(${target} REUSE_FROM pch_plain${pch_suffix})
    endif()
endfunction()

function(bingo_library name)
    add_library(${name} STATIC)
    bingo_set_up(${name} "" ${ARGN})
endfunction()

function(bingo_program name)
    add_executable(${name})
    bingo_set_up(${name} "" ${ARGN})
endfunction()

# A GoogleTest program. ctest runs each of its cases in a process of its own, under `LABEL`; run whole, its cases share
# one process, and each leaves it as it found it. THREADED adds the label "threaded", which ThreadSanitizer runs.
# QT gives the program one Qt application for all its cases (support/QtApplication.cpp); see also support/SceneTest.h.
function(bingo_tests name)
    cmake_parse_arguments(TEST "THREADED" "LABEL" "" ${ARGN})
    add_executable(${name})
    bingo_set_up(${name} _test ${TEST_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
    if("QT" IN_LIST TEST_UNPARSED_ARGUMENTS)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/QtApplication.cpp)
        target_link_libraries(${name} PRIVATE playtest_hands)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)

    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_LIST ${name}_cases)

    # gtest_discover_tests flattens lists, so the labels are set by a script that ctest reads after it.
    set(labels ${TEST_LABEL})
    if(TEST_THREADED)
        list(APPEND labels threaded)
        add_dependencies(threaded_tests ${name})
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${script}
         "if(${name}_cases)\n  set_tests_properties(\${${name}_cases} PROPERTIES LABELS \"${labels}\" TIMEOUT 300)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

add_custom_target(threaded_tests)
