# CGAL (header-only, over GMP and MPFR) for the exact Booleans of line and arc
# regions. Its sources need -frounding-math and keep out of the precompiled
# header, whose options differ.
find_path(CGAL_INCLUDE_DIR CGAL/Gps_circle_segment_traits_2.h REQUIRED)
find_library(GMP_LIBRARY NAMES gmp REQUIRED)
find_library(MPFR_LIBRARY NAMES mpfr REQUIRED)

function(haldemor_link_cgal target)
  target_include_directories(${target} SYSTEM PRIVATE ${CGAL_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${MPFR_LIBRARY} ${GMP_LIBRARY})
endfunction()

# CGAL's headers inline code that GCC thinks may read values before they are
# set; the undefined-behaviour sanitizer reports casts and flags inside CGAL's
# own arrangement headers, so that code is left to the address sanitizer.
function(haldemor_cgal_sources)
  set(options -frounding-math)
  # Clang has no such warning and refuses the option under -Werror.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND options -Wno-maybe-uninitialized)
  endif()
  if(HALDEMOR_SANITIZE MATCHES "undefined")
    list(APPEND options -fno-sanitize=undefined)
  endif()
  set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS "${options}")
endfunction()
