/*
 * Defines the members that both proxy classes declare through ODDB_DECLARE_MEMBERS.
 */
#include "db/dxf/DbDxfProxy.h"

ODDB_DEFINE_MEMBERS(OdDbDxfProxyEntity, OdDbEntity, L"")
ODDB_DEFINE_MEMBERS(OdDbDxfProxyObject, OdDbObject, L"")
