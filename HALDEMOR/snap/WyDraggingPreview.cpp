/*
 * Hands out writable versions of dragged objects, records what became of them and rolls them back
 * between drag steps. Set picks the overrides and, when one asks for it, clones the objects into a
 * private database. A step then runs BeginModification, GetObjectForWrite with SetModifiedObject
 * or SetModifiedObjects, EndModification and Evaluate, after which GetModifiedEntities gives what
 * to draw. Both lookups try m_cloneMap first, then m_modified, then the drawing itself. Recorded
 * objects are handed out again as they are, so a step that must start from the original state
 * needs RevertAllChanges before it.
 */
#include "snap/WyDraggingPreview.h"


#include "db/core/DbHostAppServices.h"
#include "db/core/DbIdMapping.h"
#include "db/entities/DbText.h"
#include "db/tables/DbLayerTableRecord.h"
#include "documents/WyHostAppServices.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WySystemServices.h"
#include "snap/WyFactoryRegistryPrivate.h"

OD_RX_DEFINE_MEMBERS(CWyDraggingPreviewOverride, OdRxObject,
                     OdRxObjectImpl<CWyDraggingPreviewOverride>::createObject())
OD_RX_DEFINE_MEMBERS(CWyDraggingPreview, OdRxObject, OdRxObjectImpl<CWyDraggingPreview>::createObject())

namespace
{
// Built on the first call, so a factory can be added from another file's static initializer
// whatever the order in which statics are constructed.
CWyFactoryRegistry<CWyDraggingPreviewOverrideFactory>& factories()
{
  static CWyFactoryRegistry<CWyDraggingPreviewOverrideFactory> s_factories;
  return s_factories;
}

OdDbEntityPtr entityOrThrow(const OdDbObjectPtr& pObject)
{
  OdDbEntityPtr pEntity = OdDbEntity::cast(pObject.get());
  if (pObject && !pEntity)
    throw OdError_NotThatKindOfClass(pObject->isA(), OdDbEntity::desc());
  return pEntity;
}

bool isDrawnEntity(const OdDbEntity* pEntity)
{
  return pEntity && !CWyUtilsDocuments::IsAuxiliaryEntity(pEntity);
}

bool hasActiveTransaction(const OdDbDatabase* pDb)
{
  return pDb && pDb->numActiveTransactions() > 0;
}
} // namespace

// CollectOverrides drops an override whose state lacks kTakesPart, so a derived class must return
// that bit to get the later calls.
OdUInt32 CWyDraggingPreviewOverride::GetState(CWyDraggingPreview*)
{
  return 0;
}

OdDbObjectIdArray CWyDraggingPreviewOverride::GetDependencies(CWyDraggingPreview*)
{
  return OdDbObjectIdArray();
}

void CWyDraggingPreviewOverride::BeginClone(CWyDraggingPreview*) {}
void CWyDraggingPreviewOverride::EndClone(CWyDraggingPreview*) {}
void CWyDraggingPreviewOverride::BeginModification(CWyDraggingPreview*) {}

OdUInt32 CWyDraggingPreviewOverride::Evaluate(CWyDraggingPreview*)
{
  return 0;
}

void CWyDraggingPreviewOverride::EndModification(CWyDraggingPreview*) {}
void CWyDraggingPreviewOverride::Revert(CWyDraggingPreview*) {}
void CWyDraggingPreviewOverride::FilterModifiedEntities(OdArray<OdDbEntityPtr>&) {}

CWyDraggingPreviewOverrideFactory::~CWyDraggingPreviewOverrideFactory() = default;

CWyDraggingPreview::CWyDraggingPreview() = default;

// The order matters: the drawing's own objects get their state back before they are redrawn, and
// RedrawHandedOutSources reads m_modified, so the map is cleared after it.
CWyDraggingPreview::~CWyDraggingPreview()
{
  m_bModifying = false;
  AbortPreviewTransaction();
  RevertSourceChanges();
  RedrawHandedOutSources();
  m_modified.clear();
  m_pPreviewDb.release();
  m_pOriginalDb.release();
  m_overrides.clear();
}

CWyDraggingPreviewPtr CWyDraggingPreview::Create(const OdDbObjectIdArray& ids, PreviewTransform transform)
{
  CWyDraggingPreviewPtr pPreview = MakeThroughClass<CWyDraggingPreview>();
  pPreview->Set(ids, transform);
  return pPreview;
}

void CWyDraggingPreview::AddFactory(CWyDraggingPreviewOverrideFactory* pFactory)
{
  factories().Add(pFactory);
}

void CWyDraggingPreview::RemoveFactory(CWyDraggingPreviewOverrideFactory* pFactory)
{
  factories().Remove(pFactory);
}

// The first id decides the database for the whole selection. An empty list, or a first id without
// a database, leaves no overrides, databases or dragged ids.
void CWyDraggingPreview::Set(const OdDbObjectIdArray& ids, PreviewTransform transform)
{
  m_transform = transform;
  m_overrides.clear();
  // Its undo needs the old preview database, so it runs before DropPreviewDatabase. The call is
  // virtual, so a derived class's rollback runs here too.
  RevertAllChanges();
  DropPreviewDatabase();
  m_pOriginalDb.release();
  m_bNeedEvaluation = false;
  m_bImageRequired = false;
  m_draggedIds = OdDbObjectIdArray();
  if (ids.isEmpty() || !ids.first().database())
    return;
  // Set before CollectOverrides, because GetState receives this preview and may ask it for the
  // database and the ids.
  m_pOriginalDb = ids.first().database();
  m_draggedIds = ids;
  try
  {
    bool needsDatabase = false;
    CollectOverrides(needsDatabase);
    if (needsDatabase)
      MakePreviewDatabase();
  }
  catch (...)
  {
    // A preview that could not be set up is empty, never half made.
    m_overrides.clear();
    DropPreviewDatabase();
    m_pOriginalDb.release();
    m_draggedIds = OdDbObjectIdArray();
    m_bNeedEvaluation = m_bImageRequired = false;
    throw;
  }
}

void CWyDraggingPreview::DropPreviewDatabase()
{
  m_cloneMap.clear();
  m_topLevelClones.clear();
  m_pPreviewDb.release();
}

// kImageRequired counts even for an override that takes no part; the other bits need kTakesPart.
// State 0x1 sets m_bImageRequired and drops the override, 0xC is dropped without effect, and 0x6
// keeps it and asks for a database.
void CWyDraggingPreview::CollectOverrides(bool& needsDatabase)
{
  for (CWyDraggingPreviewOverrideFactory* pFactory : factories().All())
  {
    CWyDraggingPreviewOverridePtr pOverride = pFactory->CreateOverride();
    if (!pOverride)
      continue;
    const OdUInt32 state = pOverride->GetState(this);
    if (state & CWyDraggingPreviewOverride::kImageRequired)
      m_bImageRequired = true;
    if (!(state & CWyDraggingPreviewOverride::kTakesPart))
      continue;
    m_overrides.append(pOverride);
    if (state & CWyDraggingPreviewOverride::kNeedsEvaluation)
      m_bNeedEvaluation = true;
    if (state & CWyDraggingPreviewOverride::kNeedsDatabase)
      needsDatabase = true;
  }
}

void CWyDraggingPreview::MakePreviewDatabase()
{
  // Dependencies go into the same clone call as the dragged objects, so references between them
  // lead to the clones.
  OdDbObjectIdArray cloned = m_draggedIds;
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    cloned.append(pOverride->GetDependencies(this));

  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pHost)
    throw OdError(eNullObjectPointer);
  m_pPreviewDb = pHost->createDatabase(true, OdDb::kEnglish);
  if (!m_pPreviewDb)
    throw OdError(eNullObjectPointer);
  m_pPreviewDb->disableUndoRecording(true);

  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->BeginClone(this);
  CopyUnitSettings();
  const OdDbIdMappingPtr pMapping = OdDbIdMapping::createObject();
  m_pOriginalDb->wblockCloneObjects(cloned, m_pPreviewDb->getModelSpaceId(), *pMapping, OdDb::kDrcReplace, false);
  CopyLayerZeroColor();
  ReadIdMapping(*pMapping);

  // Recording was off while cloning. The mark set here makes undoBack in RevertAllChanges stop at
  // the finished clones instead of removing them.
  m_pPreviewDb->clearUndo();
  m_pPreviewDb->disableUndoRecording(false);
  m_pPreviewDb->startUndoRecord();
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->EndClone(this);
}

// These settings decide how lengths and angles are turned into text. Without the copy a measured
// value could read differently in the preview, for example with another number of decimals.
void CWyDraggingPreview::CopyUnitSettings()
{
  OdDbDatabase& from = *m_pOriginalDb;
  OdDbDatabase& to = *m_pPreviewDb;
  to.setLUNITS(from.getLUNITS());
  to.setAUNITS(from.getAUNITS());
  to.setLUPREC(from.getLUPREC());
  to.setAUPREC(from.getAUPREC());
  to.setANGBASE(from.getANGBASE());
  to.setANGDIR(from.getANGDIR());
  to.setUNITMODE(from.getUNITMODE());
  to.setDIMZIN(from.getDIMZIN());
}

// Each database has its own layer 0, so entities on it that are coloured by layer could otherwise
// change colour in the preview.
void CWyDraggingPreview::CopyLayerZeroColor()
{
  const OdDbLayerTableRecordPtr pSource =
    OdDbLayerTableRecord::cast(m_pOriginalDb->getLayerZeroId().openObject().get());
  const OdDbLayerTableRecordPtr pTarget =
    OdDbLayerTableRecord::cast(m_pPreviewDb->getLayerZeroId().openObject(OdDb::kForWrite).get());
  if (pSource && pTarget)
    pTarget->setColor(pSource->color());
}

// Cloned objects at any depth go into m_cloneMap, but only entities owned directly by model space
// are listed for drawing. A nested one is left to its owner.
void CWyDraggingPreview::ReadIdMapping(const OdDbIdMapping& mapping)
{
  const OdDbObjectId modelSpaceId = m_pPreviewDb->getModelSpaceId();
  for (OdDbIdMappingIterPtr pIt = mapping.newIterator(); !pIt->done(); pIt->next())
  {
    OdDbIdPair pair;
    if (!pIt->getMap(pair) || !pair.isCloned())
      continue;
    m_cloneMap[pair.key()] = pair.value();
    const OdDbObjectPtr pClone = pair.value().openObject();
    const OdDbEntity* pEntity = OdDbEntity::cast(pClone.get()).get();
    if (isDrawnEntity(pEntity) && pEntity->ownerId() == modelSpaceId)
      m_topLevelClones.append(pair.value());
    if (pClone && pClone->isKindOf(OdDbText::desc()))
    {
      const OdDbTextPtr pText = OdDbText::cast(pair.value().openObject(OdDb::kForWrite).get());
      pText->adjustAlignment();
    }
  }
}

// The transaction test follows the overrides' calls, so a transaction that one of them has opened
// is used and no second one is nested in it.
void CWyDraggingPreview::BeginModification()
{
  m_bModifying = true;
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->BeginModification(this);
  if (m_pPreviewDb && !hasActiveTransaction(m_pPreviewDb.get()))
    m_pPreviewDb->startTransaction();
}

// Overrides finish first, so what they write still falls inside the transaction. Ending it keeps
// the changes; taking them back is left to RevertAllChanges.
void CWyDraggingPreview::EndModification()
{
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->EndModification(this);
  if (hasActiveTransaction(m_pPreviewDb.get()))
    m_pPreviewDb->endTransaction();
  m_bModifying = false;
}

// A clone in the preview database is returned without a record in m_modified. Otherwise a repeated
// call gives the recorded object, so changes add up, and an id recorded as empty gives null. The
// first request records the source or its copy; an object that is not an entity throws.
OdDbObjectPtr CWyDraggingPreview::GetObjectForWrite(const OdDbObjectId& id)
{
  const auto clone = m_cloneMap.find(id);
  if (clone != m_cloneMap.end())
    return clone->second.openObject(OdDb::kForWrite);
  if (id.isNull())
    return OdDbObjectPtr();
  const auto recorded = m_modified.find(id);
  if (recorded != m_modified.end())
    return recorded->second;
  const OdDbObjectPtr pResult = HandOutSource(id);
  if (!pResult)
    return pResult;
  m_modified.emplace(id, entityOrThrow(pResult));
  return pResult;
}

// When cloneMeForDragging returns false, the source itself is returned, and its state must be kept
// before the caller can change it.
OdDbObjectPtr CWyDraggingPreview::HandOutSource(const OdDbObjectId& id)
{
  const OdDbObjectPtr pSource = id.openObject(OdDb::kForWrite);
  const OdDbEntityPtr pEntity = OdDbEntity::cast(pSource.get());
  if (pEntity && !pEntity->cloneMeForDragging())
  {
    KeepSourceState(pSource.get());
    return pSource;
  }
  return pSource ? OdDbObject::cast(pSource->clone().get()) : OdDbObjectPtr();
}

// An id can be kept twice: if SetModifiedObjects leaves no entry for it, the next
// GetObjectForWrite hands the source out again and keeps its by then changed state behind the
// first one.
void CWyDraggingPreview::KeepSourceState(OdDbObject* pSource)
{
  const OdDbObjectPtr pState = OdDbObject::cast(pSource->isA()->create().get());
  if (!pState)
    throw OdError_NotThatKindOfClass(pSource->isA(), OdDbObject::desc());
  pState->copyFrom(pSource);
  m_sourceStates.push_back({pSource->objectId(), pState, pSource->isErased()});
}

void CWyDraggingPreview::RevertSourceChanges()
{
  // Last kept first, so that an object kept twice ends as it was first.
  for (auto it = m_sourceStates.rbegin(); it != m_sourceStates.rend(); ++it)
  {
    // Opened even if erased, since the drag may have erased it; erase(false) then brings it back.
    const OdDbObjectPtr pSource = it->id.openObject(OdDb::kForWrite, true);
    if (!pSource)
      continue;
    pSource->copyFrom(it->pState.get());
    pSource->erase(it->erased);
  }
  m_sourceStates.clear();
}

void CWyDraggingPreview::AbortPreviewTransaction()
{
  if (hasActiveTransaction(m_pPreviewDb.get()))
    m_pPreviewDb->abortTransaction();
}

// Unlike in GetObjectForWrite, an empty entry is passed over here and the drawing's object is
// opened.
OdDbObjectPtr CWyDraggingPreview::GetObjectForRead(const OdDbObjectId& id) const
{
  const auto clone = m_cloneMap.find(id);
  if (clone != m_cloneMap.end())
    return clone->second.openObject();
  if (id.isNull())
    return OdDbObjectPtr();
  const auto recorded = m_modified.find(id);
  if (recorded != m_modified.end() && recorded->second)
    return recorded->second;
  return id.openObject();
}

void CWyDraggingPreview::SetModifiedObject(const OdDbObjectId& id, OdDbObjectPtr pObject)
{
  OdArray<OdDbEntityPtr> entry;
  entry.append(entityOrThrow(pObject));
  ReplaceRecorded(id, entry);
}

// A clone from the preview database has an id other than the requested one, so it is left out;
// top-level clones are drawn through m_topLevelClones and would otherwise appear twice. The kind
// check runs before ReplaceRecorded, so a throw leaves the old entries in place.
void CWyDraggingPreview::SetModifiedObjects(const OdDbObjectId& id, OdArray<OdDbObjectPtr> objects)
{
  OdArray<OdDbEntityPtr> kept;
  for (const OdDbObjectPtr& pObject : objects)
    if (pObject && (pObject->objectId().isNull() || pObject->objectId() == id))
      kept.append(entityOrThrow(pObject));
  ReplaceRecorded(id, kept);
}

// Three entities leave three entries under the id, an empty list leaves none.
void CWyDraggingPreview::ReplaceRecorded(const OdDbObjectId& id, const OdArray<OdDbEntityPtr>& entities)
{
  m_modified.erase(id);
  for (const OdDbEntityPtr& pEntity : entities)
    m_modified.emplace(id, pEntity);
}

bool CWyDraggingPreview::NeedEvaluation() const
{
  return m_bNeedEvaluation;
}

// Goes on after a failure, so each override is evaluated. Starting from false also lifts a failure
// set through SetEvaluationFailed.
bool CWyDraggingPreview::Evaluate()
{
  m_bEvaluationFailed = false;
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    if (pOverride->Evaluate(this) != 0)
      m_bEvaluationFailed = true;
  return m_bEvaluationFailed;
}

// Recorded entities come first, in id order, then the top-level clones, changed or not. The
// overrides filter the joined list last; after a failed evaluation the list is empty.
OdArray<OdDbEntityPtr> CWyDraggingPreview::GetModifiedEntities() const
{
  OdArray<OdDbEntityPtr> entities;
  if (m_bEvaluationFailed)
    return entities;
  for (const auto& entry : m_modified)
    if (entry.second)
      entities.append(entry.second);
  for (const OdDbObjectId& id : m_topLevelClones)
  {
    OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
    if (isDrawnEntity(pEntity.get()))
      entities.append(pEntity);
  }
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->FilterModifiedEntities(entities);
  return entities;
}

// An open transaction is aborted before the undo, and a new mark is set at once so that the next
// rollback ends at the same state.
void CWyDraggingPreview::RevertAllChanges()
{
  m_modified.clear();
  RevertSourceChanges();
  if (m_pPreviewDb)
  {
    AbortPreviewTransaction();
    m_pPreviewDb->undoBack();
    m_pPreviewDb->startUndoRecord();
  }
  for (const CWyDraggingPreviewOverridePtr& pOverride : m_overrides)
    pOverride->Revert(this);
}

// An entry whose object carries the id it is recorded under is the drawing's own object; copies
// have no such id and are skipped.
void CWyDraggingPreview::RedrawHandedOutSources()
{
  CWyDraggingPreviewDummyGeometry dummy;
  for (const auto& entry : m_modified)
  {
    if (!entry.second || entry.second->objectId() != entry.first)
      continue;
    const OdDbEntityPtr pEntity = OdDbEntity::cast(entry.first.openObject(OdDb::kForWrite).get());
    if (!pEntity)
      continue;
    pEntity->recordGraphicsModified(true);
    dummy.draw(pEntity.get());
  }
}

CWyDraggingPreview::PreviewTransform CWyDraggingPreview::GetTransformType() const
{
  return m_transform;
}

OdDbDatabasePtr CWyDraggingPreview::GetOriginalDatabase() const
{
  return m_pOriginalDb;
}

OdDbDatabasePtr CWyDraggingPreview::GetClonedDatabase() const
{
  return m_pPreviewDb;
}

const OdDbObjectIdArray& CWyDraggingPreview::GetObjectsForDragging() const
{
  return m_draggedIds;
}
