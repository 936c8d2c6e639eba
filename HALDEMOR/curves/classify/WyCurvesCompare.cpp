#include "curves/classify/WyCurvesCompare.h"

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtArc.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeInterval.h"

namespace WyCurvesHelper
{
namespace
{
// An arc seen from its own centre: the vectors to its start, end, middle and
// the point a quarter along it, which tells the sense of a closed arc.
template <class Point>
struct ArcFrame
{
  typedef decltype(Point() - Point()) Vector;
  Point centre;
  Vector start, end, middle, quarter;
};

template <class Point>
ArcFrame<Point> frameOf(const Point& centre, const Point& start, const Point& end, const Point& middle,
                        const Point& quarter)
{
  return {centre, start - centre, end - centre, middle - centre, quarter - centre};
}

template <class Arc>
auto geometryFrame(const Arc& arc)
{
  OdGeInterval interval(1e-12);
  arc.getInterval(interval);
  const double lower = interval.lowerBound(), span = interval.upperBound() - lower;
  return frameOf(arc.center(), arc.startPoint(), arc.endPoint(), arc.evalPoint(lower + span * 0.5),
                 arc.evalPoint(lower + span * 0.25));
}

template <class Db>
bool databaseFrame(const Db* pCurve, ArcFrame<OdGePoint3d>& frame)
{
  double startParam = 0.0, endParam = 0.0;
  OdGePoint3d start, end, middle, quarter;
  if (!pCurve || pCurve->getStartPoint(start) != eOk || pCurve->getEndPoint(end) != eOk ||
      pCurve->getStartParam(startParam) != eOk || pCurve->getEndParam(endParam) != eOk)
    return false;
  const double span = endParam - startParam;
  if (pCurve->getPointAtParam(startParam + span * 0.5, middle) != eOk ||
      pCurve->getPointAtParam(startParam + span * 0.25, quarter) != eOk)
    return false;
  frame = frameOf(pCurve->center(), start, end, middle, quarter);
  return true;
}

// The relation itself, on the vectors from the centres. Arcs of one curve
// share their centre: without that test a moved copy would be "the same
// arc" and arcs of two circles would complete each other. Equal vectors
// then also mean equal radii, and for the same arc the quarter point keeps
// a clockwise and a counter-clockwise closed arc apart.
template <class Point>
bool related(const ArcFrame<Point>& a, const ArcFrame<Point>& b, OdGeX::ArcComparisonType type,
             const OdGeTol& tol)
{
  if (!a.centre.isEqualTo(b.centre, tol))
    return false;
  const double t = tol.equalVector();
  switch (type)
  {
  case OdGeX::kArcComparisonCompleting:
    return a.start.isEqualTo(b.end, tol) && a.end.isEqualTo(b.start, tol) && (a.middle + b.middle).length() <= t;
  case OdGeX::kArcComparisonComplementary:
    return a.start.isEqualTo(b.start, tol) && a.end.isEqualTo(b.end, tol) && (a.middle + b.middle).length() <= t;
  case OdGeX::kArcComparisonSame:
    return a.start.isEqualTo(b.start, tol) && a.end.isEqualTo(b.end, tol) && a.middle.isEqualTo(b.middle, tol) &&
           a.quarter.isEqualTo(b.quarter, tol);
  default:
    return false;
  }
}

template <class First, class Second>
bool compareDatabase(const First* pFirst, const Second* pSecond, OdGeX::ArcComparisonType type, const OdGeTol& tol)
{
  ArcFrame<OdGePoint3d> a, b;
  return databaseFrame(pFirst, a) && databaseFrame(pSecond, b) && related(a, b, type, tol);
}

template <class Arc>
bool compareGeometry(const Arc& first, const Arc& second, OdGeX::ArcComparisonType type, const OdGeTol& tol)
{
  return related(geometryFrame(first), geometryFrame(second), type, tol);
}
} // namespace

bool CompareArcs(const OdDbArc* pFirst, const OdDbArc* pSecond, OdGeX::ArcComparisonType type, const OdGeTol& tol)
{
  return compareDatabase(pFirst, pSecond, type, tol);
}

bool CompareArcs(const OdDbEllipse* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareDatabase(pFirst, pSecond, type, tol);
}

bool CompareArcs(const OdDbArc* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareDatabase(pFirst, pSecond, type, tol);
}

bool CompareArcs(const OdDbCircle* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareDatabase(pFirst, pSecond, type, tol);
}

bool CompareArcs(const OdGeCircArc2d& first, const OdGeCircArc2d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareGeometry(first, second, type, tol);
}

bool CompareArcs(const OdGeCircArc3d& first, const OdGeCircArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareGeometry(first, second, type, tol);
}

bool CompareArcs(const OdGeEllipArc2d& first, const OdGeEllipArc2d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareGeometry(first, second, type, tol);
}

bool CompareArcs(const OdGeEllipArc3d& first, const OdGeEllipArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return compareGeometry(first, second, type, tol);
}

// The extension compares the vectors from each curve's own centre; the
// centres are compared here, as for the other pairs.
bool CompareArcs(const OdDbArc* pFirst, const OdGeCircArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return pFirst && pFirst->center().isEqualTo(second.center(), tol) && geCompareArcs(pFirst, second, type, tol);
}

bool CompareArcs(const OdDbEllipse* pFirst, const OdGeEllipArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol)
{
  return pFirst && pFirst->center().isEqualTo(second.center(), tol) && geCompareArcs(pFirst, second, type, tol);
}
} // namespace WyCurvesHelper
