/*
 * Turns curves into chords through one shared routine, which checks the class, asks the sampler
 * for points and joins neighbouring points. The functions for single classes call it with a fixed
 * class, while approximateCurve handles lines itself and picks the class for the rest.
 */
#include "regions/approx/WyCurvesApprox.h"

#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ge/GeTol.h"

namespace WyCurves
{
namespace
{
// The chords between the curve's sample points, when it is of the class.
void sampled(const OdSmartPtr<OdDbCurve>& curve, OdRxClass* pClass, std::vector<Segment3d>& segments,
             double deviation)
{
  // Cleared before the checks, so that an early return leaves no chords of an earlier curve
  // behind.
  segments.clear();
  if (curve.isNull() || !curve->isKindOf(pClass))
    return;
  // The sampler reads no angle tolerance; the global vector one is passed.
  OdGePoint3dArray points;
  if (!WyCurvesHelper::CalculateSamplePoints(curve.get(), points, deviation, OdGeContext::gTol.equalVector(), true))
    return;
  // Starts at 1 because each chord looks back one point: five points give four chords, one point
  // or none gives no chord.
  for (unsigned int i = 1; i < points.length(); ++i)
    segments.push_back(Segment3d{points[i - 1], points[i]});
}
} // namespace

void approximateCircle(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation)
{
  sampled(curve, OdDbCircle::desc(), segments, deviation);
}

void approximateArc(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation)
{
  sampled(curve, OdDbArc::desc(), segments, deviation);
}

void approximateEllipse(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation)
{
  sampled(curve, OdDbEllipse::desc(), segments, deviation);
}

void approximateSpline(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation)
{
  sampled(curve, OdDbSpline::desc(), segments, deviation);
}

void approximateCurve(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation)
{
  segments.clear();
  // A line is its own chord, so neither the sampler nor the deviation plays a part.
  if (const OdDbLine* pLine = OdDbLine::cast(curve).get())
  {
    segments.push_back(Segment3d{pLine->startPoint(), pLine->endPoint()});
    return;
  }
  // The first matching class returns, so a curve is sampled at most once; without a match the list
  // stays empty.
  for (OdRxClass* pClass : {OdDbCircle::desc(), OdDbEllipse::desc(), OdDbArc::desc(), OdDbSpline::desc()})
    if (!curve.isNull() && curve->isKindOf(pClass))
      return sampled(curve, pClass, segments, deviation);
}
} // namespace WyCurves
