/*
 * Answers the views' queries about viewport entities and block layouts by reading the database
 * objects directly.
 */
#include "views/WyViewportEntity.h"

#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbViewport.h"

bool WyGetViewportPlacement(const OdDbViewport& viewport, double& scale, OdGePoint3d& centre)
{
  scale = viewport.customScale();
  centre = viewport.centerPoint();
  return true;
}

bool WyGetViewportNumber(const OdDbViewport& viewport, OdInt16& number)
{
  number = viewport.number();
  return true;
}

OdDbObjectId WyGetLayoutOfBlock(const OdDbObjectId& blockId)
{
  // Both a failed open and an object of another class end as a null cast.
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject());
  return pBlock.isNull() ? OdDbObjectId::kNull : pBlock->getLayoutId();
}
