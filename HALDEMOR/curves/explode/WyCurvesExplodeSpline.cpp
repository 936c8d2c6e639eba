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
#include "ge/GeLineSeg2d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
// One piece: from a through m to b, the spline's part from ta to tb; without
// a middle point it is a chord.
struct Piece
{
  OdGePoint3d a, m, b;
  double ta = 0.0, tb = 0.0;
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
    Piece piece{p[0], OdGePoint3d(), p[1], t[0], t[1]};
    if (spline.getPointAtParam((t[0] + t[1]) / 2.0, piece.m) != eOk)
      return false;
    pieces.push_back(piece);
    return true;
  }
  for (unsigned i = 0; i + 2 <= n - 1; i += 2)
    pieces.push_back({p[i], p[i + 1], p[i + 2], t[i], t[i + 2]});
  if (n >= 4 && n % 2 == 0)
  {
    Piece piece{p[n - 2], OdGePoint3d(), p[n - 1], t[n - 2], t[n - 1]};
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

// Points of a piece and of the spline's image tried against each other.
constexpr int kImageChecks = 16;

// Each point of the image near the piece, and each point of the piece near
// the image's polyline: within the deviation both ways.
bool holds(const std::vector<OdGePoint2d>& image, const OdGeCurve2d& piece, double deviation)
{
  for (const OdGePoint2d& p : image)
    if (piece.distanceTo(p) > deviation)
      return false;
  OdGeInterval interval(1e-12);
  piece.getInterval(interval);
  for (int j = 1; j < kImageChecks; ++j)
  {
    const OdGePoint2d q = piece.evalPoint(interval.lowerBound() + interval.length() * j / kImageChecks);
    bool near = false;
    for (size_t i = 1; i < image.size() && !near; ++i)
      near = OdGeLineSeg2d(image[i - 1], image[i]).distanceTo(q) <= deviation;
    if (!near)
      return false;
  }
  return true;
}

// Planar records in the frame of the plane's normal. The spline is seen
// along the normal, where a circular arc in space looks elliptic: a piece
// is an arc or a chord only where it stays within the deviation of the
// spline's image, else the chords through its middle point.
struct PlaneForm
{
  void Emit(int index, const Piece& piece, const OdGeTol& tol)
  {
    const std::vector<OdGePoint2d> image = imageOf(piece);
    OdGeCircArc2d planar;
    if (planarArc(piece, tol, planar) && holds(image, planar, m_deviation))
    {
      const double bulge = quarterTangent(planar.startAng(), planar.endAng());
      out.append(GePolylineSegment2d(index, planar, planar.isClockWise() ? -bulge : bulge, 0.0, 0.0));
      return;
    }
    const OdGePoint2d a = flat(piece.a), b = flat(piece.b);
    const OdGeLineSeg2d chord(a, b);
    if (!piece.hasMiddle || holds(image, chord, m_deviation))
    {
      out.append(GePolylineSegment2d(index, chord, 0.0, 0.0, 0.0));
      return;
    }
    const OdGePoint2d m = flat(piece.m);
    out.append(GePolylineSegment2d(index, OdGeLineSeg2d(a, m), 0.0, 0.0, 0.0));
    out.append(GePolylineSegment2d(index, OdGeLineSeg2d(m, b), 0.0, 0.0, 0.0));
  }

  // The arc in space rebuilt through its ends and middle seen in the plane;
  // false where the image is no arc.
  bool planarArc(const Piece& piece, const OdGeTol& tol, OdGeCircArc2d& planar) const
  {
    OdGeCircArc3d arc;
    if (!arcOf(piece, tol, arc))
      return false;
    OdGeInterval interval(1e-12);
    arc.getInterval(interval);
    const OdGePoint2d s = flat(arc.startPoint()), e = flat(arc.endPoint()),
                      m = flat(arc.evalPoint((interval.lowerBound() + interval.upperBound()) / 2.0));
    OdGeCircArc3d mapped;
    return geCreateGeObject(OdGePoint3d(s.x, s.y, 0.0), OdGePoint3d(m.x, m.y, 0.0), OdGePoint3d(e.x, e.y, 0.0), tol,
                            mapped, false, nullptr, nullptr) &&
           geConvertToGeObject(mapped, nullptr, planar, false);
  }

  // A point in space seen along the normal, in the plane's coordinates.
  OdGePoint2d flat(const OdGePoint3d& point) const
  {
    const OdGePoint3d mapped = toPlane * point;
    return OdGePoint2d(mapped.x, mapped.y);
  }

  // The spline between the piece's ends, seen in the plane.
  std::vector<OdGePoint2d> imageOf(const Piece& piece) const
  {
    std::vector<OdGePoint2d> image;
    for (int j = 0; j <= kImageChecks; ++j)
    {
      OdGePoint3d p = piece.a;
      if (j == kImageChecks)
        p = piece.b;
      else if (j > 0)
        m_spline.getPointAtParam(piece.ta + (piece.tb - piece.ta) * j / kImageChecks, p);
      image.push_back(flat(p));
    }
    return image;
  }

  OdGeMatrix3d toPlane;
  GePolylineSegment2dArray& out;
  const OdDbSpline& m_spline;
  double m_deviation;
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
    const int first = static_cast<int>(form.out.size());
    form.Emit(static_cast<int>(k), pieces[k], tol);
    // A planar piece may give two records.
    for (int position = first; position < static_cast<int>(form.out.size()); ++position)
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
  PlaneForm form{toPlaneOf(plane), segments, *pSpline, deviation};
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
  const auto makeForm = [&](GePolylineSegment2dArray& out) {
    return PlaneForm{toPlaneOf(plane), out, *pSpline, deviation};
  };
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
