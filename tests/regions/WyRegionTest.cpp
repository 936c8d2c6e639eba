/*
 * Tests how WyContour and WyRegion hold curves and pass them on. Small helpers build closed chains
 * of lines or single arcs, and the tests turn these into polylines, lists, clones and copies and
 * compare the results with values worked out by hand. The curves are held by smart pointers, so
 * several tests compare addresses or reference counts to tell sharing from copying. Self-crossing
 * is tested first on a few simple shapes and at the end against a table of rings laid into many
 * planes.
 */
#include "regions/WyRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <sstream>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ge/GeMatrix3d.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

namespace
{
constexpr double kPi = 3.141592653589793;

OdSmartPtr<OdDbCurve> line(const OdGePoint3d& from, const OdGePoint3d& to)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(from);
  pLine->setEndPoint(to);
  return OdSmartPtr<OdDbCurve>(pLine);
}

// Radius 2 about the default centre. The angles come in degrees and are stored in radians, so 350
// to 10 becomes about 6.109 to 0.175 and the arc runs through zero with a sweep of 20 degrees.
OdSmartPtr<OdDbCurve> arc(double startDeg, double endDeg, const OdGeVector3d& normal)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setNormal(normal);
  pArc->setRadius(2.0);
  pArc->setStartAngle(startDeg * kPi / 180);
  pArc->setEndAngle(endDeg * kPi / 180);
  return OdSmartPtr<OdDbCurve>(pArc);
}

// The closed chain through the points, as lines.
WyContour chain(std::initializer_list<OdGePoint3d> points)
{
  WyContour contour;
  const std::vector<OdGePoint3d> p(points);
  // The modulo closes the chain: with three points the last line runs from p[2] back to p[0]. The
  // contour's normal stays at its default, so a test that needs a plane sets it afterwards.
  for (std::size_t i = 0; i < p.size(); ++i)
    contour.curves.push_back(line(p[i], p[(i + 1) % p.size()]));
  return contour;
}

TEST(WyContour, DefaultsAreEmpty)
{
  const WyContour contour;
  EXPECT_TRUE(contour.curves.empty());
  EXPECT_EQ(contour.normal, OdGeVector3d(0, 0, 0));
  // The default box is inside out, its minimum above its maximum, so it holds no point.
  EXPECT_EQ(contour.extents.minPoint(), OdGePoint3d(1e20, 1e20, 1e20));
  EXPECT_EQ(contour.extents.maxPoint(), OdGePoint3d(-1e20, -1e20, -1e20));
  EXPECT_FALSE(contour.flag);
  const WyRegion region;
  EXPECT_TRUE(region.holes.empty());
  EXPECT_EQ(region.tag, 0);
  EXPECT_EQ(region.normal, OdGeVector3d(0, 0, 0));
}

TEST(WyContour, MakePolylineOnlyOfLinesAndArcs)
{
  // A contour without curves has no polyline either, and the answer is a null pointer.
  EXPECT_TRUE(WyContour().makePolyline().isNull());
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const OdSmartPtr<OdDbCurve>& pOther : {OdSmartPtr<OdDbCurve>(pCircle), OdSmartPtr<OdDbCurve>(pEllipse),
                                              OdSmartPtr<OdDbCurve>(pSpline), OdSmartPtr<OdDbCurve>(pPolyline)})
  {
    // Three good lines come before the other curve, so a null result can only be due to that last
    // curve. A polyline is refused as well, although it could itself consist of lines and arcs.
    WyContour contour = chain({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)});
    contour.curves.push_back(pOther);
    EXPECT_TRUE(contour.makePolyline().isNull()) << OdString(pOther->isA()->name()).c_str();
    // Without a polyline there is nothing to test for crossings, and the answer is false, not an
    // error. A caller cannot read false as proof that the contour is simple.
    EXPECT_FALSE(contour.isSelfintersectingPolyline(1e-10));
  }
}

TEST(WyContour, ThreeLinesGiveFourVertices)
{
  const WyContour contour = chain({OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(0, 3, 0)});
  const OdSmartPtr<OdDbPolyline> pPolyline = contour.makePolyline();
  ASSERT_FALSE(pPolyline.isNull());
  // The start point is repeated as a fourth vertex although the polyline is also marked closed.
  // Code that walks the vertices must expect this double point.
  ASSERT_EQ(pPolyline->numVerts(), 4u);
  EXPECT_TRUE(pPolyline->isClosed());
  for (unsigned int i = 0; i < 4; ++i)
    EXPECT_EQ(pPolyline->getBulgeAt(i), 0.0);
  OdGePoint2d first, last;
  pPolyline->getPointAt(0, first);
  pPolyline->getPointAt(3, last);
  EXPECT_EQ(first, last);
  // The chain left the contour's normal at zero, and the polyline falls back to the Z axis.
  EXPECT_EQ(pPolyline->normal(), OdGeVector3d::kZAxis);
  EXPECT_FALSE(contour.isSelfintersectingPolyline(1e-10));
}

TEST(WyContour, ArcBulgesFollowTheirSweepAndNormal)
{
  // A bulge is the tangent of a quarter of the sweep. From 350 to 10 the sweep is 20 degrees and
  // the bulge tan 5, about 0.0875; a half circle gives tan 45, which is 1; from 90 to 0 the arc
  // goes the long way, 270 degrees, and gives tan 67.5, about 2.414. Turning the arc's normal over
  // changes only the sign.
  const struct
  {
    double start, end;
    OdGeVector3d normal;
    double bulge;
  } cases[] = {
    {350, 10, OdGeVector3d::kZAxis, std::tan(5 * kPi / 180)},
    {350, 10, -OdGeVector3d::kZAxis, -std::tan(5 * kPi / 180)},
    {0, 180, OdGeVector3d::kZAxis, 1.0},
    {90, 0, OdGeVector3d::kZAxis, std::tan(270.0 / 4 * kPi / 180)},
  };
  for (const auto& c : cases)
  {
    WyContour contour;
    contour.curves.push_back(arc(c.start, c.end, c.normal));
    const OdSmartPtr<OdDbPolyline> pPolyline = contour.makePolyline();
    ASSERT_FALSE(pPolyline.isNull());
    EXPECT_NEAR(pPolyline->getBulgeAt(0), c.bulge, 1e-12) << c.start << " " << c.end;
  }
}

// A contour off the world XY plane is traced where it lies: a square upright
// in the plane x = 3 is no self-crossing sliver.
TEST(WyContour, PolylineLiesInTheContoursPlane)
{
  WyContour contour = chain({OdGePoint3d(3, 0, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(3, 2, 2), OdGePoint3d(3, 0, 2)});
  contour.normal = OdGeVector3d(1, 0, 0);
  const OdSmartPtr<OdDbPolyline> pPolyline = contour.makePolyline();
  ASSERT_FALSE(pPolyline.isNull());
  EXPECT_EQ(pPolyline->normal(), OdGeVector3d(1, 0, 0));
  // Vertices are 2D points in the polyline's own plane. Adding the elevation as z and applying
  // planeToWorld brings them back to world points, so the test depends on no particular choice of
  // plane axes.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pPolyline->normal());
  const OdGePoint3d corners[] = {OdGePoint3d(3, 0, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(3, 2, 2),
                                 OdGePoint3d(3, 0, 2), OdGePoint3d(3, 0, 0)};
  // Five vertices for four corners, because the first one is repeated at the end.
  for (unsigned int i = 0; i < 5; ++i)
  {
    OdGePoint2d p;
    pPolyline->getPointAt(i, p);
    DbTest::expectNear(toWorld * OdGePoint3d(p.x, p.y, pPolyline->elevation()), corners[i], 1e-12);
  }
  EXPECT_FALSE(contour.isSelfintersectingPolyline(1e-10));

  // The first and third sides are the diagonals of the square and cross at (3, 1, 1). The normal
  // points the other way this time, so the crossing must be found from either side of the plane.
  WyContour bowTie = chain({OdGePoint3d(3, 0, 0), OdGePoint3d(3, 2, 2), OdGePoint3d(3, 2, 0), OdGePoint3d(3, 0, 2)});
  bowTie.normal = OdGeVector3d(-1, 0, 0);
  EXPECT_TRUE(bowTie.isSelfintersectingPolyline(1e-10));
}

TEST(WyContour, ListsShareTheCurvesInEitherOrder)
{
  const WyContour contour = chain({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)});
  // The list starts with a foreign line. A size of 3 after the call shows that the old content is
  // replaced, not added to.
  std::list<OdSmartPtr<OdDbCurve>> list{line(OdGePoint3d(9, 9, 9), OdGePoint3d(8, 8, 8))};
  contour.getCurvelemListReversed(list);
  ASSERT_EQ(list.size(), 3u);
  auto it = list.begin();
  for (int i = 2; i >= 0; --i, ++it)
    EXPECT_EQ(it->get(), contour.curves[std::size_t(i)].get());
  OdGePoint3d start;
  // The front is now the third line, from (1, 1, 0) to (0, 0, 0). Only the order of the list is
  // reversed, so walking it does not give a chain joined end to start.
  list.front()->getStartPoint(start);
  EXPECT_EQ(start, OdGePoint3d(1, 1, 0)) << "each curve keeps its direction";
  contour.getCurvelemList(list);
  EXPECT_EQ(list.front().get(), contour.curves.front().get());
  EXPECT_EQ(list.size(), 3u);
}

TEST(WyRegion, CloneCopiesDeeplyWithTheRegionsNormal)
{
  WyRegion region;
  region.outer = chain({OdGePoint3d(0, 0, 0), OdGePoint3d(9, 0, 0), OdGePoint3d(9, 9, 0)});
  region.outer.flag = true;
  // Both contours get normals that differ from the region's, and raised flags, so the clone's
  // handling of them shows: the normals are replaced by the region's and the flags drop to false.
  region.outer.normal = OdGeVector3d(0, 1, 0);
  WyContour hole = chain({OdGePoint3d(1, 1, 0), OdGePoint3d(2, 1, 0), OdGePoint3d(2, 2, 0)});
  hole.normal = OdGeVector3d(1, 0, 0);
  hole.flag = true;
  region.holes.push_back(hole);
  region.normal = OdGeVector3d::kZAxis;
  region.tag = -17;
  region.extents = OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(9, 9, 0));

  // The clone belongs to the caller, hence the unique_ptr.
  const std::unique_ptr<WyRegion> pCopy(region.clone());
  EXPECT_EQ(pCopy->tag, -17);
  EXPECT_EQ(pCopy->extents.maxPoint(), OdGePoint3d(9, 9, 0));
  EXPECT_EQ(pCopy->outer.normal, OdGeVector3d::kZAxis);
  ASSERT_EQ(pCopy->holes.size(), 1u);
  EXPECT_EQ(pCopy->holes[0].normal, OdGeVector3d::kZAxis);
  EXPECT_FALSE(pCopy->outer.flag);
  EXPECT_FALSE(pCopy->holes[0].flag);
  ASSERT_EQ(pCopy->outer.curves.size(), 3u);
  EXPECT_NE(pCopy->outer.curves[0].get(), region.outer.curves[0].get()) << "a clone shares no curve";
  OdGePoint3d end;
  pCopy->outer.curves[1]->getEndPoint(end);
  EXPECT_EQ(end, OdGePoint3d(9, 9, 0));

  // Plain copying, unlike clone(), copies the smart pointers and keeps the flags. Moving a line's
  // start through one region therefore shows in the other.
  const WyRegion assigned = region;
  EXPECT_EQ(assigned.outer.curves[0].get(), region.outer.curves[0].get()) << "a copy shares the curves";
  EXPECT_TRUE(assigned.outer.flag);
  OdDbLine::cast(region.outer.curves[0].get())->setStartPoint(OdGePoint3d(-1, 0, 0));
  OdGePoint3d start;
  assigned.outer.curves[0]->getStartPoint(start);
  EXPECT_EQ(start, OdGePoint3d(-1, 0, 0));
}

TEST(WyRegion, ClearKeepsEverythingButTheCurves)
{
  WyRegion region;
  region.outer = chain({OdGePoint3d(0, 0, 0), OdGePoint3d(9, 0, 0), OdGePoint3d(9, 9, 0)});
  region.outer.normal = OdGeVector3d::kZAxis;
  region.outer.flag = true;
  region.holes.push_back(chain({OdGePoint3d(1, 1, 0), OdGePoint3d(2, 1, 0), OdGePoint3d(2, 2, 0)}));
  region.normal = OdGeVector3d::kZAxis;
  region.tag = 5;
  // This extra reference keeps the curve alive after clear(), so that its count can still be read.
  const OdSmartPtr<OdDbCurve> pKept = region.outer.curves[0];
  const long before = pKept->numRefs();
  region.clear();
  EXPECT_TRUE(region.outer.curves.empty());
  EXPECT_TRUE(region.holes.empty());
  EXPECT_EQ(pKept->numRefs(), before - 1) << "the region's reference is released";
  EXPECT_EQ(region.tag, 5);
  EXPECT_EQ(region.normal, OdGeVector3d::kZAxis);
  EXPECT_EQ(region.outer.normal, OdGeVector3d::kZAxis);
  EXPECT_TRUE(region.outer.flag);
}
} // namespace

namespace
{
// Closed chains laid into tilted planes against GEOS's is_simple of the same
// rings in the planes' own coordinates (tests/regions/oracles/contour_simple_oracle.py).
TEST(WyContour, SelfIntersectionAgreesWithGeosInAnyPlane)
{
  // Counts the records, since an empty table would otherwise pass without testing anything.
  std::size_t checked = 0;
  for (const OracleRecord& r : oracleRecords("contour_simple.txt"))
  {
    const OdGeVector3d normal(r.number(0), r.number(1), r.number(2));
    std::istringstream in(r.text(3));
    std::vector<OdGePoint3d> points;
    const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(normal);
    // Reads x y pairs until the text runs out. The shift by (1, 2, 3) moves the ring off the plane
    // through the origin, so the elevation is generally not zero.
    for (double x, y; in >> x >> y;)
      points.push_back(frame * OdGePoint3d(x, y, 0.0) + OdGeVector3d(1, 2, 3));
    WyContour contour;
    for (std::size_t i = 0; i < points.size(); ++i)
      contour.curves.push_back(line(points[i], points[(i + 1) % points.size()]));
    contour.normal = normal;
    // The oracle's flag says that the ring is simple, which is the opposite of what the method
    // returns.
    EXPECT_EQ(contour.isSelfintersectingPolyline(1e-10), !r.flag(4)) << r.text(3) << " normal " << r.text(0)
                                                                      << " " << r.text(1) << " " << r.text(2);
    ++checked;
  }
  EXPECT_GT(checked, 50u);
}
} // namespace
