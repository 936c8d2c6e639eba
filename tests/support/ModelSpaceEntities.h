// The model space's entities of a loaded drawing in file order, without the
// vertices and ends that its polylines own.
#pragma once
#include <vector>

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbEntity.h"

inline std::vector<OdDbEntityPtr> modelSpaceEntities(OdDbDatabase& db)
{
  std::vector<OdDbEntityPtr> entities;
  const OdDbObjectId space = db.getModelSpaceId();
  const OdDbBlockTableRecordPtr pSpace = space.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
  {
    OdDbEntityPtr pEntity = pIt->entity();
    if (!pEntity.isNull() && pEntity->ownerId() == space)
      entities.push_back(pEntity);
  }
  return entities;
}

// Those of the kind T, in file order.
template <class T>
std::vector<OdSmartPtr<T>> modelSpaceEntitiesOf(OdDbDatabase& db)
{
  std::vector<OdSmartPtr<T>> found;
  for (const OdDbEntityPtr& pEntity : modelSpaceEntities(db))
    if (OdSmartPtr<T> pKind = T::cast(pEntity.get()); !pKind.isNull())
      found.push_back(pKind);
  return found;
}
