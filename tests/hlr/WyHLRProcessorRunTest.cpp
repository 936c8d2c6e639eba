/*
 * Builds small scenes of faces and lines in view coordinates, runs the hidden-line visibility on
 * them and checks the pieces each curve holds afterwards. The plan is x and y, and a larger z is
 * nearer to the viewer unless the depth is inverted. A test adds its geometry to a scene, keeps
 * the curve pointers it gets back, calls process() with the options and only then reads the
 * visible and hidden arrays, in which every two points are one piece. Further tests cover
 * progress, abort, thread counts, far coordinates and running time.
 */
#include "hlr/WyHLRProcessor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "ge/GeMatrix3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRCurvesAndShellsCollector.h"
#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRShell.h"
#include "support/ThreadPoolTestUtil.h"
#include "WyHLRScene.h"

namespace
{
using HlrTest::Pairs;
using HlrTest::Scene;
// As int constants they can stand next to 0 in the braced lists of the loops below, which need one
// element type.
constexpr int kDepthInverted = WyHLR::kDepthInverted;
constexpr int kKeepHidden = WyHLR::kKeepHidden;
constexpr int kProjectionMode = WyHLR::kProjectionMode;

void expectPairs(const OdGePoint3dArray& actual, const Pairs& expected, const char* label, double tol = 1e-9)
{
  // Stops this helper before the indexing below can run past the end; the calling test goes on.
  ASSERT_EQ(actual.size(), 2 * expected.size()) << label;
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    // Piece i sits at 2i and 2i + 1, so the order of the pieces and their direction count too. The
    // comparison includes equality, which lets a tolerance of 0 ask for unchanged points.
    EXPECT_LE(actual[OdGePoint3dArray::size_type(2 * i)].distanceTo(expected[i].first), tol) << label << " pair " << i;
    EXPECT_LE(actual[OdGePoint3dArray::size_type(2 * i + 1)].distanceTo(expected[i].second), tol)
      << label << " pair " << i;
  }
}

TEST(WyHLRProcessorRun, WithoutShellsEverySegmentIsVisible)
{
  Scene scene;
  const std::vector<OdGePoint3d> zigzag = {{0, 0, 0}, {1, 2, 3}, {4, -1, 0}, {4, -1, 5}, {9, 9, 9}};
  WyHLR::Curve* pZigzag = scene.line(zigzag);
  WyHLR::Curve* pSingle = scene.line({{3, 3, 3}});
  WyHLR::Curve* pZero = scene.line({{5, 5, 5}, {5, 5, 5}});
  for (int options : {0, kKeepHidden, kKeepHidden | kProjectionMode | kDepthInverted})
  {
    // Each set of options gets its own scene, because a run replaces the curves' data.
    Scene run;
    WyHLR::Curve* pCurve = run.line(zigzag);
    ASSERT_EQ(run.process(options), eOk);
    Pairs expected;
    for (std::size_t i = 0; i + 1 < zigzag.size(); ++i)
      expected.emplace_back(zigzag[i], zigzag[i + 1]);
    expectPairs(pCurve->data().visible, expected, "zigzag", 0.0);
    EXPECT_TRUE(pCurve->data().hidden.isEmpty());
  }
  ASSERT_EQ(scene.process(0), eOk);
  // Five points make four segments, and each is stored with both its ends: 8 points, with the
  // inner corners repeated.
  EXPECT_EQ(pZigzag->data().visible.size(), 8u);
  EXPECT_TRUE(pSingle->data().visible.isEmpty()) << "a curve of one point has no segment";
  EXPECT_TRUE(pSingle->data().hidden.isEmpty());
  expectPairs(pZero->data().visible, {{OdGePoint3d(5, 5, 5), OdGePoint3d(5, 5, 5)}}, "zero length", 0.0);
}

// The triangle (0,0,0), (4,0,0), (0,4,0) and the line y = 1 from x = -1 to 5.
TEST(WyHLRProcessorRun, TheLineOverTheTriangle)
{
  // At y = 1 the triangle reaches from x = 0 to x = 3, where x + y = 4 bounds it. A line behind it
  // is therefore cut into -1..0, 0..3 and 3..5.
  const auto at = [](double x, double z) { return OdGePoint3d(x, 1, z); };
  const struct
  {
    const char* label;
    double z;
    int options;
    // Without kKeepHidden the stretch 0..3 is still cut out of the visible pieces, but it is not
    // listed as hidden.
    Pairs visible, hidden;
  } cases[] = {
    {"in front", 1, 0, {{at(-1, 1), at(5, 1)}}, {}},
    {"in front, hidden kept", 1, kKeepHidden, {{at(-1, 1), at(5, 1)}}, {}},
    {"behind", -1, 0, {{at(-1, -1), at(0, -1)}, {at(3, -1), at(5, -1)}}, {}},
    {"behind, hidden kept", -1, kKeepHidden, {{at(-1, -1), at(0, -1)}, {at(3, -1), at(5, -1)}},
     {{at(0, -1), at(3, -1)}}},
    {"behind, hidden kept, projection mode", -1, kKeepHidden | kProjectionMode,
     {{at(-1, -1), at(0, -1)}, {at(3, -1), at(5, -1)}}, {{at(0, -1), at(3, -1)}}},
    {"in front in the inverted view is behind", 1, kDepthInverted | kKeepHidden,
     {{at(-1, 1), at(0, 1)}, {at(3, 1), at(5, 1)}}, {{at(0, 1), at(3, 1)}}},
    {"behind in the inverted view is in front", -1, kDepthInverted | kKeepHidden, {{at(-1, -1), at(5, -1)}}, {}},
  };
  for (const auto& c : cases)
  {
    Scene scene;
    scene.triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    WyHLR::Curve* pLine = scene.line({at(-1, c.z), at(5, c.z)});
    ASSERT_EQ(scene.process(c.options), eOk) << c.label;
    expectPairs(pLine->data().visible, c.visible, c.label);
    expectPairs(pLine->data().hidden, c.hidden, c.label);
  }
}

TEST(WyHLRProcessorRun, APiercingLineMeetsAtThePiercingPoint)
{
  // z = x - 1.5 meets the triangle's plane at x = 1.5.
  Scene scene;
  scene.triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
  WyHLR::Curve* pLine = scene.line({{-1, 1, -2.5}, {5, 1, 3.5}});
  ASSERT_EQ(scene.process(kKeepHidden), eOk);
  // The line also crosses the slanted edge in the plan at x = 3. It is at z = 1.5 there, in front
  // of the triangle, so the visible piece runs on to x = 5 without a break.
  expectPairs(pLine->data().visible, {{{-1, 1, -2.5}, {0, 1, -1.5}}, {{1.5, 1, 0}, {5, 1, 3.5}}}, "visible");
  expectPairs(pLine->data().hidden, {{{0, 1, -1.5}, {1.5, 1, 0}}}, "hidden");
}

TEST(WyHLRProcessorRun, PointsAndEndOnSegments)
{
  const struct
  {
    const char* label;
    std::vector<OdGePoint3d> points;
    int options;
    // In projection mode an end-on segment is judged by its nearer end and, if seen, gives its
    // start point twice: (1, 1, -1) to (1, 1, 2) yields (1, 1, -1), the reverse yields (1, 1, 2).
    // Outside that mode it is cut at the triangle's plane, z = 0, and keeps its part in front.
    Pairs visible;
  } cases[] = {
    {"a point outside the plan", {{10, 10, -5}, {10, 10, -5}}, 0, {{{10, 10, -5}, {10, 10, -5}}}},
    {"a point behind", {{1, 1, -1}, {1, 1, -1}}, 0, {}},
    {"a point in front", {{1, 1, 1}, {1, 1, 1}}, 0, {{{1, 1, 1}, {1, 1, 1}}}},
    {"end-on, wholly behind", {{1, 1, -2}, {1, 1, -1}}, kProjectionMode, {}},
    {"end-on, its nearer end in front", {{1, 1, -1}, {1, 1, 2}}, kProjectionMode, {{{1, 1, -1}, {1, 1, -1}}}},
    {"end-on, drawn the other way", {{1, 1, 2}, {1, 1, -1}}, kProjectionMode, {{{1, 1, 2}, {1, 1, 2}}}},
    {"end-on, inverted view, its nearer end in front", {{1, 1, -1}, {1, 1, 2}}, kProjectionMode | kDepthInverted,
     {{{1, 1, -1}, {1, 1, -1}}}},
    {"end-on, inverted view, wholly beyond", {{1, 1, 2}, {1, 1, 1}}, kProjectionMode | kDepthInverted, {}},
    {"end-on outside the projection mode: the part in front", {{1, 1, -1}, {1, 1, 2}}, 0,
     {{{1, 1, 0}, {1, 1, 2}}}},
  };
  for (const auto& c : cases)
  {
    Scene scene;
    scene.triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    WyHLR::Curve* pCurve = scene.line(c.points);
    ASSERT_EQ(scene.process(c.options), eOk) << c.label;
    // A segment seen end-on is tested as a slanted probe of a few plan
    // tolerances, whose crossings are good to about 1e-7.
    expectPairs(pCurve->data().visible, c.visible, c.label, 1e-6);
  }
}

TEST(WyHLRProcessorRun, CurvesOnTheirOwnFaceAreNotHidden)
{
  // A slanted quad whose facet edges and a line across it belong to it.
  for (int options : {0, kKeepHidden, kKeepHidden | kProjectionMode})
  {
    Scene scene;
    // All four corners satisfy z = x / 3 + y / 2, so the quad is flat and its diagonal lies in the
    // face, at the same depth along its whole length.
    const std::vector<OdGePoint3d> quad = {{0, 0, 0}, {3, 0, 1}, {3, 4, 3}, {0, 4, 2}};
    // What is added between begin() and end() belongs to this entity, which ties the diagonal to
    // the face it crosses.
    WyHLR::ParentEntity& entity = scene.begin();
    // The face list starts with the number of corners, followed by their indices.
    scene.shell(quad, {4, 0, 1, 2, 3});
    // A diagonal of the face, drawn by its entity.
    WyHLR::Curve* pAcross = scene.polyline({{0, 0, 0}, {3, 4, 3}});
    scene.end();
    ASSERT_EQ(scene.process(options), eOk);
    const WyHLR::Shell& shell = *entity.GetShells()[0];
    ASSERT_EQ(shell.curves().size(), 4u);
    for (const WyHLR::Curve* pEdge : shell.curves())
    {
      EXPECT_EQ(pEdge->data().visible.size(), 2u) << options;
      EXPECT_TRUE(pEdge->data().hidden.isEmpty()) << options;
    }
    expectPairs(pAcross->data().visible, {{{0, 0, 0}, {3, 4, 3}}}, "across", 0.0);
  }
}

TEST(WyHLRProcessorRun, TheBackEdgeBehindAFrontEdgeIsNeitherVisibleNorHidden)
{
  // The unit box seen square-on along z: each back edge lies exactly behind
  // a front edge.
  const struct
  {
    int options;
    // Projection mode drops a hidden piece that falls on a front edge in the view. Without it,
    // each of the four back edges keeps one hidden piece.
    std::size_t hiddenPairs;
  } cases[] = {{kKeepHidden | kProjectionMode, 0}, {kKeepHidden, 4}};
  for (const auto& c : cases)
  {
    Scene scene;
    const std::vector<WyHLR::Curve*> edges = scene.box(OdGeMatrix3d::kIdentity);
    ASSERT_EQ(scene.process(c.options), eOk);
    std::size_t visible = 0;
    std::size_t hidden = 0;
    // Edges 0 to 3 are the back ones and 4 to 7 the front ones. The remaining edges run along z,
    // are seen end-on and are not checked.
    for (int back : {0, 1, 2, 3})
    {
      visible += edges[std::size_t(back)]->data().visible.size() / 2;
      hidden += edges[std::size_t(back)]->data().hidden.size() / 2;
    }
    EXPECT_EQ(visible, 0u) << c.options;
    EXPECT_EQ(hidden, c.hiddenPairs) << c.options;
    for (int front : {4, 5, 6, 7})
      EXPECT_EQ(edges[std::size_t(front)]->data().visible.size(), 2u) << c.options;
  }
}

TEST(WyHLRProcessorRun, TheCubeFromOneOneOne)
{
  // Seen from (1,1,1) the three edges at the origin are hidden. Where a
  // hidden edge comes out from behind the outline, a sliver of a few
  // duplicate tolerances stays visible, as the faces lie that much back.
  for (int threads : {0, 1, 8})
  {
    const ScopedThreadPool pool(threads);
    for (int options : {0, kKeepHidden})
    {
      Scene scene;
      const std::vector<WyHLR::Curve*> edges = scene.box(HlrTest::viewFrom(OdGeVector3d(1, 1, 1)));
      ASSERT_EQ(scene.process(options), eOk);
      int visible = 0;
      int hidden = 0;
      for (std::size_t e = 0; e < edges.size(); ++e)
      {
        // Relies on the scene returning the curves in the order of kBoxEdges, where corner 0 is
        // the origin.
        const bool atOrigin = HlrTest::kBoxEdges[e][0] == 0;
        const double seen = HlrTest::length(edges[e]->data().visible);
        const double behind = HlrTest::length(edges[e]->data().hidden);
        // The lengths are taken in space, not in the plan: a whole edge counts 1, though its
        // projection from (1, 1, 1) is only about 0.816 long. The tolerance takes in the slivers
        // named above.
        EXPECT_NEAR(seen, atOrigin ? 0.0 : 1.0, 1e-8) << e;
        EXPECT_NEAR(behind, atOrigin && options ? 1.0 : 0.0, 1e-8) << e;
        visible += seen > 1e-6;
        hidden += behind > 1e-6;
      }
      EXPECT_EQ(visible, 9);
      EXPECT_EQ(hidden, options ? 3 : 0);
    }
  }
}

// The same scene moved far from the origin gives the same pieces.
TEST(WyHLRProcessorRun, AFarSceneGivesTheSameResult)
{
  const auto run = [](const OdGeVector3d& offset, int options) {
    Scene scene;
    // The translation stands on the left and so acts after the view: it moves the finished picture
    // in plan and depth. The second box's offset stands on the right and acts before the view,
    // along the box axes.
    const OdGeMatrix3d view = OdGeMatrix3d::translation(offset) * HlrTest::viewFrom(OdGeVector3d(1, 2, 3));
    std::vector<WyHLR::Curve*> curves = scene.box(view);
    const std::vector<WyHLR::Curve*> second = scene.box(view * OdGeMatrix3d::translation(OdGeVector3d(0.5, 0.4, 0.3)));
    curves.insert(curves.end(), second.begin(), second.end());
    EXPECT_EQ(scene.process(options), eOk);
    // Lengths are compared instead of points, since the points differ by the offset.
    std::vector<std::pair<double, double>> lengths;
    for (const WyHLR::Curve* pCurve : curves)
      lengths.emplace_back(HlrTest::length(pCurve->data().visible), HlrTest::length(pCurve->data().hidden));
    return lengths;
  };
  for (int options : {kKeepHidden, kKeepHidden | kProjectionMode})
  {
    const auto near = run(OdGeVector3d(), options);
    for (const OdGeVector3d& offset : {OdGeVector3d(1e6, 1e6, 1e6), OdGeVector3d(-1e6, 3e5, -2e6)})
    {
      const auto far = run(offset, options);
      ASSERT_EQ(far.size(), near.size());
      for (std::size_t i = 0; i < near.size(); ++i)
      {
        // Near 1e6 neighbouring doubles are about 1e-10 apart, so the far coordinates are coarser,
        // but still well within this tolerance.
        EXPECT_NEAR(far[i].first, near[i].first, 1e-6) << "visible of edge " << i << " at " << offset.x;
        EXPECT_NEAR(far[i].second, near[i].second, 1e-6) << "hidden of edge " << i << " at " << offset.x;
      }
    }
  }
}

TEST(WyHLRProcessorRun, ProgressRunsThroughTheCallbacksRange)
{
  const ScopedThreadPool pool(1);
  Scene scene;
  for (int i = 0; i < 4; ++i)
    scene.line({{double(i), 0, 0}, {double(i), 1, 0}});
  std::vector<int> reported;
  WyHLR::ProgressCallback progress([] { return false; }, [&](int p) { reported.push_back(p); });
  progress.Init(40, 100);
  ASSERT_EQ(scene.process(0, &progress), eOk);
  // Four items a stage: stage 1 in 40..58, stage 2 in 58..82, stage 3 in
  // 82..100, each item's share truncated.
  const std::vector<int> expected = {44, 49, 53, 58, 64, 70, 76, 82, 86, 91, 95, 100};
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(progress.GetBaseProgress(), 100);
  EXPECT_EQ(progress.GetNextBaseProgress(), 100);
}

TEST(WyHLRProcessorRun, AnAbortStopsTheRunWithoutResults)
{
  const ScopedThreadPool pool(2);
  for (int stopAt : {1, 3, 6, 10})
  {
    Scene scene;
    scene.triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    std::vector<WyHLR::Curve*> curves;
    for (int i = 0; i < 4; ++i)
      curves.push_back(scene.line({{-1, 0.5 + i * 0.5, -1}, {5, 0.5 + i * 0.5, -1}}));
    int reports = 0;
    // The first callback answers whether to abort, and says yes once the second has counted stopAt
    // reports. The different limits make the run break off at different points.
    WyHLR::ProgressCallback progress([&] { return reports >= stopAt; }, [&](int) { ++reports; });
    EXPECT_EQ(scene.process(kKeepHidden, &progress), eUserBreakTiling) << stopAt;
    for (const WyHLR::Curve* pCurve : curves)
    {
      // The curves held their input points when the run began, so empty arrays show that an
      // aborted run leaves neither input nor partial pieces behind.
      EXPECT_TRUE(pCurve->data().visible.isEmpty()) << stopAt;
      EXPECT_TRUE(pCurve->data().hidden.isEmpty()) << stopAt;
    }
    // One report above the limit is accepted, as the pool has two threads.
    EXPECT_LE(reports, stopAt + 1) << "nothing more runs once the abort is seen";
  }
}

TEST(WyHLRProcessorRun, AnEmptyRunCallsNoCallback)
{
  const ScopedThreadPool pool(4);
  Scene scene;
  int calls = 0;
  // The comma expression counts the query and still answers false, so counting does not abort the
  // run.
  WyHLR::ProgressCallback progress([&] { return ++calls, false; }, [&](int) { ++calls; });
  EXPECT_EQ(scene.process(kKeepHidden, &progress), eOk);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(scene.processor().curvesAndWires().empty());
}

TEST(WyHLRProcessorRun, ThreadsDoNotChangeTheResult)
{
  const auto run = [](int threads) {
    const ScopedThreadPool pool(threads);
    Scene scene;
    // The fixed seed gives both runs the same scene. Points are drawn in whatever order the
    // compiler evaluates the arguments, but both runs go through the same code.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 10.0);
    const auto point = [&] { return OdGePoint3d(coordinate(random), coordinate(random), coordinate(random)); };
    for (int i = 0; i < 60; ++i)
      scene.triangle(point(), point(), point());
    std::vector<WyHLR::Curve*> lines;
    for (int i = 0; i < 200; ++i)
      lines.push_back(scene.line({point(), point(), point()}));
    EXPECT_EQ(scene.process(kKeepHidden), eOk);
    std::vector<OdGePoint3dArray> results;
    for (const WyHLR::Curve* pLine : lines)
    {
      // The results are taken out here because the scene ends with the lambda, and the curve
      // pointers with it.
      results.push_back(pLine->data().visible);
      results.push_back(pLine->data().hidden);
    }
    return results;
  };
  const auto single = run(0);
  const auto many = run(8);
  ASSERT_EQ(single.size(), many.size());
  for (std::size_t i = 0; i < single.size(); ++i)
  {
    ASSERT_EQ(single[i].size(), many[i].size()) << i;
    for (OdGePoint3dArray::size_type k = 0; k < single[i].size(); ++k)
      EXPECT_EQ(single[i][k], many[i][k]) << i;
  }
}

TEST(WyHLRProcessorRun, AMillionTrianglesFinish)
{
  // The clock starts before the mesh is built, so the limit below covers building the scene as
  // well as the run.
  const auto started = std::chrono::steady_clock::now();
  Scene scene;
  // A 500 by 1000 grid at z = 0: a million triangles in one mesh.
  const int rows = 501;
  const int columns = 1001;
  std::vector<OdGePoint3d> grid;
  grid.reserve(std::size_t(rows * columns));
  // At a step of 0.01 the grid covers x from 0 to 10 and y from 0 to 5.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      grid.emplace_back(c * 0.01, r * 0.01, 0.0);
  scene.mesh(rows, columns, grid);
  std::vector<WyHLR::Curve*> lines;
  // The odd 0.0537 keeps the lines off the grid rows, and the last one, at y = 4.9537, is still
  // over the mesh. Odd lines pass in front at z = 1, even ones behind at z = -1.
  for (int i = 0; i < 50; ++i)
    lines.push_back(scene.line({{-1, 0.1 * i + 0.0537, i % 2 ? 1.0 : -1.0}, {11, 0.1 * i + 0.0537, i % 2 ? 1.0 : -1.0}}));
  ASSERT_EQ(scene.process(kKeepHidden), eOk);
  for (int i = 0; i < 50; ++i)
  {
    const double visible = HlrTest::length(lines[std::size_t(i)]->data().visible);
    const double hidden = HlrTest::length(lines[std::size_t(i)]->data().hidden);
    // Each line is 12 long. One behind the mesh loses the 10 over the grid and keeps 1 at either
    // end; one in front keeps all 12.
    EXPECT_NEAR(visible, i % 2 ? 12.0 : 2.0, 1e-6) << i;
    EXPECT_NEAR(hidden, i % 2 ? 0.0 : 10.0, 1e-6) << i;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(seconds, 20.0);
}
} // namespace
