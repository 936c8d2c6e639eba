/*
 * Turns the visible point pairs found on pieces of a source curve back into whole stretches of
 * that curve. The constructor copies the geometry, GetDbCurve makes a database curve from it on
 * demand, and Join maps the point pairs to parameters of that curve and merges them in the joiner.
 * GetResultCurves joins first if needed, then cuts the database curve at the merged bounds. Curve,
 * extents, joiner and state are cached behind const methods, so even a const call may change the
 * object.
 */
#include "hlr/WyHLRParentCurve.h"

#include <algorithm>
#include <cmath>

#include "core/WyCurvesCore.h"
#include "curves/classify/WyCurvesConvert.h"
#include "curves/classify/WyCurvesToDb.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeCurveExtents.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRCurve.h"
#include "root/OdError.h"

namespace WyHLR
{
namespace
{
constexpr double kParamTol = 1e-10;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
// About 1.1 degrees: the minimum angle of a piece without a drawing, and the
// angle that bounds normals and axes of one carrier.
constexpr double kFixedAngle = 0.01921471959676957;

// A circular elliptical arc as a circular arc that starts at angle 0 at the
// ellipse's start point and sweeps the ellipse's sweep.
OdGeCurve3d* circleOfEllipse(const OdGeEllipArc3d& ellipse, const OdGeTol& tol)
{
  if (ellipse.isClosed(tol))
    return new OdGeCircArc3d(ellipse.center(), ellipse.normal(), ellipse.majorRadius());
  // The direction to the start point becomes the reference axis, which puts angle 0 of the new arc
  // there. A zero vector is left as it is, because it cannot be normalised.
  OdGeVector3d reference = ellipse.startPoint() - ellipse.center();
  if (!reference.isZeroLength())
    reference.normalize();
  double sweep = ellipse.endAng() - ellipse.startAng();
  // An arc that passes the zero angle has an end below its start: from 300 to 30 degrees the
  // difference is -270, and a full turn makes it 90.
  if (sweep < -kParamTol)
    sweep += kTwoPi;
  return new OdGeCircArc3d(ellipse.center(), ellipse.normal(), reference, ellipse.majorRadius(), 0.0, sweep);
}

// Returns a new object that the caller owns, or null for a missing curve or a kind not listed
// here. A null result later makes GetResultCurves fall back to plain segments.
OdGeCurve3d* geometryOf(const OdGeCurve3d* pCurve)
{
  if (!pCurve)
    return nullptr;
  switch (pCurve->type())
  {
  case OdGe::kCircArc3d:
  case OdGe::kLineSeg3d:
  case OdGe::kNurbCurve3d:
    return static_cast<OdGeCurve3d*>(pCurve->copy());
  case OdGe::kEllipArc3d:
  {
    const auto& ellipse = static_cast<const OdGeEllipArc3d&>(*pCurve);
    OdGeTol tol(1e-10, 1e-10);
    OdGeExtents3d extents;
    // Whether the ellipse counts as a circle is judged with a tolerance fitted to its size; the
    // fixed 1e-10 serves only when there are no valid extents.
    if (geGetObjectExtents(ellipse, extents) && extents.isValidExtents())
      tol = WyCurvesHelper::NormalizeGeometricTolerance(OdGeContext::gTol, extents);
    if (ellipse.isCircular(tol))
      return circleOfEllipse(ellipse, tol);
    auto* pCopy = static_cast<OdGeEllipArc3d*>(ellipse.copy());
    pCopy->orthogonolizeAxes(OdGeContext::gTol);
    return pCopy;
  }
  default:
    return nullptr;
  }
}

// A new database entity of the kind made from the geometry, or null.
template <class DbCurve, class GeCurve>
OdDbCurvePtr converted(const OdGeCurve3d& curve)
{
  OdSmartPtr<DbCurve> pDbCurve = DbCurve::createObject();
  return WyCurvesHelper::ConvertToDbObject(static_cast<const GeCurve&>(curve), pDbCurve.get()) ? OdDbCurvePtr(pDbCurve)
                                                                                               : OdDbCurvePtr();
}

OdDbCurvePtr dbCurveOf(const OdGeCurve3d& curve)
{
  switch (curve.type())
  {
  case OdGe::kCircArc3d:
  {
    OdSmartPtr<OdDbArc> pArc;
    OdSmartPtr<OdDbCircle> pCircle;
    // The conversion itself decides between arc and circle and fills the matching pointer; its
    // answer tells which one to take.
    const int made = WyCurvesHelper::ConvertToDbObject(static_cast<const OdGeCircArc3d&>(curve), pArc, pCircle,
                                                       OdGeContext::gTol);
    if (made == WyCurvesHelper::kConvertedCircle)
      return pCircle;
    return made == WyCurvesHelper::kConvertedArc ? OdDbCurvePtr(pArc) : OdDbCurvePtr();
  }
  case OdGe::kEllipArc3d:
    return converted<OdDbEllipse, OdGeEllipArc3d>(curve);
  case OdGe::kNurbCurve3d:
    return converted<OdDbSpline, OdGeNurbCurve3d>(curve);
  case OdGe::kLineSeg3d:
    return converted<OdDbLine, OdGeLineSeg3d>(curve);
  default:
    return OdDbCurvePtr();
  }
}

// A point that is no number has no place on the curve.
bool paramOfPoint(const OdDbCurve& curve, const OdGePoint3d& point, double& param)
{
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
    return false;
  // A point that is not exactly on the curve, such as one computed from a chord, is replaced by
  // the closest point on it, without extending the curve past its ends.
  if (curve.getParamAtPoint(point, param) == eOk)
    return true;
  OdGePoint3d closest;
  return curve.getClosestPointTo(point, closest, false) == eOk && curve.getParamAtPoint(closest, param) == eOk;
}

// For these kinds the curve parameter is an angle, so lengths of parameter intervals are in
// radians.
bool isAngular(const OdGeCurve3d& curve)
{
  return curve.type() == OdGe::kCircArc3d || curve.type() == OdGe::kEllipArc3d;
}

// Centre, normal and radius of a circle, or of an ellipse taken as one.
struct Circle
{
  OdGePoint3d center;
  OdGeVector3d normal;
  double radius;
};

// Needs a curve that isAngular accepts, since whatever is not a circular arc is cast to an
// ellipse. False means an ellipse with truly different radii, and the output is then not set.
bool asCircle(const OdGeCurve3d& curve, const OdGeTol& tol, Circle& circle)
{
  if (curve.type() == OdGe::kCircArc3d)
  {
    const auto& arc = static_cast<const OdGeCircArc3d&>(curve);
    circle = {arc.center(), arc.normal(), arc.radius()};
    return true;
  }
  const auto& ellipse = static_cast<const OdGeEllipArc3d&>(curve);
  if (!ellipse.isCircular(tol))
    return false;
  circle = {ellipse.center(), ellipse.normal(), ellipse.majorRadius()};
  return true;
}

// One carrier: the centres within the duplicate tolerance (not a share of
// the radius, which merges distinct large circles), the normals within the
// fixed angle and the radii within the tolerance.
bool sameCircle(const Circle& a, const Circle& b, const OdGeTol& tol)
{
  const OdGeTol angle(kFixedAngle, kFixedAngle);
  // Start and end angles are not compared, so two arcs over different parts of one circle match.
  // Opposite normals count as parallel too.
  return a.center.isEqualTo(b.center, OdGeTol(tol.equalPoint(), tol.equalPoint())) &&
         a.normal.isParallelTo(b.normal, angle) && std::fabs(a.radius - b.radius) <= tol.equalVector();
}

bool sameEllipse(const OdGeEllipArc3d& a, const OdGeEllipArc3d& b, const OdGeTol& tol)
{
  const OdGeTol angle(kFixedAngle, kFixedAngle);
  return a.center().isEqualTo(b.center(), OdGeTol(tol.equalPoint(), tol.equalPoint())) &&
         a.majorAxis().isParallelTo(b.majorAxis(), angle) && a.minorAxis().isParallelTo(b.minorAxis(), angle) &&
         std::fabs(a.minorRadius() - b.minorRadius()) <= tol.equalVector() &&
         std::fabs(a.majorRadius() - b.majorRadius()) <= tol.equalVector();
}

// Either direction is accepted, because a split piece may run against the order of the two points.
bool endsMatch(const OdDbCurve& piece, const OdGePoint3d& pS, const OdGePoint3d& pE)
{
  OdGePoint3d start, end;
  if (piece.getStartPoint(start) != eOk || piece.getEndPoint(end) != eOk)
    return false;
  return (start.isEqualTo(pS) && end.isEqualTo(pE)) || (start.isEqualTo(pE) && end.isEqualTo(pS));
}

// The split piece of the database curve between the two parameters; null
// when the split or its end points fail.
OdDbCurvePtr splitPiece(const OdDbCurve& dbCurve, double s, const OdGeInterval& interval)
{
  OdGeDoubleArray params;
  params.append(interval.lowerBound());
  params.append(interval.upperBound());
  OdRxObjectPtrArray split;
  // On an open curve from 0 to 10, cutting at 3 and 7 gives 0 to 3, 3 to 7 and 7 to 10, and only
  // the middle one has both end points asked for.
  if (dbCurve.getSplitCurves(params, split) != eOk || split.isEmpty())
    return OdDbCurvePtr();
  if (split.size() == 1)
    return OdDbCurve::cast(split[0].get());
  OdGePoint3d pS, pE;
  if (dbCurve.getPointAtParam(interval.lowerBound(), pS) != eOk ||
      dbCurve.getPointAtParam(interval.upperBound(), pE) != eOk)
    return OdDbCurvePtr();
  // On a closed curve the two ways round between the same points have the same ends, so the first
  // match in the list wins and its order matters. For a closed spline cut after its start the list
  // is searched from the back.
  if (s < interval.lowerBound() - kParamTol && dbCurve.isClosed() && dbCurve.isKindOf(OdDbSpline::desc()))
    std::reverse(split.begin(), split.end());
  for (const OdRxObjectPtr& pObject : split)
  {
    const OdDbCurvePtr pPiece = OdDbCurve::cast(pObject.get());
    if (!pPiece.isNull() && endsMatch(*pPiece, pS, pE))
      return pPiece;
  }
  return OdDbCurvePtr();
}

void appendSegments(const OdGePoint3dArray& points, GeCurvePtrArray& out)
{
  // The points are taken two by two as start and end of a segment; a single point left over at the
  // end is ignored.
  for (OdGePoint3dArray::size_type j = 0; j + 1 < points.size(); j += 2)
    out.append(OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(points[j], points[j + 1])));
}
} // namespace

double GetAngleToleranceFromFacetRes(double facetRes)
{
  // The clamp keeps the logarithm away from zero and negative values and bounds the angle: a
  // resolution of 0.01 gives about 30 degrees, 1 gives 12.342 and 10 about 3.5. The result is in
  // radians.
  const double f = std::min(std::max(facetRes, 0.01), 10.0);
  return (12.342 - 8.8289 * std::log10(f)) * kPi / 180.0;
}

ParentCurve::ParentCurve(OdGiHlrResults::Traits* pTraits, const OdGeCurve3d* pCurve)
  : m_pCurve(geometryOf(pCurve)), m_pTraits(pTraits)
{
}

// The children and the geometry copy belong to this object. References and traits are only pointed
// to, so they are left alone.
ParentCurve::~ParentCurve()
{
  for (Curve* pChild : m_children)
    delete pChild;
  delete m_pCurve;
}

void ParentCurve::AppendCurve(Curve* pCurve)
{
  // Takes over ownership, so a curve may be appended once and to one parent only; otherwise it
  // would be deleted twice.
  m_children.append(pCurve);
}

void ParentCurve::AppendReference(ParentCurve* pCurve)
{
  if (pCurve)
    m_references.append(pCurve);
}

void ParentCurve::RemoveReference(ParentCurve* pCurve)
{
  if (pCurve)
    m_references.remove(pCurve);
}

OdDbCurvePtr ParentCurve::GetDbCurve() const
{
  // Only the first state is advanced, so a call after Join does not undo the joined state.
  if (m_state == kNew)
    m_state = kDbCurveMade;
  if (!m_pCurve)
  {
    m_pDbCurve.release();
    return m_pDbCurve;
  }
  // A successful conversion is kept and reused. After a failed one the pointer stays null, and the
  // next call tries again.
  if (m_pDbCurve.isNull())
  {
    // Coordinates the database refuses (not finite) fail the conversion.
    try
    {
      m_pDbCurve = dbCurveOf(*m_pCurve);
    }
    catch (const OdError&)
    {
      m_pDbCurve.release();
    }
    if (!m_pDbCurve.isNull())
      m_pDbCurve->getGeomExtents(m_extents);
  }
  return m_pDbCurve;
}

void ParentCurve::collectPairs(const ParentCurve& from, bool isReference, const OdDbCurve& dbCurve, double s,
                               double e, GeIntervalArray& pairs) const
{
  const double period = e - s;
  const bool closed = dbCurve.isClosed();
  for (const Curve* pChild : from.m_children)
  {
    const OdGePoint3dArray& visible = pChild->data().visible;
    for (OdGePoint3dArray::size_type j = 0; j + 1 < visible.size(); j += 2)
    {
      double t0 = 0.0, t1 = 0.0;
      // If either point finds no parameter, the whole pair is dropped.
      if (!paramOfPoint(dbCurve, visible[j], t0) || !paramOfPoint(dbCurve, visible[j + 1], t1))
        continue;
      if (t0 - kParamTol > t1)
        std::swap(t0, t1);
      // Across the seam of a closed curve when that way is shorter; the
      // period is the parameter length, whatever the start parameter.
      if (closed && t0 + period - kParamTol > t1 && (t1 - t0) - kParamTol > (t0 + period) - t1)
      {
        // Two points alone do not tell which way round the curve the piece runs, so the shorter
        // way is taken. On a full circle 10 and 350 degrees become 350 to 370, which the joiner
        // later wraps and splits into 350 to 360 and 0 to 10.
        const double lower = t1;
        t1 = t0 + period;
        t0 = lower;
      }
      // A pair from a reference that spans the entire range is left out, as it would make this
      // whole curve visible by itself.
      if (isReference && std::fabs(t0 - s) <= kParamTol && std::fabs(t1 - e) <= kParamTol)
        continue;
      pairs.append(OdGeInterval(t0, t1, 1e-12));
    }
  }
}

// The result is compared with parameter intervals, so it is an angle in radians for arcs and
// ellipses and the point tolerance for the rest. The curve must not be null here.
double ParentCurve::minimumPieceLength(OdDbDatabase* pDb, double pointTol) const
{
  if (!isAngular(*m_pCurve))
    return pointTol;
  return pDb ? GetAngleToleranceFromFacetRes(pDb->getFACETRES()) : kFixedAngle;
}

bool ParentCurve::Join(OdDbDatabase* pDb) const
{
  if (m_state == kJoined)
    return true;
  const OdDbCurvePtr pDbCurve = m_pCurve ? GetDbCurve() : OdDbCurvePtr();
  // Set before the work and also when there is no database curve, so the body runs once. A second
  // run would append the same pairs to the joiner again.
  m_state = kJoined;
  if (pDbCurve.isNull())
    return true;
  // The tolerance follows the size of the curve through the extents that GetDbCurve stored, and is
  // then cut to a tenth.
  OdGeTol scaled = WyCurvesHelper::NormalizeGeometricTolerance(OdGeTol(1e-10, 1e-10), m_extents);
  scaled = OdGeTol(scaled.equalVector() * 0.1, scaled.equalPoint() * 0.1);
  double s = 0.0, e = 0.0;
  pDbCurve->getStartParam(s);
  pDbCurve->getEndParam(e);

  GeIntervalArray pairs;
  collectPairs(*this, false, *pDbCurve, s, e, pairs);
  for (const ParentCurve* pReference : m_references)
    collectPairs(*pReference, true, *pDbCurve, s, e, pairs);
  // Only visible stretches are collected. The hidden ones are whatever is left, so a part of the
  // curve that no pair covers counts as hidden.
  m_joiner.Append(pairs);
  m_joiner.SetLimits(s, e, pDbCurve->isClosed());
  m_joiner.Evaluate();
  // Dropping small pieces needs the sorted, disjoint list of the first evaluation. As it moves
  // bounds and joins neighbours, the second evaluation brings the list into order again for
  // GetResult.
  m_joiner.RemoveSmallSegments(minimumPieceLength(pDb, scaled.equalPoint()));
  m_joiner.Evaluate();
  return true;
}

void ParentCurve::pieces(const OdDbCurvePtr& pDbCurve, bool visible, OdArray<OdDbCurvePtr>& out) const
{
  const OdDbCurve& dbCurve = *pDbCurve;
  double s = 0.0, e = 0.0;
  dbCurve.getStartParam(s);
  dbCurve.getEndParam(e);
  const GeIntervalArray result = m_joiner.GetResult(!visible);
  // The whole curve: its length is the parameter length e - s.
  if (result.size() == 1 && std::fabs(result[0].length() - (e - s)) <= kParamTol)
  {
    // The cached database curve itself is handed out here, not a copy, so the receiver must not
    // change it. GetResultCurves only converts it.
    out.append(pDbCurve);
    return;
  }
  for (const OdGeInterval& interval : result)
  {
    const OdDbCurvePtr pPiece = splitPiece(dbCurve, s, interval);
    // A stretch that cannot be cut out of the curve is left out, and the others are still
    // delivered.
    if (!pPiece.isNull())
      out.append(pPiece);
  }
}

// Adds to the caller's array without clearing it. Each curve added is a separate copy that shares
// nothing with the database piece it was converted from.
bool ParentCurve::GetResultCurves(OdDbDatabase* pDb, GeCurvePtrArray& curves, bool visible) const
{
  // Relies on the joined state being the highest of the states.
  if (m_state < kJoined)
    Join(pDb);
  const OdDbCurvePtr pDbCurve = GetDbCurve();
  if (pDbCurve.isNull())
  {
    // Without a database curve there are no parameters to merge, so the children's own point pairs
    // come out as straight segments, neither joined nor filtered by length. References are not
    // consulted.
    for (const Curve* pChild : m_children)
      appendSegments(visible ? pChild->data().visible : pChild->data().hidden, curves);
    return true;
  }
  OdArray<OdDbCurvePtr> dbPieces;
  pieces(pDbCurve, visible, dbPieces);
  for (const OdDbCurvePtr& pPiece : dbPieces)
  {
    const OdSharedPtr<OdGeCurve3d> pGe = WyCurvesHelper::ConvertToGeObject(pPiece.get());
    if (!pGe.isNull())
      curves.append(OdSharedPtr<OdGeCurve3d>(static_cast<OdGeCurve3d*>(pGe->copy())));
  }
  return true;
}

bool ParentCurve::IsEqualTo(const ParentCurve* pOther, const OdGeTol& tol) const
{
  // A curve without geometry equals nothing, not even another one without geometry.
  if (!pOther || !m_pCurve || !pOther->m_pCurve)
    return false;
  const OdGeCurve3d& a = *m_pCurve;
  const OdGeCurve3d& b = *pOther->m_pCurve;
  // Two splines are never treated as duplicates, even with the same data.
  if (a.type() == OdGe::kNurbCurve3d && b.type() == OdGe::kNurbCurve3d)
    return false;
  if (isAngular(a) && isAngular(b))
  {
    Circle ca, cb;
    // A circular arc and an ellipse that is circular within the tolerance can match each other. If
    // just one of the two is circular, only a pair of ellipses still gets a comparison, by axes
    // and radii.
    if (asCircle(a, tol, ca) && asCircle(b, tol, cb))
      return sameCircle(ca, cb, tol);
    return a.type() == OdGe::kEllipArc3d && b.type() == OdGe::kEllipArc3d &&
           sameEllipse(static_cast<const OdGeEllipArc3d&>(a), static_cast<const OdGeEllipArc3d&>(b), tol);
  }
  return a.isEqualTo(b, tol);
}

ProjectedParentCurve::ProjectedParentCurve(OdGiHlrResults::Traits* pTraits, double elevation,
                                           const OdGeCurve3d* pCurve)
  : ParentCurve(pTraits, pCurve), m_elevation(elevation)
{
}

ProjectedParentCurve::~ProjectedParentCurve() = default;

bool ProjectedParentCurve::Join(OdDbDatabase* pDb) const
{
  for (Curve* pChild : GetChildren())
  {
    // The stored points of the children are flattened for good, and this must come before the base
    // class looks up their parameters on the curve. Points of references are not moved here.
    for (OdGePoint3d& point : pChild->data().visible)
      point.z = m_elevation;
    for (OdGePoint3d& point : pChild->data().hidden)
      point.z = m_elevation;
  }
  return ParentCurve::Join(pDb);
}
} // namespace WyHLR
