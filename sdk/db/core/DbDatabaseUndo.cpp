// Undo records and transactions of a database.
#include "db/core/DbDatabase.h"
#include "db/ids/DbStub.h"
#include "db/core/DbUndoLog.h"

namespace
{
// The state is copied once and shared by the undo record and the
// transaction that both note the object: records only read their states.
void noteWrite(OdDbUndoLog::Record* pRecord, OdDbObject* pObject, OdDbObjectPtr& pState)
{
  if (!pRecord || !pRecord->seen.insert(pObject->id()).second)
    return;
  if (pState.isNull())
  {
    pState = OdDbObject::cast(pObject->isA()->create());
    if (pState.isNull())
      return;
    pState->copyFrom(pObject);
  }
  pRecord->before.push_back({pObject->objectId(), pState, pObject->isErased()});
}

void noteAddition(OdDbUndoLog::Record* pRecord, const OdDbObjectId& id)
{
  if (!pRecord)
    return;
  pRecord->seen.insert(static_cast<const OdDbStub*>(id));
  pRecord->added.push_back(id);
}

// Takes the last record of the list out, and reverts what it noted with
// the log's recording paused.
void revertLast(OdDbUndoLog& log, std::vector<OdDbUndoLog::Record>& records)
{
  OdDbUndoLog::Record record;
  {
    const std::lock_guard<std::mutex> lock(log.mutex);
    if (records.empty())
      throw OdError(eNotApplicable);
    record = std::move(records.back());
    records.pop_back();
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
} // namespace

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
  revertLast(log, log.records);
}

void OdDbDatabase::undoBack()
{
  undo();
}

void OdDbDatabase::disableUndoRecording(bool disable)
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  log.disabled = disable;
}

bool OdDbDatabase::undoRecording() const
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  return !log.disabled;
}

void OdDbDatabase::clearUndo()
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  log.records.clear();
}

void OdDbDatabase::startTransaction()
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  log.transactions.emplace_back();
}

void OdDbDatabase::endTransaction()
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  if (log.transactions.empty())
    throw OdError(eNotApplicable);
  OdDbUndoLog::Record inner = std::move(log.transactions.back());
  log.transactions.pop_back();
  if (log.transactions.empty())
    return;
  // The enclosing transaction takes over what it had not seen itself.
  OdDbUndoLog::Record& outer = log.transactions.back();
  for (OdDbUndoLog::Before& before : inner.before)
    if (outer.seen.insert(static_cast<const OdDbStub*>(before.id)).second)
      outer.before.push_back(std::move(before));
  for (const OdDbObjectId& id : inner.added)
  {
    outer.seen.insert(static_cast<const OdDbStub*>(id));
    outer.added.push_back(id);
  }
}

void OdDbDatabase::abortTransaction()
{
  OdDbUndoLog& log = undoLogOf();
  revertLast(log, log.transactions);
}

int OdDbDatabase::numActiveTransactions() const
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  return int(log.transactions.size());
}

void OdDbDatabase::noteWriteOpen(OdDbObject* pObject)
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  OdDbObjectPtr pState;
  noteWrite(log.current(), pObject, pState);
  noteWrite(log.transaction(), pObject, pState);
}

void OdDbDatabase::noteAdded(const OdDbObjectId& id)
{
  OdDbUndoLog& log = undoLogOf();
  const std::lock_guard<std::mutex> lock(log.mutex);
  noteAddition(log.current(), id);
  noteAddition(log.transaction(), id);
}
