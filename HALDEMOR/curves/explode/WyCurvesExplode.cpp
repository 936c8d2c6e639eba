#include "curves/explode/WyCurvesExplode.h"

#include <cmath>

#include "curves/explode/WyCurvesExplodePrivate.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "documents/utils/WyCalculationAbort.h"
#include "ext/GeExtArc.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// The vertex after index among count, the first one after the last.
unsigned int nextVertex(unsigned int index, unsigned int count)
{
  return index + 1 < count ? index + 1 : 0;
}

// The squares of the tolerances that a piece's chord is tested against,
// which spare the root of lines, taken once per explosion: coincident ends
// for segType within gTol's point tolerance, a direction for
// geIsNormalizable beyond the caller's.
struct ChordBounds
{
  explicit ChordBounds(const OdGeTol& tol)
    : coincident(OdGeContext::gTol.equalPoint() * OdGeContext::gTol.equalPoint()),
      usable(tol.equalPoint() * tol.equalPoint())
  {
  }

  double coincident, usable;
};

// A piece's two vertices in the plane's coordinates, the chord between them
// and what its tests make of it; the square root is taken for arcs only.
struct PieceChord
{
  PieceChord(const OdDbPolyline& polyline, unsigned int index, unsigned int count, const ChordBounds& bounds)
  {
    polyline.getPointAt(index, start);
    polyline.getPointAt(nextVertex(index, count), end);
    chord = end - start;
    lengthSqrd = chord.lengthSqrd();
    apart = !(lengthSqrd <= bounds.coincident);
    usable = lengthSqrd > bounds.usable && std::isfinite(lengthSqrd);
  }

  // The length that chord.length() gives, to the bit.
  double Length() const { return std::sqrt(lengthSqrd); }

  OdGePoint2d start, end;
  OdGeVector2d chord;
  double lengthSqrd;
  bool apart;
  bool usable;
};

// The rebuild of an arc through its ends and middle fails, as
// OdGeCircArc3d::set has it, when two of the points meet or the three lie
// on a line. In closed form for a bulge b over a chord c: the middle lies
// c/2 sqrt(1 + b^2) from either end, and the chord and the line to the
// middle meet at the angle atan |b|.
bool isRebuildDegenerate(double chord, double bulge)
{
  const OdGeTol& tol = OdGeContext::gTol;
  const double secant = std::sqrt(1.0 + bulge * bulge);
  return chord <= tol.equalPoint() || 0.5 * chord * secant <= tol.equalPoint() ||
         std::fabs(bulge) / secant <= tol.equalVector();
}

// The planar form: the pieces in the coordinates of the polyline's plane,
// which are the polyline's own 2D vertex coordinates.
class PlanarPieces
{
public:
  typedef GePolylineSegment2d Record;
  typedef GeExplodeCtx Ctx;

  explicit PlanarPieces(const OdDbPolyline& polyline) : m_polyline(polyline) {}

  void Line(const PieceChord& c, Record& record) const { record.m_line.set(c.start, c.end); }

  // As the arc through its ends and middle would be: angle 0 at the start
  // vertex, clockwise when the piece turns clockwise about the polyline's
  // normal; made from the bulge, which keeps the digits that three points
  // nearly on a line lose. An arc that the rebuild cannot make becomes its
  // chord; one whose sagitta is within the point tolerance, which the bulge
  // form refuses, is the polyline's own arc from the start vertex on.
  void Arc(const PieceChord& c, unsigned int i, Record& record) const
  {
    const double bulge = record.m_bulge, length = c.Length();
    if (isRebuildDegenerate(length, bulge))
    {
      Line(c, record);
      return;
    }
    OdGeCircArc2d& arc = record.m_arc;
    if (!bulgeArc(c, length, bulge, arc) && !geCreateGeObject(c.start, c.end, bulge, OdGeContext::gTol, arc))
    {
      m_polyline.getArcSegAt(i, arc);
      arc.set(arc.center(), arc.radius(), 0.0, arc.endAng() - arc.startAng(), c.start - arc.center(),
              arc.isClockWise());
    }
    record.m_kind = kSegmentArc;
  }

private:
  // geCreateGeObject of the bulge over a chord whose length is known, in the
  // same steps: the centre (1 - b^2) / (2 b) half chords to the left of the
  // chord's midpoint, the reference towards the start vertex made unit as
  // normal() makes it. False where that refuses the arc or would throw.
  static bool bulgeArc(const PieceChord& c, double length, double bulge, OdGeCircArc2d& arc)
  {
    const OdGeTol& tol = OdGeContext::gTol;
    if (!std::isfinite(bulge) || !(std::fabs(bulge) * length * 0.5 > tol.equalPoint()))
      return false;
    const double halfLength = length * 0.5;
    const OdGeVector2d unit = c.chord / length;
    const double offset = halfLength * (1.0 - bulge * bulge) / (2.0 * bulge);
    const OdGePoint2d center = (c.start + c.chord * 0.5) + OdGeVector2d(-unit.y, unit.x) * offset;
    const OdGeVector2d ref = c.start - center;
    const double refLength = ref.length();
    if (!(refLength > tol.equalVector()))
      return false;
    const double radius = length * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    arc.set(center, radius, 0.0, 4.0 * std::atan(std::fabs(bulge)), ref / refLength, bulge < 0.0);
    return true;
  }

  const OdDbPolyline& m_polyline;
};

// The form in space: the pieces as the polyline's own queries give them,
// through the frame of its normal, found once for all its pieces, as are
// the axes of its arcs about the normal and about its opposite.
class SpacePieces
{
public:
  typedef GePolylineSegment3d Record;
  typedef GeExplodeCtx3d Ctx;

  explicit SpacePieces(const OdDbPolyline& polyline)
    : m_polyline(polyline), m_toWorld(OdGeMatrix3d::planeToWorld(polyline.normal())),
      m_isIdentity(m_toWorld.isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(0.0, 0.0))),
      m_elevation(polyline.elevation())
  {
    const OdGeVector3d normal = polyline.normal(), xAxis = m_toWorld * OdGeVector3d::kXAxis;
    m_axes[0].setAxes(normal, xAxis);
    m_axes[1].setAxes(-normal, xAxis);
  }

  void Line(const PieceChord& c, Record& record) const { record.m_line.set(toWorld(c.start), toWorld(c.end)); }
  OdGePoint3d World(const OdGePoint2d& p) const { return toWorld(p); }

  // getArcSegAt's arc; a chord that the query refuses is left to it.
  void Arc(const PieceChord& c, unsigned int i, Record& record) const
  {
    const double length = c.Length();
    if (!(length > OdGeContext::gTol.equalVector()))
      m_polyline.getArcSegAt(i, record.m_arc);
    else
      bulgeArc(c, length, record.m_bulge, record.m_arc);
    record.m_kind = kSegmentArc;
  }

private:
  // The bulge arc in the plane with its start angle from the plane's X
  // axis, about the opposite of the normal for a negative bulge, in the
  // query's steps. The arc takes its axes from the one made for its sense,
  // which set() would make again from the same normal and X axis.
  void bulgeArc(const PieceChord& c, double length, double bulge, OdGeCircArc3d& arc) const
  {
    const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
    const OdGePoint2d center(c.start.x + 0.5 * c.chord.x - k * c.chord.y, c.start.y + 0.5 * c.chord.y + k * c.chord.x);
    const double angle = std::atan2(c.start.y - center.y, c.start.x - center.x);
    const double sweep = 4.0 * std::atan(bulge);
    const bool clockwise = sweep < 0.0;
    const double start = clockwise ? -angle : angle;
    arc = m_axes[clockwise];
    arc.setCenter(toWorld(center));
    arc.setRadius(length * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge)));
    arc.setAngles(start, start + std::fabs(sweep));
  }

  // The polyline's toWorld: the frame's product with the point at the
  // elevation, term by term as the matrix product has it. The frame of the
  // normal Z is the identity, which leaves the point as it is.
  OdGePoint3d toWorld(const OdGePoint2d& p) const
  {
    if (m_isIdentity)
      return {p.x, p.y, m_elevation};
    const double(&m)[4][4] = m_toWorld.entry;
    const double z = m_elevation;
    const OdGePoint3d q(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * z + m[0][3],
                        m[1][0] * p.x + m[1][1] * p.y + m[1][2] * z + m[1][3],
                        m[2][0] * p.x + m[2][1] * p.y + m[2][2] * z + m[2][3]);
    const double w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * z + m[3][3];
    return w == 1.0 ? q : OdGePoint3d(q.x / w, q.y / w, q.z / w);
  }

  const OdDbPolyline& m_polyline;
  const OdGeMatrix3d m_toWorld;
  const bool m_isIdentity;
  const double m_elevation;
  OdGeCircArc3d m_axes[2];
};

// A constant width above 0 is the width of every vertex (getConstantWidth
// tells no other), so the vertex widths are read alone.
ExplodeVertexValues pieceValues(const OdDbPolyline& polyline, unsigned int index)
{
  ExplodeVertexValues v;
  v.bulge = polyline.getBulgeAt(index);
  polyline.getWidthsAt(index, v.startWidth, v.endWidth);
  return v;
}

// A new record is a line until its piece makes it an arc. A piece is an arc
// where the polyline's segType says so: a bulge, and ends further apart
// than the point tolerance; coincident ends make a line of no length.
template <class Pieces>
void fill(typename Pieces::Record& record, const Pieces& pieces, const PieceChord& c, unsigned int i,
          const ExplodeVertexValues& values)
{
  record.m_index = int(i);
  record.m_bulge = values.bulge;
  record.m_startWidth = values.startWidth;
  record.m_endWidth = values.endWidth;
  if (values.bulge != 0.0 && c.apart)
    pieces.Arc(c, i, record);
  else
    pieces.Line(c, record);
}

// Every piece is built.
struct KeepAll
{
  template <class Pieces>
  bool operator()(const Pieces&, const PieceChord&, const ExplodeVertexValues&) const
  {
    return true;
  }
};

// The pieces that keep() turns away are counted in leftOut and not built;
// with some left out and none built the explosion is done.
template <class Pieces, class Keep = KeepAll>
int explodeLightweight(const OdDbPolyline& polyline, OdArray<typename Pieces::Record>& segments, const OdGeTol& tol,
                       bool pollAbort, typename Pieces::Ctx* pCtx, int flags, OdGePlane* pPlane,
                       OdDb::Planarity* pPlanarity, const Keep& keep = Keep(), unsigned int* pLeftOut = nullptr)
{
  segments.clear();
  const unsigned int count = polyline.numVerts();
  if (count < 2)
    return kExplodeFailed;
  const bool closed = polyline.isClosed();
  if (pPlane || pPlanarity)
  {
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    polyline.getPlane(plane, planarity);
    if (pPlane)
      *pPlane = plane;
    if (pPlanarity)
      *pPlanarity = planarity;
  }
  const unsigned int pieceCount = closed ? count : count - 1;
  // A filtered explosion builds few of its pieces.
  if (!pLeftOut)
    segments.reserve(pieceCount);
  const bool dropDegenerate = (flags & kExplodeDropDegenerate) != 0;
  ExplodeUsableRange usable;
  int lastEmitted = -1;
  const Pieces pieces(polyline);
  const ChordBounds bounds(tol);
  for (unsigned int i = 0; i < pieceCount; ++i)
  {
    if (IsExplodeAborted(pollAbort))
      return kExplodeAborted;
    // A piece's ends are its vertices, as far apart in the plane as in
    // space.
    const PieceChord c(polyline, i, count, bounds);
    if (dropDegenerate && !c.usable)
      continue;
    const ExplodeVertexValues values = pieceValues(polyline, i);
    if (!keep(pieces, c, values))
    {
      ++*pLeftOut;
      continue;
    }
    fill(*segments.append(), pieces, c, i, values);
    usable.Add(int(segments.size()) - 1, c.usable);
    lastEmitted = int(i);
  }
  if (segments.isEmpty())
    return pLeftOut && *pLeftOut != 0 ? kExplodeDone : kExplodeFailed;
  const int parts = flags | (usable.first != -1 ? kExplodeSegments : 0);
  if (pCtx && parts != 0)
  {
    // The vertex values come from the vertex itself, whatever the constant
    // width says.
    const unsigned int next = closed ? 0 : unsigned(lastEmitted + 1);
    double startWidth = 0.0, endWidth = 0.0;
    polyline.getWidthsAt(next, startWidth, endWidth);
    _InitExplodeContext(*pCtx, parts, segments.getPtr(), usable.first, usable.last, pieceCount,
                        polyline.getBulgeAt(next), startWidth, endWidth, tol, 0.0, 0.0);
  }
  return kExplodeDone;
}
} // namespace

bool IsExplodeAborted(bool pollAbort)
{
  return pollAbort && Wy::IsCalculationAbortEvent();
}

int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment2dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explodeLightweight<PlanarPieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

int ExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return explodeLightweight<SpacePieces>(*pPolyline, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
}

int ExplodePolylinePiecesToGeCurves(const OdDbPolyline* pPolyline, GePolylineSegment3dArray& segments,
                                    const OdGeTol& tol, bool pollAbort, const PieceFilter& keep,
                                    unsigned int& leftOut)
{
  leftOut = 0;
  const auto asked = [&](const SpacePieces& pieces, const PieceChord& c, const ExplodeVertexValues& values) {
    return keep(pieces.World(c.start), pieces.World(c.end), values.bulge);
  };
  return explodeLightweight<SpacePieces>(*pPolyline, segments, tol, pollAbort, nullptr, 0, nullptr, nullptr, asked,
                                         &leftOut);
}

int ExplodePolylineToGeCurves(const OdDbObject* pObject, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                              bool pollAbort, GeExplodeCtx3d* pCtx, int flags, OdGePlane* pPlane,
                              OdDb::Planarity* pPlanarity)
{
  return ForPolylineClass(pObject, int(kExplodeFailed), [&](auto p) {
    return ExplodePolylineToGeCurves(p, segments, tol, pollAbort, pCtx, flags, pPlane, pPlanarity);
  });
}
} // namespace WyCurvesHelper
