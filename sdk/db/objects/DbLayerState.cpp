/*
 * Records the frozen and locked settings of the layers in one record per named state and applies
 * them again later. Saving walks the layer table and files the record in the states dictionary,
 * which is made on the first save. Restoring, removing and reading the mask find the record
 * through stateOf, so they share its eKeyNotFound.
 */
#include "db/objects/DbLayerState.h"

#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "root/OdError.h"

ODDB_DEFINE_MEMBERS(OdDbLayerStateRecord, OdDbObject, L"")

namespace
{
const wchar_t* const kDictionaryName = L"ACAD_LAYERSTATES";

// The settings a layer has, as mask bits.
int settingsOf(const OdDbLayerTableRecord& layer)
{
  // A layer both frozen and locked gives 2 | 4 = 6; one that is neither gives 0.
  return (layer.isFrozen() ? OdDbLayerState::kFrozen : 0) | (layer.isLocked() ? OdDbLayerState::kLocked : 0);
}

// Throws eKeyNotFound alike for a missing dictionary, a missing name and an entry of another
// class, so callers need no null check.
OdSmartPtr<OdDbLayerStateRecord> stateOf(OdDbDatabase* pDb, const OdString& name, OdDb::OpenMode mode)
{
  const OdDbObjectId dictionaryId = OdDbLayerState::dictionaryId(pDb);
  if (!dictionaryId.isNull())
  {
    const OdDbDictionaryPtr pStates = dictionaryId.safeOpenObject();
    const OdSmartPtr<OdDbLayerStateRecord> pState = OdDbLayerStateRecord::cast(pStates->getAt(name, mode));
    if (!pState.isNull())
      return pState;
  }
  throw OdError(eKeyNotFound);
}
} // namespace

OdDbObjectId OdDbLayerState::dictionaryId(OdDbDatabase* pDb, bool createIfNotFound)
{
  const OdDbObjectId namedId = pDb->getNamedObjectsDictionaryId();
  const OdDbDictionaryPtr pNamed = namedId.safeOpenObject();
  const OdDbObjectId found = pNamed->getAt(kDictionaryName);
  if (!found.isNull() || !createIfNotFound)
    return found;
  // The dictionary is opened for reading and upgraded only here, so a mere query never opens it
  // for writing.
  pNamed->upgradeOpen();
  return pNamed->setAt(kDictionaryName, OdDbDictionary::createObject());
}

bool OdDbLayerState::has(OdDbDatabase* pDb, const OdString& name)
{
  // The local variable hides the method of the same name, hence the qualified call.
  const OdDbObjectId dictionaryId = OdDbLayerState::dictionaryId(pDb);
  return !dictionaryId.isNull() && OdDbDictionaryPtr(dictionaryId.safeOpenObject())->has(name);
}

void OdDbLayerState::save(OdDbDatabase* pDb, const OdString& name, int mask, const OdDbObjectId& /*viewportId*/)
{
  if (name.isEmpty())
    throw OdError(eInvalidInput);
  const OdSmartPtr<OdDbLayerStateRecord> pState = OdDbLayerStateRecord::createObject();
  pState->setMask(mask);
  const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
  // Both settings are recorded whatever the mask; the mask takes effect only in restore.
  for (OdDbSymbolTableIteratorPtr pIt = pLayers->newIterator(); !pIt->done(); pIt->step())
    pState->setLayer(pIt->getRecordId(), settingsOf(*OdDbLayerTableRecord::cast(pIt->getRecord())));
  const OdDbDictionaryPtr pStates = dictionaryId(pDb, true).safeOpenObject(OdDb::kForWrite);
  // The old record is erased as well as replaced, since setAt below only gives the name to the new
  // one.
  if (const OdDbObjectPtr pOld = pStates->getAt(name, OdDb::kForWrite))
    pOld->erase();
  pStates->setAt(name, pState);
}

void OdDbLayerState::restore(OdDbDatabase* pDb, const OdString& name, int /*flags*/, int mask,
                             const OdDbObjectId& /*viewportId*/)
{
  const OdSmartPtr<OdDbLayerStateRecord> pState = stateOf(pDb, name, OdDb::kForRead);
  // Only settings in both masks are touched: a state saved with 6 and restored with kFrozen gives
  // 6 & 2 = 2, so locks stay as they are.
  const int restored = mask & pState->mask();
  for (const auto& [layerId, settings] : pState->layers())
  {
    // A recorded layer that no longer opens is skipped; layers added since the save are not in the
    // map and keep their settings.
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite));
    if (pLayer.isNull())
      continue;
    if (restored & kFrozen)
      pLayer->setIsFrozen((settings & kFrozen) != 0);
    if (restored & kLocked)
      pLayer->setIsLocked((settings & kLocked) != 0);
  }
}

void OdDbLayerState::remove(OdDbDatabase* pDb, const OdString& name)
{
  // Looked up first, so an unknown name throws before the dictionary is changed, and the
  // dictionary id below cannot be null.
  const OdSmartPtr<OdDbLayerStateRecord> pState = stateOf(pDb, name, OdDb::kForWrite);
  OdDbDictionaryPtr(dictionaryId(pDb).safeOpenObject(OdDb::kForWrite))->remove(name);
  pState->erase();
}

int OdDbLayerState::mask(OdDbDatabase* pDb, const OdString& name)
{
  return stateOf(pDb, name, OdDb::kForRead)->mask();
}
