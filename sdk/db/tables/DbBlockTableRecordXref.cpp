// The external-reference and reference-lookup members of block records.
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/tables/DbSymbolTable.h"

OdString OdDbBlockTableRecord::pathName() const
{
  return m_xref.pathName;
}

// An empty path resets all the reference data, not just the path, so the block is an ordinary one
// again. A first path turns kXrfNotAnXref into kXrfUnresolved; any other status stays as it is.
void OdDbBlockTableRecord::setPathName(const OdString& pathName)
{
  m_xref.pathName = pathName;
  if (pathName.isEmpty())
    m_xref = OdDbXrefData();
  else if (m_xref.status == OdDb::kXrfNotAnXref)
    m_xref.status = OdDb::kXrfUnresolved;
}

bool OdDbBlockTableRecord::isFromExternalReference() const
{
  return !m_xref.pathName.isEmpty();
}

OdDb::XrefStatus OdDbBlockTableRecord::xrefStatus() const
{
  return m_xref.status;
}

// The flag has no effect: the answer is whatever is attached, whether or not unresolved references
// are asked for.
OdDbDatabase* OdDbBlockTableRecord::xrefDatabase(bool /*includeUnresolved*/) const
{
  return static_cast<OdDbDatabase*>(m_xref.attached());
}

// Found by walking the entities of each block in the table, so the cost grows with the whole
// drawing. The ids are added behind those already in the array. A block placed twice in model
// space and once inside another block gives three ids, however often that other block is placed.
void OdDbBlockTableRecord::getBlockReferenceIds(OdDbObjectIdArray& ids, bool, bool) const
{
  OdDbDatabase* pDb = database();
  if (!pDb)
    return;
  const OdDbObjectId self = objectId();
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pIt->getRecord());
    if (pBlock.isNull())
      continue;
    for (OdDbObjectIteratorPtr pEntities = pBlock->newIterator(); !pEntities->done(); pEntities->step())
    {
      const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pEntities->entity());
      if (!pReference.isNull() && pReference->blockTableRecord() == self)
        ids.append(pEntities->objectId());
    }
  }
}
