/*
 * Generates the empty bodies of the per-variable notifications from the SDK's variable list, the
 * same list the class declaration expands, so declarations and definitions stay matched.
 */
#include "documents/WyDatabaseReactor.h"

// Its parent is OdRxObject, not the SDK's reactor class.
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDatabaseReactor, OdRxObject)

CWyDatabaseReactor::~CWyDatabaseReactor() = default;

#define WY_DATABASE_REACTOR_DEFINE(NAME)                                           \
  void CWyDatabaseReactor::headerSysVar_##NAME##_WillChange(const OdDbDatabase*) {} \
  void CWyDatabaseReactor::headerSysVar_##NAME##_Changed(const OdDbDatabase*) {}
ODDB_REACTOR_SYSVARS(WY_DATABASE_REACTOR_DEFINE)
#undef WY_DATABASE_REACTOR_DEFINE
