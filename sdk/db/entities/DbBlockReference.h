// An insertion of a block: the block, where, how turned and scaled, and in
// which plane. A compound object: its block is drawn under blockTransform().
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeScale3d.h"

class SDK_EXPORT OdDbBlockReference : public OdDbEntity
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
  // Along the block's own axes; 1 each by default.
  OdGeScale3d scaleFactors() const;
  virtual OdResult setScaleFactors(const OdGeScale3d& scale);
  // The plane the block is turned in (+Z by default), kept of unit length.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // Block coordinates to world: the block's origin moves to the position,
  // after scaling and turning in the arbitrary-axis frame of the normal.
  OdGeMatrix3d blockTransform() const;

  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const override;
  // blockTransform(); eOk.
  OdResult getCompoundObjectTransform(OdGeMatrix3d& xform) const override;
  // True: the block's entities are snapped.
  bool isContentSnappable() const override;

private:
  OdDbObjectId m_blockId;
  OdGePoint3d m_position;
  double m_rotation = 0.0;
  OdGeScale3d m_scale;
  OdGeVector3d m_normal{0.0, 0.0, 1.0};
};

typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;
