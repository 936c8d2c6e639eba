// The axis-aligned box in the plane and in space, written once over the box
// class (Extents), its point and matrix and the number of axes N. Internal
// to the geometry library.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtentsOps.h"
#include "ge/GeTol.h"

template <class Extents, class Point, class Matrix, unsigned N>
class SDK_EXPORT OdGeExtentsBase
{
public:
  // How two boxes meet.
  enum IntersectionStatus
  {
    kIntersectNot = 0,
    kIntersectOverlap = 1,
    kIntersectInside = 2,   // this box lies inside the other
    kIntersectContains = 3  // the other box lies inside this one
  };

  const Point& minPoint() const { return m_min; }
  const Point& maxPoint() const { return m_max; }
  Extents& set(const Point& minPoint, const Point& maxPoint)
  {
    m_min = minPoint;
    m_max = maxPoint;
    return self();
  }

  // The minimum is not above the maximum on any axis.
  bool isValidExtents() const { return OdGeExtentsOps::isValid<N>(m_min, m_max); }
  // Into an invalid box the point becomes both corners.
  Extents& addPoint(const Point& p)
  {
    OdGeExtentsOps::add<N>(m_min, m_max, p, p);
    return self();
  }
  // An invalid box adds nothing; an invalid receiver takes the other box.
  Extents& addExt(const Extents& ext)
  {
    if (ext.isValidExtents())
      OdGeExtentsOps::add<N>(m_min, m_max, ext.m_min, ext.m_max);
    return self();
  }
  // Within the box widened by tol.equalPoint(); an invalid box holds nothing.
  bool contains(const Point& p, const OdGeTol& tol = OdGeContext::gTol) const
  {
    return OdGeExtentsOps::contains<N>(m_min, m_max, p, tol.equalPoint());
  }
  // The result, when given, receives the common box, or the empty box for
  // kIntersectNot.
  IntersectionStatus intersectWith(const Extents& ext, Extents* result = nullptr) const
  {
    Extents common;
    const auto status = static_cast<IntersectionStatus>(
      OdGeExtentsOps::intersect<N>(m_min, m_max, ext.m_min, ext.m_max, common.m_min, common.m_max));
    if (result)
      *result = common;
    return status;
  }
  // The box of the 2^N transformed corners; an invalid box stays as it is.
  Extents& transformBy(const Matrix& m)
  {
    if (!isValidExtents())
      return self();
    Extents box;
    for (unsigned int corner = 0; corner < (1u << N); ++corner)
    {
      Point p;
      for (unsigned int i = 0; i < N; ++i)
        p[i] = (corner & (1u << i)) ? m_max[i] : m_min[i];
      box.addPoint(m * p);
    }
    return self() = box;
  }

protected:
  // Empty: every axis of the minimum at 1e20, of the maximum at -1e20.
  OdGeExtentsBase()
  {
    for (unsigned int i = 0; i < N; ++i)
    {
      m_min[i] = kEmpty;
      m_max[i] = -kEmpty;
    }
  }
  // The corners as given, not ordered: an inverted pair makes an invalid box.
  OdGeExtentsBase(const Point& minPoint, const Point& maxPoint) : m_min(minPoint), m_max(maxPoint) {}

  Point m_min;
  Point m_max;

private:
  static constexpr double kEmpty = 1e20;

  Extents& self() { return static_cast<Extents&>(*this); }
};
