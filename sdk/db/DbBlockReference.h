// An insertion of a block: the block, where and how turned (the scale is
// kept with the groups the DXF mappers do not model).
#pragma once
#include "db/DbEntity.h"
#include "ge/GePoint3d.h"

class OdDbBlockReference : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbBlockReference);

public:
  OdDbObjectId blockTableRecord() const;
  virtual OdResult setBlockTableRecord(const OdDbObjectId& blockId);
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  // Radians about the normal.
  double rotation() const;
  void setRotation(double rotation);

private:
  OdDbObjectId m_blockId;
  OdGePoint3d m_position;
  double m_rotation = 0.0;
};

typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;
