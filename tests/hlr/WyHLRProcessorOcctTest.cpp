// The visibility run against Open CASCADE's polyhedral hidden-line removal
// on the same boxes: per box edge, the projected length of its visible and
// of its hidden pieces.
#include <gtest/gtest.h>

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

#include "hlr/WyHLRProcessor.h"
#include "WyHLRScene.h"

namespace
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

OdGePoint2d plan(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

// The distance of the point from the segment.
double distanceTo(const Segment2d& s, const OdGePoint2d& p)
{
  const OdGeVector2d d = s.to - s.from;
  // The parameter is clamped to 0..1, so a point past an end is measured to that end: for (0, 0)
  // to (2, 0) the point (3, 0) gives 6 / 4 = 1.5, clamped to 1, and a distance of 1. The segment
  // needs a length, since its square is the divisor.
  const double u = std::max(0.0, std::min(1.0, (p - s.from).dotProduct(d) / d.dotProduct(d)));
  return (s.from + d * u).distanceTo(p);
}

// Open CASCADE's visible and hidden sharp edges of the boxes, in the plane of
// the projector whose axes are those of the view.
void occtPieces(const std::vector<Box>& boxes, const OdGeMatrix3d& view, std::vector<Segment2d>& visible,
                std::vector<Segment2d>& hidden)
{
  BRep_Builder builder;
  TopoDS_Compound scene;
  builder.MakeCompound(scene);
  for (const Box& b : boxes)
    builder.Add(scene, BRepPrimAPI_MakeBox(gp_Pnt(b.min.x, b.min.y, b.min.z), b.size.x, b.size.y, b.size.z).Shape());
  // The polyhedral algorithm works on the triangulation stored with the faces, so the mesh has to
  // exist before Load. Box faces are flat, so the deflection costs no accuracy.
  BRepMesh_IncrementalMesh mesh(scene, 0.01);
  // The rows of the view are its axes in world coordinates.
  const OdGeMatrix3d toWorld = view.inverse();
  const OdGeVector3d x = toWorld * OdGeVector3d::kXAxis;
  const OdGeVector3d z = toWorld * OdGeVector3d::kZAxis;
  Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
  algo->Load(scene);
  // The x direction is given as well as the main one. Left out, gp_Ax2 would choose its own, and
  // the pieces would come out turned in the plane, away from the edges that plan() yields.
  algo->Projector(HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z))));
  algo->Update();
  HLRBRep_PolyHLRToShape shapes;
  shapes.Update(algo);
  const auto collect = [](const TopoDS_Shape& shape, std::vector<Segment2d>& out) {
    // The compound is null when the result has no edge of that kind.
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
  };
  collect(shapes.VCompound(), visible);
  collect(shapes.HCompound(), hidden);
}

// Each Open CASCADE piece's length goes to the box edge whose projection
// holds both its ends.
std::vector<double> perEdge(const std::vector<Segment2d>& pieces, const std::vector<Segment2d>& edges)
{
  std::vector<double> lengths(edges.size(), 0.0);
  for (const Segment2d& piece : pieces)
  {
    int owner = -1;
    // The first edge within 1e-7 of both ends takes the whole piece. Both ends are tested because
    // pieces of neighbouring edges share a corner. Two edges lying on each other in the plan would
    // be credited to the earlier one.
    for (std::size_t e = 0; e < edges.size() && owner < 0; ++e)
      if (distanceTo(edges[e], piece.from) < 1e-7 && distanceTo(edges[e], piece.to) < 1e-7)
        owner = int(e);
    // An ASSERT macro returns without a value and does not compile in this function, so the miss
    // is reported and the piece skipped.
    EXPECT_GE(owner, 0) << "a piece off every edge";
    if (owner >= 0)
      lengths[std::size_t(owner)] += piece.from.distanceTo(piece.to);
  }
  return lengths;
}

double planLength(const OdGePoint3dArray& pairs)
{
  double sum = 0.0;
  // Two successive points make one piece. Testing i + 1 against the size also covers the empty
  // array.
  for (OdGePoint3dArray::size_type i = 0; i + 1 < pairs.size(); i += 2)
    sum += plan(pairs[i]).distanceTo(plan(pairs[i + 1]));
  return sum;
}

void compareWithOcct(const std::vector<Box>& boxes, const OdGeVector3d& eye)
{
  const OdGeMatrix3d view = HlrTest::viewFrom(eye);
  HlrTest::Scene scene;
  std::vector<WyHLR::Curve*> curves;
  std::vector<Segment2d> edges;
  for (const Box& b : boxes)
  {
    OdGeMatrix3d unitToBox;
    // Takes the unit cube to the box: the origin goes to min and (1, 1, 1) to min + size.
    unitToBox.setCoordSystem(b.min, OdGeVector3d(b.size.x, 0, 0), OdGeVector3d(0, b.size.y, 0),
                             OdGeVector3d(0, 0, b.size.z));
    for (WyHLR::Curve* pEdge : scene.box(view * unitToBox))
    {
      curves.push_back(pEdge);
      // Before the run the hidden array still holds the edge's own two end points. They have to be
      // read here, as process() puts the result pieces in their place.
      edges.push_back({plan(pEdge->data().hidden[0]), plan(pEdge->data().hidden[1])});
    }
  }
  ASSERT_EQ(scene.process(WyHLR::kKeepHidden), eOk);
  std::vector<Segment2d> visible, hidden;
  occtPieces(boxes, view, visible, hidden);
  const std::vector<double> occtVisible = perEdge(visible, edges);
  const std::vector<double> occtHidden = perEdge(hidden, edges);
  double total = 0.0;
  for (std::size_t e = 0; e < curves.size(); ++e)
  {
    // Relative for edges longer than 1 in the plan, absolute below that, so that a strongly
    // foreshortened edge does not ask for more than 1e-6.
    const double tol = 1e-6 * std::max(1.0, edges[e].from.distanceTo(edges[e].to));
    EXPECT_NEAR(planLength(curves[e]->data().visible), occtVisible[e], tol) << "visible of edge " << e;
    EXPECT_NEAR(planLength(curves[e]->data().hidden), occtHidden[e], tol) << "hidden of edge " << e;
    total += occtHidden[e];
  }
  // With nothing hidden, the hidden lengths would agree as zeros and the comparison would prove
  // little.
  EXPECT_GT(total, 0.0) << "the scene hides something";
}

TEST(WyHLRProcessorOcct, TheUnitCube)
{
  compareWithOcct({{OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 1)}}, OdGeVector3d(1, 1, 1));
}

TEST(WyHLRProcessorOcct, TwoStaggeredBoxes)
{
  // The second box starts at z = 1.23 above the first one's top at 1, so they overlap in x and y
  // without touching.
  const std::vector<Box> boxes = {{OdGePoint3d(0, 0, 0), OdGeVector3d(2, 1, 1)},
                                  {OdGePoint3d(0.53, 0.31, 1.23), OdGeVector3d(1.07, 1.49, 0.81)}};
  for (const OdGeVector3d& eye : {OdGeVector3d(1, 2, 3), OdGeVector3d(-2, 1, 3), OdGeVector3d(0.3, -1, 0.7)})
    compareWithOcct(boxes, eye);
}

TEST(WyHLRProcessorOcct, ARowOfBoxesHidingEachOther)
{
  std::vector<Box> boxes;
  for (int i = 0; i < 4; ++i)
    boxes.push_back({OdGePoint3d(1.3 * i, 0.2 * i, 0.1 * i), OdGeVector3d(1, 0.8 + 0.1 * i, 1.1)});
  // The boxes are 1 wide at a pitch of 1.3 in x. Seen from the negative x side, the first stands
  // in front of the others.
  compareWithOcct(boxes, OdGeVector3d(-1, 0.35, 0.5));
}
} // namespace
