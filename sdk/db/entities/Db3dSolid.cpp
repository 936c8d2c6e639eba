#include "db/entities/Db3dSolid.h"

#include "br/BrBodyPrivate.h"

ODDB_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity, L"3DSOLID")

bool OdDb3dSolid::isNull() const
{
  return !m_pBody;
}

bool OdDb3dSolid::hasForeignBody() const
{
  return !m_foreignData.empty();
}
