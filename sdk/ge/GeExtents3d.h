// An axis-aligned box in space.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class OdGeExtents2d;
class OdGeMatrix3d;

class SDK_EXPORT OdGeExtents3d
{
public:
  // How two boxes meet (D-36).
  enum IntersectionStatus
  {
    kIntersectNot = 0,
    kIntersectOverlap = 1,
    kIntersectInside = 2,   // this box lies inside the other
    kIntersectContains = 3  // the other box lies inside this one
  };

  // Empty: minimum (1e20, 1e20, 1e20), maximum (-1e20, -1e20, -1e20).
  OdGeExtents3d();
  // The corners as given, not ordered: an inverted pair makes an invalid box.
  OdGeExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint);

  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  OdGeExtents3d& set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint);

  // The minimum is not above the maximum on any axis.
  bool isValidExtents() const;
  // Into an invalid box the point becomes both corners.
  OdGeExtents3d& addPoint(const OdGePoint3d& p);
  // An invalid box adds nothing; an invalid receiver takes the other box.
  OdGeExtents3d& addExt(const OdGeExtents3d& ext);
  // Within the box widened by tol.equalPoint(); an invalid box holds nothing.
  bool contains(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const;
  // The result, when given, receives the common box, or the empty box for
  // kIntersectNot.
  IntersectionStatus intersectWith(const OdGeExtents3d& ext, OdGeExtents3d* result = nullptr) const;
  // The box of the eight transformed corners; an invalid box stays as it is.
  OdGeExtents3d& transformBy(const OdGeMatrix3d& m);
  // The XY part.
  OdGeExtents2d convert2d() const;

private:
  OdGePoint3d m_min;
  OdGePoint3d m_max;
};
