// How closed curves and regions lie to each other, against GEOS's DE-9IM
// predicates on the same shapes (circles as GEOS buffers of their centres,
// squares as polygons): within gives 2, contains 3, disjoint 1, anything
// else (crossing) 5; touching outlines give 5; and the point-in-curve test.
#include <gtest/gtest.h>

#include <geos_c.h>

#include <cstdio>
#include <memory>
#include <string>

#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "regions/location/WyCurvesLocation.h"
#include "support/DbCurveBuilders.h"
#include "RegionsGeos.h"

namespace
{
// A closed outline both here and in GEOS.
struct Outline
{
  const char* name;
  OdDbCurvePtr curve;
  std::string wkt;
};

OdDbCurvePtr circle(double x, double y, double r)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(r);
  return p;
}

Outline circleOutline(const char* name, double x, double y, double r)
{
  // The text is no WKT but a private form that Geos::shape reads back. std::to_string writes six
  // decimals, so 4.5 becomes 4.500000, and a coordinate finer than 1e-6 would reach GEOS rounded
  // while the entity keeps it whole.
  return {name, circle(x, y, r),
          "BUFFER " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(r)};
}

Outline squareOutline(const char* name, double x0, double y0, double x1, double y1)
{
  const auto c = [](double v) { return std::to_string(v); };
  // The polyline has four vertices and is closed by its flag, whereas a WKT ring has to repeat its
  // first corner, hence x0 y0 at both ends of the text.
  return {name, DbTest::lightweight({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true),
          "POLYGON((" + c(x0) + " " + c(y0) + "," + c(x1) + " " + c(y0) + "," + c(x1) + " " + c(y1) + "," + c(x0) +
            " " + c(y1) + "," + c(x0) + " " + c(y0) + "))"};
}

class Geos : public GeosContext
{
public:
  // The location DE-9IM gives: within 2, contains 3, disjoint 1, else 5.
  int location(const Outline& a, const Outline& b) const
  {
    const Geometry ga = shape(a.wkt), gb = shape(b.wkt);
    // GEOS predicates return 1 for true, 0 for false and 2 for an exception, so a plain truth test
    // would take a failure for a hit. Within and contains both hold when one outline touches the
    // other from inside, so such a pair would come out as 2 or 3 here; the outlines compared must
    // therefore stay clear of each other or truly cross.
    if (GEOSWithin_r(m_context, ga.get(), gb.get()) == 1)
      return 2;
    if (GEOSContains_r(m_context, ga.get(), gb.get()) == 1)
      return 3;
    // A predicate that fails ends up as 5, the same as a crossing.
    return GEOSDisjoint_r(m_context, ga.get(), gb.get()) == 1 ? 1 : 5;
  }

private:
  // "BUFFER x y r" is a circle of 256 sides a quarter; else WKT.
  Geometry shape(const std::string& text) const
  {
    double x = 0, y = 0, r = 0;
    // The literal BUFFER has to match before any number is read, so a POLYGON text fails at its
    // first letter and goes on to the WKT reader.
    if (std::sscanf(text.c_str(), "BUFFER %lf %lf %lf", &x, &y, &r) == 3)
    {
      GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_context, 1, 2);
      GEOSCoordSeq_setXY_r(m_context, seq, 0, x, y);
      // The point takes over the coordinate sequence, so seq is not destroyed separately; the
      // point itself is freed by its own Deleter once the buffer is made.
      const Geometry centre(GEOSGeom_createPoint_r(m_context, seq), Deleter{m_context});
      // With 1024 sides in all, the polygon runs inside the true circle by at most r(1 -
      // cos(pi/1024)), about 4.7e-5 at r = 10. Outlines that pass closer than that could get
      // another answer from GEOS than from the exact curves.
      return Geometry(GEOSBuffer_r(m_context, centre.get(), r, 256), Deleter{m_context});
    }
    return read(text);
  }
};

// Expects a single closed curve, as only the first region made is handed back.
OdDbRegionPtr regionOf(const OdDbCurvePtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return OdDbRegion::cast(regions[0]);
}

// TEST_F takes the fixture's class name as the suite name, so the alias is what makes these tests
// run as CurvesLocation on the shared fixture.
typedef RegionsWithAcis CurvesLocation;
} // namespace

TEST_F(CurvesLocation, ClosedCurvesAndRegionsLieAsGeosSays)
{
  // The circle at (4.5, 4.5) has its centre 6.36 from the origin, so its nearest point is 5.36
  // away: disjoint from r5 although their boxes overlap, which a test of boxes alone would miss.
  // It reaches out to 7.36 and so lies within r10. The circle at (5, 0) spans x from 4 to 6 and
  // cuts r5.
  const Outline kOutlines[] = {
    circleOutline("circle r5", 0, 0, 5),
    circleOutline("circle r10", 0, 0, 10),
    circleOutline("circle far away", 30, 30, 1),
    circleOutline("circle near r5's box corner", 4.5, 4.5, 1),
    circleOutline("circle crossing r5", 5, 0, 1),
    squareOutline("square inside r5", -1, -1, 1, 1),
    squareOutline("square about r10", -20, -20, 20, 20),
  };
  const Geos geos;
  // Both orders of a pair are run, 42 cases from seven outlines, so a 2 one way has to show up as
  // a 3 the other way.
  for (const Outline& a : kOutlines)
    for (const Outline& b : kOutlines)
    {
      // An outline against itself is left out: GEOS finds equal shapes within each other, so the
      // expected value would be 2 for a pair whose outlines coincide.
      if (&a == &b)
        continue;
      SCOPED_TRACE(std::string(a.name) + " against " + b.name);
      const int expected = geos.location(a, b);
      EXPECT_EQ(WyCurves::CalcLocation(a.curve, b.curve, 1e-6), expected);
      // The same pair as regions has to give the same number as the curves.
      EXPECT_EQ(WyCurves::CalcLocation(regionOf(a.curve), regionOf(b.curve), 1e-6), expected);
    }
}

TEST_F(CurvesLocation, TouchingOutlinesAreUndecided)
{
  // Circles of radii 5 and 2 whose centres lie 7 apart touch at (5, 0); a
  // polygon of a circle cannot be trusted to touch, so no peer here.
  const OdDbCurvePtr pCircle = circle(0, 0, 5), pTouching = circle(7, 0, 2);
  EXPECT_EQ(WyCurves::CalcLocation(pCircle, pTouching, 1e-6), kWyLocationUndecided);
  EXPECT_EQ(WyCurves::CalcLocation(pTouching, pCircle, 1e-6), kWyLocationUndecided);
  EXPECT_EQ(WyCurves::CalcLocation(regionOf(pCircle), regionOf(pTouching), 1e-6), kWyLocationUndecided);
}

TEST_F(CurvesLocation, OpenCurvesAndMixedKindsAreUndecided)
{
  const OdDbCurvePtr pCircle = circle(0, 0, 5);
  // The line lies well clear of the circle, so an answer of disjoint would be true of its place;
  // undecided comes from its being open.
  const OdDbCurvePtr pLine = DbTest::line(OdGePoint3d(20, 20, 0), OdGePoint3d(21, 20, 0));
  EXPECT_EQ(WyCurves::CalcLocation(pLine, pCircle, 1e-6), kWyLocationUndecided);
  EXPECT_EQ(WyCurves::CalcLocation(pCircle, pLine, 1e-6), kWyLocationUndecided);
  // Two curves of these radii would give 2, since r5 lies within r10. Here one is a curve and the
  // other a region, and that alone leaves it undecided.
  EXPECT_EQ(WyCurves::CalcLocation(pCircle, regionOf(circle(0, 0, 10)), 1e-6), kWyLocationUndecided);
}

TEST_F(CurvesLocation, PointsInsideClosedCurves)
{
  OdDbCurvePtr pCircle = circle(0, 0, 5);
  CONTAINMENTDATA data{};
  EXPECT_TRUE(WyCurves::pointInsideCurve(pCircle, OdGePoint3d(1, 1, 0), data, 1e-6));
  EXPECT_NE(data.inside, 0);
  // Cleared because the call before left inside nonzero, and the next check has to see a 0 that
  // belongs to this call.
  data = CONTAINMENTDATA{};
  EXPECT_FALSE(WyCurves::pointInsideCurve(pCircle, OdGePoint3d(6, 0, 0), data, 1e-6));
  EXPECT_EQ(data.inside, 0);

  // The point (8, 2) lies in the triangle that a closing segment would make, so the refusal shows
  // that an open curve is not closed silently.
  OdDbCurvePtr pOpen = DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  // 7 is a marker: had the call written any verdict before refusing, the marker would be gone.
  data.inside = 7;
  EXPECT_FALSE(WyCurves::pointInsideCurve(pOpen, OdGePoint3d(8, 2, 0), data, 1e-6));
  EXPECT_EQ(data.inside, 7) << "the record is not touched";
  OdDbCurvePtr pNone;
  EXPECT_FALSE(WyCurves::pointInsideCurve(pNone, OdGePoint3d(), data, 1e-6));

  // A clockwise outline: its copy is reversed to face up, the caller's not.
  OdDbCurvePtr pClockwise = DbTest::lightweight({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true);
  EXPECT_TRUE(WyCurves::pointInsideCurve(pClockwise, OdGePoint3d(5, 5, 0), data, 1e-6));
  // In a reversed outline index 1 would hold another corner, so finding (0, 10) there shows that
  // the caller's polyline kept its order.
  OdGePoint3d second;
  OdDbPolyline::cast(pClockwise)->getPointAt(1, second);
  EXPECT_EQ(second, OdGePoint3d(0, 10, 0));
}

TEST(CurvesOverlap, PiecesOfPolylinesAlongEachOther)
{
  const OdDbPolylinePtr pRectangle = DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}, true);
  const OdDbPolylinePtr pCopy = OdDbPolyline::cast(pRectangle->clone());
  const OdDbPolylinePtr pApart = DbTest::lightweight({{20, 0, 0}, {30, 0, 0}, {30, 5, 0}}, false);
  // The variable is shared by all the calls below, each of which overwrites it, also when it
  // returns false.
  WyLocation location = kWyLocationOutside;
  EXPECT_TRUE(WyCurves::doOverlapPolylinePolyline(pRectangle, pCopy, location));
  EXPECT_EQ(location, kWyLocationSecondInside);
  EXPECT_FALSE(WyCurves::doOverlapPolylinePolyline(pRectangle, pApart, location));
  EXPECT_EQ(location, kWyLocationOutside) << "as the last piece tested left it";
  EXPECT_FALSE(WyCurves::doOverlapPolylinePolyline(pRectangle, OdDbPolylinePtr(), location));
  EXPECT_EQ(location, kWyLocationUndecided);
  // The copy still has its four vertices, so the comparison did not use up its argument.
  EXPECT_EQ(pCopy->numVerts(), 4u);

  // The segment is the second party. From x = 2 to 6 it lies inside the side from 0 to 10; from -2
  // to 12 it covers the whole top side, so the first is inside; from 8 to 14 they share only 8 to
  // 10. The one across meets two sides in single points, which is no overlap.
  const struct
  {
    const char* name;
    OdGeLineSeg3d segment;
    bool overlaps;
    WyLocation location;
  } kRows[] = {
    {"on a side", OdGeLineSeg3d(OdGePoint3d(2, 0, 0), OdGePoint3d(6, 0, 0)), true, kWyLocationSecondInside},
    {"the side itself, reversed", OdGeLineSeg3d(OdGePoint3d(10, 0, 0), OdGePoint3d(0, 0, 0)), true,
     kWyLocationSecondInside},
    {"over a side", OdGeLineSeg3d(OdGePoint3d(-2, 5, 0), OdGePoint3d(12, 5, 0)), true, kWyLocationFirstInside},
    {"half over a side", OdGeLineSeg3d(OdGePoint3d(8, 0, 0), OdGePoint3d(14, 0, 0)), true,
     kWyLocationOverlapping},
    {"across", OdGeLineSeg3d(OdGePoint3d(5, -1, 0), OdGePoint3d(5, 6, 0)), false, kWyLocationOutside},
  };
  for (const auto& row : kRows)
  {
    EXPECT_EQ(WyCurves::doOverlapPolylineLine3d(pRectangle, row.segment, location), row.overlaps) << row.name;
    EXPECT_EQ(location, row.location) << row.name;
  }
  EXPECT_FALSE(WyCurves::doOverlapPolylineLine3d(OdDbPolylinePtr(), kRows[0].segment, location));
  EXPECT_EQ(location, kWyLocationUndecided);

  // A half circle of radius 5 about (5, 0) as a bulge of 1, and the same arc.
  const OdDbPolylinePtr pDome = DbTest::lightweight({{10, 0, 1}, {0, 0, 0}}, false);
  // The arc runs through (5, 5), the top of the dome: a bulge of 1 is tan(180°/4), a half circle,
  // and its positive sign turns it counter-clockwise from (10, 0) over the top to (0, 0).
  const OdGeCircArc3d arc(OdGePoint3d(10, 0, 0), OdGePoint3d(5, 5, 0), OdGePoint3d(0, 0, 0));
  EXPECT_TRUE(WyCurves::doOverlapPolylineArc3d(pDome, arc, location));
  EXPECT_EQ(location, kWyLocationSecondInside);
  EXPECT_TRUE(WyCurves::doOverlapPolylinePolyline(pDome, OdDbPolyline::cast(pDome->clone()), location));
  EXPECT_FALSE(WyCurves::doOverlapPolylineArc3d(OdDbPolylinePtr(), arc, location));
  EXPECT_EQ(location, kWyLocationUndecided);
}
