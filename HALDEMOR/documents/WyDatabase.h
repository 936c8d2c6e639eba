// CWyDatabase: the drawing database of one open drawing, the SDK's database
// extended by operations that the application implements.
#pragma once
#include "db/DbDatabase.h"
#include "ge/GePoint3d.h"

class CWyDatabase : public OdDbDatabase
{
  OD_RX_DECLARE_MEMBERS(CWyDatabase);

  explicit CWyDatabase(bool defaultDrawing = true);
  ~CWyDatabase() override;

  // The last point entered in this drawing, in world coordinates: the base
  // of relative point input.
  virtual OdGePoint3d getLASTPOINT() const = 0;
};

typedef OdSmartPtr<CWyDatabase> CWyDatabasePtr;
