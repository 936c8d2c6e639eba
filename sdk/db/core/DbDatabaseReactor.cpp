#include "db/core/DbDatabaseReactor.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDatabaseReactor, OdRxObject)

OdDbDatabaseReactor::~OdDbDatabaseReactor() = default;

void OdDbDatabaseReactor::objectModified(const OdDbDatabase*, const OdDbObject*) {}

void OdDbDatabaseReactor::headerSysVarWillChange(const OdDbDatabase*, const OdString&) {}
void OdDbDatabaseReactor::headerSysVarChanged(const OdDbDatabase*, const OdString&) {}

#define ODDB_DEFINE_SYSVAR_REACTIONS(NAME)                                         \
  void OdDbDatabaseReactor::headerSysVar_##NAME##_WillChange(const OdDbDatabase*) {} \
  void OdDbDatabaseReactor::headerSysVar_##NAME##_Changed(const OdDbDatabase*) {}
ODDB_REACTOR_SYSVARS(ODDB_DEFINE_SYSVAR_REACTIONS)
#undef ODDB_DEFINE_SYSVAR_REACTIONS
