# Open CASCADE by its libraries' names: its package configuration also asks
# for the TBB development files, which nothing here needs. The SDK keeps
# the bodies of its regions and solids in it (privately, behind its own
# classes); the test and benchmark programs use it as a peer.
find_path(OCCT_INCLUDE_DIR Standard.hxx PATH_SUFFIXES opencascade REQUIRED)
set(OCCT_PEER_LIBRARIES)
foreach(lib IN ITEMS TKernel TKMath TKG2d TKG3d TKGeomBase TKGeomAlgo TKBRep TKTopAlgo TKPrim TKBO TKOffset
                    TKShHealing TKMesh TKHLR)
  find_library(OCCT_${lib}_LIBRARY NAMES ${lib} REQUIRED)
  list(APPEND OCCT_PEER_LIBRARIES ${OCCT_${lib}_LIBRARY})
endforeach()

function(haldemor_link_occt target)
  target_include_directories(${target} SYSTEM PRIVATE ${OCCT_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${OCCT_PEER_LIBRARIES})
endfunction()
