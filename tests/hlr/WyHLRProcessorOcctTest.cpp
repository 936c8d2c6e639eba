// The visibility run against Open CASCADE's polyhedral hidden-line removal
// on the same boxes: per box edge, the projected length of its visible and
// of its hidden pieces.
#include <gtest/gtest.h>

#include <vector>

#include "hlr/WyHLRProcessor.h"
#include "support/HlrOcctPeer.h"
#include "support/HlrScene.h"

namespace
{
using HlrTest::Box;
using HlrTest::Segment2d;

OdGePoint2d plan(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

// The distance of the point from the segment.
double distanceTo(const Segment2d& s, const OdGePoint2d& p)
{
  const OdGeVector2d d = s.to - s.from;
  const double u = std::max(0.0, std::min(1.0, (p - s.from).dotProduct(d) / d.dotProduct(d)));
  return (s.from + d * u).distanceTo(p);
}

// Each Open CASCADE piece's length goes to the box edge whose projection
// holds both its ends.
std::vector<double> perEdge(const std::vector<Segment2d>& pieces, const std::vector<Segment2d>& edges)
{
  std::vector<double> lengths(edges.size(), 0.0);
  for (const Segment2d& piece : pieces)
  {
    int owner = -1;
    for (std::size_t e = 0; e < edges.size() && owner < 0; ++e)
      if (distanceTo(edges[e], piece.from) < 1e-7 && distanceTo(edges[e], piece.to) < 1e-7)
        owner = int(e);
    EXPECT_GE(owner, 0) << "a piece off every edge";
    if (owner >= 0)
      lengths[std::size_t(owner)] += piece.from.distanceTo(piece.to);
  }
  return lengths;
}

void compareWithOcct(const std::vector<Box>& boxes, const OdGeVector3d& eye)
{
  const OdGeMatrix3d view = HlrTest::viewFrom(eye);
  HlrTest::Scene scene;
  std::vector<WyHLR::Curve*> curves;
  std::vector<Segment2d> edges;
  for (const Box& b : boxes)
  {
    for (WyHLR::Curve* pEdge : scene.box(view * HlrTest::unitToBox(b)))
    {
      curves.push_back(pEdge);
      edges.push_back({plan(pEdge->data().hidden[0]), plan(pEdge->data().hidden[1])});
    }
  }
  ASSERT_EQ(scene.process(WyHLR::kKeepHidden), eOk);
  const HlrTest::OcctPieces occt = HlrTest::occtHiddenLines(boxes, view);
  const std::vector<double> occtVisible = perEdge(occt.visible, edges);
  const std::vector<double> occtHidden = perEdge(occt.hidden, edges);
  double total = 0.0;
  for (std::size_t e = 0; e < curves.size(); ++e)
  {
    const double tol = 1e-6 * std::max(1.0, edges[e].from.distanceTo(edges[e].to));
    EXPECT_NEAR(HlrTest::planLength(curves[e]->data().visible), occtVisible[e], tol) << "visible of edge " << e;
    EXPECT_NEAR(HlrTest::planLength(curves[e]->data().hidden), occtHidden[e], tol) << "hidden of edge " << e;
    total += occtHidden[e];
  }
  EXPECT_GT(total, 0.0) << "the scene hides something";
}

TEST(WyHLRProcessorOcct, TheUnitCube)
{
  compareWithOcct({{OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 1)}}, OdGeVector3d(1, 1, 1));
}

TEST(WyHLRProcessorOcct, TwoStaggeredBoxes)
{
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
  compareWithOcct(boxes, OdGeVector3d(-1, 0.35, 0.5));
}
} // namespace
