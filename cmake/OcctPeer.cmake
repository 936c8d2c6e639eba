# Open CASCADE as a peer of the test and benchmark programs only: its
# geometry libraries by name. Its package configuration also asks for the
# TBB development files, which the programs do not need.
find_path(OCCT_INCLUDE_DIR Standard.hxx PATH_SUFFIXES opencascade REQUIRED)
set(OCCT_PEER_LIBRARIES)
foreach(lib IN ITEMS TKernel TKMath TKG2d TKG3d TKGeomBase TKGeomAlgo)
  find_library(OCCT_${lib}_LIBRARY NAMES ${lib} REQUIRED)
  list(APPEND OCCT_PEER_LIBRARIES ${OCCT_${lib}_LIBRARY})
endforeach()

function(haldemor_link_occt target)
  target_include_directories(${target} SYSTEM PRIVATE ${OCCT_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${OCCT_PEER_LIBRARIES})
endfunction()
