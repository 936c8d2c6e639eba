// Wide arc segments: corners on the radii, half widths interpolated by the
// chord point's index, the inner side collapsing to the centre, the loops of
// flat and thick bands with their areas against sympy's shoelace on the
// exact corners (data/text/solid_segment_bands.txt), and Open CASCADE's
// prisms of a thick band's bottom and top loops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solids/SolidsSegmentOcct.h"
#include "support/OracleTable.h"

using namespace SegmentTest;

namespace
{
double radiusOf(const OdGePoint3d& p)
{
  return p.distanceTo(OdGePoint3d());
}

// The signed area of the loop about +Z.
double loopArea(const Wy::Db3dSolidFace& face)
{
  return areaVector(loopPoints(face)).z;
}

OracleRecord band(const std::string& name)
{
  return oracleNamed("solid_segment_bands.txt", name);
}

// The band of an oracle record at its deviation.
bool callBand(Call& call, const OracleRecord& r, double thickness)
{
  call.view.m_dDeviation = r.number(6);
  return call(arcSegment(r.number(1), r.number(2), r.number(3), r.number(4), r.number(5)), thickness);
}
} // namespace

TEST(WySolidsSegmentArc, AQuarterBandOfWidthTwoRunsBetweenRadiiElevenAndNine)
{
  const OracleRecord r = band("quarter r10 widths 2");
  const unsigned int n = unsigned(r.integer(7));
  Call call;
  ASSERT_TRUE(callBand(call, r, 0.0));
  EXPECT_EQ(call.status, 0);
  EXPECT_EQ(call.solid.m_nType, 2);
  ASSERT_EQ(call.solid.m_faces.length(), 1u);
  const Wy::Db3dSolidFace& face = call.face(0);
  EXPECT_EQ(face.m_nKind, 1);
  EXPECT_EQ(planeOrigin(face), OdGePoint3d());
  EXPECT_TRUE(OdDbArc::cast(face.m_pCurve).get() != nullptr);
  ASSERT_EQ(face.m_edges.length(), 2 * n);
  EXPECT_TRUE(isClosedLoop(face));
  // The start cap, the inner chords, the end cap, the outer chords back.
  EXPECT_TRUE(samePoint(startOf(face.m_edges[0]), OdGePoint3d(11, 0, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[0]), OdGePoint3d(9, 0, 0)));
  EXPECT_TRUE(samePoint(startOf(face.m_edges[n]), OdGePoint3d(0, 9, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[n]), OdGePoint3d(0, 11, 0)));
  for (unsigned int k = 1; k < n; ++k)
  {
    EXPECT_NEAR(radiusOf(startOf(face.m_edges[k])), 9.0, 1e-12);
    EXPECT_NEAR(radiusOf(startOf(face.m_edges[n + k])), 11.0, 1e-12);
  }
  EXPECT_NEAR(loopArea(face), r.number(8), 1e-9);
  // Frames across the band at the inner chord points, inner to outer.
  const auto frames = frameLines(call.solid);
  ASSERT_EQ(frames.size(), size_t(n - 2));
  for (const auto& frame : frames)
  {
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(radiusOf(frame[0].first), 9.0, 1e-12);
    EXPECT_NEAR(radiusOf(frame[0].second), 11.0, 1e-12);
  }
}

TEST(WySolidsSegmentArc, HalfWidthsRunLinearlyByThePointsIndex)
{
  const OracleRecord r = band("quarter r10 widths 0 and 4");
  ASSERT_EQ(r.integer(7), 5);
  Call call;
  ASSERT_TRUE(callBand(call, r, 0.0));
  const Wy::Db3dSolidFace& face = call.face(0);
  // 2n - 1: no start cap.
  ASSERT_EQ(face.m_edges.length(), 9u);
  EXPECT_TRUE(isClosedLoop(face));
  const double halves[5] = {0.0, 0.5, 1.0, 1.5, 2.0};
  // Edges 0-3 the inner chords from I0 = S, 4 the end cap, 5-8 the outer
  // chords back from Q4.
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_NEAR(radiusOf(startOf(face.m_edges[k])), 10.0 - halves[k], 1e-12) << k;
    EXPECT_NEAR(radiusOf(startOf(face.m_edges[5 + k])), 10.0 + halves[4 - k], 1e-12) << k;
  }
  EXPECT_TRUE(samePoint(startOf(face.m_edges[4]), OdGePoint3d(0, 8, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[4]), OdGePoint3d(0, 12, 0)));
  EXPECT_NEAR(loopArea(face), r.number(8), 1e-9);
  const auto frames = frameLines(call.solid);
  ASSERT_EQ(frames.size(), 3u);
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR(frames[k - 1][0].first.distanceTo(frames[k - 1][0].second), 2 * halves[k], 1e-12) << k;
}

TEST(WySolidsSegmentArc, ABandAsWideAsTheRadiusIsASector)
{
  const OracleRecord r = band("quarter r1 widths 1.5");
  const unsigned int n = unsigned(r.integer(7));
  Call call;
  ASSERT_TRUE(callBand(call, r, 0.0));
  const Wy::Db3dSolidFace& face = call.face(0);
  ASSERT_EQ(face.m_edges.length(), n + 1);
  EXPECT_TRUE(isClosedLoop(face));
  EXPECT_TRUE(samePoint(startOf(face.m_edges[0]), OdGePoint3d(1.75, 0, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[0]), OdGePoint3d()));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[1]), OdGePoint3d(0, 1.75, 0)));
  EXPECT_NEAR(loopArea(face), r.number(8), 1e-12);
  // The frames still cross the band, from its inner points.
  EXPECT_EQ(call.solid.m_frames.length(), n - 2);
}

TEST(WySolidsSegmentArc, OnlyTheEndAtLeastAsWideAsTheRadiusReachesTheCentre)
{
  Call call;
  ASSERT_TRUE(call(arcSegment(1, 0, 90, 1.5, 0.2), 0.0));
  const Wy::Db3dSolidFace& face = call.face(0);
  // r = 1 at 0.01: 7 chord points, 2n edges.
  ASSERT_EQ(face.m_edges.length(), 14u);
  // The start cap ends at the centre; the inner chords begin at S - uS 0.75.
  EXPECT_TRUE(samePoint(startOf(face.m_edges[0]), OdGePoint3d(1.75, 0, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[0]), OdGePoint3d()));
  EXPECT_TRUE(samePoint(startOf(face.m_edges[1]), OdGePoint3d(0.25, 0, 0)));
  EXPECT_TRUE(samePoint(startOf(face.m_edges[7]), OdGePoint3d(0, 0.9, 0)));
  EXPECT_TRUE(samePoint(endOf(face.m_edges[7]), OdGePoint3d(0, 1.1, 0)));
}

TEST(WySolidsSegmentArc, ABandWithinTheDeviationIsOneChordWide)
{
  struct Case
  {
    double w1, w2;
    unsigned int edges;
  };
  for (const Case& c : {Case{0.2, 0.2, 4}, Case{0.0, 0.2, 3}, Case{0.2, 0.0, 3}})
  {
    SCOPED_TRACE(c.w1);
    Call call(1.0);
    ASSERT_TRUE(call(arcSegment(0.5, 0, 90, c.w1, c.w2), 0.0));
    EXPECT_EQ(call.face(0).m_edges.length(), c.edges);
    EXPECT_TRUE(isClosedLoop(call.face(0)));
    EXPECT_TRUE(call.solid.m_frames.isEmpty());
  }
}

TEST(WySolidsSegmentArc, ANegativeThicknessWithinTheToleranceTakesTheOtherOrder)
{
  const OracleRecord r = band("half r5 widths 1 and 3");
  const unsigned int n = unsigned(r.integer(7));
  Call call;
  ASSERT_TRUE(callBand(call, r, -0.5e-10));
  EXPECT_EQ(call.solid.m_nType, 2);
  const Wy::Db3dSolidFace& face = call.face(0);
  ASSERT_EQ(face.m_edges.length(), 2 * n);
  EXPECT_TRUE(isClosedLoop(face));
  // The outer chords first, from Q0 = S + uS 0.5; the same area the other
  // way round.
  const OdGePoint3d start(5.5 * cos(M_PI / 4), 5.5 * sin(M_PI / 4), 0);
  EXPECT_TRUE(samePoint(startOf(face.m_edges[0]), start));
  EXPECT_NEAR(radiusOf(endOf(face.m_edges[n - 2])), 6.5, 1e-12);
  // Then the end cap E_out -> E_in.
  EXPECT_NEAR(radiusOf(endOf(face.m_edges[n - 1])), 3.5, 1e-12);
  EXPECT_NEAR(loopArea(face), -r.number(8), 1e-9);
  // Frames from outer to inner.
  for (const auto& frame : frameLines(call.solid))
    EXPECT_GT(radiusOf(frame[0].first), radiusOf(frame[0].second));
}

TEST(WySolidsSegmentArc, AThickBandIsClosedAtBothLevelsAndAtItsCaps)
{
  for (const char* name : {"quarter r10 widths 2", "half r5 widths 1 and 3", "quarter r1 widths 1.5"})
    for (double t : {2.0, -2.0})
    {
      SCOPED_TRACE(testing::Message() << name << " " << t);
      const OracleRecord r = band(name);
      const unsigned int n = unsigned(r.integer(7));
      const bool sector = std::string(name) == "quarter r1 widths 1.5";
      Call call;
      ASSERT_TRUE(callBand(call, r, t));
      EXPECT_EQ(call.solid.m_nType, 4);
      ASSERT_EQ(call.solid.m_faces.length(), 4u);
      for (unsigned int i = 0; i < 4; ++i)
      {
        EXPECT_EQ(call.face(i).m_nKind, 1) << i;
        EXPECT_TRUE(isClosedLoop(call.face(i))) << i;
      }
      EXPECT_EQ(call.face(0).m_edges.length(), sector ? n + 1 : 2 * n);
      EXPECT_EQ(call.face(1).m_edges.length(), 4u);
      EXPECT_EQ(call.face(3).m_edges.length(), 4u);
      // The bottom takes the flat loop of the other sense, the top the same
      // sense lifted: their areas about +Z are opposite.
      const double area = r.number(8) * (t < 0 ? -1 : 1);
      EXPECT_NEAR(loopArea(call.face(0)), -area, 1e-9);
      EXPECT_NEAR(loopArea(call.face(2)), area, 1e-9);
      for (const OdGePoint3d& p : loopPoints(call.face(2)))
        EXPECT_NEAR(p.z, t, 1e-12);
      // The cap planes look out of the ends along the arc's tangents.
      const double a0 = r.number(2) * M_PI / 180, a1 = r.number(3) * M_PI / 180;
      EXPECT_LT(planeNormal(call.face(1)).dotProduct(OdGeVector3d(-sin(a0), cos(a0), 0)), 0.0);
      EXPECT_GT(planeNormal(call.face(3)).dotProduct(OdGeVector3d(-sin(a1), cos(a1), 0)), 0.0);
      EXPECT_LT(planeNormal(call.face(0)).z * t, 0.0);
      EXPECT_GT(planeNormal(call.face(2)).z * t, 0.0);
      // Risers at the outer and, apart from a sector, the inner points.
      const auto frames = frameLines(call.solid);
      ASSERT_EQ(frames.size(), size_t(n - 2));
      for (const auto& frame : frames)
      {
        ASSERT_EQ(frame.size(), sector ? 1u : 2u);
        for (const auto& line : frame)
          EXPECT_TRUE(samePoint(line.second, line.first + OdGeVector3d(0, 0, t)));
      }
      // Open CASCADE's prisms of the bottom loop up and of the top loop
      // down are one and the same solid of the band's area times |t|.
      const TopoDS_Shape up = occtPrismOfLoop(call.face(0), OdGeVector3d(0, 0, t));
      const TopoDS_Shape down = occtPrismOfLoop(call.face(2), OdGeVector3d(0, 0, -t));
      ASSERT_FALSE(up.IsNull());
      ASSERT_FALSE(down.IsNull());
      const double volume = std::fabs(r.number(8) * t);
      EXPECT_NEAR(std::fabs(occtVolume(up)), volume, 1e-9);
      EXPECT_NEAR(std::fabs(occtVolume(BRepAlgoAPI_Common(up, down).Shape())), volume, 1e-7);
    }
}

TEST(WySolidsSegmentArc, AThickBandsCapsCloseTheEndsBetweenTheLevels)
{
  Call call;
  ASSERT_TRUE(call(arcSegment(10, 0, 90, 2, 2), 2.0));
  const std::vector<OdGePoint3d> start = loopPoints(call.face(1)), end = loopPoints(call.face(3));
  const std::vector<OdGePoint3d> startExpected = {{11, 0, 2}, {11, 0, 0}, {9, 0, 0}, {9, 0, 2}};
  const std::vector<OdGePoint3d> endExpected = {{0, 11, 0}, {0, 11, 2}, {0, 9, 2}, {0, 9, 0}};
  ASSERT_EQ(start.size(), 4u);
  ASSERT_EQ(end.size(), 4u);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(samePoint(start[i], startExpected[i])) << i;
    EXPECT_TRUE(samePoint(end[i], endExpected[i])) << i;
  }
  // A zero width collapses the cap onto its line.
  Call pointed;
  ASSERT_TRUE(pointed(arcSegment(10, 0, 90, 0, 2), 2.0));
  EXPECT_EQ(pointed.face(1).m_nKind, 2);
  EXPECT_TRUE(pointed.face(1).m_edges.isEmpty());
  EXPECT_EQ(pointed.face(3).m_nKind, 1);
  EXPECT_EQ(pointed.face(0).m_edges.length(), 2 * 19u - 1);
}
