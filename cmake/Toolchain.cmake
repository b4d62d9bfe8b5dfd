# Compiler, linker and output settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The build directory is laid out like an installation: programs and libraries find share/orbex from where they lie.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/share/orbex SYMBOLIC)

# -fPIC for programs too, so that one precompiled header serves every target.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -fPIC -fno-semantic-interposition)

# A library registers its classes as it loads, so it is needed even when none of its symbols is.
add_link_options(LINKER:--no-as-needed)

if(NOX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for the fuzzers' coverage; only the fuzzers link libFuzzer itself.
if(NOX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(NOX_LLD ld.lld)
if(NOX_LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_program(NOX_CCACHE ccache)
if(NOX_CCACHE)
    # These settings let precompiled headers be cached, and let two checkouts share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${NOX_CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    # Without this clang writes the time into a precompiled header, and no object that uses it is ever found again.
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
