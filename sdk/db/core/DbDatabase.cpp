/*
 * Holds a drawing's state and finds its objects by handle: a deque owns the stubs and a map leads
 * from handle to stub. The constructor registers the classes, then adds the tables, the
 * named-objects dictionary and, for a default drawing, the standard records. Additions pass
 * through addOdDbObject, which settles the handle, attaches the object and notes it for undo. One
 * mutex guards handles, seed and reactor list; it is not recursive, so reactors are called after
 * its release. Header variables come from macro lists, and their setters check a value before
 * announcing and storing it.
 */
#include "db/core/DbDatabase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cwchar>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbClasses.h"
#include "db/core/DbEditorEventsPrivate.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfKeep.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/ids/DbStub.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "db/core/DbUndoLog.h"
#include "db/tables/DbUCSTableRecord.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/tables/DbViewportTable.h"
#include "db/tables/DbViewportTableRecord.h"
#include "root/OdStreamBuf.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDatabase, OdRxObject)

namespace
{
// Indexes both Data::tables and kRecordClasses, so a new table needs its entry at the same place
// in each; kTableCount must stay last because it sizes them.
enum TableIndex
{
  kBlockTable,
  kLayerTable,
  kTextStyleTable,
  kLinetypeTable,
  kViewTable,
  kUCSTable,
  kViewportTable,
  kRegAppTable,
  kDimStyleTable,
  kTableCount
};

// The kind of record of each table, in TableIndex order.
OdRxClass* (*const kRecordClasses[kTableCount])() = {
  &OdDbBlockTableRecord::desc,   &OdDbLayerTableRecord::desc,    &OdDbTextStyleTableRecord::desc,
  &OdDbLinetypeTableRecord::desc, &OdDbViewTableRecord::desc,     &OdDbUCSTableRecord::desc,
  &OdDbViewportTableRecord::desc, &OdDbRegAppTableRecord::desc,  &OdDbDimStyleTableRecord::desc};

struct ScaleDefinition
{
  const OdChar* name;
  double paperUnits;
  double drawingUnits;
};

// The scales of a new drawing, "1:1" current.
const ScaleDefinition kStandardScales[] = {
  {L"1:1", 1, 1},     {L"1:2", 1, 2},     {L"1:4", 1, 4},   {L"1:5", 1, 5},
  {L"1:8", 1, 8},     {L"1:10", 1, 10},   {L"1:16", 1, 16}, {L"1:20", 1, 20},
  {L"1:30", 1, 30},   {L"1:40", 1, 40},   {L"1:50", 1, 50}, {L"1:100", 1, 100},
  {L"2:1", 2, 1},     {L"4:1", 4, 1},     {L"8:1", 8, 1},   {L"10:1", 10, 1},
  {L"100:1", 100, 1}};
} // namespace

struct OdDbDatabase::Data
{
  // Guards the handle map and the seed. Stubs never move (a deque only grows
  // at its end), so an id's stub is read without it.
  mutable std::mutex mutex;
  // Objects keep pointers to their stubs, so this must not become a container that moves its
  // elements as it grows.
  std::deque<OdDbStub> stubs;
  std::map<OdUInt64, OdDbStub*> byHandle;
  // The next free handle. In a new database the nine tables take 1 to 9 and the named-objects
  // dictionary takes 10.
  OdUInt64 handseed = 1;

  OdDbObjectId tables[kTableCount];
  OdDbObjectId namedObjects;
  // This id, paperSpace and layerZero stay null in a database made without the default drawing
  // until setStandardIds is called.
  OdDbObjectId modelSpace;
  OdDbObjectId paperSpace;
  OdDbObjectId layerZero;
  OdDbObjectContextManagerPtr pContexts = OdDbObjectContextManager::createObject();
  OdDb::MultiThreadedMode multiThreadedMode = OdDb::kSTMode;
  OdString fileName;
  OdDb::DwgVersion version = OdDb::kDHL_CURRENT;
  OdCodePageId codePage = CP_ANSI_1252;
  OdDbDxfKeep keep;
  OdDbUndoLog undo;
  // Not owned: the pointers are neither deleted nor checked for life here.
  std::vector<OdDbDatabaseReactor*> reactors;
  // Read without the lock, so that a database nobody watches pays nothing
  // for each property set.
  std::atomic<bool> watched{false};

  struct SysVars
  {
// Each list entry becomes one field with its default. The same lists are expanded again at the end
// of the file into getters and setters, so a variable is added in the list alone.
#define ODDB_SYSVAR_FIELD(NAME, TYPE, DEFAULT, CHECK) TYPE NAME = DEFAULT;
    ODDB_SYSVARS(ODDB_SYSVAR_FIELD)
    ODDB_MEMORY_SYSVARS(ODDB_SYSVAR_FIELD)
#undef ODDB_SYSVAR_FIELD
  } sysVars;
};

namespace
{
template <class T>
OdDbObjectId addRecord(const OdDbObjectId& tableId, const OdChar* name)
{
  // The record has its name before the table receives it, so the table is not handed a nameless
  // one.
  const OdSmartPtr<T> pRecord = T::createObject();
  pRecord->setName(name);
  return OdDbSymbolTable::cast(tableId.safeOpenObject(OdDb::kForWrite))->add(pRecord);
}

void addStandardScales(OdDbObjectContextCollection& scales)
{
  for (const ScaleDefinition& definition : kStandardScales)
  {
    const OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
    pScale->setName(definition.name);
    pScale->setPaperUnits(definition.paperUnits);
    pScale->setDrawingUnits(definition.drawingUnits);
    scales.addContext(pScale);
  }
}
} // namespace

OdDbDatabase::OdDbDatabase(bool defaultDrawing) : m_pData(new Data)
{
  // Comes first, so that the classes are in the dictionary before this database makes any object.
  odDbRegisterClasses();
  for (int i = 0; i < kTableCount; ++i)
  {
    // Only the viewport table has a class of its own; the others are plain symbol tables.
    const OdDbSymbolTablePtr pTable =
      i == kViewportTable ? OdDbSymbolTablePtr(OdDbViewportTable::createObject()) : OdDbSymbolTable::createObject();
    // The plain tables share one class, so this field is what tells a layer table from a linetype
    // table. It is set before the table becomes resident.
    pTable->m_pRecordClass = kRecordClasses[i]();
    m_pData->tables[i] = addOdDbObject(pTable);
  }
  m_pData->namedObjects = addOdDbObject(OdDbDictionary::createObject());
  const OdDbObjectContextCollectionPtr pScales =
    OdDbObjectContextCollection::createObject(ODDB_ANNOTATIONSCALES_COLLECTION);
  // The scale collection is registered even for an empty database, but its scales are added only
  // for a default drawing.
  m_pData->pContexts->registerContextCollection(pScales);
  if (!defaultDrawing)
    return;
  // The standard records need their tables resident, and the layouts come last, once both space
  // blocks exist.
  m_pData->layerZero = addRecord<OdDbLayerTableRecord>(getLayerTableId(), L"0");
  m_pData->modelSpace = addRecord<OdDbBlockTableRecord>(getBlockTableId(), L"*Model_Space");
  m_pData->paperSpace = addRecord<OdDbBlockTableRecord>(getBlockTableId(), L"*Paper_Space");
  addRecord<OdDbViewportTableRecord>(getViewportTableId(), L"*Active");
  addStandardScales(*pScales);
  addStandardLayouts();
}

// Detaching happens in the body because the stubs are destroyed with m_pData only afterwards; an
// object still attached then would point to a stub that is gone.
OdDbDatabase::~OdDbDatabase()
{
  // Objects that outlive the database through outside references become
  // objects of no database.
  for (OdDbStub& stub : m_pData->stubs)
    if (OdDbObject* pObject = stub.object())
      pObject->detachFromDatabase();
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* pObject, OdDbObjectId ownerId,
                                         const OdDbHandle& handle)
{
  if (pObject->isDBRO())
    throw OdError(eAlreadyInDb);
  OdDbStub* pStub = nullptr;
  {
    const std::lock_guard<std::mutex> lock(m_pData->mutex);
    // A null handle asks for the seed; any other is taken as given, whether below or above it.
    const OdUInt64 value = handle.isNull() ? m_pData->handseed : OdUInt64(handle);
    // One walk of the map both finds a duplicate and places the new entry.
    const auto [it, added] = m_pData->byHandle.try_emplace(value, nullptr);
    if (!added)
      throw OdError(eDuplicateKey);
    // The seed only moves up here: with seed 10, a given handle 32 makes it 33, while a given 5
    // leaves it at 10.
    m_pData->handseed = std::max(m_pData->handseed, value + 1);
    try
    {
      pStub = &m_pData->stubs.emplace_back(this, value, pObject);
    }
    catch (...)
    {
      // Without this a failed allocation would leave a map entry with a null stub, and the handle
      // would count as taken. The seed stays raised, which merely skips a number.
      m_pData->byHandle.erase(it);
      throw;
    }
    // The entry was null until now; the lock keeps getOdDbObjectId from seeing it in that state.
    it->second = pStub;
  }
  // From here on the lock is released, so code called below may look up handles without deadlock.
  // The object is attached before its owner is set and before the addition is noted, so both steps
  // see a resident object.
  pObject->attachTo(pStub);
  pObject->setOwnerId(ownerId);
  noteAdded(OdDbObjectId(pStub));
  return OdDbObjectId(pStub);
}

// Const, yet it gives a changeable log: the constness of the database does not reach through the
// pointer to Data. dxfKeep relies on the same.
OdDbUndoLog& OdDbDatabase::undoLogOf() const
{
  return m_pData->undo;
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle) const
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  const auto it = m_pData->byHandle.find(handle);
  // A handle without an entry is an ordinary answer, not an error.
  return it == m_pData->byHandle.end() ? OdDbObjectId::kNull : OdDbObjectId(it->second);
}

OdDbHandle OdDbDatabase::handseed() const
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  return m_pData->handseed;
}

// The constructor fills the table ids for empty and default drawings alike, so these getters need
// neither a null case nor the lock.
OdDbObjectId OdDbDatabase::getBlockTableId() const { return m_pData->tables[kBlockTable]; }
OdDbObjectId OdDbDatabase::getLayerTableId() const { return m_pData->tables[kLayerTable]; }
OdDbObjectId OdDbDatabase::getTextStyleTableId() const { return m_pData->tables[kTextStyleTable]; }
OdDbObjectId OdDbDatabase::getLinetypeTableId() const { return m_pData->tables[kLinetypeTable]; }
OdDbObjectId OdDbDatabase::getViewTableId() const { return m_pData->tables[kViewTable]; }
OdDbObjectId OdDbDatabase::getUCSTableId() const { return m_pData->tables[kUCSTable]; }
OdDbObjectId OdDbDatabase::getViewportTableId() const { return m_pData->tables[kViewportTable]; }
OdDbObjectId OdDbDatabase::getRegAppTableId() const { return m_pData->tables[kRegAppTable]; }
OdDbObjectId OdDbDatabase::getDimStyleTableId() const { return m_pData->tables[kDimStyleTable]; }

OdDbObjectId OdDbDatabase::getNamedObjectsDictionaryId() const
{
  return m_pData->namedObjects;
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const
{
  return m_pData->modelSpace;
}

OdDbObjectId OdDbDatabase::getPaperSpaceId() const
{
  return m_pData->paperSpace;
}

OdDbObjectId OdDbDatabase::getLayerZeroId() const
{
  return m_pData->layerZero;
}

void OdDbDatabase::addReactor(OdDbDatabaseReactor* pReactor)
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  std::vector<OdDbDatabaseReactor*>& reactors = m_pData->reactors;
  // Null and an already listed reactor are ignored, so one removal undoes any number of additions.
  if (pReactor && std::find(reactors.begin(), reactors.end(), pReactor) == reactors.end())
    reactors.push_back(pReactor);
  // Updated under the lock together with the list, so the flag matches the list whenever the lock
  // is free.
  m_pData->watched = !reactors.empty();
}

void OdDbDatabase::removeReactor(OdDbDatabaseReactor* pReactor)
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  std::vector<OdDbDatabaseReactor*>& reactors = m_pData->reactors;
  // Removing a reactor that is not listed changes nothing.
  reactors.erase(std::remove(reactors.begin(), reactors.end(), pReactor), reactors.end());
  m_pData->watched = !reactors.empty();
}

template <class Tell>
void OdDbDatabase::tellReactors(Tell tell) const
{
  if (!m_pData->watched)
    return;
  std::vector<OdDbDatabaseReactor*> reactors;
  {
    // The lock covers only the copying. Held during the calls, it would deadlock as soon as a
    // reactor added or removed one or looked up a handle. The round therefore follows the list as
    // it stood at this point.
    const std::lock_guard<std::mutex> lock(m_pData->mutex);
    reactors = m_pData->reactors;
  }
  // A copy: a reactor may remove itself while it is told.
  for (OdDbDatabaseReactor* pReactor : reactors)
    tell(*pReactor);
}

void OdDbDatabase::noteModified(const OdDbObject* pObject) const
{
  tellReactors([&](OdDbDatabaseReactor& reactor) { reactor.objectModified(this, pObject); });
}

OdDbObjectContextManager* OdDbDatabase::objectContextManager() const
{
  return m_pData->pContexts.get();
}

OdDb::MultiThreadedMode OdDbDatabase::multiThreadedMode() const
{
  return m_pData->multiThreadedMode;
}

void OdDbDatabase::setMultiThreadedMode(OdDb::MultiThreadedMode mode)
{
  m_pData->multiThreadedMode = mode;
}

OdString OdDbDatabase::getFilename() const
{
  return m_pData->fileName;
}

void OdDbDatabase::setFilename(const OdString& fileName)
{
  m_pData->fileName = fileName;
}

void OdDbDatabase::writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                             bool /*saveThumbnailImage*/, int dxfPrecision)
{
  // Refused before the stream is touched.
  if (fileType == OdDb::kDwg)
    throw OdError(eDwgNotSupported, L"DWG drawings cannot be written by this program; save as DXF");
  // The whole text is built in memory first, so an exception from the writer leaves the stream
  // without a partial drawing.
  const std::string text = odDbWriteDxf(*this, fileVersion, dxfPrecision);
  for (std::size_t at = 0; at < text.size();)
  {
    // The count passed to putBytes is 32 bits wide, so long texts go out in pieces of at most
    // 1,073,741,824 bytes: 2.5 GiB takes three calls, the last with half a GiB. An empty text
    // makes no call.
    const OdUInt32 chunk = OdUInt32(std::min<std::size_t>(text.size() - at, 1u << 30));
    pStreamBuf->putBytes(text.data() + at, chunk);
    at += chunk;
  }
  // The editor hears of the save once the last byte is out.
  if (const OdDbEditorEvents* pEvents = odDbEditorEvents())
    pEvents->saveComplete(this, pStreamBuf->fileName());
}

OdDb::DwgVersion OdDbDatabase::originalFileVersion() const
{
  return m_pData->version;
}

void OdDbDatabase::setOriginalFileVersion(OdDb::DwgVersion version)
{
  m_pData->version = version;
}

OdCodePageId OdDbDatabase::getDWGCODEPAGE() const
{
  return m_pData->codePage;
}

void OdDbDatabase::setDWGCODEPAGE(OdCodePageId codePage)
{
  m_pData->codePage = codePage;
}

OdDbDxfKeep& OdDbDatabase::dxfKeep() const
{
  return m_pData->keep;
}

void OdDbDatabase::moveToHandle(const OdDbObjectId& id, OdUInt64 handle)
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  // The object's own present handle counts as in use too, so moving an object to where it already
  // is throws.
  if (m_pData->byHandle.count(handle))
    throw OdError(eDuplicateKey);
  // An id whose handle has no entry in this database throws std::out_of_range here, before
  // anything changes.
  OdDbStub* pStub = m_pData->byHandle.at(id.getHandle());
  // Erased while the id still answers the old handle; after the next line the old entry could no
  // longer be found this way. The seed is not adjusted, which is left to raiseHandseed.
  m_pData->byHandle.erase(id.getHandle());
  pStub->m_handle = handle;
  m_pData->byHandle.emplace(handle, pStub);
}

OdDbObjectIdArray OdDbDatabase::allObjectIds() const
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  OdDbObjectIdArray ids;
  ids.reserve(static_cast<unsigned int>(m_pData->stubs.size()));
  // Walks the deque rather than the map, so the order is that of joining, not of handles, and
  // moveToHandle does not disturb it.
  for (OdDbStub& stub : m_pData->stubs)
    ids.append(OdDbObjectId(&stub));
  return ids;
}

OdDbObjectId OdDbDatabase::addAboveHandseed(OdDbObject* pObject, OdDbObjectId ownerId, OdUInt64 handle)
{
  // addOdDbObject raises the seed past the handle, so the old value is saved and put back: with
  // seed 50 and handle 100 the seed goes to 101 and returns to 50. The handle must not be null, as
  // the object would then take 50 itself and the next addition would fail as a duplicate.
  const OdUInt64 seed = OdUInt64(handseed());
  const OdDbObjectId id = addOdDbObject(pObject, ownerId, handle);
  // Locked only now, because handseed and addOdDbObject each take the same mutex.
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  m_pData->handseed = seed;
  return id;
}

void OdDbDatabase::raiseHandseed(OdUInt64 seed)
{
  const std::lock_guard<std::mutex> lock(m_pData->mutex);
  // A lower value is ignored, so handles already passed are not offered again.
  m_pData->handseed = std::max(m_pData->handseed, seed);
}

// Stores the ids as given, without checking what they refer to.
void OdDbDatabase::setStandardIds(const OdDbObjectId& modelSpace, const OdDbObjectId& paperSpace,
                                  const OdDbObjectId& layerZero)
{
  m_pData->modelSpace = modelSpace;
  m_pData->paperSpace = paperSpace;
  m_pData->layerZero = layerZero;
}

namespace
{
bool isFinitePoint(const OdGePoint2d& point)
{
  // One NaN or infinite coordinate is enough to make this false.
  return std::isfinite(point.x) && std::isfinite(point.y);
}

bool isFiniteVector(const OdGeVector3d& vector)
{
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}


// A variable with notifications of its own in the database reactor.
struct SysVarReactions
{
  // Compared by content with the name changeSysVar receives; both are made from the macro
  // argument, so their case agrees.
  const wchar_t* name;
  void (OdDbDatabaseReactor::*willChange)(const OdDbDatabase*);
  void (OdDbDatabaseReactor::*changed)(const OdDbDatabase*);
};

// For the NAME TILEMODE this gives the wide string "TILEMODE" and the members
// headerSysVar_TILEMODE_WillChange and headerSysVar_TILEMODE_Changed. A name in the list without
// such a pair does not compile.
#define ODDB_SYSVAR_REACTIONS(NAME)                                                \
  {L"" #NAME, &OdDbDatabaseReactor::headerSysVar_##NAME##_WillChange,               \
   &OdDbDatabaseReactor::headerSysVar_##NAME##_Changed},
const SysVarReactions kSysVarReactions[] = {ODDB_REACTOR_SYSVARS(ODDB_SYSVAR_REACTIONS)};
#undef ODDB_SYSVAR_REACTIONS

const SysVarReactions* reactionsOf(const wchar_t* name)
{
  for (const SysVarReactions& reactions : kSysVarReactions)
    if (std::wcscmp(reactions.name, name) == 0)
      return &reactions;
  // Null is normal: the variable then has only the general notifications.
  return nullptr;
}
} // namespace

// The editor and the reactors hear of a change between the
// check and the change.
template <class Change>
void OdDbDatabase::changeSysVar(const wchar_t* name, Change change)
{
  // Fetched once, so both editor notifications of a change go to the same receiver.
  const OdDbEditorEvents* pEvents = odDbEditorEvents();
  const SysVarReactions* pOwn = reactionsOf(name);
  if (pEvents)
    pEvents->sysVarWillChange(this, name);
  // A reactor gets the variable's own notification before the general one, here and again after
  // the change.
  tellReactors([&](OdDbDatabaseReactor& reactor) {
    if (pOwn)
      (reactor.*pOwn->willChange)(this);
    reactor.headerSysVarWillChange(this, name);
  });
  // Getters answer the old value during the first round and the new one during the second. An
  // exception from the first round leaves the variable unchanged.
  change();
  if (pEvents)
    pEvents->sysVarChanged(this, name);
  // The list is copied afresh, so a reactor added during the first round hears only that the
  // change was made.
  tellReactors([&](OdDbDatabaseReactor& reactor) {
    if (pOwn)
      (reactor.*pOwn->changed)(this);
    reactor.headerSysVarChanged(this, name);
  });
}

// CHECK is evaluated inside the setter, where the new value is named value, and a refusal comes
// before anyone is notified. The old value is not compared, so setting an equal value still sends
// both rounds.
#define ODDB_DEFINE_SYSVAR(NAME, TYPE, DEFAULT, CHECK)                               \
  TYPE OdDbDatabase::get##NAME() const { return m_pData->sysVars.NAME; }           \
  void OdDbDatabase::set##NAME(TYPE value)                                         \
  {                                                                                \
    if (!(CHECK))                                                                  \
      throw OdError(eInvalidInput);                                                \
    changeSysVar(L"" #NAME, [&] { m_pData->sysVars.NAME = value; });              \
  }
ODDB_SYSVARS(ODDB_DEFINE_SYSVAR)
ODDB_MEMORY_SYSVARS(ODDB_DEFINE_SYSVAR)
#undef ODDB_DEFINE_SYSVAR

void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId codePage)
{
  db.setDWGCODEPAGE(codePage);
}
