// Where FacetModeler segments and contours meet, against GEOS for
// straight pieces and sympy's exact roots for arcs
// (tests/sdk/oracles/fm_intersect_oracle.py, data/text/fm_intersections.txt):
// crossings, tangent pairs made on purpose, an overlap reported once, a
// contour against itself with the record of its ends where callers that
// drop it look for it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fm/FMContour2D.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

using FacetModeler::Contour2D;
using FacetModeler::Intersection;
using FacetModeler::Segment2D;

namespace
{
std::vector<std::string> split(const std::string& text)
{
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ';');)
    if (!part.empty())
      parts.push_back(part);
  return parts;
}

Contour2D contourOf(const std::string& text, bool closed)
{
  Contour2D contour;
  for (const std::string& vertex : split(text))
  {
    std::istringstream in(vertex);
    double x = 0, y = 0, bulge = 0;
    in >> x >> y >> bulge;
    contour.appendVertex({x, y}, bulge);
  }
  contour.setClosed(closed);
  return contour;
}

std::vector<Intersection> expectedOf(const std::string& text)
{
  std::vector<Intersection> records;
  for (const std::string& record : split(text))
  {
    std::istringstream in(record);
    int type = 0;
    Intersection r;
    in >> type >> r.pt.x >> r.pt.y;
    r.type = FacetModeler::IntersectionType(type);
    if (r.type == FacetModeler::eiOverlap)
      in >> r.ptOverlapEnd.x >> r.ptOverlapEnd.y;
    records.push_back(r);
  }
  return records;
}

bool sameRecord(const Intersection& a, const Intersection& b)
{
  const double tol = 1e-12;
  return a.type == b.type && IsNear(a.pt, b.pt, tol) &&
         (a.type != FacetModeler::eiOverlap || IsNear(a.ptOverlapEnd, b.ptOverlapEnd, tol));
}

testing::AssertionResult sameRecords(const std::vector<Intersection>& actual, const std::vector<Intersection>& expected)
{
  if (actual.size() != expected.size())
    return testing::AssertionFailure() << actual.size() << " records, expected " << expected.size();
  for (const Intersection& e : expected)
  {
    bool found = false;
    for (const Intersection& a : actual)
      found = found || sameRecord(a, e);
    if (!found)
      return testing::AssertionFailure() << "missing a record of type " << e.type << " at (" << e.pt.x << ", "
                                         << e.pt.y << ")";
  }
  return testing::AssertionSuccess();
}

// The records of a contour against itself without the one of its ends: the
// first of an open contour whose ends lie apart, the last of one whose ends
// coincide; that record is the contour's start.
std::vector<Intersection> withoutOwnEnds(const Contour2D& contour, std::vector<Intersection> records)
{
  OdGePoint2d start, end;
  contour.getVertexAt(0, &start);
  contour.getVertexAt(contour.numVerts() - 1, &end);
  const bool endsMeet = start.distanceTo(end) < 1e-10;
  if (!endsMeet && contour.isClosed())
    return records;
  if (records.empty())
  {
    ADD_FAILURE() << "no record of the contour's ends";
    return records;
  }
  const auto own = endsMeet ? records.end() - 1 : records.begin();
  EXPECT_TRUE(sameRecord(*own, {FacetModeler::eiIntersect, start, OdGePoint2d()}));
  records.erase(own);
  return records;
}

TEST(FMIntersect, ContoursMeetWhereGeosAndSympySay)
{
  for (const OracleRecord& r : oracleRecords("fm_intersections.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const Contour2D a = contourOf(r.text(1), r.flag(2));
    const bool self = r.text(3) == "self";
    const Contour2D b = self ? a : contourOf(r.text(3), r.flag(4));
    const std::vector<Intersection> expected = expectedOf(r.size() > 5 ? r.text(5) : std::string());
    std::vector<Intersection> found(1);
    ASSERT_EQ(a.intersect(self ? a : b, found), FacetModeler::erOk);
    found.erase(found.begin()); // what was there before stays
    EXPECT_TRUE(sameRecords(self ? withoutOwnEnds(a, found) : found, expected)) << "contour";

    Segment2D sa, sb;
    if (self || a.numSegments() != 1 || b.numSegments() != 1 || a.getSegmentAt(0, sa) != FacetModeler::erOk ||
        b.getSegmentAt(0, sb) != FacetModeler::erOk)
      continue;
    Intersection first, second;
    const int count = sa.intersect(sb, first, second);
    std::vector<Intersection> pair;
    for (const Intersection& i : {first, second})
      if (i.type != FacetModeler::eiNone)
        pair.push_back(i);
    EXPECT_EQ(count, int(pair.size()));
    EXPECT_TRUE(sameRecords(pair, expected)) << "segment";
    std::vector<Intersection> withSegment;
    a.intersect(sb, withSegment);
    EXPECT_TRUE(sameRecords(withSegment, expected)) << "contour and segment";
  }
}

TEST(FMIntersect, PiecesOfNoLengthMeetNothing)
{
  const Segment2D dot({1, 1}, {1, 1}, 0.0), line({0, 0}, {2, 2});
  Intersection first, second;
  first.type = FacetModeler::eiIntersect;
  EXPECT_EQ(line.intersect(dot, first, second), 0);
  EXPECT_EQ(first.type, FacetModeler::eiNone);
  EXPECT_EQ(second.type, FacetModeler::eiNone);
  Contour2D contour;
  contour.appendVertex({0, 0});
  contour.appendVertex({0, 0});
  std::vector<Intersection> records;
  EXPECT_EQ(contour.intersect(line, records), FacetModeler::erOk);
  EXPECT_TRUE(records.empty());
  Segment2D segment;
  EXPECT_EQ(contour.getSegmentAt(1, segment), FacetModeler::erParamBounds);
}
} // namespace

// A closed contour of two pieces: they follow one another at both vertices,
// so against itself it has no record (a circle of two half arcs, a lens of
// two shallower ones, a line and an arc closing it).
TEST(FMIntersect, TwoPiecesClosedMeetOnlyAtTheirVertices)
{
  const struct
  {
    const char* name;
    double bulge1, bulge2;
  } cases[] = {{"circle", 1.0, 1.0}, {"lens", 0.5, 0.5}, {"line and arc", 0.0, 0.5}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Contour2D contour;
    contour.appendVertex({2, 0}, c.bulge1);
    contour.appendVertex({-2, 0}, c.bulge2);
    contour.setClosed(true);
    std::vector<Intersection> records;
    ASSERT_EQ(contour.intersect(contour, records), FacetModeler::erOk);
    EXPECT_TRUE(records.empty()) << records.size() << " records, the first at (" << records[0].pt.x << ", "
                                 << records[0].pt.y << ")";
  }
}
