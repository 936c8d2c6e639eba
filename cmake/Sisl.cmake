# SISL ships only as a static archive. One member (s6err, the error printer)
# is not position independent, so it cannot go into a shared library. We copy
# the archive, drop that member (the SDK defines its own s6err) and link
# the rest whole into the SDK library, which then exports SISL once for
# everybody.
find_library(SISL_ARCHIVE NAMES libsisl.a REQUIRED)
find_path(SISL_INCLUDE_DIR sisl.h REQUIRED)

set(SISL_PIC_ARCHIVE ${PROJECT_BINARY_DIR}/sisl/libsisl_shared_ok.a)
add_custom_command(
  OUTPUT ${SISL_PIC_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/sisl
  COMMAND ${CMAKE_COMMAND} -E copy ${SISL_ARCHIVE} ${SISL_PIC_ARCHIVE}
  COMMAND ${CMAKE_AR} d ${SISL_PIC_ARCHIVE} s6err.c.o
  DEPENDS ${SISL_ARCHIVE}
  COMMENT "Preparing SISL for a shared link"
  VERBATIM)
add_custom_target(sisl_archive DEPENDS ${SISL_PIC_ARCHIVE})
