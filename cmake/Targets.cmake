# Every layer and module has the same three folders: include/ (what others may use), src/ and tests/.

set(nox_standard_headers
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <list> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# Makes a target whose only product is a precompiled header for others to reuse.
function(nox_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

nox_add_precompiled_header(nox-pch ${nox_standard_headers})

if(NOX_BUILD_TESTS)
    find_package(GTest REQUIRED CONFIG)
    include(GoogleTest)
    enable_testing()
    nox_add_precompiled_header(nox-test-pch ${nox_standard_headers} <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(nox-test-pch PRIVATE GTest::gmock)
endif()

# Gives a target the sources and headers of a directory. Its src/ is seen by its own sources alone, even where several
# directories make one target.
function(nox_target_directory target directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/src/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${directory}/include>)
    set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY INCLUDE_DIRECTORIES ${directory}/src)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM nox-pch DEFINE_SYMBOL "")
    set_property(TARGET ${target} APPEND PROPERTY NOX_PUBLIC_HEADER_DIRECTORIES ${directory}/include/)
endfunction()

# An installation is laid out like the build directory: the platform finds share/orbex beside the directory of its
# libraries, and the library loads modules by name from that directory, so neither may move.
set(nox_install_libraries lib)
set(nox_install_headers include/orbex)
set(nox_install_resources share/orbex)
set(nox_install_package lib/cmake/OrbexApplicationFrame)

# Installs a shared library of the package, with its public headers, for another library to link.
function(nox_install_library target)
    get_target_property(headers ${target} NOX_PUBLIC_HEADER_DIRECTORIES)
    install(DIRECTORY ${headers} DESTINATION ${nox_install_headers})
    install(TARGETS ${target} EXPORT OrbexApplicationFrameTargets LIBRARY DESTINATION ${nox_install_libraries})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${nox_install_headers}>)
    target_compile_features(${target} INTERFACE cxx_std_20)
    # Libraries register their classes as they load: a program must keep them even when it calls none of their
    # symbols, which a linker that drops unused libraries would not.
    target_link_options(${target} INTERFACE $<INSTALL_INTERFACE:LINKER:--no-as-needed>)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH $ORIGIN)
endfunction()

# Makes the program NAME-tests from DIRECTORY/tests, linked with the remaining arguments.
# CTest runs each test in a process of its own, since the library keeps process-wide state.
function(nox_add_tests name directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/tests/*.cpp)
    if(NOT NOX_BUILD_TESTS OR NOT sources)
        return()
    endif()
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name}-tests REUSE_FROM nox-test-pch)
    string(REGEX REPLACE "^nox-" "" prefix ${name})
    gtest_discover_tests(${name}-tests TEST_PREFIX ${prefix}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# Makes the shared library nox-NAME of the platform, which may use the layers that follow the name.
function(nox_add_layer name)
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    list(TRANSFORM ARGN PREPEND nox- OUTPUT_VARIABLE lower_layers)
    add_library(nox-${name} SHARED)
    nox_target_directory(nox-${name} ${directory})
    target_compile_definitions(nox-${name} PRIVATE NOX_FRAMEWORK="${name}")
    target_link_libraries(nox-${name} PUBLIC ${lower_layers})
    nox_install_library(nox-${name})
    nox_add_tests(nox-${name} ${directory} nox-${name})
endfunction()
