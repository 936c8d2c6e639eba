# haldemor_add_shared_library(<target> PCH <header> [INTERNAL <regex>])
# The shared library <target> from every source below the current folder,
# versioned with the project. Its headers are public, but for the precompiled
# one, the internal ones named *Private.h and those whose path matches the
# INTERNAL pattern. Their file set puts the folder on
# the include path of the build and its install destination on that of the
# installed package, so "core/WyString.h" reads the same in both.
function(haldemor_add_shared_library target)
  cmake_parse_arguments(ARG "" "PCH;INTERNAL" "" ${ARGN})
  haldemor_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  set(pch ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PCH})
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  list(FILTER headers EXCLUDE REGEX "Private\\.h$")
  if(ARG_INTERNAL)
    list(FILTER headers EXCLUDE REGEX "${ARG_INTERNAL}")
  endif()
  list(REMOVE_ITEM headers ${pch})
  list(REMOVE_ITEM sources ${headers})

  add_library(${target} SHARED ${sources})
  add_library(HALDEMOR::${target} ALIAS ${target})
  target_sources(${target} PUBLIC
    FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR} FILES ${headers})
  target_precompile_headers(${target} PRIVATE ${pch})
  # The public headers use C++17 (std::variant in the result buffer).
  target_compile_features(${target} PUBLIC cxx_std_17)
  # Installed, the library finds its siblings in its own folder.
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
endfunction()
