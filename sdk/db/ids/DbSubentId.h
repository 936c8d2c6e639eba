// A piece of an entity (face, edge or vertex) by kind and index.
#pragma once
#include "SdkExport.h"
#include "db/core/OdDb.h"

// Pairs a kind with an index as a plain value. Both parts take part in equality, so face 3 and
// edge 3 differ. A default one has kNullSubentType and index 0, and each setter leaves the other
// part alone.
class SDK_EXPORT OdDbSubentId
{
public:
  OdDbSubentId() = default;
  OdDbSubentId(OdDb::SubentType type, OdInt64 index) : m_type(type), m_index(index) {}

  OdDb::SubentType type() const { return m_type; }
  void setType(OdDb::SubentType type) { m_type = type; }
  OdInt64 index() const { return m_index; }
  void setIndex(OdInt64 index) { m_index = index; }

  bool operator==(const OdDbSubentId& other) const
  {
    return m_type == other.m_type && m_index == other.m_index;
  }
  bool operator!=(const OdDbSubentId& other) const { return !(*this == other); }

private:
  OdDb::SubentType m_type = OdDb::kNullSubentType;
  OdInt64 m_index = 0;
};
