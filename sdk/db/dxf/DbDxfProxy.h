// Objects and entities of kinds the SDK does not model, as read from a
// DXF file: they keep their groups and give them back unchanged.
#pragma once
#include "SdkExport.h"
#include "db/dxf/DbDxfKeep.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbDxfProxyEntity : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbDxfProxyEntity);

public:
  // Every group from the leading 0 on.
  const OdDxfGroups& dxfGroups() const { return m_groups; }
  void setDxfGroups(OdDxfGroups groups) { m_groups = std::move(groups); }

private:
  OdDxfGroups m_groups;
};

class SDK_EXPORT OdDbDxfProxyObject : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbDxfProxyObject);

public:
  const OdDxfGroups& dxfGroups() const { return m_groups; }
  void setDxfGroups(OdDxfGroups groups) { m_groups = std::move(groups); }

private:
  OdDxfGroups m_groups;
};

typedef OdSmartPtr<OdDbDxfProxyEntity> OdDbDxfProxyEntityPtr;
typedef OdSmartPtr<OdDbDxfProxyObject> OdDbDxfProxyObjectPtr;
