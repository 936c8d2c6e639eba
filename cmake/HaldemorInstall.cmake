# Installs both libraries, their headers below include/HALDEMOR (the SDK's
# in include/HALDEMOR/sdk) and the package configuration, so that an
# application writes find_package(HALDEMOR) and links HALDEMOR::HALDEMOR.
include(CMakePackageConfigHelpers)

set(HALDEMOR_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/HALDEMOR)
set(HALDEMOR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/HALDEMOR)

install(TARGETS HALDEMOR EXPORT HALDEMORTargets
  FILE_SET HEADERS DESTINATION ${HALDEMOR_INSTALL_INCLUDEDIR})
install(TARGETS sdk EXPORT HALDEMORTargets
  FILE_SET HEADERS DESTINATION ${HALDEMOR_INSTALL_INCLUDEDIR}/sdk)
install(EXPORT HALDEMORTargets NAMESPACE HALDEMOR::
  DESTINATION ${HALDEMOR_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/HALDEMORConfig.cmake.in
  ${PROJECT_BINARY_DIR}/HALDEMORConfig.cmake
  INSTALL_DESTINATION ${HALDEMOR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/HALDEMORConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/HALDEMORConfig.cmake
  ${PROJECT_BINARY_DIR}/HALDEMORConfigVersion.cmake
  DESTINATION ${HALDEMOR_INSTALL_CMAKEDIR})

# The standard linetypes the library loads by the drawing's measurement.
install(FILES
  ${PROJECT_SOURCE_DIR}/HALDEMOR/documents/support/inch.lin
  ${PROJECT_SOURCE_DIR}/HALDEMOR/documents/support/mm.lin
  DESTINATION ${CMAKE_INSTALL_DATADIR}/HALDEMOR/support)
