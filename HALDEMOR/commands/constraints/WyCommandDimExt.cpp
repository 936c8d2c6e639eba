#include "commands/constraints/WyCommandDimExt.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyCommandDimExt, OdRxObject)

void CWyCommandDimExt::SetDimension(const OdSmartPtr<OdDbEntity>& pEntity)
{
  m_pDimension = pEntity;
}

OdSmartPtr<OdDbDimension> CWyCommandDimExt::GetDimension() const
{
  return OdDbDimension::cast(m_pDimension.get());
}
