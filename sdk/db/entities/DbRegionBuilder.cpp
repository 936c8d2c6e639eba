#include "db/entities/DbRegionBuilderPrivate.h"

#include "br/BrBodyPrivate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "db/entities/DbArc.h"
#include "db/entities/DbChainCurve.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"

namespace
{
constexpr double kTwoPi = 6.283185307179586476925286766559;

double pointTol()
{
  return OdGeContext::gTol.equalPoint();
}

bool near(const gp_Pnt& a, const gp_Pnt& b)
{
  return a.Distance(b) <= pointTol();
}

// The circle of an arc's frame: its angles run from the arbitrary-axis X.
Handle(Geom_Circle) circleOf(const OdGePoint3d& center, const OdGeVector3d& normal, double radius)
{
  return new Geom_Circle(gp_Ax2(odBrGpPoint(center), odBrGpDir(normal), odBrGpDir(normal.perpVector())), radius);
}

// A vertex where one piece ends and the next starts, wide enough for both.
TopoDS_Vertex jointOf(const gp_Pnt& end, const gp_Pnt& start)
{
  TopoDS_Vertex vertex;
  BRep_Builder().MakeVertex(vertex, start, std::fmax(Precision::Confusion(), 2.0 * end.Distance(start)));
  return vertex;
}

// Points filed by the cube of a grid they fall in. The cubes are at least
// twice the reach and small enough against the largest coordinate that the
// rounding of a coordinate over the cube size stays below 1/32: two points
// within the reach of each other lie in the same or in neighbouring cubes.
class PointGrid
{
public:
  PointGrid(const std::vector<gp_Pnt>& points, double reach)
  {
    double largest = 0.0;
    for (const gp_Pnt& p : points)
      for (const double c : {p.X(), p.Y(), p.Z()})
        if (std::isfinite(c))
          largest = std::fmax(largest, std::fabs(c));
    m_size = std::fmax(2.0 * reach, std::ldexp(largest, -48));
    if (!(m_size > 0.0) || !std::isfinite(m_size))
      m_size = 1.0;
    Cell cell;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (cellOf(points[i], cell))
        m_cells.emplace_back(cell, i);
    std::sort(m_cells.begin(), m_cells.end());
  }

  // Calls visit with the index of every point in the cube of p and the 26
  // around it; nothing for a point off the grid, which has no neighbour.
  template <class Visit>
  void around(const gp_Pnt& p, Visit visit) const
  {
    Cell centre;
    if (!cellOf(p, centre))
      return;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz)
        {
          const Cell cell{centre[0] + dx, centre[1] + dy, centre[2] + dz};
          auto it = std::lower_bound(m_cells.begin(), m_cells.end(), Entry(cell, 0));
          for (; it != m_cells.end() && it->first == cell; ++it)
            visit(it->second);
        }
  }

private:
  using Cell = std::array<std::int64_t, 3>;
  using Entry = std::pair<Cell, std::size_t>;

  bool cellOf(const gp_Pnt& p, Cell& cell) const
  {
    const double coords[3] = {p.X(), p.Y(), p.Z()};
    for (int k = 0; k < 3; ++k)
    {
      const double q = std::floor(coords[k] / m_size);
      if (!(std::fabs(q) <= 0x1p50))
        return false;
      cell[k] = static_cast<std::int64_t>(q);
    }
    return true;
  }

  double m_size = 1.0;
  std::vector<Entry> m_cells;
};

// Whether two of the vertices lie closer than the larger of their
// tolerances: Open CASCADE's wire maker would merge them into one.
bool anyMerge(const std::vector<TopoDS_Vertex>& vertices)
{
  std::vector<gp_Pnt> points;
  double reach = 0.0;
  for (const TopoDS_Vertex& vertex : vertices)
  {
    points.push_back(BRep_Tool::Pnt(vertex));
    reach = std::fmax(reach, BRep_Tool::Tolerance(vertex));
  }
  const PointGrid grid(points, reach);
  bool merge = false;
  for (std::size_t i = 0; i < points.size() && !merge; ++i)
    grid.around(points[i], [&](std::size_t k) {
      const double tol = std::fmax(BRep_Tool::Tolerance(vertices[i]), BRep_Tool::Tolerance(vertices[k]));
      merge = merge || (k != i && points[i].Distance(points[k]) < tol);
    });
  return merge;
}

} // namespace

// The spline's definition with distinct knots and their multiplicities.
Handle(Geom_BSplineCurve) odDbBsplineOf(const OdDbSpline& spline)
{
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double pointTolerance = 0.0, knotTolerance = 0.0;
  spline.getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTolerance, knotTolerance);
  TColgp_Array1OfPnt poles(1, int(points.size()));
  TColStd_Array1OfReal poleWeights(1, int(points.size()));
  for (int i = 0; i < int(points.size()); ++i)
  {
    poles(i + 1) = odBrGpPoint(points[i]);
    poleWeights(i + 1) = rational ? weights[i] : 1.0;
  }
  std::vector<double> distinct;
  std::vector<int> counts;
  for (const double knot : knots)
    if (!distinct.empty() && knot - distinct.back() <= 1e-12 * std::fmax(1.0, std::fabs(knot)))
      ++counts.back();
    else
    {
      distinct.push_back(knot);
      counts.push_back(1);
    }
  TColStd_Array1OfReal values(1, int(distinct.size()));
  TColStd_Array1OfInteger multiplicities(1, int(distinct.size()));
  for (int i = 0; i < int(distinct.size()); ++i)
  {
    values(i + 1) = distinct[i];
    multiplicities(i + 1) = counts[i];
  }
  return rational ? new Geom_BSplineCurve(poles, poleWeights, values, multiplicities, degree)
                  : new Geom_BSplineCurve(poles, values, multiplicities, degree);
}

// Region normals point up: the first of z, y, x that is not zero is
// positive.
bool odDbPointsUp(const gp_Dir& normal)
{
  for (const double c : {normal.Z(), normal.Y(), normal.X()})
    if (std::fabs(c) > 1e-12)
      return c > 0.0;
  return true;
}
Handle(Geom_Ellipse) odDbGeomEllipseOf(const OdDbEllipse& ellipse)
{
  const OdGeVector3d major = ellipse.majorAxis();
  const gp_Ax2 frame(odBrGpPoint(ellipse.center()), odBrGpDir(ellipse.normal()), odBrGpDir(major));
  return new Geom_Ellipse(frame, major.length(), major.length() * ellipse.radiusRatio());
}

void OdDbRegionBuilder::addPiece(const Handle(Geom_Curve)& curve, double first, double last)
{
  const Piece piece{curve, first, last};
  if (piece.end(false).Distance(piece.end(true)) <= pointTol())
  {
    // A closed piece makes a loop alone unless it is a point.
    if (curve->Value(0.5 * (first + last)).Distance(piece.end(false)) > pointTol())
      m_closed.push_back(piece);
    return;
  }
  m_open.push_back(piece);
}

bool OdDbRegionBuilder::addChain(const OdDbChainCurve& curve)
{
  // The chain once: the curve builds it anew for every point asked.
  const OdDbPieceChain chain = curve.chain();
  const double end = double(chain.pieces.size());
  // Each segment is a line or the arc through its ends and its middle.
  for (double i = 0.0; i + 0.5 <= end; i += 1.0)
  {
    gp_Pnt points[3];
    for (int k = 0; k < 3; ++k)
      points[k] = odBrGpPoint(chain.pointAt(i + 0.5 * k));
    const gp_Pnt &a = points[0], &m = points[1], &b = points[2];
    if (near(a, b))
      continue;
    const gp_Vec chord(a, b);
    if (chord.Crossed(gp_Vec(a, m)).Magnitude() <= pointTol() * chord.Magnitude())
      addPiece(new Geom_Line(a, gp_Dir(chord)), 0.0, chord.Magnitude());
    else
    {
      const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(a, m, b).Value();
      addPiece(arc->BasisCurve(), arc->FirstParameter(), arc->LastParameter());
    }
  }
  return true;
}

bool OdDbRegionBuilder::addSpline(const OdRxObject* pObject)
{
  const OdDbSpline* pSpline = static_cast<const OdDbSpline*>(pObject);
  if (pSpline->numControlPoints() == 0)
    return false;
  const Handle(Geom_BSplineCurve) curve = odDbBsplineOf(*pSpline);
  addPiece(curve, curve->FirstParameter(), curve->LastParameter());
  return true;
}

bool OdDbRegionBuilder::add(const OdRxObject* pObject)
{
  try
  {
    if (const OdDbLine* pLine = dynamic_cast<const OdDbLine*>(pObject))
    {
      const gp_Pnt a = odBrGpPoint(pLine->startPoint()), b = odBrGpPoint(pLine->endPoint());
      if (!near(a, b))
        addPiece(new Geom_Line(a, gp_Dir(gp_Vec(a, b))), 0.0, a.Distance(b));
      return true;
    }
    if (const OdDbArc* pArc = dynamic_cast<const OdDbArc*>(pObject))
    {
      const double start = pArc->startAngle();
      double end = pArc->endAngle();
      if (end <= start)
        end += kTwoPi;
      addPiece(circleOf(pArc->center(), pArc->normal(), pArc->radius()), start, end);
      return true;
    }
    if (const OdDbCircle* pCircle = dynamic_cast<const OdDbCircle*>(pObject))
    {
      addPiece(circleOf(pCircle->center(), pCircle->normal(), pCircle->radius()), 0.0, kTwoPi);
      return true;
    }
    if (const OdDbEllipse* pEllipse = dynamic_cast<const OdDbEllipse*>(pObject))
    {
      double start = 0.0, end = 0.0;
      pEllipse->getStartParam(start);
      pEllipse->getEndParam(end);
      addPiece(odDbGeomEllipseOf(*pEllipse), start, end);
      return true;
    }
    if (dynamic_cast<const OdDbSpline*>(pObject))
      return addSpline(pObject);
    if (const OdDbChainCurve* pChain = dynamic_cast<const OdDbChainCurve*>(pObject))
      return addChain(*pChain);
  }
  catch (const Standard_Failure&)
  {
  }
  return false;
}

std::vector<std::vector<OdDbRegionBuilder::Use>> OdDbRegionBuilder::loops() const
{
  std::vector<std::vector<Use>> loops;
  for (const Piece& piece : m_closed)
    loops.push_back({Use{&piece, false}});
  // End 2i of the ends is the start of open piece i, 2i + 1 its end: the
  // lowest end that fits is the first piece in order, forwards first.
  std::vector<gp_Pnt> ends;
  for (const Piece& piece : m_open)
    for (const bool atLast : {false, true})
      ends.push_back(piece.end(atLast));
  const PointGrid grid(ends, pointTol());
  // Each chain grows at its end by the first unused piece that fits, until
  // it closes; a chain that cannot go on is left out.
  std::vector<bool> used(m_open.size(), false);
  for (std::size_t first = 0; first < m_open.size(); ++first)
  {
    if (used[first])
      continue;
    used[first] = true;
    std::vector<Use> chain{Use{&m_open[first], false}};
    bool grown = true;
    while (grown && !near(chain.back().end(), chain.front().start()))
    {
      const gp_Pnt end = chain.back().end();
      std::size_t best = std::numeric_limits<std::size_t>::max();
      grid.around(end, [&](std::size_t k) {
        if (k < best && !used[k / 2] && near(end, ends[k]))
          best = k;
      });
      grown = best != std::numeric_limits<std::size_t>::max();
      if (grown)
      {
        used[best / 2] = true;
        chain.push_back(Use{&m_open[best / 2], best % 2 == 1});
      }
    }
    if (grown)
      loops.push_back(chain);
  }
  return loops;
}

bool OdDbRegionBuilder::wireOf(const std::vector<Use>& uses, bool closed, TopoDS_Wire& result)
{
  if (closed && uses.size() == 1 && uses.front().pPiece->curve->IsClosed())
  {
    BRepBuilderAPI_MakeWire wire(
      BRepBuilderAPI_MakeEdge(uses.front().pPiece->curve, uses.front().pPiece->first, uses.front().pPiece->last));
    if (!wire.IsDone())
      return false;
    result = wire.Wire();
    return true;
  }
  // An open wire also has a vertex at each of its two ends.
  const std::size_t count = uses.size();
  std::vector<TopoDS_Vertex> joints;
  for (std::size_t i = 0; i < count; ++i)
    joints.push_back(closed || i > 0 ? jointOf(uses[(i + count - 1) % count].end(), uses[i].start())
                                     : jointOf(uses[i].start(), uses[i].start()));
  if (!closed)
    joints.push_back(jointOf(uses.back().end(), uses.back().end()));
  std::vector<TopoDS_Edge> edges;
  for (std::size_t i = 0; i < count; ++i)
  {
    const Use& use = uses[i];
    const TopoDS_Vertex& from = joints[i];
    const TopoDS_Vertex& to = joints[(i + 1) % joints.size()];
    BRepBuilderAPI_MakeEdge edge(use.pPiece->curve, use.reversed ? to : from, use.reversed ? from : to,
                                 use.pPiece->first, use.pPiece->last);
    if (!edge.IsDone())
      return false;
    edges.push_back(use.reversed ? TopoDS::Edge(edge.Edge().Reversed()) : edge.Edge());
  }
  // Neighbours share their joint, so the wire is the edges in order. Only
  // joints that touch others need the wire maker, which merges them (in
  // time linear in the wire at each edge).
  if (anyMerge(joints))
  {
    BRepBuilderAPI_MakeWire wire;
    for (const TopoDS_Edge& edge : edges)
      wire.Add(edge);
    if (!wire.IsDone())
      return false;
    result = wire.Wire();
    return true;
  }
  BRep_Builder builder;
  builder.MakeWire(result);
  for (const TopoDS_Edge& edge : edges)
    builder.Add(result, edge);
  result.Closed(closed);
  return true;
}

bool OdDbRegionBuilder::path(TopoDS_Wire& wire) const
{
  const std::vector<Piece>& pieces = m_open.empty() ? m_closed : m_open;
  if (pieces.empty() || (!m_open.empty() && !m_closed.empty()) || m_closed.size() > 1)
    return false;
  std::vector<Use> uses;
  for (const Piece& piece : pieces)
  {
    if (!uses.empty() && !near(uses.back().end(), piece.end(false)))
      return false;
    uses.push_back(Use{&piece, false});
  }
  try
  {
    return wireOf(uses, !m_closed.empty(), wire);
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

bool OdDbRegionBuilder::faceOf(const std::vector<Use>& loop, TopoDS_Face& face)
{
  TopoDS_Wire wire;
  if (!wireOf(loop, true, wire))
    return false;
  BRepBuilderAPI_MakeFace maker(wire, true);
  if (!maker.IsDone())
    return false;
  face = maker.Face();
  gp_Dir normal;
  if (!odBrFaceNormal(face, normal))
    return false;
  if (!odDbPointsUp(normal))
    face.Reverse();
  return true;
}

std::vector<TopoDS_Face> OdDbRegionBuilder::faces() const
{
  std::vector<TopoDS_Face> faces;
  for (const std::vector<Use>& loop : loops())
  {
    TopoDS_Face face;
    try
    {
      if (faceOf(loop, face))
        faces.push_back(face);
    }
    catch (const Standard_Failure&)
    {
    }
  }
  return faces;
}
