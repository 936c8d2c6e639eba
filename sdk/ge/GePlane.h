// An unbounded plane: a point on it and its unit normal, with the axes it
// was spanned by.
#pragma once
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class OdGePlane
{
public:
  // The xy plane through the origin.
  OdGePlane();
  // The normal is normalised (D-30 for a zero normal); the axes are its
  // arbitrary-axis frame.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  // Spanned by the two axes from the origin; the normal is u x v made unit.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);

  const OdGePoint3d& pointOnPlane() const { return m_origin; }
  const OdGeVector3d& normal() const { return m_normal; }
  void get(OdGePoint3d& origin, OdGeVector3d& uAxis, OdGeVector3d& vAxis) const;
  // Positive on the side the normal points to.
  double signedDistanceTo(const OdGePoint3d& point) const;
  // The point where the line through the point along the direction meets
  // the plane; false, untouched, for a direction parallel to it within gTol.
  bool intersectLine(const OdGePoint3d& point, const OdGeVector3d& direction,
                     OdGePoint3d& result) const;

private:
  OdGePoint3d m_origin;
  OdGeVector3d m_uAxis = OdGeVector3d::kXAxis;
  OdGeVector3d m_vAxis = OdGeVector3d::kYAxis;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
