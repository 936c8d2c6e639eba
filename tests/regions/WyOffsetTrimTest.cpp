#include "regions/offset/WyOffsetTrim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ge/GeMatrix2d.h"
#include "ge/sisl/SislAbort.h"
#include "regions/offset/WyOffsetBuilder.h"
#include "support/OracleTable.h"

namespace
{
using FacetModeler::Contour2D;
using FacetModeler::Profile2D;
using WyOffset::OffsetBuilder;
typedef OffsetBuilder::Segment Record;

const OdGeTol kTol(1e-10, 1e-10);
const double kPi = 3.141592653589793;

struct Vertex
{
  double x, y, bulge;
};

Contour2D contourOf(const std::vector<Vertex>& vertices, bool closed)
{
  Contour2D contour;
  OdUInt64 metadata = 1;
  for (const Vertex& v : vertices)
    contour.appendVertex(OdGePoint2d(v.x, v.y), v.bulge, metadata++);
  contour.setClosed(closed);
  return contour;
}

Contour2D contourOfText(const std::string& text)
{
  std::vector<Vertex> vertices;
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ';');)
  {
    std::istringstream fields(item);
    Vertex v{};
    fields >> v.x >> v.y >> v.bulge;
    vertices.push_back(v);
  }
  return contourOf(vertices, true);
}

double totalArea(const Profile2D& profile)
{
  double area = 0.0;
  for (const Contour2D& contour : profile)
    area += std::fabs(contour.signedArea());
  return area;
}

std::size_t nonEmpty(const Profile2D& profile)
{
  std::size_t count = 0;
  for (const Contour2D& contour : profile)
    count += contour.isEmpty() ? 0 : 1;
  return count;
}

unsigned int offset(const Contour2D& contour, Profile2D& result, double d, OdGe::OffsetCrvExtType gap)
{
  OffsetBuilder builder;
  return builder.getTrimmedOffset(contour, result, d, gap, kTol);
}

// Closed contours against exact areas (sympy) and GEOS buffers, as they are
// and moved far from the origin.
TEST(WyOffsetTrim, ClosedContoursMatchTheOracleAreas)
{
  for (const OracleRecord& row : oracleRecords("trimmed_offsets.txt"))
  {
    const std::string name = row.text(0);
    const auto gap = OdGe::OffsetCrvExtType(row.integer(1));
    const double d = row.number(2);
    const Contour2D source = contourOfText(row.text(3));
    const std::size_t count = std::size_t(row.integer(4));
    const double area = row.number(5);
    const double relTol = row.number(6);
    for (const double shift : {0.0, 1e6})
    {
      Contour2D moved = source;
      moved.transformBy(OdGeMatrix2d::translation(OdGeVector2d(shift, shift)));
      Profile2D result;
      ASSERT_EQ(offset(moved, result, d, gap), 0u) << name << " at " << shift;
      EXPECT_EQ(nonEmpty(result), count) << name << " at " << shift;
      // Measured back at the origin, where the area is not lost to rounding.
      result.transformBy(OdGeMatrix2d::translation(OdGeVector2d(-shift, -shift)));
      EXPECT_NEAR(totalArea(result), area, std::max(relTol, 1e-9) * std::max(area, 1.0)) << name << " at " << shift;
      for (const Contour2D& contour : result)
      {
        EXPECT_TRUE(contour.isClosed()) << name;
        EXPECT_FALSE(contour.isSelfIntersecting(kTol)) << name;
        OdGeExtents2d box;
        contour.addExtents(box);
        EXPECT_GT(box.minPoint().x, -10.0) << name;
        EXPECT_LT(box.maxPoint().x, 20.0) << name;
      }
    }
  }
}

// Fillet and chamfer pieces carry no metadata; straight and arc pieces keep
// the metadata of the source piece they lie along.
TEST(WyOffsetTrim, PiecesKeepTheirSourcePieces)
{
  const Contour2D square = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  struct Case
  {
    OdGe::OffsetCrvExtType gap;
    OdUInt32 vertices;
    OdUInt32 arcs;
  } cases[] = {{OdGe::kFillet, 8, 4}, {OdGe::kChamfer, 8, 0}, {OdGe::kExtend, 4, 0}};
  for (const Case& c : cases)
  {
    Profile2D result;
    ASSERT_EQ(offset(square, result, -1.0, c.gap), 0u);
    ASSERT_EQ(result.size(), 1u);
    const Contour2D& contour = result[0];
    EXPECT_TRUE(contour.isClosed());
    EXPECT_EQ(contour.numVerts(), c.vertices) << c.gap;
    OdUInt32 arcs = 0;
    for (OdUInt32 i = 0; i < contour.numSegments(); ++i)
    {
      FacetModeler::Segment2D piece;
      contour.getSegmentAt(i, piece);
      const OdGeVector2d along = piece.endPt() - piece.startPt();
      const bool side = std::fabs(along.x) < 1e-12 || std::fabs(along.y) < 1e-12;
      if (piece.bulge() != 0.0)
      {
        ++arcs;
        EXPECT_NEAR(std::fabs(piece.bulge()), std::sqrt(2.0) - 1.0, 1e-12);
      }
      if (side && piece.bulge() == 0.0)
      {
        // The side along y = -1 comes from piece 1, x = 11 from piece 2, ...
        const OdUInt64 expected = piece.startPt().y < -0.5 && piece.endPt().y < -0.5   ? 1
                                  : piece.startPt().x > 10.5 && piece.endPt().x > 10.5 ? 2
                                  : piece.startPt().y > 10.5 && piece.endPt().y > 10.5 ? 3
                                                                                       : 4;
        EXPECT_EQ(piece.attributes().metadata, expected) << c.gap << " piece " << i;
      }
      else
        EXPECT_EQ(piece.attributes().metadata, 0u) << c.gap << " piece " << i;
    }
    EXPECT_EQ(arcs, c.arcs) << c.gap;
  }
}

// An open path: one open contour, nothing cut, connectors of the outer
// corners without metadata, the inner corner trimmed.
TEST(WyOffsetTrim, OpenPathWithoutSelfOverlap)
{
  const Contour2D path = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}, false);
  struct Case
  {
    double d;
    OdGe::OffsetCrvExtType gap;
    double length;
  } cases[] = {
      // Left side: inner corner at (10, 0) trimmed, outer at (10, 10) filleted.
      {1.0, OdGe::kFillet, 9.0 + 9.0 + kPi / 2.0 + 10.0},
      {1.0, OdGe::kExtend, 9.0 + 10.0 + 1.0 + 10.0},
      {-1.0, OdGe::kFillet, 10.0 + kPi / 2.0 + 9.0 + 9.0},
  };
  for (const Case& c : cases)
  {
    Profile2D result;
    ASSERT_EQ(offset(path, result, c.d, c.gap), 0u);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FALSE(result[0].isClosed());
    double length = 0.0;
    for (OdUInt32 i = 0; i < result[0].numSegments(); ++i)
    {
      FacetModeler::Segment2D piece;
      result[0].getSegmentAt(i, piece);
      length += WyOffset::BulgeSeg(piece.startPt(), piece.endPt(), piece.bulge()).length();
    }
    EXPECT_NEAR(length, c.length, 1e-9) << c.d << " " << c.gap;
    OdUInt64 first = 0;
    result[0].getVertexAt(0, nullptr, nullptr, &first);
    EXPECT_EQ(first, 1u);
  }
}

// An open path that doubles back on itself: the parts of the offset within
// the distance of the other leg are cut away.
TEST(WyOffsetTrim, OpenHairpinIsCutByTheOtherLeg)
{
  const Contour2D hairpin = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}}, false);
  Profile2D result;
  ASSERT_EQ(offset(hairpin, result, 2.0, OdGe::kFillet), 0u);
  // The inner side lies within 2 of the other leg everywhere.
  EXPECT_FALSE(result.hasNonEmptyContours());
  ASSERT_EQ(offset(hairpin, result, -2.0, OdGe::kExtend), 0u);
  ASSERT_EQ(nonEmpty(result), 1u);
  // Outside: y = -2 from 0 to 12, x = 12 from -2 to 3, y = 3 back to 0.
  double length = 0.0;
  for (OdUInt32 i = 0; i < result[0].numSegments(); ++i)
  {
    FacetModeler::Segment2D piece;
    result[0].getSegmentAt(i, piece);
    length += piece.startPt().distanceTo(piece.endPt());
  }
  EXPECT_NEAR(length, 12.0 + 5.0 + 12.0, 1e-9);
}

TEST(WyOffsetTrim, SmallDistancesAndDegenerateContours)
{
  const Contour2D square = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  Profile2D result;
  // eps is 1e-10 here: ten times it gives the source itself.
  for (const double d : {0.0, 1e-9, -1e-9})
  {
    ASSERT_EQ(offset(square, result, d, OdGe::kFillet), 0u) << d;
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].numVerts(), 4u);
    EXPECT_NEAR(result[0].signedArea(), 100.0, 1e-12);
  }
  ASSERT_EQ(offset(square, result, 2e-9, OdGe::kFillet), 0u);
  EXPECT_NEAR(totalArea(result), 100.0 - 40.0 * 2e-9, 1e-12);

  const Contour2D dot = contourOf({{3, 3, 0}, {3, 3, 0}}, false);
  result.push_back(square);
  EXPECT_EQ(offset(dot, result, 1.0, OdGe::kFillet), WyOffset::kTooSmall);
  EXPECT_TRUE(result.empty());
  result.push_back(square);
  for (const double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
  {
    EXPECT_EQ(offset(square, result, d, OdGe::kFillet), WyOffset::kInvalidOffsetInput);
    EXPECT_TRUE(result.empty());
  }
  // Repeated vertices are dropped before the shells.
  const Contour2D repeated =
      contourOf({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true);
  ASSERT_EQ(offset(repeated, result, -1.0, OdGe::kExtend), 0u);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].numVerts(), 4u);
  EXPECT_NEAR(totalArea(result), 144.0, 1e-9);
}

// Inward offsets that split a closed contour, and sources that cross
// themselves: only closed contours come out.
TEST(WyOffsetTrim, ClosedSourcesGiveClosedContoursOnly)
{
  // A bow tie crossing itself at (5, 5): each lobe shrinks on its own.
  const Contour2D bowTie = contourOf({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true);
  for (const double d : {0.5, -0.5})
    for (const OdGe::OffsetCrvExtType gap : {OdGe::kFillet, OdGe::kExtend})
    {
      Profile2D result;
      ASSERT_EQ(offset(bowTie, result, d, gap), 0u);
      for (const Contour2D& contour : result)
        EXPECT_TRUE(contour.isClosed()) << d << " " << gap;
    }
  // A figure touching itself at a vertex.
  const Contour2D pinched =
      contourOf({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {8, 4, 0}, {8, 8, 0}, {4, 8, 0}, {4, 4, 0}, {0, 4, 0}}, true);
  for (const double d : {0.5, -0.5})
  {
    Profile2D result;
    ASSERT_EQ(offset(pinched, result, d, OdGe::kExtend), 0u);
    EXPECT_TRUE(result.hasNonEmptyContours());
    for (const Contour2D& contour : result)
      EXPECT_TRUE(contour.isClosed()) << d;
  }
}

// The shells of one record: the band between the sides, the wedge from the
// corner to its connector and the half discs at open ends.
TEST(WyOffsetTrim, ShellsOfOneRecord)
{
  Record line;
  line.init(WyOffset::BulgeSeg(OdGePoint2d(0, 0), OdGePoint2d(10, 0)));
  Contour2D shell;
  EXPECT_EQ(line.buildShell(shell, kTol), WyOffset::kNoContour);
  EXPECT_TRUE(shell.isEmpty());
  EXPECT_EQ(line.buildEndCapShell(shell, 0, kTol), WyOffset::kNoContour);
  EXPECT_EQ(line.buildFilletShell(shell, kTol), WyOffset::kNoContour);
  ASSERT_EQ(line.buildSides(2.0, kTol), 0u);
  ASSERT_EQ(line.buildShell(shell, kTol), 0u);
  EXPECT_TRUE(shell.isClosed());
  EXPECT_NEAR(std::fabs(shell.signedArea()), 40.0, 1e-12);
  for (const int end : {0, 1})
  {
    ASSERT_EQ(line.buildEndCapShell(shell, end, kTol), 0u);
    EXPECT_NEAR(shell.signedArea(), 2.0 * kPi, 1e-12) << end;
    OdGePoint2d c;
    shell.getVertexAt(0, &c);
    EXPECT_NEAR(c.x, end == 0 ? 0.0 : 10.0, 0.0);
  }

  // A counter-clockwise quarter of radius 1 offset by 2: the library builds
  // no inner side; the offset makes it the arc beyond the centre, collapsed,
  // so the band runs through the centre.
  Record arc;
  arc.init(WyOffset::BulgeSeg(OdGePoint2d(1, 0), OdGePoint2d(0, 1), std::sqrt(2.0) - 1.0));
  EXPECT_EQ(arc.buildSides(2.0, kTol), unsigned(FacetModeler::erParamBounds));
  EXPECT_EQ(arc.flags[0], 0u);
  EXPECT_EQ(arc.flags[1], unsigned(OffsetBuilder::kSidePresent));
  arc.sides[0] = WyOffset::BulgeSeg(OdGePoint2d(-1, 0), OdGePoint2d(0, -1), std::sqrt(2.0) - 1.0);
  arc.flags[0] = OffsetBuilder::kSidePresent | OffsetBuilder::kSideCollapsed;
  ASSERT_EQ(arc.buildShell(shell, kTol), 0u);
  // The quarter annulus from 1 to 3 and the quarter disc inside it.
  EXPECT_NEAR(std::fabs(shell.signedArea()), 9.0 * kPi / 4.0, 1e-12);

  // A wedge on each side of a corner.
  Record corner = line;
  corner.connectors[0] = WyOffset::BulgeSeg(OdGePoint2d(10, 2), OdGePoint2d(12, 0), -1.0);
  corner.connectors[1] = WyOffset::BulgeSeg(OdGePoint2d(10, -2), OdGePoint2d(12, 0), 1.0);
  corner.flags[0] |= OffsetBuilder::kConnectorPresent;
  ASSERT_EQ(corner.buildFilletShell(shell, kTol), 0u);
  EXPECT_EQ(shell.numVerts(), 3u);
  corner.flags[1] |= OffsetBuilder::kConnectorPresent;
  ASSERT_EQ(corner.buildFilletShell(shell, kTol), 0u);
  EXPECT_EQ(shell.numVerts(), 6u);
}

TEST(WyOffsetTrim, JoinContours)
{
  struct Case
  {
    const char* what;
    OdGePoint2d start;
    double lastBulge;
    unsigned int rc;
    OdUInt32 vertices;
  } cases[] = {
      {"at the end", OdGePoint2d(10, 0), 0.0, 0, 4},
      {"1e-6 further along the line", OdGePoint2d(10 + 1e-6, 0), 0.0, 0, 5},
      {"1e-4 further", OdGePoint2d(10 + 1e-4, 0), 0.0, WyOffset::kNotJoined, 3},
      {"1e-6 along, off the line by 1e-9", OdGePoint2d(10 + 1e-6, 1e-9), 0.0, WyOffset::kNotJoined, 3},
      {"behind the end on the line", OdGePoint2d(10 - 1e-6, 0), 0.0, 0, 5},
      {"after an arc, at the end", OdGePoint2d(10, 0), 0.5, 0, 4},
      {"after an arc, 1e-6 away", OdGePoint2d(10 + 1e-6, 0), 0.5, FacetModeler::erPointNotOnThis, 3},
  };
  for (const Case& c : cases)
  {
    Contour2D a = contourOf({{0, 0, 0}, {5, 0, c.lastBulge}, {10, 0, 0}}, false);
    Contour2D b;
    b.appendVertex(c.start, 0.0, 7);
    b.appendVertex(OdGePoint2d(20, 5), 0.0, 8);
    EXPECT_EQ(WyOffset::joinContours(a, b, kTol), c.rc) << c.what;
    EXPECT_EQ(a.numVerts(), c.vertices) << c.what;
  }
}

TEST(WyOffsetTrim, AppendSegmentStartsANewContourAtAGap)
{
  Profile2D profile;
  WyOffset::appendSegment(profile, WyOffset::BulgeSeg(OdGePoint2d(0, 0), OdGePoint2d(1, 0)), kTol);
  WyOffset::appendSegment(profile, WyOffset::BulgeSeg(OdGePoint2d(1, 0), OdGePoint2d(1, 1), 0.5), kTol);
  WyOffset::appendSegment(profile, WyOffset::BulgeSeg(OdGePoint2d(3, 3), OdGePoint2d(4, 4)), kTol);
  ASSERT_EQ(profile.size(), 2u);
  EXPECT_EQ(profile[0].numVerts(), 3u);
  double bulge = 0.0;
  profile[0].getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(profile[1].numVerts(), 2u);
}

int abortNow()
{
  return 1;
}

TEST(WyOffsetTrim, AnAbortGivesAFailureAndNoResult)
{
  const Contour2D square = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  Profile2D result;
  initRegenAbort(abortNow);
  const unsigned int rc = offset(square, result, -1.0, OdGe::kFillet);
  initRegenAbort(nullptr);
  EXPECT_EQ(rc, unsigned(FacetModeler::erUserBreak));
  EXPECT_TRUE(result.empty());
}

// A closed polygon of many vertices (a circle of chords) offset outwards:
// the area of the chord polygon's parallel body (Steiner). The growth up to
// 10^5 vertices is timed by the benchmark.
TEST(WyOffsetTrim, ManyVerticesFinish)
{
  for (const int n : {1000, 10000})
  {
    std::vector<Vertex> vertices;
    for (int k = 0; k < n; ++k)
      vertices.push_back({100.0 * std::cos(2.0 * kPi * k / n), 100.0 * std::sin(2.0 * kPi * k / n), 0.0});
    const Contour2D polygon = contourOf(vertices, true);
    const double area = std::fabs(polygon.signedArea());
    const double perimeter = 2.0 * n * 100.0 * std::sin(kPi / n);
    const auto begin = std::chrono::steady_clock::now();
    Profile2D result;
    ASSERT_EQ(offset(polygon, result, -1.0, OdGe::kFillet), 0u);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%d vertices: %.2f s\n", n, seconds);
    ASSERT_EQ(nonEmpty(result), 1u);
    EXPECT_NEAR(totalArea(result), area + perimeter + kPi, 1e-9 * area);
  }
}
} // namespace
