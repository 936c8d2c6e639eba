// CWyUndoController: the common interface of a database's undo and redo
// controllers, which the SDK edition's database extension supplies, and
// permanent undo: a drawing saved with its undo and redo history into a
// folder ("Undo", "Redo", "snapshot.dwg"), and loaded back into a new
// database whose history is restored.
//
// A save never loses the previous one: the three entries are written into a
// new folder beside the target, which then takes the target's place in one
// step; only then is the previous save removed. A folder that holds anything
// else than those entries is not a permanent-undo folder and is never
// replaced, nor is a relative or empty path.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"
#include "db/core/DbUndoController.h"
#include "documents/WyDatabase.h"

class OdDbDatabase;

class HALDEMOR_EXPORT CWyUndoController : public OdDbUndoController
{
  OD_RX_DECLARE_MEMBERS(CWyUndoController);

public:
  // The database's undo or redo controller from the database extension;
  // null when it gives none, or one that is no CWyUndoController.
  static CWyUndoController* GetWyUndoController(OdDbDatabase* pDatabase);
  static CWyUndoController* GetWyRedoController(OdDbDatabase* pDatabase);

  // Writes the database with its history into the folder (an absolute
  // path), replacing an earlier permanent-undo save there; the snapshot is
  // the database's own save under a DWG record. Leaves the
  // previous save as it was when a controller reports failure or the
  // snapshot is not written; exceptions of the save pass to the caller.
  static void SavePermanentUndo(CWyDatabase* pDatabase, const CWyString& folder);
  // A new database from the folder's snapshot, with its history restored;
  // null when the folder or the snapshot cannot be loaded. The folder is
  // left as it is.
  static CWyDatabasePtr LoadPermanentUndo(const CWyString& folder);

  // The first seven operations are the extension's own.
  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  // Writes this controller's history for the database under the path; false
  // when it could not.
  virtual bool SaveHistory(const CWyString& path, CWyDatabase* pDatabase) = 0;
  // Reads a history that SaveHistory wrote into this controller.
  virtual bool LoadHistory(const CWyString& path, CWyDatabase* pDatabase) = 0;

protected:
  CWyUndoController() = default;
};
