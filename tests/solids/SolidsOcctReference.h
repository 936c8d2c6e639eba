// Open CASCADE's own build of the shapes the face and edge tests use, and
// its adjacency, with pieces named by their geometry: an edge by the middle
// of its curve, a face by the centre of mass of its area.
#pragma once
// Makes Open CASCADE's builder headers compile with Debian's files.
#include "br/BrOcctPrivate.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <memory>
#include <vector>

#include "br/BrEdge.h"
#include "br/BrFace.h"
#include "br/BrModelerQueries.h"
#include "ge/GeCurve3d.h"
#include "regions/curves/WyCurvesPoints.h"

namespace SolidsTest
{
inline OdGePoint3d pointOf(const gp_Pnt& p)
{
  return OdGePoint3d(p.X(), p.Y(), p.Z());
}

inline OdGePoint3d occtEdgeMiddle(const TopoDS_Edge& edge)
{
  const BRepAdaptor_Curve curve(edge);
  return pointOf(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2));
}

inline OdGePoint3d occtFaceCentre(const TopoDS_Face& face)
{
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return pointOf(props.CentreOfMass());
}

// The middle of the edge's curve, by the SDK's B-rep.
inline OdGePoint3d edgeMiddle(const OdBrEdge& edge)
{
  const std::unique_ptr<OdGeCurve3d> pCurve(edge.getCurve());
  OdGePoint3d middle;
  EXPECT_TRUE(pCurve && WyCurves::getMidpoint(*pCurve, middle));
  return middle;
}

inline bool samePoint(const OdGePoint3d& a, const OdGePoint3d& b, double tol = 1e-7)
{
  return a.distanceTo(b) < tol;
}

inline bool holdsPoint(const std::vector<OdGePoint3d>& points, const OdGePoint3d& p)
{
  for (const OdGePoint3d& q : points)
    if (samePoint(p, q))
      return true;
  return false;
}

// The same points, in any order.
inline bool samePoints(const std::vector<OdGePoint3d>& a, const std::vector<OdGePoint3d>& b)
{
  if (a.size() != b.size())
    return false;
  for (const OdGePoint3d& p : a)
    if (!holdsPoint(b, p))
      return false;
  return true;
}

// Open CASCADE's adjacency of a shape, pieces named by geometry.
class OcctReference
{
public:
  explicit OcctReference(const TopoDS_Shape& shape) : m_shape(shape)
  {
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, m_edgeFaces);
    TopExp::MapShapes(shape, TopAbs_FACE, m_faces);
  }
  // The centres of the faces that meet at the edge whose middle is given.
  std::vector<OdGePoint3d> facesOfEdge(const OdGePoint3d& middle) const
  {
    std::vector<OdGePoint3d> centres;
    for (int i = 1; i <= m_edgeFaces.Extent(); ++i)
      if (samePoint(occtEdgeMiddle(TopoDS::Edge(m_edgeFaces.FindKey(i))), middle))
        for (const TopoDS_Shape& face : m_edgeFaces.FindFromIndex(i))
          if (!holdsPoint(centres, occtFaceCentre(TopoDS::Face(face))))
            centres.push_back(occtFaceCentre(TopoDS::Face(face)));
    return centres;
  }
  // The middles of the edges of the face whose centre is given.
  std::vector<OdGePoint3d> edgesOfFace(const OdGePoint3d& centre) const
  {
    std::vector<OdGePoint3d> middles;
    for (int i = 1; i <= m_faces.Extent(); ++i)
    {
      const TopoDS_Face face = TopoDS::Face(m_faces(i));
      if (!samePoint(occtFaceCentre(face), centre))
        continue;
      TopTools_IndexedMapOfShape edges;
      TopExp::MapShapes(face, TopAbs_EDGE, edges);
      for (int e = 1; e <= edges.Extent(); ++e)
        middles.push_back(occtEdgeMiddle(TopoDS::Edge(edges(e))));
    }
    return middles;
  }
  // The centres of the other faces that share an edge with it.
  std::vector<OdGePoint3d> facesAroundFace(const OdGePoint3d& centre) const
  {
    std::vector<OdGePoint3d> around;
    for (const OdGePoint3d& middle : edgesOfFace(centre))
      for (const OdGePoint3d& other : facesOfEdge(middle))
        if (!samePoint(other, centre) && !holdsPoint(around, other))
          around.push_back(other);
    return around;
  }
  int faceCount() const { return m_faces.Extent(); }
  int edgeCount() const { return m_edgeFaces.Extent(); }

private:
  TopoDS_Shape m_shape;
  TopTools_IndexedDataMapOfShapeListOfShape m_edgeFaces;
  TopTools_IndexedMapOfShape m_faces;
};

// The middle of an SDK face's parameter box, the centre of a rectangle.
inline OdGePoint3d faceCentre(const OdBrFace& face)
{
  OdGePoint3d point;
  OdGeVector3d normal;
  EXPECT_TRUE(odBrFacePointAndNormal(face, point, normal));
  return point;
}
// Open CASCADE's 10 × 6 × 2 box with its four vertical edges filleted at 1.
inline TopoDS_Shape occtFilletedBox()
{
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 6, 2).Shape();
  BRepFilletAPI_MakeFillet fillet(box);
  TopTools_IndexedMapOfShape boxEdges;
  TopExp::MapShapes(box, TopAbs_EDGE, boxEdges);
  for (int i = 1; i <= boxEdges.Extent(); ++i)
  {
    const BRepAdaptor_Curve curve(TopoDS::Edge(boxEdges(i)));
    const gp_Pnt a = curve.Value(curve.FirstParameter()), b = curve.Value(curve.LastParameter());
    if (std::fabs(a.X() - b.X()) < 1e-9 && std::fabs(a.Y() - b.Y()) < 1e-9)
      fillet.Add(1, TopoDS::Edge(boxEdges(i)));
  }
  return fillet.Shape();
}
} // namespace SolidsTest
