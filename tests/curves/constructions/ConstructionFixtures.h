// Shared pieces of the construction tests: a tilted plane that carries a 2D
// configuration into space (so that each 3D answer is the lifted 2D one),
// operand builders and the check of a delivered segment.
#pragma once
#include <gtest/gtest.h>

#include "curves/constructions/WyConstructions.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "support/GeExpect.h"

namespace ConstructionTest
{
// A plane with an orthonormal frame (x × y = z) that carries a 2D figure
// into space.
struct Lift
{
  OdGePoint3d origin;
  OdGeVector3d x, y, z;

  OdGePoint3d operator()(const OdGePoint2d& p) const { return origin + x * p.x + y * p.y; }
  OdGeVector3d operator()(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
  OdGeLineSeg3d operator()(const OdGeLineSeg2d& s) const
  {
    return OdGeLineSeg3d((*this)(s.startPoint()), (*this)(s.endPoint()));
  }
  // A counter-clockwise 2D arc in the plane, its reference vector lifted.
  OdGeCircArc3d operator()(const OdGeCircArc2d& a) const
  {
    return OdGeCircArc3d((*this)(a.center()), z, (*this)(a.refVec()), a.radius(), a.startAng(), a.endAng());
  }
};

// Rational axes at a point off the origin, and the plane z = 0 itself, where
// a pick exactly on an axis stays exactly on it.
inline const Lift kTilted{{1.0, -2.0, 3.0}, {2.0 / 3, 2.0 / 3, 1.0 / 3}, {-2.0 / 3, 1.0 / 3, 2.0 / 3}, {1.0 / 3, -2.0 / 3, 2.0 / 3}};
inline const Lift kFlat{{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

inline OdGeLineSeg2d Segment(double x0, double y0, double x1, double y1)
{
  return OdGeLineSeg2d(OdGePoint2d(x0, y0), OdGePoint2d(x1, y1));
}

inline OdGeCircArc2d Circle(double cx, double cy, double r)
{
  return OdGeCircArc2d(OdGePoint2d(cx, cy), r);
}

// A counter-clockwise arc from start to end angle.
inline OdGeCircArc2d Arc(double cx, double cy, double r, double start, double end)
{
  return OdGeCircArc2d(OdGePoint2d(cx, cy), r, start, end);
}

template <class Segment, class Point>
testing::AssertionResult RunsFromTo(const Segment& s, const Point& start, const Point& end, double tol)
{
  const testing::AssertionResult a = IsNear(s.startPoint(), start, tol);
  if (!a)
    return testing::AssertionFailure() << "start: " << a.message();
  const testing::AssertionResult b = IsNear(s.endPoint(), end, tol);
  if (!b)
    return testing::AssertionFailure() << "end: " << b.message();
  return testing::AssertionSuccess();
}

// A segment that no construction delivers, to see that a failure leaves it.
inline OdGeLineSeg2d Untouched2d()
{
  return Segment(-77, 66, 55, -44);
}

inline OdGeLineSeg3d Untouched3d()
{
  return OdGeLineSeg3d(OdGePoint3d(-77, 66, 5), OdGePoint3d(55, -44, 3));
}
} // namespace ConstructionTest
