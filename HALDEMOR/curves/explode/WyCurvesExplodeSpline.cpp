#include "curves/explode/WyCurvesExplodeSpline.h"

#include <cmath>
#include <vector>

#include "curves/classify/WyCurvesConvert.h"
#include "curves/explode/WyCurvesExplodePrivate.h"
#include "curves/sample/WyCurvesSample.h"
#include "curves/sample/WyCurvesSampleQueryPrivate.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
// One piece: from a through m to b; without a middle point it is a chord.
struct Piece
{
  OdGePoint3d a, m, b;
  bool hasMiddle = true;
};

// The pieces of the sample points: every run of three points from an even
// index, and for an even count above 2 the part of the arc through the last
// three points that lies between the last two.
bool makePieces(const OdDbSpline& spline, const OdGePoint3dArray& p, const OdGeDoubleArray& t, const OdGeTol& tol,
                std::vector<Piece>& pieces)
{
  const unsigned n = p.size();
  if (n < 2)
    return false;
  if (n == 2)
  {
    Piece piece{p[0], OdGePoint3d(), p[1]};
    if (spline.getPointAtParam((t[0] + t[1]) / 2.0, piece.m) != eOk)
      return false;
    pieces.push_back(piece);
    return true;
  }
  for (unsigned i = 0; i + 2 <= n - 1; i += 2)
    pieces.push_back({p[i], p[i + 1], p[i + 2]});
  if (n >= 4 && n % 2 == 0)
  {
    Piece piece{p[n - 2], OdGePoint3d(), p[n - 1]};
    OdGeCircArc3d arc;
    piece.hasMiddle = geCreateGeObject(p[n - 3], p[n - 2], p[n - 1], tol, arc, false, nullptr, nullptr);
    if (piece.hasMiddle)
      piece.m = arc.evalPoint((arc.paramOf(p[n - 2], OdGeContext::gTol) + arc.paramOf(p[n - 1], OdGeContext::gTol)) /
                              2.0);
    pieces.push_back(piece);
  }
  return true;
}

bool arcOf(const Piece& piece, const OdGeTol& tol, OdGeCircArc3d& arc)
{
  return piece.hasMiddle && geCreateGeObject(piece.a, piece.m, piece.b, tol, arc, false, nullptr, nullptr);
}

// tan of a quarter of the sweep from start to end, counter-clockwise.
double quarterTangent(double start, double end)
{
  geNormalizeArcBounds(start, end, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr,
                       nullptr, -1);
  return std::tan((end - start) / 4.0);
}

// Records in space. The bulge is signed against +Z, the way a polyline's
// bulges turn about its normal, so that it tells the arc's sense.
struct SpaceForm
{
  void Emit(int index, const Piece& piece, const OdGeTol& tol)
  {
    OdGeCircArc3d arc;
    if (!arcOf(piece, tol, arc))
    {
      out.append(GePolylineSegment3d(index, OdGeLineSeg3d(piece.a, piece.b), 0.0, 0.0, 0.0));
      return;
    }
    const double sign = arc.normal().z < 0.0 ? -1.0 : 1.0;
    out.append(GePolylineSegment3d(index, arc, sign * quarterTangent(arc.startAng(), arc.endAng()), 0.0, 0.0));
  }

  GePolylineSegment3dArray& out;
};

// Planar records in the frame of the plane's normal.
struct PlaneForm
{
  void Emit(int index, const Piece& piece, const OdGeTol& tol)
  {
    OdGeCircArc2d planar;
    if (!planarArc(piece, tol, planar))
    {
      OdGeLineSeg3d chord(piece.a, piece.b);
      chord.transformBy(toPlane);
      const OdGePoint3d s = chord.startPoint(), e = chord.endPoint();
      out.append(GePolylineSegment2d(index, OdGeLineSeg2d(OdGePoint2d(s.x, s.y), OdGePoint2d(e.x, e.y)), 0.0, 0.0,
                                     0.0));
      return;
    }
    const double bulge = quarterTangent(planar.startAng(), planar.endAng());
    out.append(GePolylineSegment2d(index, planar, planar.isClockWise() ? -bulge : bulge, 0.0, 0.0));
  }

  // The arc in space rebuilt through its ends and middle mapped into the
  // plane; false where the image is no arc.
  bool planarArc(const Piece& piece, const OdGeTol& tol, OdGeCircArc2d& planar) const
  {
    OdGeCircArc3d arc;
    if (!arcOf(piece, tol, arc))
      return false;
    OdGeInterval interval(1e-12);
    arc.getInterval(interval);
    OdGePoint3d s = arc.startPoint(), m = arc.evalPoint((interval.lowerBound() + interval.upperBound()) / 2.0),
                e = arc.endPoint();
    s.transformBy(toPlane);
    m.transformBy(toPlane);
    e.transformBy(toPlane);
    OdGeCircArc3d mapped;
    return geCreateGeObject(s, m, e, tol, mapped, false, nullptr, nullptr) &&
           geConvertToGeObject(mapped, nullptr, planar, false);
  }

  OdGeMatrix3d toPlane;
  GePolylineSegment2dArray& out;
};

// What an explosion leaves for the context.
struct SplineWalk
{
  ExplodeUsableRange usable;
  unsigned pieces = 0;
};

// The records of the sample points into the form's output.
template <class Form>
bool explodeSamples(const OdDbSpline& spline, const OdGePoint3dArray& points, const OdGeDoubleArray& params,
                    const OdGeTol& tol, int flags, Form& form, SplineWalk& walk)
{
  std::vector<Piece> pieces;
  if (!makePieces(spline, points, params, tol, pieces))
    return false;
  walk.pieces = static_cast<unsigned>(pieces.size());
  const bool single = points.size() == 2;
  for (size_t k = 0; k < pieces.size(); ++k)
  {
    const bool usable = geIsNormalizable(pieces[k].a, pieces[k].b, tol);
    if (!usable && (flags & kExplodeDropDegenerate))
      continue;
    const int position = static_cast<int>(form.out.size());
    form.Emit(static_cast<int>(k), pieces[k], tol);
    walk.usable.Add(position, usable || single);
  }
  return true;
}

template <class Ctx, class Segment>
void initContext(Ctx& ctx, int flags, const OdArray<Segment>& segments, const SplineWalk& walk, const OdGeTol& tol,
                 double deviation, double angleDeviation)
{
  _InitExplodeContext(ctx, flags, segments.getPtr(), walk.usable.first, walk.usable.last, walk.pieces, 0.0, 0.0, 0.0,
                      tol, deviation, angleDeviation);
}

// The uncached explosion: the spline sampled over its whole range.
template <class Form, class Ctx>
bool explodeFresh(const OdDbSpline* pSpline, Form& form, const OdGeTol& tol, double deviation, double angleDeviation,
                  Ctx* pCtx, int flags)
{
  form.out.clear();
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  if (IsSampleDeviation(deviation))
  {
    OdGeNurbCurve3d nurbs;
    ConvertToGeObject(pSpline, nurbs);
    OdGeInterval interval(1e-12);
    nurbs.getInterval(interval);
    nurbs.getSamplePoints(interval, deviation, points, &params);
  }
  SplineWalk walk;
  explodeSamples(*pSpline, points, params, tol, flags, form, walk);
  if (pCtx && flags != 0 && !form.out.isEmpty())
    initContext(*pCtx, flags, form.out, walk, tol, deviation, angleDeviation);
  if (pCtx && (flags & kExplodeValues))
    pCtx->m_values = params;
  return !form.out.isEmpty();
}

typedef Privates::SplineGuard Guard;

// The cached explosion into the record of one form.
template <class Record, class MakeForm>
bool queryExplosion(const OdDbSpline* pSpline, CWyObjectCtx* pParent, int objFlag,
                    Record& (*recordOf)(CWySplineCtx&), const decltype(Record::m_segments)** ppSegments,
                    const decltype(Record::m_ctx)** ppCtx, int* pFlags, const OdGeTol& tol, double deviation,
                    double angleDeviation, MakeForm makeForm)
{
  Guard guard(pSpline, pParent);
  CWySplineCtx* pCtx = guard.GetCtx();
  if (!pCtx)
    return false;
  Record& record = recordOf(*pCtx);
  if (!(pCtx->GetObjFlags() & objFlag))
  {
    const int flags = pFlags ? *pFlags : kExplodeDefault;
    const OdGePoint3dArray* pPoints = nullptr;
    const OdGeDoubleArray* pParams = nullptr;
    if (!Privates::_QuerySamplePoints(pSpline, guard, pPoints, &pParams, tol, deviation, angleDeviation, nullptr))
      return false;
    auto form = makeForm(record.m_segments);
    SplineWalk walk;
    if (!explodeSamples(*pSpline, *pPoints, *pParams, tol, flags, form, walk) || record.m_segments.isEmpty())
    {
      record.Reset();
      return false;
    }
    initContext(record.m_ctx, flags, record.m_segments, walk, tol, deviation, angleDeviation);
    if (flags & kExplodeValues)
      record.m_ctx.m_values = *pParams;
    record.m_options = flags;
    record.m_valid = true;
    pCtx->SetObjFlags(pCtx->GetObjFlags() | objFlag);
  }
  if (pFlags)
    *pFlags = record.m_options;
  *ppSegments = &record.m_segments;
  if (ppCtx)
    *ppCtx = &record.m_ctx;
  return !record.m_segments.isEmpty();
}

CWyCurveCtxCommon::ExplodedObj3d& record3d(CWySplineCtx& ctx)
{
  return *ctx.GetExplodedObj3d();
}

CWyCurveCtxCommon::ExplodedObj2d& record2d(CWySplineCtx& ctx)
{
  return *ctx.GetExplodedObj2d();
}

OdGeMatrix3d toPlaneOf(const OdGePlane& plane)
{
  return OdGeMatrix3d::worldToPlane(plane.normal());
}
} // namespace

bool ExplodeSplineToGeCurves(const OdDbSpline* pSpline, const OdGePlane& plane, GePolylineSegment2dArray& segments,
                             const OdGeTol& tol, double deviation, double angleDeviation, GeExplodeCtx* pCtx,
                             int flags)
{
  PlaneForm form{toPlaneOf(plane), segments};
  return explodeFresh(pSpline, form, tol, deviation, angleDeviation, pCtx, flags);
}

bool ExplodeSplineToGeCurves(const OdDbSpline* pSpline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                             double deviation, double angleDeviation, GeExplodeCtx3d* pCtx, int flags, OdGePlane*,
                             OdDb::Planarity*)
{
  SpaceForm form{segments};
  return explodeFresh(pSpline, form, tol, deviation, angleDeviation, pCtx, flags);
}

bool QueryExplodeSplineToGeCurves(const OdDbSpline* pSpline, const OdGePlane& plane, CWyObjectCtx* pParent,
                                  const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx** ppCtx, int* pFlags)
{
  const auto makeForm = [&](GePolylineSegment2dArray& out) { return PlaneForm{toPlaneOf(plane), out}; };
  return queryExplosion(pSpline, pParent, CWyCurveCtxCommon::kObjFlagExploded2d, &record2d, ppSegments, ppCtx,
                        pFlags, tol, deviation, angleDeviation, makeForm);
}

bool QueryExplodeSplineToGeCurves(const OdDbSpline* pSpline, CWyObjectCtx* pParent,
                                  const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol, double deviation,
                                  double angleDeviation, const GeExplodeCtx3d** ppCtx, int* pFlags,
                                  const OdGePlane**, const OdDb::Planarity**)
{
  const auto makeForm = [](GePolylineSegment3dArray& out) { return SpaceForm{out}; };
  return queryExplosion(pSpline, pParent, CWyCurveCtxCommon::kObjFlagExploded3d, &record3d, ppSegments, ppCtx,
                        pFlags, tol, deviation, angleDeviation, makeForm);
}
} // namespace WyCurvesHelper
