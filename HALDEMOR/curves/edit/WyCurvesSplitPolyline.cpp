// Splitting lightweight polylines: the polyline is exploded into database
// lines and arcs, each of those is cut by the SDK, and the cut parts are
// strung into new polylines in the source's plane.
#include <algorithm>
#include <cmath>

#include "curves/explode/WyCurvesExplode.h"
#include "curves/edit/WyCurvesSplit.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbPolyline.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// Explode flags of the explosion that the split cuts: the flags every shared
// explosion is made with.
constexpr int kSplitExplodeFlags = 55;

struct VertexData
{
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
};

// The polyline being built and the source it copies its set-up from.
class PieceBuilder
{
public:
  PieceBuilder(const OdDbPolyline& source, const OdGePlane& plane, const OdGeTol& tol, bool bHandleClosed,
               OdRxObjectPtrArray& pieces)
      : m_source(source), m_normal(plane.normal()), m_toPlane(OdGeMatrix3d::worldToPlane(plane.normal())),
        m_tol(tol), m_bHandleClosed(bHandleClosed), m_pieces(pieces)
  {
  }

  bool HasPiece() const { return !m_pCurrent.isNull(); }
  bool HasVertices() const { return HasPiece() && m_nVertices > 0; }

  void Start(const OdGePoint3d& first)
  {
    m_pCurrent = NewPolyline();
    m_nVertices = 0;
    m_first = first;
  }

  void Add(const OdGePoint3d& point, const VertexData& data)
  {
    m_pCurrent->addVertexAt(m_nVertices++, ToPlane(point), data.bulge, data.startWidth, data.endWidth);
  }

  // A piece that returns to its first point is closed without repeating
  // that point: a closing segment of no length would only be in the way.
  void Finish(const OdGePoint3d& last, const VertexData& data)
  {
    if (m_nVertices + 1 >= 3 && m_bHandleClosed && m_first.isEqualTo(last, m_tol))
      m_pCurrent->setClosed(true);
    else
      Add(last, data);
    m_pieces.append(OdRxObjectPtr(m_pCurrent.get()));
    m_pCurrent.release();
  }

  // A new polyline with the source's properties and set-up, no vertices.
  OdDbPolylinePtr NewPolyline() const
  {
    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    pPolyline->setPropertiesFrom(&m_source, true);
    pPolyline->setThickness(m_source.thickness());
    // A width that varies along the source is no constant width.
    if (m_source.getConstantWidth() >= 0.0)
      pPolyline->setConstantWidth(m_source.getConstantWidth());
    pPolyline->setPlinegen(m_source.hasPlinegen());
    pPolyline->setNormal(m_normal);
    pPolyline->setElevation(m_source.elevation());
    return pPolyline;
  }

private:
  OdGePoint2d ToPlane(const OdGePoint3d& point) const
  {
    OdGePoint3d local = point;
    local.transformBy(m_toPlane);
    return OdGePoint2d(local.x, local.y);
  }

  const OdDbPolyline& m_source;
  OdGeVector3d m_normal;
  OdGeMatrix3d m_toPlane;
  const OdGeTol& m_tol;
  bool m_bHandleClosed;
  OdRxObjectPtrArray& m_pieces;
  OdDbPolylinePtr m_pCurrent;
  unsigned int m_nVertices = 0;
  OdGePoint3d m_first;
};

// The bulge of a cut part: a quarter of an arc's sweep, turned the way of
// the source segment; a line has none. False when the arc cannot be read.
bool partBulge(const OdDbCurve& part, double sourceBulge, double& bulge)
{
  bulge = 0.0;
  const OdDbArc* pArc = OdDbArc::cast(&part).get();
  if (pArc == nullptr)
    return true;
  OdGeCircArc3d arc;
  if (!geConvertToGeObject(pArc, arc, true))
    return false;
  double start = arc.startAng(), end = arc.endAng();
  geNormalizeArcBounds(start, end, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0, nullptr, nullptr, -1);
  bulge = std::tan((end - start) * 0.25);
  if (sourceBulge < 0.0)
    bulge = -bulge;
  return true;
}

// The cuts of record i (start vertex k) as parameters of its curve [s, e];
// the first record also takes the parameters before it, the last those
// after it.
OdGeDoubleArray recordCuts(const OdGeDoubleArray& params, unsigned int i, unsigned int records, int k, double s,
                           double e)
{
  OdGeDoubleArray cuts;
  for (double p : params)
    if ((i == 0 || p >= k) && (i + 1 == records || p <= k + 1))
      cuts.append((p - k) * e + (1.0 - p + k) * s);
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// Joins the pieces on both sides of a closed source's seam into the last
// piece: the last one without its final vertex, then the first one.
void joinAtSeam(const PieceBuilder& builder, OdRxObjectPtrArray& pieces)
{
  OdDbPolylinePtr pFirst = pieces.first();
  OdDbPolylinePtr pLast = pieces.last();
  OdDbPolylinePtr pJoined = builder.NewPolyline();
  unsigned int index = 0;
  auto copyVertices = [&](const OdDbPolyline& from, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i)
    {
      OdGePoint2d point;
      from.getPointAt(i, point);
      double startWidth = 0.0, endWidth = 0.0;
      from.getWidthsAt(i, startWidth, endWidth);
      pJoined->addVertexAt(index++, point, from.getBulgeAt(i), startWidth, endWidth);
    }
  };
  copyVertices(*pLast, pLast->numVerts() > 0 ? pLast->numVerts() - 1 : 0);
  copyVertices(*pFirst, pFirst->numVerts());
  pieces.removeAt(0);
  pieces.last() = OdRxObjectPtr(pJoined.get());
}

// One record of the explosion: its vertex, cut where the list says.
class RecordSplitter
{
public:
  RecordSplitter(PieceBuilder& builder, const OdGeTol& tol) : m_builder(builder), m_tol(tol) {}

  void Visit(const DbPolylineSegment& record, const OdGeDoubleArray& params, unsigned int i, unsigned int records)
  {
    const OdDbCurve* pCurve = record.m_pCurve.get();
    double s = 0.0, e = 0.0;
    if (pCurve == nullptr || pCurve->getStartParam(s) != eOk || pCurve->getEndParam(e) != eOk)
      return;
    const VertexData data{record.m_bulge, record.m_startWidth, record.m_endWidth};
    OdGePoint3d S, E;
    if (pCurve->getStartPoint(S) != eOk || pCurve->getEndPoint(E) != eOk)
    {
      if (m_builder.HasVertices())
        m_builder.Finish(m_previousEnd, data);
      return;
    }
    if (!m_builder.HasPiece())
      m_builder.Start(S);
    OdRxObjectPtrArray parts;
    const OdGeDoubleArray cuts =
        e - s == 0.0 ? OdGeDoubleArray() : recordCuts(params, i, records, record.m_index, s, e);
    if (cuts.isEmpty() || pCurve->getSplitCurves(cuts, parts) != eOk || parts.isEmpty())
    {
      m_builder.Add(S, data);
      m_previousEnd = E;
      return;
    }
    const bool endFlag = EndFlags(*pCurve, cuts, S, E, data);
    bool used = false;
    for (const OdRxObjectPtr& pPart : parts)
      used = AddPart(*pCurve, s, e, pPart, data, used) || used;
    if (endFlag && m_builder.HasVertices())
      m_builder.Finish(m_previousEnd, data);
    if (!used)
      m_previousEnd = E;
  }

  void FinishLast(const DbExplodeCtx& ctx)
  {
    if (m_builder.HasVertices())
      m_builder.Finish(m_previousEnd, VertexData{ctx.m_dBulge, ctx.m_dStartWidth, ctx.m_dEndWidth});
  }

private:
  // A cut at the curve's start ends the piece before the curve's parts; the
  // result says whether one at its end ends the piece after them.
  bool EndFlags(const OdDbCurve& curve, const OdGeDoubleArray& cuts, const OdGePoint3d& S, const OdGePoint3d& E,
                const VertexData& data)
  {
    bool startFlag = false, endFlag = false;
    for (unsigned int j = 0; j < cuts.size() && !(startFlag && endFlag); ++j)
    {
      OdGePoint3d Q;
      if (curve.getPointAtParam(cuts[j], Q) != eOk)
        continue;
      if (!startFlag && Q.isEqualTo(S, m_tol))
      {
        startFlag = true;
        if (m_builder.HasVertices())
          m_builder.Finish(m_previousEnd, data);
      }
      if (!endFlag && Q.isEqualTo(E, m_tol))
        endFlag = true;
    }
    return endFlag;
  }

  // One cut part: its start vertex, with the part's bulge and the widths
  // interpolated at its ends. False when the part is left out.
  bool AddPart(const OdDbCurve& curve, double s, double e, const OdRxObjectPtr& pObject, const VertexData& source,
               bool used)
  {
    const OdDbCurve* pPart = OdDbCurve::cast(pObject).get();
    VertexData data;
    OdGePoint3d PS, PE;
    double t0 = 0.0, t1 = 0.0;
    if (pPart == nullptr || !partBulge(*pPart, source.bulge, data.bulge) || pPart->getStartPoint(PS) != eOk ||
        pPart->getEndPoint(PE) != eOk || curve.getParamAtPoint(PS, t0) != eOk ||
        curve.getParamAtPoint(PE, t1) != eOk)
      return false;
    const double lo = std::min(s, e), hi = std::max(s, e);
    const double u0 = (std::clamp(t0, lo, hi) - s) / (e - s);
    const double u1 = (std::clamp(t1, lo, hi) - s) / (e - s);
    data.startWidth = source.startWidth * (1.0 - u0) + source.endWidth * u0;
    data.endWidth = source.startWidth * (1.0 - u1) + source.endWidth * u1;
    if (used && m_builder.HasVertices())
    {
      m_builder.Finish(m_previousEnd, data);
      m_builder.Start(PS);
    }
    else if (!m_builder.HasPiece())
      m_builder.Start(PS);
    m_builder.Add(PS, data);
    m_previousEnd = PE;
    return true;
  }

  PieceBuilder& m_builder;
  const OdGeTol& m_tol;
  OdGePoint3d m_previousEnd;
};
} // namespace

bool SplitDbObject(const OdDbPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol, bool bHandleClosed)
{
  pieces.clear();
  if (params.isEmpty())
    return false;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (pPolyline->getPlane(plane, planarity) != eOk)
    return false;
  DbPolylineSegmentArray records;
  DbExplodeCtx ctx;
  if (ExplodePolylineToDbCurves(pPolyline, records, tol, false, &ctx, kSplitExplodeFlags) != kExplodeDone)
    return false;
  pieces.reserve(params.size() + 1);
  PieceBuilder builder(*pPolyline, plane, tol, bHandleClosed, pieces);
  RecordSplitter splitter(builder, tol);
  for (unsigned int i = 0; i < records.size(); ++i)
    splitter.Visit(records[i], params, i, records.size());
  splitter.FinishLast(ctx);
  if (pieces.size() >= 3 && bHandleClosed && pPolyline->isClosed())
    joinAtSeam(builder, pieces);
  return !pieces.isEmpty();
}
} // namespace WyCurvesHelper
