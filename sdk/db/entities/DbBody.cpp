#include "db/entities/DbBody.h"

#include "br/BrBodyPrivate.h"

#include "br/BrBrep.h"

ODDB_DEFINE_MEMBERS(OdDbBody, OdDbEntity, L"BODY")

bool OdDbBody::isNull() const
{
  return !m_pBody;
}

bool OdDbBody::hasForeignBody() const
{
  return !m_foreignData.empty();
}

OdResult OdDbBody::brep(OdBrBrep& brep) const
{
  brep = OdBrAccess::make<OdBrBrep>(m_pBody, 0);
  return m_pBody ? eOk : eNotApplicable;
}
