// CWyDatabaseReactor: the base of the application's database reactors.
// Every per-variable notification of the SDK's reactor is here and empty,
// so that a subclass overrides exactly the variables it watches; the generic
// pair stays the SDK's. Registering with a database is the subclass's
// business.
#pragma once
#include "HaldemorExport.h"
#include "db/core/DbDatabaseReactor.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyDatabaseReactor : public OdDbDatabaseReactor
{
  OD_RX_DECLARE_MEMBERS(CWyDatabaseReactor);

  CWyDatabaseReactor() = default;
  ~CWyDatabaseReactor() override;

  void addRef() override = 0;
  void release() override = 0;

#define WY_DATABASE_REACTOR_DECLARE(NAME)                                          \
  void headerSysVar_##NAME##_WillChange(const OdDbDatabase* pDb) override;         \
  void headerSysVar_##NAME##_Changed(const OdDbDatabase* pDb) override;
  ODDB_REACTOR_SYSVARS(WY_DATABASE_REACTOR_DECLARE)
#undef WY_DATABASE_REACTOR_DECLARE
};
