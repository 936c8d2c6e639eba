// An axis-aligned box in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint2d.h"
#include "ge/GeTol.h"

class OdGeMatrix2d;

class SDK_EXPORT OdGeExtents2d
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

  // Empty: minimum (1e20, 1e20), maximum (-1e20, -1e20).
  OdGeExtents2d();
  // The corners as given, not ordered: an inverted pair makes an invalid box.
  OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint);

  const OdGePoint2d& minPoint() const { return m_min; }
  const OdGePoint2d& maxPoint() const { return m_max; }
  OdGeExtents2d& set(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint);

  // The minimum is not above the maximum on any axis.
  bool isValidExtents() const;
  // Into an invalid box the point becomes both corners.
  OdGeExtents2d& addPoint(const OdGePoint2d& p);
  // An invalid box adds nothing; an invalid receiver takes the other box.
  OdGeExtents2d& addExt(const OdGeExtents2d& ext);
  // Within the box widened by tol.equalPoint(); an invalid box holds nothing.
  bool contains(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const;
  // The result, when given, receives the common box, or the empty box for
  // kIntersectNot.
  IntersectionStatus intersectWith(const OdGeExtents2d& ext, OdGeExtents2d* result = nullptr) const;
  // The box of the four transformed corners; an invalid box stays as it is.
  OdGeExtents2d& transformBy(const OdGeMatrix2d& m);

private:
  OdGePoint2d m_min;
  OdGePoint2d m_max;
};
