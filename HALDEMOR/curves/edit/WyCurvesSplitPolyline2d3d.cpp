// Splitting 2D and 3D polylines by one walk over their vertices: every new
// vertex is a copy of a source vertex, so it keeps that vertex's properties.
// In 2D a cut inside an arc segment gives both parts the bulge of their own
// arc, and a cut vertex the widths interpolated where the cut falls, so that
// the band drawn stays the one of the source.
#include <cmath>

#include "curves/edit/WyCurvesSplit.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbVertex.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeInterval.h"
#include "ge/GeLineSeg3d.h"

namespace WyCurvesHelper
{
namespace
{
// The differences of the two polyline classes.
struct Traits2d
{
  typedef OdDb2dPolyline Polyline;
  typedef OdDb2dVertex Vertex;
  static constexpr bool kArcs = true;

  static bool IsUsable(const Vertex& v)
  {
    const OdDb::Vertex2dType type = v.vertexType();
    return type == OdDb::k2dVertex || type == OdDb::k2dSplineFitVertex || type == OdDb::k2dCurveFitVertex;
  }
  static OdGePoint3d Position(const Polyline& source, const Vertex& v)
  {
    const OdGePoint3d position = v.position();
    return OdGePoint3d(position.x, position.y, source.elevation());
  }
  static void MakeSimple(Vertex& v) { v.setVertexType(OdDb::k2dVertex); }
  static OdSmartPtr<Polyline> NewPiece(const Polyline& source)
  {
    OdSmartPtr<Polyline> pPiece = Polyline::createObject();
    pPiece->setPolyType(source.polyType());
    pPiece->setPropertiesFrom(&source, true);
    pPiece->setThickness(source.thickness());
    pPiece->setDefaultStartWidth(source.defaultStartWidth());
    pPiece->setDefaultEndWidth(source.defaultEndWidth());
    pPiece->setNormal(source.normal());
    pPiece->setElevation(source.elevation());
    return pPiece;
  }
};

struct Traits3d
{
  typedef OdDb3dPolyline Polyline;
  typedef OdDb3dPolylineVertex Vertex;
  static constexpr bool kArcs = false;

  static bool IsUsable(const Vertex& v)
  {
    const OdDb::Vertex3dType type = v.vertexType();
    return type == OdDb::k3dSimpleVertex || type == OdDb::k3dFitVertex;
  }
  static OdGePoint3d Position(const Polyline&, const Vertex& v) { return v.position(); }
  static void MakeSimple(Vertex& v) { v.setVertexType(OdDb::k3dSimpleVertex); }
  static OdSmartPtr<Polyline> NewPiece(const Polyline& source)
  {
    OdSmartPtr<Polyline> pPiece = Polyline::createObject();
    pPiece->setPolyType(source.polyType());
    pPiece->setPropertiesFrom(&source, true);
    return pPiece;
  }
};

// Bulges and widths exist only on 2D vertices.
void setBulge(OdDb2dVertex& v, double bulge) { v.setBulge(bulge); }
void setBulge(OdDb3dPolylineVertex&, double) {}
void setWidths(OdDb2dVertex& v, double startWidth, double endWidth)
{
  v.setStartWidth(startWidth);
  v.setEndWidth(endWidth);
}
void setWidths(OdDb3dPolylineVertex&, double, double) {}
double bulgeOf(const OdDb2dVertex& v) { return v.bulge(); }
double bulgeOf(const OdDb3dPolylineVertex&) { return 0.0; }
double startWidthOf(const OdDb2dVertex& v) { return v.startWidth(); }
double startWidthOf(const OdDb3dPolylineVertex&) { return 0.0; }
double endWidthOf(const OdDb2dVertex& v) { return v.endWidth(); }
double endWidthOf(const OdDb3dPolylineVertex&) { return 0.0; }

// One segment from vertex A to vertex B: straight, or the arc of A's bulge.
struct Segment
{
  OdGePoint3d A, B;
  double bulge = 0.0;
  double startWidth = 0.0, endWidth = 0.0;
  bool isArc = false;
  OdGeCircArc3d arc;

  void Set(const OdGePoint3d& a, const OdGePoint3d& b, double vertexBulge, double sw, double ew,
           const OdGeTol& tol)
  {
    A = a;
    B = b;
    bulge = vertexBulge;
    startWidth = sw;
    endWidth = ew;
    isArc = false;
    OdGePoint2d middle;
    if (bulge != 0.0 &&
        geCalculateArcMiddlePoint(OdGePoint2d(a.x, a.y), OdGePoint2d(b.x, b.y), bulge, tol, middle, false))
      isArc = geCreateGeObject(a, OdGePoint3d(middle.x, middle.y, a.z), b, tol, arc, false);
  }

  OdGePoint3d Chord(double f) const
  {
    OdGeLineSeg3d line;
    line.set(A, B);
    OdGeInterval interval;
    line.getInterval(interval);
    return line.evalPoint(interval.lowerBound() + interval.length() * f);
  }

  OdGePoint3d At(double f) const
  {
    if (!isArc)
      return Chord(f);
    OdGeInterval interval;
    arc.getInterval(interval);
    return arc.evalPoint(interval.lowerBound() + interval.length() * f);
  }

  double Width(double f) const { return startWidth * (1.0 - f) + endWidth * f; }

  // The bulge of the arc part between two fractions, with the sign of the
  // segment's; false when no arc goes through the part.
  bool PartBulge(double from, double to, const OdGeTol& tol, double& partBulge) const
  {
    OdGeCircArc3d part;
    if (!geCreateGeObject(At(from), At((from + to) * 0.5), At(to), tol, part, false))
      return false;
    double start = part.startAng(), end = part.endAng();
    geNormalizeArcBounds(start, end, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0, nullptr, nullptr, -1);
    partBulge = std::tan((end - start) * 0.25);
    if (bulge < 0.0)
      partBulge = -partBulge;
    return true;
  }
};

template <class Traits>
class PolylineSplitter
{
  typedef typename Traits::Polyline Polyline;
  typedef typename Traits::Vertex Vertex;
  typedef OdSmartPtr<Vertex> VertexPtr;

public:
  PolylineSplitter(const Polyline& source, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol)
      : m_source(source), m_params(params), m_pieces(pieces), m_tol(tol)
  {
  }

  bool Run()
  {
    if (m_params.isEmpty())
      return false;
    m_pIterator = m_source.vertexIterator();
    if (m_pIterator.isNull())
      return false;
    VertexPtr pFirst = NextUsable();
    if (pFirst.isNull())
      return false;
    m_pIterator->step();
    if (m_pIterator->done() || m_source.getStartParam(m_s) != eOk)
      return false;
    m_pieces.reserve(m_pieces.size() + m_params.size() + 1);
    m_p = m_params[0];
    m_lastCutValue = m_s;
    Walk(pFirst);
    return true;
  }

private:
  VertexPtr NextUsable()
  {
    for (; !m_pIterator->done(); m_pIterator->step())
    {
      VertexPtr pVertex = Vertex::cast(m_pIterator->entity());
      if (!pVertex.isNull() && Traits::IsUsable(*pVertex))
        return pVertex;
    }
    return VertexPtr();
  }

  void Walk(const VertexPtr& pFirst)
  {
    const bool closed = m_source.isClosed();
    bool closingTaken = false;
    VertexPtr pA = pFirst;
    for (;;)
    {
      VertexPtr pB = NextUsable();
      if (pB.isNull())
      {
        if (!closed || closingTaken)
          break;
        pB = pFirst;
        closingTaken = true;
      }
      const OdGePoint3d A = Traits::Position(m_source, *pA), B = Traits::Position(m_source, *pB);
      if (geIsNormalizable(A, B, m_tol))
      {
        CutSegment(*pA, *pB, A, B);
        pA = pB;
      }
      ++m_k;
      if (closingTaken)
        break;
      m_pIterator->step();
    }
    if (m_pCurrent.isNull())
      return;
    Emit(*pA, pA->position());
    ResolvePending();
  }

  // The target p moves to the first entry after the current one that lies
  // above the value; false when the list is used up.
  bool AdvanceAbove(double value)
  {
    while (++m_index < m_params.size())
      if (m_params[m_index] > value)
      {
        m_p = m_params[m_index];
        return true;
      }
    m_usedUp = true;
    return false;
  }

  void SelectTarget()
  {
    if (m_usedUp)
      return;
    if (m_p <= m_s + m_k)
    {
      m_lastCutValue = m_p;
      AdvanceAbove(m_p);
    }
    else if (m_p <= m_lastCutValue)
      AdvanceAbove(m_lastCutValue);
  }

  VertexPtr Copy(const Vertex& source) const
  {
    VertexPtr pCopy = source.clone();
    Traits::MakeSimple(*pCopy);
    return pCopy;
  }

  void StartPiece() { m_pCurrent = Traits::NewPiece(m_source); }

  // The cut vertex at C ends the current piece.
  void Emit(const Vertex& source, const OdGePoint3d& C, double width = -1.0)
  {
    VertexPtr pVertex = Copy(source);
    pVertex->setPosition(C);
    setBulge(*pVertex, 0.0);
    if (width >= 0.0)
      setWidths(*pVertex, width, width);
    m_pCurrent->appendVertex(pVertex.get());
    m_pieces.append(OdRxObjectPtr(m_pCurrent.get()));
    m_pCurrent.release();
  }

  // A new piece starting at the cut C with a copy of the cut vertex, whose
  // bulge and widths are settled by the next cut or the segment's end.
  void StartAtCut(const Vertex& cutVertex, const OdGePoint3d& C, double f)
  {
    StartPiece();
    VertexPtr pVertex = Copy(cutVertex);
    pVertex->setPosition(C);
    setBulge(*pVertex, 0.0);
    m_pCurrent->appendVertex(pVertex.get());
    m_pPartVertex = pVertex;
    m_pPending = pVertex;
    m_pendingSegment = m_segment;
    m_pendingF = f;
    m_lastCutPoint = C;
    m_lastCutF = f;
    m_pLastCutVertex = cutVertex.clone();
  }

  // The vertex at fraction `from` starts the part that ends at `to`.
  void ShapePart(Vertex& v, const Segment& segment, double from, double to) const
  {
    setWidths(v, segment.Width(from), segment.Width(to));
    double bulge = 0.0;
    if (Traits::kArcs && segment.isArc && segment.PartBulge(from, to, m_tol, bulge))
      setBulge(v, bulge);
  }

  // The piece begun at the last cut inside a segment runs to that segment's
  // end.
  void ResolvePending()
  {
    if (m_pPending.isNull())
      return;
    ShapePart(*m_pPending, m_pendingSegment, m_pendingF, 1.0);
    m_pPending.release();
  }

  void CutSegment(const Vertex& a, const Vertex& b, const OdGePoint3d& A, const OdGePoint3d& B)
  {
    SelectTarget();
    if (m_pCurrent.isNull())
      StartPiece();
    VertexPtr pACopy = Copy(a);
    m_pCurrent->appendVertex(pACopy.get());
    ResolvePending();
    m_segment.Set(A, B, bulgeOf(a), startWidthOf(a), endWidthOf(a), m_tol);
    if (m_usedUp)
      return;
    const double f = m_p - m_s - m_k;
    if (f < 0.0 || f > 1.0)
      return;
    // A part of an arc that cannot be made locates the cut on the chord.
    OdGePoint3d C = m_segment.At(f);
    double bulge = 0.0;
    const bool hasPartBulge = Traits::kArcs && m_segment.isArc && m_segment.PartBulge(0.0, f, m_tol, bulge);
    if (Traits::kArcs && m_segment.isArc && !hasPartBulge)
      C = m_segment.Chord(f);
    if (C.isEqualTo(B, m_tol))
    {
      Emit(b, B);
      m_p = m_s + m_k + 1;
      return;
    }
    if (C.isEqualTo(A, m_tol))
    {
      m_p = m_s + m_k;
      m_lastCutPoint = A;
      m_lastCutF = 0.0;
      m_pLastCutVertex = Copy(a);
      m_pPartVertex = pACopy;
    }
    else
    {
      // Only a cut inside the segment shortens the part that A starts.
      setWidths(*pACopy, m_segment.Width(0.0), m_segment.Width(f));
      if (hasPartBulge)
        setBulge(*pACopy, bulge);
      const Vertex& cutVertex = f <= 0.5 ? a : b;
      Emit(cutVertex, C, m_segment.Width(f));
      StartAtCut(cutVertex, C, f);
    }
    FurtherCuts(b, B);
  }

  void FurtherCuts(const Vertex& b, const OdGePoint3d& B)
  {
    while (!m_usedUp)
    {
      m_lastCutValue = m_p;
      if (!AdvanceAbove(m_p))
        break;
      const double f = m_p - m_s - m_k;
      if (f > 1.0)
        break;
      if (m_pCurrent.isNull())
        StartPiece();
      const OdGePoint3d C = m_segment.At(f);
      if (C.isEqualTo(B, m_tol))
      {
        Emit(b, B);
        m_p = m_s + m_k + 1;
        break;
      }
      if (C.isEqualTo(m_lastCutPoint, m_tol))
      {
        m_p = m_lastCutValue;
        continue;
      }
      ShapePart(*m_pPartVertex, m_segment, m_lastCutF, f);
      if (m_pPartVertex == m_pPending)
        m_pPending.release();
      const VertexPtr pCutVertex = f <= 0.5 ? m_pLastCutVertex : VertexPtr(&b);
      Emit(*pCutVertex, C, m_segment.Width(f));
      StartAtCut(*pCutVertex, C, f);
    }
  }

  const Polyline& m_source;
  const OdGeDoubleArray& m_params;
  OdRxObjectPtrArray& m_pieces;
  const OdGeTol& m_tol;
  OdDbObjectIteratorPtr m_pIterator;
  double m_s = 0.0;
  int m_k = 0;
  double m_p = 0.0;
  unsigned int m_index = 0;
  double m_lastCutValue = 0.0;
  bool m_usedUp = false;
  OdSmartPtr<Polyline> m_pCurrent;
  Segment m_segment;
  OdGePoint3d m_lastCutPoint;
  double m_lastCutF = 0.0;
  VertexPtr m_pLastCutVertex;
  // The vertex at the last cut point of the current piece, and the first
  // vertex of a piece begun inside a segment whose end is still to come.
  VertexPtr m_pPartVertex;
  VertexPtr m_pPending;
  Segment m_pendingSegment;
  double m_pendingF = 0.0;
};
} // namespace

bool SplitDbObject(const OdDb2dPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol)
{
  return PolylineSplitter<Traits2d>(*pPolyline, params, pieces, tol).Run();
}

bool SplitDbObject(const OdDb3dPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol)
{
  return PolylineSplitter<Traits3d>(*pPolyline, params, pieces, tol).Run();
}
} // namespace WyCurvesHelper
