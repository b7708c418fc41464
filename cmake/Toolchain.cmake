# Compiler, linker and output settings of every target.

set(OSQ_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
option(OSQ_FUZZ "Build the fuzz targets of tests/fuzz; needs clang" OFF)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Line tables cost little and make every backtrace readable; the cost model lets -O2 vectorise the sample loops.
set(CMAKE_C_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -fvect-cost-model=dynamic")
    # GCC 12 reports overlaps inside std::string that cannot happen (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()
add_compile_options(-fPIC -pthread -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_link_options(-pthread)

set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(OSQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "OSQ_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    set(OSQ_SANITIZE address,undefined CACHE STRING "" FORCE)
    # Coverage for the whole tree; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitize_ignore.txt")
endif()
if(OSQ_SANITIZE)
    add_compile_options(-O1 -fsanitize=${OSQ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-error)
    add_link_options(-fsanitize=${OSQ_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # With relative paths, all checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# The program and its libraries lie side by side and find each other there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include_directories("${PROJECT_SOURCE_DIR}")
