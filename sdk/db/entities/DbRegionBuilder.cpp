#include "db/entities/DbRegionBuilderPrivate.h"

#include "br/BrBodyPrivate.h"

#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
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

bool OdDbRegionBuilder::addChain(const OdDbCurve& curve)
{
  double start = 0.0, end = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  // Each segment is a line or the arc through its ends and its middle.
  for (double i = start; i + 0.5 <= end; i += 1.0)
  {
    OdGePoint3d points[3];
    for (int k = 0; k < 3; ++k)
      curve.getPointAtParam(i + 0.5 * k, points[k]);
    const gp_Pnt a = odBrGpPoint(points[0]), m = odBrGpPoint(points[1]), b = odBrGpPoint(points[2]);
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
      grown = false;
      for (std::size_t i = 0; i < m_open.size() && !grown; ++i)
        for (const bool reversed : {false, true})
          if (!grown && !used[i] && near(chain.back().end(), m_open[i].end(reversed)))
          {
            used[i] = grown = true;
            chain.push_back(Use{&m_open[i], reversed});
          }
    }
    if (grown)
      loops.push_back(chain);
  }
  return loops;
}

bool OdDbRegionBuilder::wireOf(const std::vector<Use>& uses, bool closed, TopoDS_Wire& result)
{
  BRepBuilderAPI_MakeWire wire;
  if (closed && uses.size() == 1 && uses.front().pPiece->curve->IsClosed())
    wire.Add(BRepBuilderAPI_MakeEdge(uses.front().pPiece->curve, uses.front().pPiece->first, uses.front().pPiece->last));
  else
  {
    // An open wire also has a vertex at each of its two ends.
    const std::size_t count = uses.size();
    std::vector<TopoDS_Vertex> joints;
    for (std::size_t i = 0; i < count; ++i)
      joints.push_back(closed || i > 0 ? jointOf(uses[(i + count - 1) % count].end(), uses[i].start())
                                       : jointOf(uses[i].start(), uses[i].start()));
    if (!closed)
      joints.push_back(jointOf(uses.back().end(), uses.back().end()));
    for (std::size_t i = 0; i < count; ++i)
    {
      const Use& use = uses[i];
      const TopoDS_Vertex& from = joints[i];
      const TopoDS_Vertex& to = joints[(i + 1) % joints.size()];
      BRepBuilderAPI_MakeEdge edge(use.pPiece->curve, use.reversed ? to : from, use.reversed ? from : to,
                                   use.pPiece->first, use.pPiece->last);
      if (!edge.IsDone())
        return false;
      wire.Add(use.reversed ? TopoDS::Edge(edge.Edge().Reversed()) : edge.Edge());
    }
  }
  if (!wire.IsDone())
    return false;
  result = wire.Wire();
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
