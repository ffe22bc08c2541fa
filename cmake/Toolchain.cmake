# The compiler and the flags that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "This project needs clang 19 or later (found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}): "
        "g++ 12 destroys the temporaries of a co_await expression twice. Configure with `cmake --preset default`.")
endif()

set(BINGO_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
option(BINGO_FUZZ "Build the libFuzzer targets" OFF)
option(BINGO_COMPILE_QML "Compile QML ahead of time: a slower build, a faster start" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The files that ship with the game, and those that only the local backend serves.
set(BINGO_PACKAGED_DIR ${PROJECT_BINARY_DIR}/packaged)
set(BINGO_SERVED_DIR ${PROJECT_BINARY_DIR}/served)

# -fPIC and -pthread are given to everything, since a precompiled header fits only code with the same flags.
add_compile_options(-fPIC -pthread -Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 uses its own deprecated functions inside std::stable_sort, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=lld)

if(BINGO_SANITIZERS)
    add_compile_options(-fsanitize=${BINGO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BINGO_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # CMake would also name the header's source, by an absolute path that keeps checkouts from sharing objects.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
