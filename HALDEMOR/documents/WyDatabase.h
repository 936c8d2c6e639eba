// CWyDatabase: the drawing database of one open drawing, the SDK's database
// extended by operations that the application implements.
#pragma once
#include "db/DbDatabase.h"
#include "db/DbObjectId.h"
#include "ge/GePoint3d.h"

class CWyDatabase : public OdDbDatabase
{
  OD_RX_DECLARE_MEMBERS(CWyDatabase);

  explicit CWyDatabase(bool defaultDrawing = true);
  ~CWyDatabase() override;

  // The last point entered in this drawing, in world coordinates: the base
  // of relative point input.
  virtual OdGePoint3d getLASTPOINT() const = 0;

  // The active viewport of the layout, or of the current layout for a null
  // id. Drawings here have model space only, so the current layout is the
  // model layout (answered by the active tiled viewport record) and no id
  // names a layout (answered by a null id).
  OdDbObjectId GetActiveViewportId(OdDbObjectId layoutId) const;
  // True while the model layout is the current layout, which it always is
  // here; applications with paper layouts answer for themselves.
  virtual bool IsModelLayoutActive() const;
  // Told when a dialog of the application closes, accepted or not; the
  // application decides what follows. Nothing here.
  virtual void OnDialogClosed(bool accepted);
};

typedef OdSmartPtr<CWyDatabase> CWyDatabasePtr;
