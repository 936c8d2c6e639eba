// The hidden-line run against Open CASCADE's exact hidden-line removal on
// the same boxes: per line of the drawing, the visible and the hidden
// length agree within 1e-6 relative.
#include "br/BrOcctPrivate.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "support/DbTestUtil.h"
#include "support/ThreadPoolTestUtil.h"
#include "HlrScenes.h"

namespace
{
struct Box
{
  OdGePoint3d corner;
  OdGeVector3d sides;
};

// Lengths of one visibility, keyed by the 2D line the pieces lie on: its
// direction (turned into the half plane x > 0) and its distance from the
// origin, rounded so that pieces of one line meet.
typedef std::map<std::pair<long long, long long>, double> LineLengths;

void addPiece(LineLengths& lines, double x0, double y0, double x1, double y1)
{
  double dx = x1 - x0, dy = y1 - y0;
  const double length = std::hypot(dx, dy);
  if (length < 1e-9)
    return;
  dx /= length;
  dy /= length;
  if (dx < -1e-12 || (std::fabs(dx) <= 1e-12 && dy < 0))
  {
    dx = -dx;
    dy = -dy;
  }
  const double offset = x0 * dy - y0 * dx;
  const long long angle = std::llround(std::atan2(dy, dx) * 1e6);
  lines[{angle, std::llround(offset * 1e6)}] += length;
}

// Open CASCADE's visible and hidden sharp edges in its projector's plane.
std::pair<LineLengths, LineLengths> occtLines(const std::vector<Box>& boxes, const HLRAlgo_Projector& projector)
{
  TopoDS_Compound scene;
  BRep_Builder builder;
  builder.MakeCompound(scene);
  for (const Box& b : boxes)
    builder.Add(scene, BRepPrimAPI_MakeBox(gp_Pnt(b.corner.x, b.corner.y, b.corner.z), b.sides.x, b.sides.y,
                                           b.sides.z)
                         .Shape());
  Handle(HLRBRep_Algo) algo = new HLRBRep_Algo;
  algo->Add(scene);
  algo->Projector(projector);
  algo->Update();
  algo->Hide();
  HLRBRep_HLRToShape shapes(algo);
  std::pair<LineLengths, LineLengths> out;
  const auto collect = [](const TopoDS_Shape& shape, LineLengths& lines) {
    for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    {
      TopoDS_Vertex first, last;
      TopExp::Vertices(TopoDS::Edge(it.Current()), first, last);
      const gp_Pnt a = BRep_Tool::Pnt(first), b = BRep_Tool::Pnt(last);
      addPiece(lines, a.X(), a.Y(), b.X(), b.Y());
    }
  };
  collect(shapes.VCompound(), out.first);
  collect(shapes.HCompound(), out.second);
  return out;
}

// Ours, in 3D on the boxes' edges, taken into the projector's plane.
std::pair<LineLengths, LineLengths> ourLines(const std::vector<Box>& boxes, const OdGeVector3d& direction,
                                             int options, const HLRAlgo_Projector& projector)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  WyHLR::Collector collector;
  for (const Box& b : boxes)
    collector.AddEntity(HlrTest::addBox(pDb.get(), b.corner, b.sides));
  WyHLR::Engine engine(OdGePoint3d::kOrigin, direction, options);
  EXPECT_EQ(engine.Run(collector), WyHLR::Engine::kRunDone);
  std::pair<LineLengths, LineLengths> out;
  for (const HlrTest::Segment& s : HlrTest::lineResults(collector.GetResults()))
  {
    gp_Pnt2d a, b;
    projector.Project(gp_Pnt(s.start.x, s.start.y, s.start.z), a);
    projector.Project(gp_Pnt(s.end.x, s.end.y, s.end.z), b);
    addPiece(s.visibility == WyHLR::Data::kVisible ? out.first : out.second, a.X(), a.Y(), b.X(), b.Y());
  }
  return out;
}

void expectSameLines(const LineLengths& ours, const LineLengths& theirs, const char* what)
{
  SCOPED_TRACE(what);
  EXPECT_EQ(ours.size(), theirs.size());
  for (const auto& line : theirs)
  {
    const auto it = ours.find(line.first);
    if (it == ours.end())
    {
      ADD_FAILURE() << "no line at angle " << line.first.first << " offset " << line.first.second << ", length "
                    << line.second;
      continue;
    }
    EXPECT_NEAR(it->second, line.second, 1e-6 * line.second);
  }
}

// Without the flattening onto the view plane, whose mode has rules of its own
// for hidden pieces that run along a hiding edge in the view.
void compareWithOcct(const std::vector<Box>& boxes, const OdGeVector3d& d)
{
  const HLRAlgo_Projector projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(d.x, d.y, d.z)));
  const auto theirs = occtLines(boxes, projector);
  const auto ours = ourLines(boxes, d, WyHLR::Engine::kHiddenLines, projector);
  expectSameLines(ours.first, theirs.first, "visible");
  expectSameLines(ours.second, theirs.second, "hidden");
}

TEST(WyHLRRunOcct, VisibleAndHiddenLengthPerLineMatch)
{
  const ScopedThreadPool pool(4);
  const OdGeVector3d unit(1, 1, 1);
  const struct
  {
    const char* name;
    std::vector<Box> boxes;
    OdGeVector3d direction;
  } scenes[] = {
    {"unit cube from (1, 1, 1)", {{OdGePoint3d(0, 0, 0), unit}}, OdGeVector3d(1, 1, 1)},
    {"unit cube from (1, 2, 3)", {{OdGePoint3d(0, 0, 0), unit}}, OdGeVector3d(1, 2, 3)},
    {"flat block from (-2, 1, 4)", {{OdGePoint3d(1, -2, 0.5), OdGeVector3d(3, 1, 0.25)}}, OdGeVector3d(-2, 1, 4)},
    {"box over a box", {{OdGePoint3d(0, 0, 0), unit}, {OdGePoint3d(0.5, 0.2, 2), unit}}, OdGeVector3d(0.3, 0.4, 1)},
    {"two boxes side by side",
     {{OdGePoint3d(0, 0, 0), OdGeVector3d(1, 2, 1)}, {OdGePoint3d(1.5, 0.5, 0), OdGeVector3d(1, 1, 3)}},
     OdGeVector3d(1, -3, 1.5)},
  };
  // A grid whose pitches share no ratio, so that no two edges overlap in
  // the view; seen along (1, 1, 1) many face diagonals run along edges.
  std::vector<Box> grid;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k)
        grid.push_back({OdGePoint3d(2.0 * i, std::sqrt(5.0) * j, std::sqrt(7.0) * k), unit});
  {
    SCOPED_TRACE("216 boxes from (1, 1, 1)");
    compareWithOcct(grid, OdGeVector3d(1, 1, 1));
  }
  for (const auto& scene : scenes)
  {
    SCOPED_TRACE(scene.name);
    compareWithOcct(scene.boxes, scene.direction);
  }
}
} // namespace
