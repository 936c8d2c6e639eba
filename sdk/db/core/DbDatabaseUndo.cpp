// Undo records of a database (D-202).
#include "db/core/DbDatabase.h"
#include "db/ids/DbStub.h"
#include "db/core/DbUndoLog.h"

void OdDbDatabase::startUndoRecord()
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  log.records.emplace_back();
}

bool OdDbDatabase::hasUndo() const
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  return !log.records.empty();
}

void OdDbDatabase::undo()
{
  OdDbUndoLog& log = undoLogOf();
  OdDbUndoLog::Record record;
  {
    const std::lock_guard<std::mutex> lock(log.mutex);
    if (log.records.empty())
      throw OdError(eNotApplicable);
    record = std::move(log.records.back());
    log.records.pop_back();
    log.undoing = true;
  }
  for (const OdDbObjectId& id : record.added)
    static_cast<OdDbStub*>(id)->object()->erase(true);
  for (auto it = record.before.rbegin(); it != record.before.rend(); ++it)
  {
    OdDbObject* pObject = static_cast<OdDbStub*>(it->id)->object();
    pObject->copyFrom(it->pState.get());
    pObject->erase(it->erased);
  }
  const std::lock_guard<std::mutex> lock(log.mutex);
  log.undoing = false;
}

void OdDbDatabase::noteWriteOpen(OdDbObject* pObject)
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  OdDbUndoLog::Record* pRecord = log.current();
  if (!pRecord || !pRecord->seen.insert(pObject->id()).second)
    return;
  const OdDbObjectPtr pState = OdDbObject::cast(pObject->isA()->create());
  if (pState.isNull())
    return;
  pState->copyFrom(pObject);
  pRecord->before.push_back({pObject->objectId(), pState, pObject->isErased()});
}

void OdDbDatabase::noteAdded(const OdDbObjectId& id)
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  if (OdDbUndoLog::Record* pRecord = log.current())
  {
    pRecord->seen.insert(static_cast<const OdDbStub*>(id));
    pRecord->added.push_back(id);
  }
}
