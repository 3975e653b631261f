# Language, warnings, and the tools that keep builds fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The same objects go into the programs and into the Android bridge's shared library.
add_compile_options(-fPIC -fno-semantic-interposition -fvisibility-inlines-hidden -pthread -pipe)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
add_link_options(-pthread)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()

# Outside headers are precompiled, and one of our own that declares fmt's printf formatting as made once
# (engine/core/Printf.h): they hardly ever change, so one cached copy serves every checkout.
set(PRINTF_HEADER engine/core/Printf.h)
set(PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex>
    <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h> "\"${PRINTF_HEADER}\"")
# The description below holds that header's text, which is read again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${PRINTF_HEADER})

# A precompiled header differs each time it is made, so ccache is given a stable description of it instead.
function(precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(MD5 ${PROJECT_SOURCE_DIR}/${PRINTF_HEADER} printf_digest)
    string(MD5 digest "${ARGN} ${printf_digest}")
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${digest} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

# add_component(NAME FOLDER... [EXCEPT REGEX]): every source under the folders, compiled once.
function(add_component name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    add_library(${name} OBJECT ${sources} cmake/Empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt)
    if(name STREQUAL "engine")
        precompile(engine ${PRECOMPILED_HEADERS})
    elseif(name STREQUAL "test_cases" OR name STREQUAL "rules_cases")
        # Each test source reads the test framework, some twenty thousand lines; the two suites' options differ
        # (the servers' library sets macros for the game's tests alone), so each has a header of its own.
        precompile(${name} ${PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
