include(GenerateExportHeader)

# haldemor_add_shared_library(<target> PCH <header> HEADERS <header>...
#                              [INTERNAL <regex>] [LAYERS <layer>...])
# The shared library <target> from every source below the current folder, or
# from the object libraries of the given layers, versioned with the project.
# HEADERS lists its public headers; every other one is internal: the
# precompiled one, those named *Private.h and those whose path matches the
# INTERNAL pattern. Their file set puts the folder on the include path of the
# build and its install destination on that of the installed package, so
# "core/WyString.h" reads the same in both.
function(haldemor_add_shared_library target)
  cmake_parse_arguments(ARG "" "PCH;INTERNAL" "HEADERS;LAYERS" ${ARGN})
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

  if(ARG_LAYERS)
    add_library(${target} SHARED)
    # The layers have run moc and uic over their own sources.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    foreach(layer IN LISTS ARG_LAYERS)
      target_link_libraries(${target} PRIVATE haldemor_${layer})
    endforeach()
  else()
    add_library(${target} SHARED ${sources})
    target_precompile_headers(${target} PRIVATE ${pch})
  endif()
  add_library(HALDEMOR::${target} ALIAS ${target})
  target_sources(${target} PUBLIC
    FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR} FILES ${headers})
  # The public headers use C++17 (std::variant in the result buffer).
  target_compile_features(${target} PUBLIC cxx_std_17)
  # Installed, the library finds its siblings in its own folder.
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
endfunction()

# haldemor_read_host_interfaces(<out-headers> <out-sources> <root>)
# The files of the host-interface layer, as listed in <root>/host-interfaces.txt
# (absolute paths), headers and sources apart.
function(haldemor_read_host_interfaces out_headers out_sources root)
  file(STRINGS ${root}/host-interfaces.txt entries REGEX "^[^#]")
  set(headers)
  set(sources)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "\\.cpp$")
      list(APPEND sources ${root}/${entry})
    else()
      list(APPEND headers ${root}/${entry})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/host-interfaces.txt)
  set(${out_headers} ${headers} PARENT_SCOPE)
  set(${out_sources} ${sources} PARENT_SCOPE)
endfunction()

# haldemor_add_layer(<name> SOURCES <file>... [DEPENDS <layer>...] [PRIVATE <lib>...])
# The object library haldemor_<name> of one layer of the library. It compiles
# with the usage requirements of the layers it DEPENDS on (and nothing of the
# layers above), and links PRIVATE libraries into whatever combines it. The
# global property HALDEMOR_LAYER_DEPENDS_<name> keeps its dependencies for the
# layer check.
function(haldemor_add_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
  set(target haldemor_${name})
  add_library(${target} OBJECT ${ARG_SOURCES})
  set(deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND deps haldemor_${dep})
  endforeach()
  target_link_libraries(${target} PUBLIC ${deps} sdk Qt5::Core Qt5::Gui Qt5::Widgets
                        Qt5::Xml Qt5::Network PRIVATE haldemor_warnings ${ARG_PRIVATE})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_property(GLOBAL PROPERTY HALDEMOR_LAYER_DEPENDS_${name} ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY HALDEMOR_LAYERS ${name})
endfunction()

# haldemor_layer_closure(<out> <layer>): the layer and every layer below it
# that it depends on, directly or through another.
function(haldemor_layer_closure out layer)
  set(result ${layer})
  get_property(deps GLOBAL PROPERTY HALDEMOR_LAYER_DEPENDS_${layer})
  foreach(dep IN LISTS deps)
    haldemor_layer_closure(below ${dep})
    list(APPEND result ${below})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# haldemor_add_layer_check(<target> <layer> [<object library>...])
# A shared library of the layer's objects and those of the layers below it
# that it depends on, linked with nothing else of the library and no
# undefined symbol allowed: a call into a layer above, or into a layer not
# listed, fails the link. Extra object libraries join the layer's objects
# (the planted call of the layering test).
function(haldemor_add_layer_check target layer)
  haldemor_layer_closure(layers ${layer})
  add_library(${target} SHARED)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  foreach(l IN LISTS layers)
    target_link_libraries(${target} PRIVATE haldemor_${l})
  endforeach()
  target_link_libraries(${target} PRIVATE ${ARGN})
  # Nothing links against it; its debug sections would only cost disk.
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--strip-debug)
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
