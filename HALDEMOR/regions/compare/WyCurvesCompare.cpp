/*
 * Decides whether two curves or two contours have the same shape. equalGeometry compares only the
 * underlying carriers, such as the line or circle two pieces lie on; areEqual for curves adds
 * tests of closedness, box, length and ends. areEqual for contours first merges neighbouring
 * pieces on one carrier in both contours, then finds the partner of the first curve and walks the
 * second contour forward or backward from there. areAlmostEqual for curves takes another path and
 * asks whether one curve lies in a narrow band around the other.
 */
#include "regions/compare/WyCurvesCompare.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "ge/GeExtents3d.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/build/WyRegionsBuild.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesOffsetCurve.h"
#include "regions/curves/WyCurvesPrivate.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "regions/polyline/WyCurvesPolyline.h"

using WyCurvesPrivate::Ends;

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

// The values are compared with what getType returns, so they must stay in step with it. Kinds
// without a case of their own in equalGeometry never match.
enum Kind
{
  kLine = 0,
  kCircle = 1,
  kEllipse = 2,
  kArc = 3,
  kSpline = 4,
  kXline = 5,
  kRay = 6,
  kOther = 8
};

// Merged pieces are compared at this tolerance whatever the caller's.
constexpr double kMergeTol = 1e-5;

bool withinTol(double a, double b, double tol)
{
  // Both limits belong to the range, a tolerance of 0 asks for equal values, and a NaN never
  // passes.
  const double d = a - b;
  return d >= -tol && d <= tol;
}

// The unit derivative at the point; false when it cannot be had or has no
// direction.
bool unitDerivative(const OdDbCurve& curve, const OdGePoint3d& at, const OdGeTol& tol, OdGeVector3d& unit)
{
  // The raw derivative goes into unit first and is normalized in place; after a false answer unit
  // must not be used.
  if (curve.getFirstDeriv(at, unit) != eOk)
    return false;
  OdGe::ErrorCondition status = OdGe::kOk;
  unit.normalize(tol, status);
  return status == OdGe::kOk;
}

// Both directions must agree, or be opposite when the orientation is free.
bool sameDirection(const OdGeVector3d& d1, const OdGeVector3d& d2, bool orientationRequired, const OdGeTol& tol)
{
  return d1.isEqualTo(d2, tol) || (!orientationRequired && d1.isEqualTo(-d2, tol));
}

bool collinearLines(const OdDbCurve& first, const OdDbCurve& second, bool orientationRequired, const OdGeTol& tol)
{
  OdGePoint3d p1, p2;
  OdGeVector3d d1, d2;
  if (first.getStartPoint(p1) != eOk || second.getStartPoint(p2) != eOk || !unitDerivative(first, p1, tol, d1) ||
      !unitDerivative(second, p2, tol, d2) || !sameDirection(d1, d2, orientationRequired, tol))
    return false;
  OdGeVector3d offset = p1 - p2;
  // Lines that start at the same point have no offset to normalize, and their directions already
  // agree.
  if (offset.isZeroLength(tol))
    return true;
  OdGe::ErrorCondition status = OdGe::kOk;
  // Normalizing makes this a test of angle and not of distance: starts 100 apart along the line
  // and 0.001 beside it give a cross product of about 1e-5. Lengths and gaps do not matter, so 0
  // to 1 and 5 to 9 on one axis are collinear.
  offset.normalize(tol, status);
  return status == OdGe::kOk && offset.crossProduct(d1).isZeroLength(tol);
}

// Equal normals match; opposite ones only when the orientation is free, and
// they clear the flag.
bool matchingNormals(const OdGeVector3d& n1, const OdGeVector3d& n2, bool& sameOrientation, bool orientationRequired,
                     const OdGeTol& tol)
{
  if (n1.isEqualTo(n2, tol))
    return true;
  if (orientationRequired || !n1.isEqualTo(-n2, tol))
    return false;
  // The flag is only cleared here and never set, so the caller must start it at true, as
  // equalGeometry does.
  sameOrientation = false;
  return true;
}

struct Circular
{
  OdGePoint3d center;
  OdGeVector3d normal;
  double radius;
};

Circular circularOf(const OdDbCurve& curve)
{
  if (const OdDbCircle* pCircle = OdDbCircle::cast(&curve).get())
    return {pCircle->center(), pCircle->normal(), pCircle->radius()};
  // This cast is not tested: the curve must be a circle or an arc, which the switch on the kind in
  // equalGeometry ensures.
  const OdDbArc* pArc = OdDbArc::cast(&curve).get();
  return {pArc->center(), pArc->normal(), pArc->radius()};
}

bool sameCircle(const OdDbCurve& first, const OdDbCurve& second, bool& sameOrientation, bool orientationRequired,
                double tol)
{
  const OdGeTol t(tol, tol);
  // An arc's angles play no part here, so two different arcs of one circle match; areEqual
  // separates them by length and ends.
  const Circular a = circularOf(first), b = circularOf(second);
  return withinTol(a.radius, b.radius, tol) && a.center.isEqualTo(b.center, t) &&
         matchingNormals(a.normal, b.normal, sameOrientation, orientationRequired, t);
}

bool sameEllipse(const OdDbEllipse& first, const OdDbEllipse& second, bool& sameOrientation,
                 bool orientationRequired, double tol)
{
  const OdGeTol t(tol, tol);
  // The major axes are compared as vectors, the minor ones by squared length. The tolerance
  // therefore applies to squares: minor axes of 10 and 10.001 differ by about 0.02 in this test.
  // The stretch of the ellipse that is drawn is not compared.
  return first.center().isEqualTo(second.center(), t) && first.majorAxis().isEqualTo(second.majorAxis(), t) &&
         withinTol(first.minorAxis().lengthSqrd(), second.minorAxis().lengthSqrd(), tol) &&
         matchingNormals(first.normal(), second.normal(), sameOrientation, orientationRequired, t);
}

struct Nurbs
{
  explicit Nurbs(const OdDbSpline& spline)
  {
    // Knots and weights are needed only as outputs of the call and end with the constructor. The
    // other members have initial values, which are set before this body runs.
    OdGeDoubleArray knots, weights;
    double controlTol = 0.0, knotTol = 0.0;
    spline.getNurbsData(degree, rational, closed, periodic, points, knots, weights, controlTol, knotTol);
  }
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
};

// Splines match on their control points, forward or reversed as their ends
// say; the orientation is neither asked for nor reported.
bool sameSpline(const OdDbSpline& first, const OdDbSpline& second, double tol)
{
  const Nurbs a(first), b(second);
  const unsigned n = a.points.size();
  if (a.degree != b.degree || a.closed != b.closed || a.periodic != b.periodic || n != b.points.size())
    return false;
  const Ends e1(first), e2(second);
  // The ends are matched at the global tolerance, while the control points below use the caller's.
  const OdGeTol& ends = OdGeContext::gTol;
  bool reversed = false;
  // The ends settle the direction before any control point is compared, and the forward reading is
  // tried first.
  if (!(e1.hasStart && e1.hasEnd && e2.startIs(e1.start, ends) && e2.endIs(e1.end, ends)))
  {
    if (!(e1.hasStart && e1.hasEnd && e2.endIs(e1.start, ends) && e2.startIs(e1.end, ends)))
      return false;
    reversed = true;
  }
  const OdGeTol t(tol, tol);
  for (unsigned i = 0; i < n; ++i)
    if (!a.points[i].isEqualTo(b.points[reversed ? n - 1 - i : i], t))
      return false;
  return true;
}

bool sameXline(const OdDbUnboundedLine& first, const OdDbUnboundedLine& second, double tol)
{
  const OdGeTol t(tol, tol);
  const OdGePoint3d b1 = first.basePoint(), b2 = second.basePoint();
  OdGeVector3d d1, d2;
  if (first.getFirstDeriv(b1, d1) != eOk || second.getFirstDeriv(b2, d2) != eOk)
    return false;
  const OdGeVector3d v = b2 - b1;
  // Projecting v on d1 gives v back only when v runs along d1 and d1 has unit length. For d1 = (1,
  // 0, 0), v = (5, 0, 0) passes, while v = (5, 1, 0) projects to (5, 0, 0) and fails. The
  // directions must also be equal; opposite ones do not match.
  return (d1 * v.dotProduct(d1)).isEqualTo(v, t) && d2.isEqualTo(d1, t);
}

bool sameRay(const OdDbUnboundedLine& first, const OdDbUnboundedLine& second, double tol)
{
  const OdGeTol t(tol, tol);
  const OdGePoint3d b1 = first.basePoint(), b2 = second.basePoint();
  OdGeVector3d d1, d2;
  // A ray begins at its base point, so here the base points must coincide, whereas an unbounded
  // line may have its base anywhere along it.
  return b1.isEqualTo(b2, t) && first.getFirstDeriv(b1, d1) == eOk && second.getFirstDeriv(b2, d2) == eOk &&
         d1.isEqualTo(d2, t);
}

// Both boxes equal when the modeler gives both; a box on one side only is
// a mismatch; without a modeler the test passes.
bool sameBoxes(const CurvePtr& first, const CurvePtr& second, double tol)
{
  OdGeExtents3d a, b;
  const bool hasA = WyCurves::getBBox(first, a) && a.isValidExtents();
  const bool hasB = WyCurves::getBBox(second, b) && b.isValidExtents();
  if (hasA != hasB)
    return false;
  const OdGeTol t(tol, tol);
  return !hasA || (a.minPoint().isEqualTo(b.minPoint(), t) && a.maxPoint().isEqualTo(b.maxPoint(), t));
}

enum class EndMatch
{
  none,
  forward,
  reversed
};

EndMatch endMatch(const OdDbCurve& first, const OdDbCurve& second, bool orientationRequired, const OdGeTol& tol)
{
  const Ends a(first), b(second);
  // A curve that lacks a start or an end can match neither way.
  if (!(a.hasStart && a.hasEnd && b.hasStart && b.hasEnd))
    return EndMatch::none;
  // Forward is tested first, so closed curves whose ends all fall on one point report forward and
  // not reversed.
  if (b.startIs(a.start, tol) && b.endIs(a.end, tol))
    return EndMatch::forward;
  if (!orientationRequired && b.endIs(a.start, tol) && b.startIs(a.end, tol))
    return EndMatch::reversed;
  return EndMatch::none;
}

bool sameLine(const CurvePtr& first, const CurvePtr& second, bool orientationRequired, const OdGeTol& tol)
{
  const int mask = WyCurves::curvesAreConnected(first, second, tol);
  // Bits 1 and 8 together mean start on start and end on end; bits 2 and 4 mean the ends meet
  // crosswise, as for 0 to 1 against 1 to 0. Two straight segments with the same ends are the
  // same, so no further test is needed.
  if ((mask & 1) && (mask & 8))
    return true;
  return !orientationRequired && (mask & 2) && (mask & 4);
}

// The last steps of the piece test for the kinds with a carrier.
bool samePiece(int kind, bool closed, EndMatch match, bool sameOrientation)
{
  switch (kind)
  {
  case kCircle:
    return true;
  case kArc:
  case kEllipse:
    if (closed)
      return true;
    // Swapped ends describe the same arc only when the normals are opposite too. With equal
    // normals, the arc from 0 to 90 degrees and the one from 90 back to 0 share their ends but
    // together make the full circle.
    return match == EndMatch::forward || (match == EndMatch::reversed && !sameOrientation);
  default:
    return match != EndMatch::none;
  }
}

OdGePoint3d startOf(const CurvePtr& curve)
{
  OdGePoint3d p;
  curve->getStartPoint(p);
  return p;
}

OdGePoint3d endOf(const CurvePtr& curve)
{
  OdGePoint3d p;
  curve->getEndPoint(p);
  return p;
}

// The merge walk over the working list: each current curve takes in the
// following ones on its geometry.
class Merger
{
public:
  // The list is held by reference and edited in place, so callers pass a working copy. A tolerance
  // of exactly 0 also lets pieces of opposite orientation count as one geometry.
  Merger(std::vector<CurvePtr>& curves, bool closed, double tol)
    : m_curves(curves), m_closed(closed), m_tol(tol, tol), m_orientationRequired(tol != 0.0)
  {
  }

  // Whether any curve was merged.
  bool run()
  {
    // The size is read anew at each step because examine removes entries.
    for (std::size_t i = 0; i < m_curves.size(); ++i)
      if (examine(i))
        break;
    return m_merged;
  }

private:
  // True when the examination stopped at the first entry, which ends the
  // walk.
  bool examine(std::size_t i)
  {
    std::size_t j = i + 1;
    for (;;)
    {
      if (j >= m_curves.size())
      {
        if (!m_closed)
          return false;
        // Past the end of a closed contour the search goes on at the front, since the last piece
        // may continue into the first.
        j = 0;
      }
      // j equals i only when the first curve has taken in all the others. A stop at j = 0 means
      // that nothing is left behind curve i, so the whole walk can end.
      if (j == i || !mergeable(m_curves[i], m_curves[j]) || !extendTo(i, m_curves[j]))
        return j == 0;
      // Erasing moves the next candidate to position j, so j stays where it is.
      m_curves.erase(m_curves.begin() + static_cast<std::ptrdiff_t>(j));
      m_merged = true;
      // Removing the first entry shifts every index, and the walk ends here. In a closed contour
      // of four whose last and first lines are collinear, the last line grows to the end of the
      // first, and the list then starts at the former second curve.
      if (j == 0)
        return true;
    }
  }

  bool mergeable(const CurvePtr& current, const CurvePtr& next) const
  {
    bool sameOrientation = true;
    // The second test refuses a merge that would end where it began, as two halves of a circle
    // would. Whether next begins where current ends is not tested; the order of the contour has to
    // provide that.
    return WyCurves::equalGeometry(current, next, sameOrientation, m_orientationRequired, kMergeTol) &&
           !startOf(current).isEqualTo(endOf(next), m_tol);
  }

  // The current curve is replaced by a copy running on to the end of the
  // next one, so curves shared with other holders keep their shape.
  bool extendTo(std::size_t i, const CurvePtr& next)
  {
    const CurvePtr merged = OdDbCurve::cast(m_curves[i]->clone().get());
    // The false argument extends the end and keeps the start: a line from 0 to 1 followed by one
    // from 1 to 3 becomes 0 to 3. When this fails, only the copy is lost and the list is
    // unchanged.
    if (merged.isNull() || merged->extend(false, endOf(next)) != eOk)
      return false;
    m_curves[i] = merged;
    return true;
  }

  std::vector<CurvePtr>& m_curves;
  const bool m_closed;
  const OdGeTol m_tol;
  const bool m_orientationRequired;
  bool m_merged = false;
};

// Every curve of the first from index 1 on against the second's, stepping
// through the second from k by step (1 or n - 1) modulo n.
bool walkMatches(const WyContour& first, const WyContour& second, std::size_t k, std::size_t step,
                 bool orientationRequired, double tol)
{
  const std::size_t n = first.curves.size();
  // Index 0 is left out because the caller has already matched it with curve k.
  for (std::size_t i = 1, j = k; i < n; ++i)
  {
    // Adding n - 1 modulo n steps back by one without a negative index. With n = 4 and k = 2, step
    // 1 visits 3, 0, 1 and step 3 visits 1, 0, 3.
    j = (j + step) % n;
    if (!WyCurves::areEqual(first.curves[i], second.curves[j], orientationRequired, tol))
      return false;
  }
  return true;
}

// The region of the curve's offsets at the distance; null when there is none.
OdDbRegionPtr offsetRegionOf(const CurvePtr& curve, double distance, double tol)
{
  WyRegions::CurveArray offsets;
  OdDbRegionPtr region;
  if (WyCurves::offsetCurve(curve, distance, 1, offsets, true) && !offsets.isEmpty())
    WyRegions::createRegionFromCurves(offsets, region, tol);
  return region;
}
} // namespace

bool WyCurves::equalGeometry(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, bool& sameOrientation,
                             bool orientationRequired, double tol)
{
  // Set before the first return, so the flag has a defined value after a false answer as well.
  sameOrientation = true;
  if (first.isNull() || second.isNull())
    return false;
  // Kinds must be the same before shapes are compared, which also makes the casts below fit their
  // objects.
  const int kind = getType(first);
  if (kind != getType(second))
    return false;
  switch (kind)
  {
  case kLine:
    return collinearLines(*first, *second, orientationRequired, OdGeTol(tol, tol));
  case kCircle:
  case kArc:
    return sameCircle(*first, *second, sameOrientation, orientationRequired, tol);
  case kEllipse:
    return sameEllipse(*OdDbEllipse::cast(first.get()), *OdDbEllipse::cast(second.get()), sameOrientation,
                       orientationRequired, tol);
  case kSpline:
    return sameSpline(*OdDbSpline::cast(first.get()), *OdDbSpline::cast(second.get()), tol);
  case kXline:
    return sameXline(*OdDbXline::cast(first.get()), *OdDbXline::cast(second.get()), tol);
  case kRay:
    return sameRay(*OdDbRay::cast(first.get()), *OdDbRay::cast(second.get()), tol);
  default:
    return false;
  }
}

bool WyCurves::areEqual(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, bool orientationRequired,
                        double tol)
{
  if (first.isNull() || second.isNull())
    return false;
  const int kind = getType(first);
  if (kind != getType(second))
    return false;
  const OdGeTol t(tol, tol);
  // Lines are settled by their end points alone and skip the tests of box, carrier and length.
  if (kind == kLine)
    return sameLine(first, second, orientationRequired, t);
  const bool closed = first->isClosed();
  bool sameOrientation = true;
  if (closed != second->isClosed() || !sameBoxes(first, second, tol) ||
      !equalGeometry(first, second, sameOrientation, orientationRequired, tol))
    return false;
  // Lengths are not compared for ellipses and splines; those rest on carrier, box and ends.
  if (kind != kEllipse && kind != kSpline && !withinTol(getLength(first), getLength(second), tol))
    return false;
  const EndMatch match = endMatch(*first, *second, orientationRequired, t);
  // Two arcs with the same start and end but opposite normals run round the circle in opposite
  // ways, so they cover different parts of it.
  if (match == EndMatch::forward && !sameOrientation)
    return false;
  return samePiece(kind, closed, match, sameOrientation);
}

bool WyCurves::findEqualSegment(OdSmartPtr<OdDbCurve> curve, WyContour& contour, int& index, bool orientationRequired,
                                double tol)
{
  // The index is -1 unless a match is found, and the first match wins.
  index = -1;
  for (std::size_t i = 0; i < contour.curves.size(); ++i)
    if (areEqual(curve, contour.curves[i], orientationRequired, tol))
    {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

void WyCurves::combineCoEqualCurves(WyContour& contour, double tol)
{
  // This works on the contour itself, so degenerate curves are gone afterwards even when nothing
  // is merged.
  removeDegenerateCurves(contour, tol);
  if (contour.curves.size() < 2)
    return;
  const OdGeTol t(tol, tol);
  // Closedness is judged after that removal, because a degenerate piece at either end could hide
  // the joint.
  const bool closed = startOf(contour.curves.front()).isEqualTo(endOf(contour.curves.back()), t);
  // The copy holds the same curve objects, but the merge replaces entries with clones and so
  // leaves the objects themselves alone.
  std::vector<CurvePtr> working = contour.curves;
  if (Merger(working, closed, tol).run() && !working.empty())
    contour.curves = working;
}

bool WyCurves::areEqual(WyContour& first, WyContour& second, bool orientationRequired, double tol)
{
  // Both of the caller's contours may be changed here. Merging first lets a square with one side
  // drawn as two lines, five curves in all, equal the same square of four.
  combineCoEqualCurves(first, tol);
  combineCoEqualCurves(second, tol);
  const std::size_t n = first.curves.size();
  // Two empty contours are not equal.
  if (n == 0 || n != second.curves.size())
    return false;
  // A single curve is handled apart because the backward step n - 1 would be 0.
  if (n == 1)
    return areEqual(first.curves[0], second.curves[0], orientationRequired, tol);
  int k = -1;
  if (!findEqualSegment(first.curves[0], second, k, orientationRequired, tol))
    return false;
  const std::size_t start = static_cast<std::size_t>(k);
  // The second walk covers a contour that lists the same curves in the opposite order. Only the
  // first partner found for curve 0 serves as a starting point.
  return walkMatches(first, second, start, 1, orientationRequired, tol) ||
         walkMatches(first, second, start, n - 1, orientationRequired, tol);
}

bool WyCurves::areAlmostEqual(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, double tol)
{
  if (first.isNull() || second.isNull() || !sameBoxes(first, second, tol))
    return false;
  // The two offsets lie 100 times the tolerance to either side: a tolerance of 0.001 puts them at
  // 0.1 and -0.1, which makes a band 0.2 wide.
  const OdDbRegionPtr grown = offsetRegionOf(first, 100 * tol, tol);
  const OdDbRegionPtr shrunk = offsetRegionOf(first, -100 * tol, tol);
  OdResult code = eOk;
  // Which offset is the outer one depends on the curve, so a containment query chooses the region
  // to subtract from.
  const OdDbRegionPtr band = WyRegions::regionInsideRegion(grown, shrunk, tol)
                               ? WyRegions::subtractRegions(grown, shrunk, code)
                               : WyRegions::subtractRegions(shrunk, grown, code);
  // The test runs one way only: the second curve is held against the band around the first, and
  // swapping the arguments builds a different band.
  return WyRegions::curveInsideRegion(band, second, tol);
}

bool WyCurves::areAlmostEqual(WyContour&, WyContour&, double)
{
  return false;
}
