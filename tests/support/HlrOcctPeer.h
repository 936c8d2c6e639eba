// Open CASCADE's polyhedral hidden-line removal of axis-aligned boxes, the
// peer of the hidden-line visibility run: the visible and hidden sharp edges
// projected on the plane of a view. Only programs that link Open CASCADE and
// see the SDK's sources include it.
#pragma once
#include <vector>

// Open CASCADE's B-rep builder and tool headers as the SDK compiles them.
#include "br/BrOcctPrivate.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>

#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"

namespace HlrTest
{
struct Box
{
  OdGePoint3d min;
  OdGeVector3d size;
};

struct Segment2d
{
  OdGePoint2d from, to;
};

// The pieces of one hidden-line run: visible and hidden, in the plane of the
// view (its x and y).
struct OcctPieces
{
  std::vector<Segment2d> visible;
  std::vector<Segment2d> hidden;
};

inline void appendEdges(const TopoDS_Shape& shape, std::vector<Segment2d>& out)
{
  if (shape.IsNull())
    return;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
  {
    TopoDS_Vertex a, b;
    TopExp::Vertices(TopoDS::Edge(it.Current()), a, b);
    const gp_Pnt pa = BRep_Tool::Pnt(a);
    const gp_Pnt pb = BRep_Tool::Pnt(b);
    out.push_back({OdGePoint2d(pa.X(), pa.Y()), OdGePoint2d(pb.X(), pb.Y())});
  }
}

// The boxes triangulated and seen through the view (world to view, the
// eye towards +z of the view).
inline OcctPieces occtHiddenLines(const std::vector<Box>& boxes, const OdGeMatrix3d& view)
{
  BRep_Builder builder;
  TopoDS_Compound scene;
  builder.MakeCompound(scene);
  for (const Box& b : boxes)
    builder.Add(scene, BRepPrimAPI_MakeBox(gp_Pnt(b.min.x, b.min.y, b.min.z), b.size.x, b.size.y, b.size.z).Shape());
  BRepMesh_IncrementalMesh mesh(scene, 0.01);
  const OdGeMatrix3d toWorld = view.inverse();
  const OdGeVector3d x = toWorld * OdGeVector3d::kXAxis;
  const OdGeVector3d z = toWorld * OdGeVector3d::kZAxis;
  Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
  algo->Load(scene);
  algo->Projector(HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z))));
  algo->Update();
  HLRBRep_PolyHLRToShape shapes;
  shapes.Update(algo);
  OcctPieces pieces;
  appendEdges(shapes.VCompound(), pieces.visible);
  appendEdges(shapes.HCompound(), pieces.hidden);
  return pieces;
}

inline double totalLength(const std::vector<Segment2d>& pieces)
{
  double sum = 0.0;
  for (const Segment2d& s : pieces)
    sum += s.from.distanceTo(s.to);
  return sum;
}

// The unit box's transform onto the box.
inline OdGeMatrix3d unitToBox(const Box& b)
{
  OdGeMatrix3d m;
  m.setCoordSystem(b.min, OdGeVector3d(b.size.x, 0, 0), OdGeVector3d(0, b.size.y, 0), OdGeVector3d(0, 0, b.size.z));
  return m;
}
} // namespace HlrTest
