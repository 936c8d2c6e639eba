// A piece of an entity reached through nested block references: the ids from
// the outermost reference down to the entity, and the piece.
#pragma once
#include <algorithm>

#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "db/ids/DbSubentId.h"

class SDK_EXPORT OdDbFullSubentPath
{
public:
  OdDbFullSubentPath() = default;
  OdDbFullSubentPath(const OdDbObjectId& entityId, const OdDbSubentId& subentId)
    : m_subentId(subentId)
  {
    m_objectIds.append(entityId);
  }
  OdDbFullSubentPath(const OdDbObjectIdArray& objectIds, const OdDbSubentId& subentId)
    : m_objectIds(objectIds), m_subentId(subentId)
  {
  }

  OdDbObjectIdArray& objectIds() { return m_objectIds; }
  const OdDbObjectIdArray& objectIds() const { return m_objectIds; }
  OdDbSubentId& subentId() { return m_subentId; }
  const OdDbSubentId& subentId() const { return m_subentId; }

  bool operator==(const OdDbFullSubentPath& other) const
  {
    return m_subentId == other.m_subentId && m_objectIds.size() == other.m_objectIds.size() &&
           std::equal(m_objectIds.begin(), m_objectIds.end(), other.m_objectIds.begin());
  }
  bool operator!=(const OdDbFullSubentPath& other) const { return !(*this == other); }

private:
  OdDbObjectIdArray m_objectIds;
  OdDbSubentId m_subentId;
};
