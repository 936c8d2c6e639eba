/*
 * Defines the runtime classes of the attached-file definitions; the underlay base is abstract, so
 * it alone gets no DXF name.
 */
#include "db/DbUnderlayDefinition.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbUnderlayDefinition, OdDbObject)
ODDB_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, L"PDFDEFINITION")
ODDB_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, L"DGNDEFINITION")
ODDB_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, L"IMAGEDEF")
