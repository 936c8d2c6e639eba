// FacetModeler's exact Booleans of line and arc regions, against closed
// forms evaluated by sympy (tests/sdk/oracles/fm_bool_oracle.py,
// data/text/fm_bool.txt): union areas with arcs, holes, contours that cross
// or touch themselves, the parts of lines outside a region; every piece of a
// result lies on the source piece whose attributes it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fm/FMProfile2DBool.h"
#include "ge/sisl/SislAbort.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

using FacetModeler::Contour2D;
using FacetModeler::Profile2D;
using FacetModeler::Profile2DBool;
using FacetModeler::Segment2D;

namespace
{
std::vector<std::string> split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty())
      parts.push_back(part);
  return parts;
}

// "c:" or "o:", then "x y bulge metadata" parted by ';'.
Contour2D contourOf(const std::string& text)
{
  Contour2D contour;
  for (const std::string& vertex : split(text.substr(2), ';'))
  {
    std::istringstream in(vertex);
    double x = 0, y = 0, bulge = 0;
    OdUInt64 metadata = 0;
    in >> x >> y >> bulge >> metadata;
    contour.appendVertex({x, y}, bulge, metadata);
  }
  contour.setClosed(text[0] == 'c');
  return contour;
}

Profile2D profileOf(const std::string& text)
{
  Profile2D profile;
  for (const std::string& contour : split(text, '|'))
    profile.push_back(contourOf(contour));
  return profile;
}

// The circle or line a piece lies on, and its length: r = c (1 + b^2) / 4b.
struct Carrier
{
  bool isArc;
  OdGePoint2d center;
  double radius;
  OdGePoint2d start, end;
};

Carrier carrierOf(const Segment2D& s)
{
  const OdGeVector2d chord = s.endPt() - s.startPt();
  if (s.bulge() == 0.0)
    return {false, OdGePoint2d(), 0.0, s.startPt(), s.endPt()};
  const double b = s.bulge();
  const OdGePoint2d center = s.startPt() + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1 - b * b) / (4 * b));
  return {true, center, center.distanceTo(s.startPt()), s.startPt(), s.endPt()};
}

double lengthOf(const Segment2D& s)
{
  const double chord = s.startPt().distanceTo(s.endPt());
  if (s.bulge() == 0.0)
    return chord;
  const double b = std::fabs(s.bulge());
  return chord * (1 + b * b) / (4 * b) * 4 * std::atan(b);
}

// The point lies on the source's circle or line, between its ends for a line.
double offCarrier(const Carrier& c, const OdGePoint2d& p)
{
  if (c.isArc)
    return std::fabs(p.distanceTo(c.center) - c.radius);
  const OdGeVector2d d = c.end - c.start;
  return std::fabs(d.crossProduct(p - c.start)) / d.length();
}

std::vector<Segment2D> segmentsOf(const Profile2D& profile)
{
  std::vector<Segment2D> segments;
  for (const Contour2D& contour : profile)
    for (OdUInt32 i = 0; i < contour.numSegments(); ++i)
    {
      Segment2D s;
      contour.getSegmentAt(i, s);
      segments.push_back(s);
    }
  return segments;
}

// Every piece of the result lies on a source piece of its metadata (sources
// with metadata 0 are not told apart).
void expectOnSources(const Profile2D& result, const Profile2D& sources)
{
  std::multimap<OdUInt64, Carrier> carriers;
  for (const Segment2D& s : segmentsOf(sources))
    carriers.emplace(s.attributes().metadata, carrierOf(s));
  for (const Segment2D& s : segmentsOf(result))
  {
    const auto range = carriers.equal_range(s.attributes().metadata);
    ASSERT_NE(range.first, range.second) << "metadata " << s.attributes().metadata << " of no source";
    bool onOne = false;
    for (auto it = range.first; it != range.second; ++it)
      onOne = onOne || (offCarrier(it->second, s.startPt()) < 1e-9 && offCarrier(it->second, s.endPt()) < 1e-9);
    EXPECT_TRUE(onOne) << "piece from (" << s.startPt().x << ", " << s.startPt().y << ") of metadata "
                       << s.attributes().metadata << " off its source";
  }
}

double areaOf(const Profile2D& profile)
{
  double area = 0.0;
  for (const Contour2D& contour : profile)
    area += contour.signedArea();
  return area;
}

TEST(FMProfile2DBool, AreasAndLengthsAreTheClosedForms)
{
  for (const OracleRecord& r : oracleRecords("fm_bool.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const Profile2D region = profileOf(r.text(2));
    Profile2DBool boolean;
    Profile2D result;
    if (r.text(1) == "union")
    {
      for (const Contour2D& contour : region)
        ASSERT_EQ(boolean.pushRegion(contour), FacetModeler::erOk);
      ASSERT_EQ(boolean.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
      EXPECT_NEAR(areaOf(result), r.number(5), 1e-9 * std::max(1.0, r.number(5)));
      expectOnSources(result, region);
      for (const Contour2D& contour : result)
        EXPECT_TRUE(contour.isClosed());
    }
    else
    {
      Profile2D lines = profileOf(r.text(3));
      const Profile2D source = lines;
      // The result may be the lines themselves.
      ASSERT_EQ(boolean.evalLinesRegion(FacetModeler::eoLinesOutside, lines, region, lines, r.flag(4)),
                FacetModeler::erOk);
      result = lines;
      double length = 0.0;
      for (const Segment2D& s : segmentsOf(result))
        length += lengthOf(s);
      EXPECT_NEAR(length, r.number(5), 1e-9 * std::max(1.0, r.number(5)));
      expectOnSources(result, source);
    }
    EXPECT_EQ(result.size(), std::size_t(r.integer(6)));
  }
}

Contour2D square(double x0, double y0, double x1, double y1, OdUInt64 metadata)
{
  Contour2D c;
  c.appendVertex({x0, y0}, 0, metadata);
  c.appendVertex({x1, y0}, 0, metadata + 1);
  c.appendVertex({x1, y1}, 0, metadata + 2);
  c.appendVertex({x0, y1}, 0, metadata + 3);
  c.setClosed();
  return c;
}

// What the union keeps of each source piece, by metadata: the length along
// it (squares [0,10]^2 and [5,15]^2; a disc of radius 1 about (30, 0) in two
// halves split at its top and bottom, which CGAL parts again where they turn
// in x: each half comes back whole).
TEST(FMProfile2DBool, UnionPiecesKeepTheirSourcesMetadata)
{
  Contour2D disc;
  disc.appendVertex({30, -1}, 1.0, 7);
  disc.appendVertex({30, 1}, 1.0, 8);
  disc.setClosed();
  Profile2DBool boolean;
  boolean.pushRegion(square(0, 0, 10, 10, 1));
  boolean.pushRegion(square(5, 5, 15, 15, 11));
  boolean.pushRegion(disc);
  Profile2D result;
  ASSERT_EQ(boolean.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
  std::map<OdUInt64, double> lengths;
  std::map<OdUInt64, int> counts;
  for (const Segment2D& s : segmentsOf(result))
  {
    lengths[s.attributes().metadata] += lengthOf(s);
    ++counts[s.attributes().metadata];
  }
  const std::map<OdUInt64, double> expected = {{1, 10}, {2, 5},  {3, 5},  {4, 10}, {11, 5},
                                               {12, 10}, {13, 10}, {14, 5}, {7, kPi}, {8, kPi}};
  ASSERT_EQ(lengths.size(), expected.size());
  for (const auto& e : expected)
  {
    EXPECT_NEAR(lengths[e.first], e.second, 1e-12) << "metadata " << e.first;
    EXPECT_EQ(counts[e.first], 1) << "metadata " << e.first;
  }
}

// The square [0,10]^2 notched at its top by quarter arcs about (6,9) and
// (4,9) that meet back to back at (5,9) (area 98 + pi/2), and the square
// [3,7]x[8,12] over the notch (the union is 108), turned about the origin
// in steps of 5 degrees: each vertex is rounded on its own, so the arcs are
// tangent at the cusp only within round-off, falling either way. The cusp
// of the lone contour comes back at its vertex.
TEST(FMProfile2DBool, ArcsMeetingBackToBackAtAnyTurn)
{
  const double q = std::sqrt(2.0) - 1.0;
  const std::vector<std::pair<OdGePoint2d, double>> notched = {
    {{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{6, 10}, q}, {{5, 9}, q}, {{4, 10}, 0}, {{0, 10}, 0}};
  const std::vector<std::pair<OdGePoint2d, double>> cover = {{{3, 8}, 0}, {{7, 8}, 0}, {{7, 12}, 0}, {{3, 12}, 0}};
  for (int degrees = 0; degrees < 360; degrees += 5)
  {
    SCOPED_TRACE(std::to_string(degrees) + " degrees");
    const double c = std::cos(degrees * kPi / 180.0);
    const double s = std::sin(degrees * kPi / 180.0);
    auto turned = [&](const std::vector<std::pair<OdGePoint2d, double>>& vertices) {
      Contour2D contour;
      for (const auto& v : vertices)
        contour.appendVertex({c * v.first.x - s * v.first.y, s * v.first.x + c * v.first.y}, v.second);
      contour.setClosed();
      return contour;
    };
    const Contour2D shape = turned(notched);
    const OdGePoint2d cusp(c * 5 - s * 9, s * 5 + c * 9);
    Profile2DBool alone;
    alone.pushRegion(shape);
    Profile2D result;
    ASSERT_EQ(alone.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_NEAR(areaOf(result), 98 + kPi / 2, 1e-9);
    bool cuspKept = false;
    for (OdUInt32 i = 0; i < result[0].numVerts(); ++i)
    {
      OdGePoint2d p;
      result[0].getVertexAt(i, &p);
      cuspKept = cuspKept || p.distanceTo(cusp) < 1e-12;
    }
    EXPECT_TRUE(cuspKept);

    Profile2DBool joined;
    joined.pushRegion(shape);
    joined.pushRegion(turned(cover));
    ASSERT_EQ(joined.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
    EXPECT_EQ(result.size(), 1u);
    EXPECT_NEAR(areaOf(result), 108.0, 1e-9);
  }
}

// A disc of three arcs split at random angles (bulges no double holds
// exactly), counter-clockwise.
Contour2D discOfThreeArcs(const OdGePoint2d& centre, double radius, std::mt19937& rng)
{
  std::uniform_real_distribution<double> turn(0.0, kTwoPi);
  std::vector<double> angles = {turn(rng), turn(rng), turn(rng)};
  std::sort(angles.begin(), angles.end());
  Contour2D disc;
  for (std::size_t i = 0; i < angles.size(); ++i)
  {
    const double sweep = i + 1 < angles.size() ? angles[i + 1] - angles[i] : angles[0] + kTwoPi - angles[i];
    disc.appendVertex(centre + OdGeVector2d(std::cos(angles[i]), std::sin(angles[i])) * radius,
                      std::tan(sweep / 4.0));
  }
  disc.setClosed();
  return disc;
}

// The area two discs cover: both less the lens they share,
// r1^2 acos((d^2 + r1^2 - r2^2) / 2 d r1) + r2^2 acos(...) - the kite
// sqrt((-d + r1 + r2)(d + r1 - r2)(d - r1 + r2)(d + r1 + r2)) / 2.
double twoDiscsArea(double r1, double r2, double d)
{
  const double both = kPi * (r1 * r1 + r2 * r2);
  if (d >= r1 + r2)
    return both;
  if (d <= std::fabs(r1 - r2))
    return kPi * std::max(r1, r2) * std::max(r1, r2);
  const double lens = r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
                      r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
                      0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
  return both - lens;
}

// Random pairs of discs, each of three arcs, against the closed form; pairs
// within 1e-3 of touching are skipped.
TEST(FMProfile2DBool, RandomDiscPairsCoverTheirClosedFormArea)
{
  std::mt19937 rng(80);
  std::uniform_real_distribution<double> coordinate(-5.0, 5.0);
  std::uniform_real_distribution<double> size(0.5, 3.0);
  int tested = 0;
  while (tested < 150)
  {
    const OdGePoint2d c1(coordinate(rng), coordinate(rng)), c2(coordinate(rng), coordinate(rng));
    const double r1 = size(rng), r2 = size(rng);
    const double d = c1.distanceTo(c2);
    if (std::fabs(d - (r1 + r2)) < 1e-3 || std::fabs(d - std::fabs(r1 - r2)) < 1e-3)
      continue;
    ++tested;
    SCOPED_TRACE("pair " + std::to_string(tested));
    Profile2DBool boolean;
    boolean.pushRegion(discOfThreeArcs(c1, r1, rng));
    boolean.pushRegion(discOfThreeArcs(c2, r2, rng));
    Profile2D result;
    ASSERT_EQ(boolean.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
    const double expected = twoDiscsArea(r1, r2, d);
    EXPECT_NEAR(areaOf(result), expected, 1e-9 * expected);
    EXPECT_EQ(result.size(), d > r1 + r2 ? 2u : 1u);
  }
}

int abortNow()
{
  return 1;
}

// Bad input and the abort poll leave the operands and the result as they
// were.
TEST(FMProfile2DBool, RefusalsChangeNothing)
{
  Profile2DBool boolean;
  Contour2D bad = square(0, 0, 1, 1, 0);
  bad.setBulgeAt(1, std::nan(""));
  EXPECT_EQ(boolean.pushRegion(bad), FacetModeler::erInvalidInput);
  Profile2D result;
  result.push_back(square(5, 5, 6, 6, 99));
  const Profile2D before = result;
  ASSERT_EQ(boolean.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
  EXPECT_TRUE(result.empty()) << "nothing pushed: an empty union";

  result = before;
  EXPECT_EQ(boolean.evalPushedRegions(2, result), FacetModeler::erInvalidInput);
  Profile2D lines;
  lines.push_back(bad);
  EXPECT_EQ(boolean.evalLinesRegion(FacetModeler::eoLinesOutside, lines, before, result),
            FacetModeler::erInvalidInput);
  EXPECT_EQ(boolean.evalLinesRegion(FacetModeler::eoUnion, before, before, result), FacetModeler::erInvalidInput);

  boolean.pushRegion(square(0, 0, 1, 1, 0));
  initRegenAbort(&abortNow);
  const int unionCode = boolean.evalPushedRegions(FacetModeler::eoUnion, result);
  const int linesCode = boolean.evalLinesRegion(FacetModeler::eoLinesOutside, before, before, result);
  initRegenAbort(nullptr);
  EXPECT_EQ(unionCode, FacetModeler::erUserBreak);
  EXPECT_EQ(linesCode, FacetModeler::erUserBreak);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_DOUBLE_EQ(result[0].signedArea(), 1.0);
}

// A contour of 10^5 pieces: the regular 10^5-gon of radius 1, whose area is
// n/2 sin(2 pi/n); the lines outside it keep the ring of the 2-gon around.
TEST(FMProfile2DBool, TenToTheFivePieces)
{
  const int n = 100000;
  Contour2D polygon;
  polygon.reserveVertices(n);
  for (int i = 0; i < n; ++i)
    polygon.appendVertex({std::cos(kTwoPi * i / n), std::sin(kTwoPi * i / n)}, 0, OdUInt64(i) + 1);
  polygon.setClosed();
  Profile2DBool boolean;
  boolean.pushRegion(polygon);
  Profile2D result;
  ASSERT_EQ(boolean.evalPushedRegions(FacetModeler::eoUnion, result), FacetModeler::erOk);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].numVerts(), OdUInt32(n));
  // The vertices are the rounded cosines and sines: 1e-16 each, 1e-11 in all.
  EXPECT_NEAR(result[0].signedArea(), 0.5 * n * std::sin(kTwoPi / n), 1e-10);

  Profile2D lines;
  lines.push_back(polygon);
  Profile2D inner;
  inner.push_back(square(-0.5, -0.5, 0.5, 0.5, 0));
  ASSERT_EQ(boolean.evalLinesRegion(FacetModeler::eoLinesOutside, lines, inner, result), FacetModeler::erOk);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_TRUE(result[0].isClosed());
  EXPECT_EQ(result[0].numVerts(), OdUInt32(n));
}
} // namespace
