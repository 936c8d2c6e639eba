/*
 * Serves both ends of the hidden-line run from one class, and the presence of a result list picks
 * the role in each callback. While drawing, doDraw offers the drawable to the node's intake, and
 * the curve callbacks pass straight on to the geometry simplifier. While recording, each curve
 * callback builds a database entity and hands it to recordResult, which tags it from the node's
 * result context at that moment. Ellipses that collapse to a line leave the ellipse path and come
 * back through polylineProc as two points, so they end as lines or points. setData has to come
 * before any drawing, since it fixes the role.
 */
#include "hlr/WyHLBaseVectorizer.h"

#include <algorithm>
#include <cmath>

#include "curves/classify/WyCurvesToDb.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbSpline.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRCurvesAndShellsCollector.h"
#include "hlr/WyHLRemoverImpl.h"
#include "hlr/WyHLRemoverResultContext.h"
#include "root/OdAssert.h"

namespace WyHLR
{
namespace
{
// Radii this close to zero make an ellipse a segment.
constexpr double kZeroRadius = 1e-10;
// The knot tolerance of the recorded splines.
constexpr double kKnotTolerance = 1e-9;

// The smallest and largest cosine over the parameters [from, to].
void cosineRange(double from, double to, double& low, double& high)
{
  // A sweep of a full turn or more meets both extremes wherever it starts.
  if (to - from >= 2.0 * M_PI)
  {
    low = -1.0;
    high = 1.0;
    return;
  }
  low = std::min(std::cos(from), std::cos(to));
  high = std::max(std::cos(from), std::cos(to));
  // Between the ends the cosine peaks only at multiples of pi: 1 at even ones, -1 at odd ones.
  // From -0.5 to 0.5 both ends give 0.878, but k = 0 lies inside, so the range is 0.878 to 1.
  for (double k = std::ceil(from / M_PI); k * M_PI <= to; k += 1.0)
    if (std::fmod(std::fabs(k), 2.0) == 0.0)
      high = 1.0;
    else
      low = -1.0;
}

// The unit vector along v projected onto the plane square to the view;
// false when v runs along the view.
bool projectedAcrossView(const OdGeVector3d& v, const OdGeVector3d& viewDir, OdGeVector3d& unit)
{
  const OdGeVector3d view = viewDir.normal();
  // Taking away the part along the view leaves the part across it; nothing is left when v runs
  // along the view, and a zero vector must not be normalized.
  unit = v - view * v.dotProduct(view);
  if (unit.isZeroLength())
    return false;
  unit.normalize();
  return true;
}
} // namespace

double HLBaseVectorizer::Deviation::deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const
{
  return m_v.OdGiBaseVectorizer::deviation(deviationType, point);
}

HLBaseVectorizer::HLBaseVectorizer()
{
  m_renderMode = 2;
}

HLBaseVectorizer::~HLBaseVectorizer() = default;

// The node may be null only with a result list: recordResult checks for it, while doDraw
// dereferences it when drawing.
void HLBaseVectorizer::setData(OdArray<Data*>* pResults, CWyHLRemoverImpl* pNode)
{
  m_pResults = pResults;
  m_pNode = pNode;
}

void HLBaseVectorizer::setCamera(const OdGePoint3d& location, const OdGePoint3d& target, const OdGeVector3d& up)
{
  m_viewport.setCamera(location, target, up);
}

OdGiViewport& HLBaseVectorizer::viewport() const
{
  return m_viewport;
}

bool HLBaseVectorizer::doDraw(OdUInt32 drawableFlags, const OdGiDrawable* pDrawable)
{
  if (recording())
    return OdGiBaseVectorizer::doDraw(drawableFlags, pDrawable);
  CurvesAndShellsCollector& intake = m_pNode->GetCollector();
  // The guard exists before pushEntity is called, so popEntity runs on both returns below, and
  // also when drawing throws.
  struct Pop
  {
    CurvesAndShellsCollector& intake;
    const OdGiDrawable* pDrawable;
    ~Pop() { intake.popEntity(pDrawable); }
  } const pop{intake, pDrawable};
  if (intake.pushEntity(pDrawable, &viewportDraw()))
    return true;
  return OdGiBaseVectorizer::doDraw(drawableFlags, pDrawable);
}

// Without a node or a context the piece counts as hidden and carries no source. The vectorizer
// keeps no pointer to the new record, so freeing it falls to the holder of the list.
void HLBaseVectorizer::recordResult(const OdDbEntityPtr& pEntity)
{
  const CWyHLRemoverResultContext* pContext = m_pNode ? m_pNode->GetContext() : nullptr;
  Data* pData = new Data;
  pData->SetResultEntity(pEntity);
  pData->SetVisibility(pContext && pContext->GetVisibility() ? Data::kVisible : Data::kHidden);
  if (pContext)
  {
    pData->SetObjectIds(pContext->GetIds());
    pData->SetEntity(pContext->GetEntity());
  }
  m_pResults->append(pData);
}

void HLBaseVectorizer::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  if (!recording())
    return OdGiGeometrySimplifier::circleProc(center, radius, normal);
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(center);
  pCircle->setRadius(radius);
  pCircle->setNormal(normal);
  recordResult(pCircle);
}

void HLBaseVectorizer::circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType)
{
  if (!recording())
    return OdGiGeometrySimplifier::circularArcProc(center, radius, normal, startVector, sweepAngle, arcType);
  // A negative sweep runs clockwise: the same arc about the opposite normal.
  const OdGeVector3d axis = sweepAngle < 0.0 ? -normal : normal;
  // Arc angles count from the X axis that the normal implies, so the reference comes from the
  // flipped axis. With normal Z, start vector Y and sweep -pi/2, the axis is -Z and the reference
  // -X, giving angles pi/2 to pi.
  const OdGeVector3d reference = OdGeMatrix3d::planeToWorld(axis) * OdGeVector3d::kXAxis;
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(center);
  pArc->setRadius(radius);
  pArc->setNormal(axis);
  pArc->setStartAngle(reference.angleTo(startVector, axis));
  pArc->setEndAngle(pArc->startAngle() + std::fabs(sweepAngle));
  recordResult(pArc);
}

void HLBaseVectorizer::recordDegenerateEllipse(const OdGeEllipArc3d& ellipArc)
{
  const double a = ellipArc.majorRadius();
  const double b = ellipArc.minorRadius();
  const double from = ellipArc.startAng();
  const double to = ellipArc.endAng();
  OdGeVector3d unit;
  double size = 0.0;
  // The points of the arc are centre + unit * size * cos(t - phase).
  double phase = 0.0;
  // With one radius gone the arc moves along the other axis alone. The minor axis goes with sin t,
  // which is cos(t - pi/2), hence the phase. If both are gone, the ends fall together and a point
  // is recorded.
  if (std::fabs(a) <= kZeroRadius || std::fabs(b) <= kZeroRadius)
  {
    const bool majorLeft = std::fabs(a) > kZeroRadius;
    unit = majorLeft ? ellipArc.majorAxis() : ellipArc.minorAxis();
    size = majorLeft ? a : b;
    phase = majorLeft ? 0.0 : M_PI / 2.0;
  }
  else
  {
    const OdGeVector3d viewDir = viewport().viewDir();
    const bool majorAcross = projectedAcrossView(ellipArc.majorAxis(), viewDir, unit);
    if (!majorAcross && !projectedAcrossView(ellipArc.minorAxis(), viewDir, unit))
      return;
    // On parallel axes a cos t + b sin t folds into one cosine of amplitude hypot(a, b); opposed
    // axes turn the sign of b.
    const double sign = ellipArc.majorAxis().dotProduct(ellipArc.minorAxis()) < 0.0 ? -1.0 : 1.0;
    size = std::hypot(a, b);
    phase = std::atan2(sign * b, a);
  }
  double low = 0.0, high = 0.0;
  // The arc can double back on its line, so its ends are not enough. For a = 3, b = 4 and t from 0
  // to pi/2, it starts at 3, reaches 5 and returns to 4; the shifted range contains 0, so the
  // segment runs from 3 to 5.
  cosineRange(from - phase, to - phase, low, high);
  const OdGePoint3d ends[2] = {ellipArc.center() + unit * (size * low), ellipArc.center() + unit * (size * high)};
  polylineProc(2, ends, nullptr, -1);
}

void HLBaseVectorizer::ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                                    OdGiArcType arcType)
{
  if (!recording())
    return OdGiGeometrySimplifier::ellipArcProc(ellipArc, endPointsOverrides, arcType);
  const bool degenerate =
    std::fabs(ellipArc.majorRadius()) <= kZeroRadius || std::fabs(ellipArc.minorRadius()) <= kZeroRadius;
  if (degenerate || ellipArc.majorAxis().isParallelTo(ellipArc.minorAxis()))
    return recordDegenerateEllipse(ellipArc);
  // The axes may be skewed, while a database ellipse needs perpendicular ones; the work is done on
  // a copy because the input is const.
  OdGeEllipArc3d arc(ellipArc);
  arc.orthogonolizeAxes();
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  recordResult(pEllipse);
  WyCurvesHelper::ConvertToDbObject(arc, pEllipse.get());
}

void HLBaseVectorizer::nurbsProc(const OdGeNurbCurve3d& nurbsCurve)
{
  if (!recording())
    return OdGiGeometrySimplifier::nurbsProc(nurbsCurve);
  OdGeInterval range;
  nurbsCurve.getInterval(range);
  const OdGeKnotVector& own = nurbsCurve.knots();
  // The control points describe the curve over all its knots, so an interval narrower than the
  // knots, say 2 to 5 of 0 to 10, needs trimming first or the spline would run past its ends. The
  // copy is made only in that case.
  const bool whole = !own.isEmpty() && std::fabs(range.lowerBound() - own.startParam()) <= own.tolerance() &&
                     std::fabs(range.upperBound() - own.endParam()) <= own.tolerance();
  OdGeNurbCurve3d trimmed;
  if (!whole)
  {
    trimmed = nurbsCurve;
    trimmed.hardTrimByParams(range.lowerBound(), range.upperBound());
  }
  const OdGeNurbCurve3d& source = whole ? nurbsCurve : trimmed;
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots(kKnotTolerance);
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray weights;
  source.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, rational, source.isClosed(OdGeContext::gTol), periodic, controlPoints,
                        knots.getArray(), weights, OdGeContext::gTol.equalPoint());
  recordResult(pSpline);
}

void HLBaseVectorizer::recordSegment(const OdGePoint3d& start, const OdGePoint3d& end)
{
  // A line without length has no direction, so the piece is kept as a point.
  if (start.isEqualTo(end, OdGeContext::gTol))
  {
    const OdDbPointPtr pPoint = OdDbPoint::createObject();
    pPoint->setPosition(start);
    return recordResult(pPoint);
  }
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  recordResult(pLine);
}

void HLBaseVectorizer::polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList)
{
  if (!recording())
    return OdGiGeometrySimplifier::polylineOut(numPoints, pointList);
  ODA_ASSERT(numPoints == 2);
  // Longer polylines lose nothing: one line per segment.
  for (OdInt32 i = 0; i + 1 < numPoints; ++i)
    recordSegment(pointList[i], pointList[i + 1]);
}
} // namespace WyHLR
