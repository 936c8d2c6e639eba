# Helpers that keep the per-folder CMake files to a few lines. Sources are
# globbed per folder, so adding a class is adding its two files.

# haldemor_glob_sources(<out-var> <dir>...): every .cpp below the folders.
function(haldemor_glob_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# haldemor_add_test_suite(<name> LABEL <label> DIRS <dir>... [LIBS <lib>...] [GUI])
# One GoogleTest executable per subsystem, each test case registered with CTest.
function(haldemor_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "LABEL" "DIRS;LIBS" ${ARGN})
  haldemor_glob_sources(srcs ${ARG_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE haldemor_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE haldemor_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} haldemor_warnings
                        GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    HALDEMOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    HALDEMOR_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}/tests")
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/TestPch.h)
  if(HALDEMOR_SANITIZE MATCHES "thread")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizers/TsanQtSynchronisation.cpp)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL})
  haldemor_set_suite_environment(${name})
endfunction()

# haldemor_set_suite_environment(<name>): the environment of every test of a
# suite. gtest_discover_tests would flatten a list-valued ENVIRONMENT (its
# first entry alone would be set), so a CTest include that runs after the
# discovery sets it on the tests that the discovery listed. Sanitizer builds
# stop a test at the first finding; what the sanitizers cannot judge is
# suppressed by the files in tests/sanitizers/.
# LSAN_OPTIONS naming the leak suppressions in an address-sanitizer build,
# else empty.
function(haldemor_leak_suppressions out)
  set(${out} "" PARENT_SCOPE)
  if(HALDEMOR_SANITIZE MATCHES "address")
    set(${out} "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp" PARENT_SCOPE)
  endif()
endfunction()

function(haldemor_set_suite_environment name)
  set(environment "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  set(suppressions ${PROJECT_SOURCE_DIR}/tests/sanitizers)
  if(HALDEMOR_SANITIZE MATCHES "undefined")
    string(APPEND environment
      ";UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${suppressions}/ubsan.supp")
  endif()
  if(HALDEMOR_SANITIZE MATCHES "address")
    # The spline library copies a curve's coefficients onto themselves with
    # memcpy (s1710 through s1712); its overlap check cannot be suppressed
    # by function, so memcpy and memset are not replaced.
    string(APPEND environment ";ASAN_OPTIONS=replace_intrin=0")
  endif()
  if(HALDEMOR_SANITIZE MATCHES "thread")
    string(APPEND environment ";TSAN_OPTIONS=suppressions=${suppressions}/tsan.supp")
  endif()
  haldemor_leak_suppressions(leaks)
  if(leaks)
    string(APPEND environment ";${leaks}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
