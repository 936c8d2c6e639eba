// What a drag asks of an entity before and after it works on it.
#include "db/entities/DbEntity.h"

bool OdDbEntity::cloneMeForDragging()
{
  return true;
}

void OdDbEntity::recordGraphicsModified(bool setModifiedFlag)
{
  m_graphicsModified = setModifiedFlag;
}

bool OdDbEntity::isGraphicsModified() const
{
  return m_graphicsModified;
}
