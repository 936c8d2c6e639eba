/*
 * Defines two vertex classes that share the DXF name VERTEX.
 */
#include "db/entities/DbFaceRecord.h"

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, L"VERTEX")
ODDB_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex, L"VERTEX")
