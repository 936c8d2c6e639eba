// Splitting the database curves at parameters: each kind gives
// pieces of its own kind (a circle arcs, a ray a line and a ray, an xline
// two rays and lines, polylines simple polylines through the points their
// curve passes), with the entity's properties.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve3d.h"

namespace
{
// A piece's parameters; on a closed curve the end may lie up to a period
// past the curve's end, across its seam.
struct Span
{
  // Parameters of the source curve, with from below to. Either may be infinite on a ray or an
  // xline.
  double from, to;
};

// Tells whether a cut merely opens the curve: n cuts of a seam curve give n pieces, those of an
// open curve n + 1. Arcs and lines are cut as open curves even where they report themselves
// closed.
bool isSeamCurve(const OdDbCurve& curve)
{
  return curve.isClosed() && !curve.isKindOf(OdDbArc::desc()) && !curve.isKindOf(OdDbLine::desc());
}

// The spans between the cuts; empty for parameters out of order.
bool spansOf(const OdDbCurve& curve, const OdGeDoubleArray& params, std::vector<Span>& spans)
{
  double s = 0.0, e = 0.0;
  curve.getStartParam(s);
  curve.getEndParam(e);
  const bool seam = isSeamCurve(curve);
  // The tolerance grows with the parameter range. An infinite range must not enter the product: an
  // infinite slack would make the tests below reject every cut of a ray or an xline.
  const double slack = 1e-10 * (std::isfinite(e - s) ? std::max(1.0, e - s) : 1.0);
  std::vector<double> cuts;
  for (unsigned int i = 0; i < params.length(); ++i)
  {
    const double c = params[i];
    if (i > 0 && c < params[i - 1])
      return false;
    // A cut at the end of an open curve would leave an empty piece, so it is passed over, while on
    // a seam curve the seam is a cut like another. Parameters outside the range are skipped
    // without an error.
    const bool inside = seam ? c >= s - slack && c <= e + slack : c > s + slack && c < e - slack;
    if (!inside || (!cuts.empty() && c <= cuts.back() + slack))
      continue;
    // A closed curve's end is its start.
    if (seam && c >= e - slack && !cuts.empty() && cuts.front() <= s + slack)
      continue;
    // A cut at the end is stored as the start, which is why the list is sorted again below. On a
    // range of 0 to 4, cuts at 1 and 4 become 1 and 0, then 0 and 1, and give the spans 0–1 and
    // 1–4.
    cuts.push_back(seam && c >= e - slack ? s : std::clamp(c, s, e));
  }
  std::sort(cuts.begin(), cuts.end());
  spans.clear();
  if (seam)
  {
    // The last span runs on to the first cut, one period later: cuts at 1 and 3 on a range of 0 to
    // 4 give 1–3 and 3–5. A single cut at 1 gives the whole curve as 1–5.
    for (std::size_t i = 0; i < cuts.size(); ++i)
      spans.push_back({cuts[i], i + 1 < cuts.size() ? cuts[i + 1] : cuts.front() + (e - s)});
    if (spans.empty())
      spans.push_back({s, e});
    return true;
  }
  // The first and last spans take over the curve's own ends, infinite ones included, which
  // unboundedPiece tells apart later.
  double from = s;
  for (double c : cuts)
  {
    spans.push_back({from, c});
    from = c;
  }
  spans.push_back({from, e});
  return true;
}

// A clone brings all the entity's data along, so the caller only changes the ends or the geometry.
// T has to match the curve's kind, which the callers establish first.
template <class T>
OdSmartPtr<T> copyOf(const OdDbCurve& curve)
{
  return OdSmartPtr<T>(curve.clone());
}

// The parameter has to lie in the curve's own range; pieceChain takes a period off one past the
// seam before it calls.
OdGePoint3d pointAt(const OdDbCurve& curve, double param)
{
  OdGePoint3d p;
  curve.getPointAtParam(param, p);
  return p;
}

// The source is a ray or an xline here, so the line is made new and takes over only the entity
// properties, not a copy of the object.
OdRxObjectPtr linePiece(const OdDbCurve& curve, const Span& span, const OdGeVector3d& normal)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setPropertiesFrom(&curve);
  pLine->setStartPoint(pointAt(curve, span.from));
  pLine->setEndPoint(pointAt(curve, span.to));
  pLine->setNormal(normal);
  return pLine;
}

OdRxObjectPtr rayPiece(const OdDbCurve& curve, const OdGePoint3d& base, const OdGeVector3d& dir)
{
  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setPropertiesFrom(&curve);
  pRay->setBasePoint(base);
  pRay->setUnitDir(dir);
  return pRay;
}

// Lines between finite parameters; a ray where a span runs to an infinity,
// pointing away from its finite end.
OdRxObjectPtr unboundedPiece(const OdDbUnboundedLine& line, const Span& span)
{
  if (!std::isfinite(span.from) && !std::isfinite(span.to))
    return line.clone();
  if (!std::isfinite(span.to))
    return rayPiece(line, pointAt(line, span.from), line.unitDir());
  // The span comes from infinity towards its finite end, so the direction is turned round. An
  // xline cut at 0 and 5 gives a backward ray from 0, a line from 0 to 5 and a forward ray from 5.
  if (!std::isfinite(span.from))
    return rayPiece(line, pointAt(line, span.to), -line.unitDir());
  // An unbounded line has no normal of its own, so any vector perpendicular to it serves.
  return linePiece(line, span, line.unitDir().perpVector());
}

// The circle's parameters serve unchanged as the arc's angles. Cuts at π/2 and π give arcs π/2 to
// π and π to 5π/2, the second one across the seam.
OdRxObjectPtr circlePiece(const OdDbCircle& circle, const Span& span)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setPropertiesFrom(&circle);
  pArc->setCenter(circle.center());
  pArc->setRadius(circle.radius());
  pArc->setNormal(circle.normal());
  pArc->setStartAngle(span.from);
  pArc->setEndAngle(span.to);
  return pArc;
}

// Each call gives a separate curve that the caller owns, so splinePiece can trim the tail and the
// head in place without touching the spline or each other.
std::unique_ptr<OdGeNurbCurve3d> splineGeometry(const OdDbSpline& spline)
{
  OdGeCurve3d* pGe = nullptr;
  spline.getOdGeCurve(pGe);
  return std::unique_ptr<OdGeNurbCurve3d>(static_cast<OdGeNurbCurve3d*>(pGe));
}

// Joins b after a, which ends where b starts; both clamped, of one degree.
void appendNurbs(OdGeNurbCurve3d& a, const OdGeNurbCurve3d& b)
{
  const int p = a.degree();
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  for (int i = 0; i < a.numControlPoints(); ++i)
    points.append(a.controlPointAt(i));
  // Starts at 1 because b's first control point is a's last one.
  for (int i = 1; i < b.numControlPoints(); ++i)
    points.append(b.controlPointAt(i));
  // A clamped end repeats its knot p + 1 times. Dropping a's last knot and b's first p + 1 leaves
  // the joint p times, as the count needs: two cubics of 4 points and 8 knots each give 7 points
  // and 7 + 4 = 11 knots.
  for (int i = 0; i + 1 < a.numKnots(); ++i)
    knots.append(a.knotAt(i));
  // Moves b's knots so that they go on from a's last one; a common shift does not change the
  // curve.
  const double shift = a.knotAt(a.numKnots() - 1) - b.knotAt(0);
  for (int i = p + 1; i < b.numKnots(); ++i)
    knots.append(b.knotAt(i) + shift);
  if (a.isRational() || b.isRational())
  {
    // b's weights scaled so that the joint has one weight.
    const double scale = a.weightAt(a.numControlPoints() - 1) / b.weightAt(0);
    for (int i = 0; i < a.numControlPoints(); ++i)
      weights.append(a.weightAt(i));
    for (int i = 1; i < b.numControlPoints(); ++i)
      weights.append(b.weightAt(i) * scale);
  }
  a.set(p, OdGeKnotVector(knots), points, weights);
}

OdRxObjectPtr splinePiece(const OdDbSpline& spline, const Span& span)
{
  double s = 0.0, e = 0.0;
  spline.getStartParam(s);
  spline.getEndParam(e);
  std::unique_ptr<OdGeNurbCurve3d> pPiece = splineGeometry(spline);
  // Only a span over the plain range ends here. A full period that starts at another cut goes past
  // e and is joined from two parts below.
  if (span.from <= s && span.to >= e)
    return spline.clone();
  if (span.to <= e)
    pPiece->hardTrimByParams(span.from, span.to);
  else
  {
    // Across the seam: the tail of the curve, then its head.
    std::unique_ptr<OdGeNurbCurve3d> pHead = splineGeometry(spline);
    pPiece->hardTrimByParams(span.from, e);
    // On a range of 0 to 4, the span 3–5 is the tail 3–4 and the head 0–1. A span that stops at
    // the seam has no head, and trimming to an empty range is avoided.
    if (span.to - (e - s) > s)
    {
      pHead->hardTrimByParams(s, span.to - (e - s));
      appendNurbs(*pPiece, *pHead);
    }
  }
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  for (int i = 0; i < pPiece->numControlPoints(); ++i)
    points.append(pPiece->controlPointAt(i));
  if (pPiece->isRational())
    for (int i = 0; i < pPiece->numControlPoints(); ++i)
      weights.append(pPiece->weightAt(i));
  OdDbSplinePtr pSpline = copyOf<OdDbSpline>(spline);
  // Replaces the geometry of the copy, which keeps the entity's properties. The two false flags
  // make the piece neither closed nor periodic, whatever the source was.
  pSpline->setNurbsData(pPiece->degree(), pPiece->isRational(), false, false, points,
                        pPiece->knots().getArray(), weights, 1e-10);
  return pSpline;
}

// A vertex of a polyline's curve: its point in world coordinates and the
// segment that starts there.
struct ChainVertex
{
  OdGePoint3d point;
  // The zero defaults let 3D vertices and a piece's last point be given by position alone.
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
};

// Gives the vertices in world coordinates for the three polyline kinds, and an empty list for any
// other curve.
std::vector<ChainVertex> chainOf(const OdDbCurve& curve)
{
  std::vector<ChainVertex> out;
  if (const OdDbPolyline* pLw = OdDbPolyline::cast(&curve).get())
    for (unsigned int i = 0; i < pLw->numVerts(); ++i)
    {
      ChainVertex v;
      pLw->getPointAt(i, v.point);
      v.bulge = pLw->getBulgeAt(i);
      pLw->getWidthsAt(i, v.startWidth, v.endWidth);
      out.push_back(v);
    }
  else if (const OdDb2dPolyline* p2d = OdDb2dPolyline::cast(&curve).get())
    for (OdDbObjectIteratorPtr it = p2d->vertexIterator(); !it->done(); it->step())
    {
      const OdDb2dVertexPtr pVertex = it->entity();
      // Control vertices of a spline-fitted polyline are only its frame; the curve passes through
      // the fitted ones, and parameters count those.
      if (pVertex->vertexType() != OdDb::k2dSplineCtlVertex)
        out.push_back({p2d->vertexPosition(*pVertex), pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth()});
    }
  else if (const OdDb3dPolyline* p3d = OdDb3dPolyline::cast(&curve).get())
    for (OdDbObjectIteratorPtr it = p3d->vertexIterator(); !it->done(); it->step())
    {
      const OdDb3dPolylineVertexPtr pVertex = it->entity();
      if (pVertex->vertexType() != OdDb::k3dControlVertex)
        out.push_back({pVertex->position()});
    }
  return out;
}

// The vertices of the piece over the span: a cut segment keeps the part of
// its arc (the bulge of the part's sweep) and widths taken linearly.
std::vector<ChainVertex> pieceChain(const OdDbCurve& curve, const std::vector<ChainVertex>& chain, const Span& span)
{
  double e = 0.0;
  curve.getEndParam(e);
  const std::size_t n = chain.size();
  std::vector<ChainVertex> out;
  // Each round handles the part of one segment, from x to the next whole parameter or the span's
  // end. The span 0.5–2.25 gives vertices at 0.5, 1 and 2, and the end point 2.25 after the loop.
  for (double x = span.from; x < span.to;)
  {
    // The nudge lifts a parameter that rounding left just below a vertex onto it; otherwise a
    // sliver of the previous segment would become a piece of its own. The max below then keeps u0
    // from going negative.
    const double k = std::floor(x + 1e-12);
    const double y = std::min(span.to, k + 1.0);
    // The remainder brings segments past the seam back to the first ones.
    const ChainVertex& v = chain[static_cast<std::size_t>(k) % n];
    const double u0 = std::max(0.0, x - k), u1 = y - k;
    const double dw = v.endWidth - v.startWidth;
    // At a vertex its own point: each evaluation of the curve walks all its
    // pieces, which made the split of a long polyline quadratic.
    const OdGePoint3d from = u0 == 0.0 ? v.point : pointAt(curve, x >= e ? x - e : x);
    // A bulge is the tangent of a quarter of the arc's sweep, so its arctangent scales with the
    // part kept: half of a semicircle of bulge 1 gets tan(π/8), about 0.414, a quarter circle. A
    // width going from 0 to 2 over the segment is 1 at its middle.
    out.push_back({from, std::tan(std::atan(v.bulge) * (u1 - u0)), v.startWidth + dw * u0, v.startWidth + dw * u1});
    x = y;
  }
  // The last vertex starts no segment, so it has no bulge or widths. An end exactly at e is
  // evaluated as it is; only one past it goes back by a period.
  out.push_back({pointAt(curve, span.to > e ? span.to - e : span.to)});
  return out;
}

OdRxObjectPtr lwPiece(const OdDbPolyline& source, const std::vector<ChainVertex>& chain)
{
  OdDbPolylinePtr pPiece = copyOf<OdDbPolyline>(source);
  // The copy came with the source's vertices, which have to go before the piece's own are added.
  pPiece->reset(false, 0);
  pPiece->setClosed(false);
  // The chain is in world coordinates, but a lightweight polyline stores x and y in the plane of
  // its normal.
  const OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(source.normal());
  for (unsigned int i = 0; i < chain.size(); ++i)
  {
    const OdGePoint3d ocs = toOcs * chain[i].point;
    pPiece->addVertexAt(i, OdGePoint2d(ocs.x, ocs.y), chain[i].bulge, chain[i].startWidth, chain[i].endWidth);
  }
  return pPiece;
}

// Made new instead of cloned, so none of the source's vertices come along and the settings are
// carried over one by one. Fitted points become plain vertices of a simple polyline.
OdRxObjectPtr piece2d(const OdDb2dPolyline& source, const std::vector<ChainVertex>& chain)
{
  OdDb2dPolylinePtr pPiece = OdDb2dPolyline::createObject();
  pPiece->setPropertiesFrom(&source);
  pPiece->setNormal(source.normal());
  pPiece->setElevation(source.elevation());
  pPiece->setThickness(source.thickness());
  pPiece->setDefaultStartWidth(source.defaultStartWidth());
  pPiece->setDefaultEndWidth(source.defaultEndWidth());
  if (source.isLinetypeGenerationOn())
    pPiece->setLinetypeGenerationOn();
  const OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(source.normal());
  for (const ChainVertex& v : chain)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(toOcs * v.point);
    pVertex->setBulge(v.bulge);
    pVertex->setStartWidth(v.startWidth);
    pVertex->setEndWidth(v.endWidth);
    pPiece->appendVertex(pVertex);
  }
  return pPiece;
}

// The segments are straight, so the chain's bulges and widths are not used.
OdRxObjectPtr piece3d(const OdDb3dPolyline& source, const std::vector<ChainVertex>& chain)
{
  OdDb3dPolylinePtr pPiece = OdDb3dPolyline::createObject();
  pPiece->setPropertiesFrom(&source);
  for (const ChainVertex& v : chain)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(v.point);
    pPiece->appendVertex(pVertex);
  }
  return pPiece;
}

OdRxObjectPtr polylinePiece(const OdDbCurve& curve, const std::vector<ChainVertex>& chain, const Span& span)
{
  const std::vector<ChainVertex> vertices = pieceChain(curve, chain, span);
  if (const OdDbPolyline* pLw = OdDbPolyline::cast(&curve).get())
    return lwPiece(*pLw, vertices);
  if (const OdDb2dPolyline* p2d = OdDb2dPolyline::cast(&curve).get())
    return piece2d(*p2d, vertices);
  // The cast rests on pieceOf having dealt with every other kind before it calls.
  return piece3d(static_cast<const OdDb3dPolyline&>(curve), vertices);
}

// Picks the way to build a piece by the curve's kind. Lines, arcs and ellipses are copied and
// given new ends; the polylines, which alone use the chain, are what remains at the end.
OdRxObjectPtr pieceOf(const OdDbCurve& curve, const std::vector<ChainVertex>& chain, const Span& span)
{
  if (curve.isKindOf(OdDbLine::desc()))
  {
    OdDbLinePtr pLine = copyOf<OdDbLine>(curve);
    pLine->setStartPoint(pointAt(curve, span.from));
    pLine->setEndPoint(pointAt(curve, span.to));
    return pLine;
  }
  if (curve.isKindOf(OdDbRay::desc()) || curve.isKindOf(OdDbXline::desc()))
    return unboundedPiece(static_cast<const OdDbUnboundedLine&>(curve), span);
  if (curve.isKindOf(OdDbArc::desc()))
  {
    OdDbArcPtr pArc = copyOf<OdDbArc>(curve);
    pArc->setStartAngle(span.from);
    pArc->setEndAngle(span.to);
    return pArc;
  }
  if (const OdDbCircle* pCircle = OdDbCircle::cast(&curve).get())
    return circlePiece(*pCircle, span);
  if (curve.isKindOf(OdDbEllipse::desc()))
  {
    OdDbEllipsePtr pEllipse = copyOf<OdDbEllipse>(curve);
    pEllipse->setStartParam(span.from);
    // The end may lie past a full turn where the span crosses the seam.
    pEllipse->setEndParam(span.to);
    return pEllipse;
  }
  if (const OdDbSpline* pSpline = OdDbSpline::cast(&curve).get())
    return splinePiece(*pSpline, span);
  return polylinePiece(curve, chain, span);
}
} // namespace

OdResult OdDbCurve::getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const
{
  std::vector<Span> spans;
  if (!spansOf(*this, params, spans))
    return eInvalidInput;
  double s = 0.0, e = 0.0;
  getStartParam(s);
  getEndParam(e);
  // An uncut curve, or a closed one cut only at its seam, is returned whole and so keeps its kind:
  // a circle stays a circle.
  if (spans.size() == 1 && spans[0].from == s && spans[0].to == e)
  {
    curveSegments.append(clone());
    return eOk;
  }
  // Read once for all the pieces, as walking the vertices for each would be slow on long
  // polylines.
  const std::vector<ChainVertex> chain = chainOf(*this);
  for (const Span& span : spans)
    curveSegments.append(pieceOf(*this, chain, span));
  return eOk;
}

OdResult OdDbCurve::getSplitCurves(const OdGePoint3dArray& points, OdRxObjectPtrArray& curveSegments) const
{
  OdGeDoubleArray params;
  for (const OdGePoint3d& p : points)
  {
    double t = 0.0;
    // One point without a parameter fails the whole call before any piece is appended.
    if (getParamAtPoint(p, t) != eOk)
      return eInvalidInput;
    params.append(t);
  }
  // Points may come in any order, but the overload called next refuses descending parameters.
  std::sort(params.begin(), params.end());
  return getSplitCurves(params, curveSegments);
}
