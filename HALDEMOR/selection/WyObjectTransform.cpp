/*
 * Finds the matrix that places the inner geometry of a compound entity in the world.
 * GetObjectTranform takes the entity's own compound transform when it has one, then falls back to
 * the block transform of a reference, and last to dimensionTransform.
 */
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/tables/DbBlockTableRecord.h"
#include "ge/GeMatrix3d.h"
#include "selection/WySelectionSetHelper.h"

namespace
{
bool opensAsBlock(const OdDbObjectId& id)
{
  return !OdDbBlockTableRecord::cast(id.openObject(OdDb::kForRead)).isNull();
}

// The dimension block drawn with its origin at the world origin first.
bool dimensionTransform(const OdDbDimension* pDimension, OdGeMatrix3d& transform)
{
  const OdSmartPtr<OdDbBlockTableRecord> pBlock = pDimension->dimBlock(OdDb::kForRead);
  if (pBlock.isNull())
    return false;
  OdGeMatrix3d result = pDimension->dimBlockTransform();
  const OdGePoint3d origin = pBlock->origin();
  // The zero tolerance makes this an exact test. The right-hand factor acts first: with the origin
  // at (10, 5, 0), the translation is (-10, -5, 0), so that block point reaches (0, 0, 0) before
  // dimBlockTransform applies.
  if (!origin.isEqualTo(OdGePoint3d::kOrigin, OdGeTol(0.0, 0.0)))
    result = result * OdGeMatrix3d::translation(OdGePoint3d::kOrigin - origin);
  transform = result;
  return true;
}
} // namespace

// A block reference whose block is missing has no inner geometry, whatever
// transform it would answer.
bool WySelectionSetHelper::GetObjectTranform(const OdDbEntity* pEntity, OdGeMatrix3d& transform)
{
  const OdDbBlockReference* pReference = OdDbBlockReference::cast(pEntity).get();
  if (pReference && !opensAsBlock(pReference->blockTableRecord()))
    return false;
  // A separate matrix keeps the caller's one untouched if the call fails.
  OdGeMatrix3d compound;
  if (pEntity->getCompoundObjectTransform(compound) == eOk)
  {
    transform = compound;
    return true;
  }
  if (pReference)
  {
    transform = pReference->blockTransform();
    return true;
  }
  if (const OdDbDimension* pDimension = OdDbDimension::cast(pEntity).get())
    return dimensionTransform(pDimension, transform);
  return false;
}
