# Build options and compiler settings shared by every target. A project that
# adds HALDEMOR with add_subdirectory gets the library alone by default.
option(HALDEMOR_BUILD_TESTS "Build the GoogleTest suites" ${PROJECT_IS_TOP_LEVEL})
option(HALDEMOR_BUILD_BENCH "Build the Google Benchmark programs" ${PROJECT_IS_TOP_LEVEL})
option(HALDEMOR_BUILD_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(HALDEMOR_WERROR "Treat compiler warnings as errors" ON)
set(HALDEMOR_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
# A sanitized object also names the type information of every class whose
# members it calls, which is not a use of the layer that defines the class:
# the plain and release builds check the layers.
if(PROJECT_IS_TOP_LEVEL AND NOT HALDEMOR_SANITIZE)
  set(_check_layers ON)
else()
  set(_check_layers OFF)
endif()
option(HALDEMOR_CHECK_LAYERS "Link every layer alone, so that a call upwards fails the build"
       ${_check_layers})

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Build type and output folders belong to the top-level project; an enclosing
# project keeps its own.
if(PROJECT_IS_TOP_LEVEL)
  set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
  endif()
  # Every shared library and executable lands in one folder, so tests find the
  # libraries without an rpath dance and modules sit beside them.
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
endif()

set(CMAKE_AUTOMOC ON)

find_program(HALDEMOR_CCACHE ccache)
if(HALDEMOR_CCACHE)
  # Precompiled headers need these sloppiness settings or ccache never hits.
  set(_launcher ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${HALDEMOR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

add_library(haldemor_warnings INTERFACE)
target_compile_options(haldemor_warnings INTERFACE -Wall -Wextra)
# A member that silently overrides an SDK virtual (release, isA …) changes
# what every caller of the base gets.
target_compile_options(haldemor_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU>:-Wsuggest-override>
  $<$<CXX_COMPILER_ID:Clang>:-Winconsistent-missing-override>)
if(HALDEMOR_WERROR)
  target_compile_options(haldemor_warnings INTERFACE -Werror)
endif()

if(HALDEMOR_SANITIZE)
  add_compile_options(-fsanitize=${HALDEMOR_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${HALDEMOR_SANITIZE})
  # Instrumented builds are for finding faults: -O1 is what the sanitizers
  # advise, and line tables are all their reports need.
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:RelWithDebInfo>:-g1>)
  # GCC's flow analysis sees uninitialised values in instrumented code that
  # the plain build proves initialised.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
