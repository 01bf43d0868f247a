# Every library of ours is one folder whose sources are picked up by glob, so adding a file needs
# no build edit. fairlune_module(NAME DIR DEPS...) makes target NAME from DIR/*.cpp (not recursive).
add_library(fairlune_warnings INTERFACE)
target_compile_options(fairlune_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# GCC 12 at -O3 reports a false -Wrestrict overlap inside std::string's inlined copies.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(fairlune_warnings INTERFACE -Wno-restrict)
endif()
if(FAIRLUNE_WERROR)
  target_compile_options(fairlune_warnings INTERFACE -Werror)
endif()

add_library(fairlune_sanitize INTERFACE)
# The sanitizer preset compiles at -O1 (instrumented files took about 1.7 times as long at -O2), with
# the two passes that -Wall's array-bounds and strict-aliasing checks need, which GCC runs from -O2 only.
if(FAIRLUNE_SANITIZE)
  # GCC 12 reports false maybe-uninitialized warnings inside the standard library (std::regex,
  # std::function) once the sanitizers' instrumentation is optimised.
  target_compile_options(fairlune_warnings INTERFACE -Wno-maybe-uninitialized)
  target_compile_options(fairlune_sanitize INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(fairlune_sanitize INTERFACE -fsanitize=address,undefined)
endif()

if(FAIRLUNE_SHARED_LIBS)
  set(FAIRLUNE_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(FAIRLUNE_LIBRARY_TYPE STATIC)
endif()

# Every game test file parsed the standard library, GoogleTest and the JSON library again: their
# programs precompile them once (about a sixth off each file; the game's own files and the engine's
# tests, lighter, gained less than loading the precompiled header costs). Off under a compiler
# launcher: a precompiled header is not the same bytes twice, so with ccache every file compiled
# through it would miss the cache in every other build tree.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(_pch_default OFF)
else()
  set(_pch_default ON)
endif()
option(FAIRLUNE_PCH "Precompile the standard library, GoogleTest and the JSON library for the game's test programs" ${_pch_default})
set(FAIRLUNE_TEST_PCH <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <deque> <filesystem> <fstream>
    <functional> <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map>
    <vector> <gtest/gtest.h> <nlohmann/json.hpp>)

function(fairlune_module name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(_srcs)
    add_library(${name} ${FAIRLUNE_LIBRARY_TYPE} ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} fairlune_sanitize PRIVATE fairlune_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} fairlune_sanitize)
  endif()
endfunction()

# Tests: fairlune_tests(BASE [PCH] DIRS... LINK libs...) puts every *_test.cpp of the folders into
# one program per label, test_BASE_<label>. The label comes from the file name: x_test.cpp is `unit`,
# x_scene_test.cpp `scene`, x_flow_test.cpp `flow`, x_gl_test.cpp `gl`. With PCH (and FAIRLUNE_PCH)
# the programs share one precompiled header of FAIRLUNE_TEST_PCH; their flags are the same.
function(fairlune_tests _base)
  cmake_parse_arguments(PARSE_ARGV 1 _t "PCH" "" "DIRS;LINK")
  set(_all "")
  set(_pch_from "")
  foreach(_d ${_t_DIRS})
    file(GLOB _in CONFIGURE_DEPENDS ${_d}/*_test.cpp)
    list(APPEND _all ${_in})
  endforeach()
  foreach(_label unit scene flow gl)
    set(_files "")
    foreach(_f ${_all})
      get_filename_component(_n ${_f} NAME)
      if(_label STREQUAL "unit")
        if(NOT _n MATCHES "_(scene|flow|gl)_test\\.cpp$")
          list(APPEND _files ${_f})
        endif()
      elseif(_n MATCHES "_${_label}_test\\.cpp$")
        list(APPEND _files ${_f})
      endif()
    endforeach()
    if(_files)
      set(_exe test_${_base}_${_label})
      if(_label STREQUAL "gl")
        # Every program that loads the OpenGL driver keeps it out of the sanitizer's leak check.
        list(APPEND _files ${PROJECT_SOURCE_DIR}/tests/support/gl/DriverLeaks.cpp)
      endif()
      add_executable(${_exe} ${_files})
      target_link_libraries(${_exe} PRIVATE ${_t_LINK} fairlune_test_support GTest::gtest_main GTest::gmock fairlune_warnings)
      if(_t_PCH AND FAIRLUNE_PCH)
        if(_pch_from)
          target_precompile_headers(${_exe} REUSE_FROM ${_pch_from})
        else()
          target_precompile_headers(${_exe} PRIVATE ${FAIRLUNE_TEST_PCH})
          set(_pch_from ${_exe})
        endif()
      endif()
      # Tests find the sources through __FILE__, which ccache (with a base_dir) makes relative to
      # the build root, so they run from there.
      gtest_discover_tests(${_exe} PROPERTIES LABELS ${_label} ENVIRONMENT "SDL_AUDIODRIVER=dummy"
                           WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()
