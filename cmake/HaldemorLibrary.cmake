include(GenerateExportHeader)

# haldemor_add_shared_library(<target> PCH <header> HEADERS <header>...
#                              [INTERNAL <regex>])
# The shared library <target> from every source below the current folder,
# versioned with the project. HEADERS lists its public headers; every other
# one is internal: the precompiled one, those named *Private.h and those whose
# path matches the INTERNAL pattern. Their file set puts the folder on
# the include path of the build and its install destination on that of the
# installed package, so "core/WyString.h" reads the same in both.
function(haldemor_add_shared_library target)
  cmake_parse_arguments(ARG "" "PCH;INTERNAL" "HEADERS" ${ARGN})
  haldemor_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  set(pch ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PCH})
  list(TRANSFORM ARG_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE headers)
  # A header that is neither listed nor named internal is a forgotten one.
  set(unlisted ${sources})
  list(FILTER unlisted INCLUDE REGEX "\\.h$")
  list(FILTER unlisted EXCLUDE REGEX "Private\\.h$")
  if(ARG_INTERNAL)
    list(FILTER unlisted EXCLUDE REGEX "${ARG_INTERNAL}")
  endif()
  list(REMOVE_ITEM unlisted ${pch} ${headers})
  if(unlisted)
    message(FATAL_ERROR "Headers of ${target} neither installed nor named *Private.h: ${unlisted}")
  endif()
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

# haldemor_hide_internals(<target> <export-base-name>)
# <target> (the shared library or one of the object libraries it is combined
# from) exports only what its headers mark <BASE>_EXPORT, from the header
# <Base>Export.h that the first call for a base name generates into the build
# tree. The macro's "building" symbol <BASE>_BUILDING is defined explicitly,
# since an object library gets no <target>_EXPORTS. Calls inside the library
# bind to its own definitions instead of going through the PLT. On the shared
# library the header joins its installed headers.
function(haldemor_hide_internals target base)
  string(TOUPPER ${base} upper)
  string(TOLOWER ${base} lower)
  string(SUBSTRING ${upper} 0 1 first)
  string(SUBSTRING ${lower} 1 -1 rest)
  set(dir ${PROJECT_BINARY_DIR}/export/${lower})
  set(header ${dir}/${first}${rest}Export.h)
  get_property(generated GLOBAL PROPERTY HALDEMOR_EXPORT_HEADER_${upper})
  if(NOT generated)
    set_property(TARGET ${target} PROPERTY DEFINE_SYMBOL ${upper}_BUILDING)
    generate_export_header(${target} BASE_NAME ${upper} EXPORT_FILE_NAME ${header})
    set_property(GLOBAL PROPERTY HALDEMOR_EXPORT_HEADER_${upper} TRUE)
  endif()
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${target} PRIVATE ${upper}_BUILDING)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-fno-semantic-interposition>)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${dir} FILES ${header})
    # The compile option binds calls within one source file; the linker binds
    # those between the library's files.
    target_link_options(${target} PRIVATE
      $<$<CXX_COMPILER_ID:GNU,Clang>:LINKER:-Bsymbolic-functions>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${dir}>)
  endif()
endfunction()
