// CWyCommandDimExt: what dimension commands pass along with the dimension
// entity they work on and an optional alternative point. The application
// registers the class (rxInit) and unregisters it.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyCommandDimExt : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCommandDimExt);

  CWyCommandDimExt() = default;

  void SetDimension(const OdSmartPtr<OdDbEntity>& pEntity);
  // The entity when it is a dimension, else null.
  OdSmartPtr<OdDbDimension> GetDimension() const;
  void setUseAltPoint(bool use) { m_useAltPoint = use; }
  bool getUseAltPoint() const { return m_useAltPoint; }
  void setAltPoint(const OdGePoint3d& point) { m_altPoint = point; }
  const OdGePoint3d& getAltPoint() const { return m_altPoint; }

private:
  OdSmartPtr<OdDbEntity> m_pDimension;
  bool m_useAltPoint = false;
  OdGePoint3d m_altPoint;
};
