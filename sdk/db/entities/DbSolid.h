// A 2D solid: a filled triangle or quadrilateral in the plane of its normal,
// extruded by its thickness. The corners are kept in world coordinates, in
// the order a file gives them (0, 1, 2, 3 fill as 0-1-3-2); a triangle
// repeats its third corner as its fourth.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbSolid : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSolid);

public:
  // Corners 0 to 3; eInvalidIndex for another index, the point unchanged;
  // eInvalidInput for a point that is not finite.
  OdResult getPointAt(OdUInt16 index, OdGePoint3d& point) const;
  OdResult setPointAt(OdUInt16 index, const OdGePoint3d& point);
  double thickness() const { return m_thickness; }
  // A value that is not finite throws eInvalidInput.
  void setThickness(double thickness);
  OdGeVector3d normal() const { return m_normal; }
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);

  // The corners and the extrusion vector go through the matrix; the
  // thickness scales with the extrusion vector's length.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // The plane through corner 0 with the solid's normal.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

private:
  OdGePoint3d m_corners[4];
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_thickness = 0.0;
};

typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;
