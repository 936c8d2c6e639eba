// The undo records of a database: from each start of a record on,
// the state of every object before its first write open in the record, and
// the objects the record added. Private to the database.
#pragma once
#include <mutex>
#include <set>
#include <vector>

#include "SdkExport.h"
#include "db/core/DbObject.h"

class OdDbStub;

struct SDK_EXPORT OdDbUndoLog
{
  struct Before
  {
    OdDbObjectId id;
    OdDbObjectPtr pState;
    bool erased;
  };
  struct Record
  {
    std::vector<Before> before;
    std::set<const OdDbStub*> seen;
    std::vector<OdDbObjectId> added;
  };

  // Write opens may come from several threads.
  std::mutex mutex;
  std::vector<Record> records;
  // The active transactions, innermost last; they record whether
  // undo recording is on or not.
  std::vector<Record> transactions;
  // Set while a record is being undone, whose writes are not recorded.
  bool undoing = false;
  bool disabled = false;

  Record* current() { return records.empty() || undoing || disabled ? nullptr : &records.back(); }
  Record* transaction() { return transactions.empty() || undoing ? nullptr : &transactions.back(); }
};
