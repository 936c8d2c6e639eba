// A point entity: a position, with an extrusion direction and thickness.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbPoint : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbPoint);

public:
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);
  double thickness() const;
  void setThickness(double thickness);

  // The position and the extrusion vector go through the matrix.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // The position alone.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;

private:
  OdGePoint3d m_position;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_thickness = 0.0;
};

typedef OdSmartPtr<OdDbPoint> OdDbPointPtr;
