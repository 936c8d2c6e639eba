// A region's border curves and faces as entities of their own, and the
// offset of its outline, against closed forms: the kinds and total length
// of each loop's curves (a square 40, a disc 4 pi, a lens two arcs of
// 2 pi/3, a spline circle 2 pi), and the offset areas of
// tests/sdk/oracles/region_offset_oracle.py (Steiner's formula outwards,
// shrunk squares and discs inwards, a dumbbell falling apart in two).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "br/BrTraversers.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegionOffset.h"
#include "db/entities/DbSpline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

namespace
{
// Expects exactly one region from the curve. Failures are only recorded, and an empty result comes
// back as a null pointer for the caller to check.
OdDbRegionPtr regionOf(const OdRxObjectPtr& curve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(curve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0].get());
}

// The corners run counterclockwise from (x0, y0) when x0 < x1 and y0 < y1, and the last argument
// closes the outline, so the fourth side needs no fifth vertex.
OdDbRegionPtr rectangle(double x0, double y0, double x1, double y1)
{
  return regionOf(OdRxObjectPtr(DbTest::lightweight({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true)));
}

OdDbRegionPtr disc(double x, double y, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0.0));
  p->setRadius(radius);
  return regionOf(OdRxObjectPtr(p));
}

// The Boolean works on the region behind the pointer, so although a is passed by value, the
// caller's region is the one that changes and is returned. Pass regions made for this call, or
// ones not needed afterwards.
OdDbRegionPtr combined(OdDbRegionPtr a, OdDb::BoolOperType operation, const OdDbRegionPtr& b)
{
  EXPECT_EQ(a->booleanOper(operation, b.get()), eOk);
  return a;
}

OdDbRegionPtr lens()
{
  return combined(disc(0, 0, 1), OdDb::kBoolIntersect, disc(1, 0, 1));
}

// Two squares 4 x 4 joined at mid height by a corridor 2 long and 1 wide.
OdDbRegionPtr dumbbell()
{
  // The corridor spans x from 4 to 6 and y from 1.5 to 2.5, so the parts share edges without
  // overlapping and the area is 16 + 2 + 16 = 34. Moving the outline in by more than 0.5 closes
  // the corridor and leaves two faces.
  const OdDbRegionPtr left = combined(rectangle(0, 0, 4, 4), OdDb::kBoolUnite, rectangle(4, 1.5, 6, 2.5));
  return combined(left, OdDb::kBoolUnite, rectangle(6, 0, 10, 4));
}

OdDbRegionPtr ellipse()
{
  // The major axis vector has length 3 and the ratio is 0.5, so the half axes are 3 and 1.5.
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  p->set(OdGePoint3d(1, 2, 0), OdGeVector3d::kZAxis, OdGeVector3d(3, 0, 0), 0.5);
  return regionOf(OdRxObjectPtr(p));
}

// The unit circle as a rational quadratic spline of four quarters.
OdDbRegionPtr splineCircle()
{
  return regionOf(OdRxObjectPtr(DbTest::unitCircleSpline()));
}

// L line, A arc, C circle, E ellipse, S spline, R region, ? other.
char kindOf(const OdRxObject* pObject)
{
  if (OdDbLine::cast(pObject).get())
    return 'L';
  if (OdDbArc::cast(pObject).get())
    return 'A';
  if (OdDbCircle::cast(pObject).get())
    return 'C';
  if (OdDbEllipse::cast(pObject).get())
    return 'E';
  if (OdDbSpline::cast(pObject).get())
    return 'S';
  return OdDbRegion::cast(pObject).get() ? 'R' : '?';
}

// Takes the difference of the distances at both ends of the parameter range, so the result does
// not depend on where the curve starts to measure.
double lengthOf(const OdDbCurve& curve)
{
  double start = 0.0, end = 0.0, atStart = 0.0, atEnd = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  EXPECT_EQ(curve.getDistAtParam(start, atStart), eOk);
  EXPECT_EQ(curve.getDistAtParam(end, atEnd), eOk);
  return atEnd - atStart;
}

double areaOf(const OdDbRegion& region)
{
  // Starting from NaN makes a failed getArea that writes nothing show up: EXPECT_NEAR fails for
  // NaN, whereas a start of zero could pass for a real area.
  double area = std::numeric_limits<double>::quiet_NaN();
  region.getArea(area);
  return area;
}

// The areas of the faces, each face exploded as a region of its own.
std::vector<double> faceAreasOf(const OdDbRegion& region)
{
  OdRxObjectPtrArray pieces;
  EXPECT_EQ(region.explode(pieces), eOk);
  // A region with a single face explodes into its border curves, not into regions, so a first
  // piece of another kind means that the region itself is the one face.
  if (!pieces.isEmpty() && kindOf(pieces[0].get()) != 'R')
    return {areaOf(region)};
  std::vector<double> areas;
  for (const OdRxObjectPtr& piece : pieces)
    areas.push_back(areaOf(*OdDbRegion::cast(piece.get())));
  // Sorted, so that the comparison does not rest on the order in which the faces come out.
  std::sort(areas.begin(), areas.end());
  return areas;
}

TEST(BrRegionPieces, ExplodeGivesTheBorderCurvesLoopByLoopOrTheFaces)
{
  struct Case
  {
    const char* name;
    std::function<OdDbRegionPtr()> make;
    std::string kinds;
    double length;  // of all curves; NaN: not checked
    std::vector<double> areas;  // of the regions a face each
  };
  // The ellipse has no elementary closed form for its length, and the two separate squares give
  // regions instead of curves, so both rows leave the length unchecked.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
    {"square", [] { return rectangle(0, 0, 10, 10); }, "LLLL", 40.0, {}},
    {"disc", [] { return disc(1, 1, 2); }, "C", 4 * kPi, {}},
    {"square with a round hole, the outer loop first",
     [] { return combined(rectangle(0, 0, 10, 10), OdDb::kBoolSubtract, disc(5, 5, 2)); }, "LLLLC", 40 + 4 * kPi, {}},
    {"lens of two unit discs", lens, "AA", 4 * kPi / 3, {}},
    {"ellipse", ellipse, "E", nan, {}},
    {"rational spline circle", splineCircle, "S", kTwoPi, {}},
    {"two squares apart", [] { return combined(rectangle(0, 0, 10, 10), OdDb::kBoolUnite, rectangle(20, 0, 30, 5)); },
     "RR", nan, {50.0, 100.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbRegionPtr pRegion = c.make();
    ASSERT_FALSE(pRegion.isNull());
    // Set before exploding, so that each piece can be checked for having taken over the region's
    // colour.
    pRegion->setColorIndex(3);
    OdRxObjectPtrArray pieces;
    // A line placed in the array beforehand shows that explode appends instead of clearing. It is
    // also why the loop over the pieces starts at index 1.
    pieces.append(OdRxObjectPtr(OdDbLine::createObject()));
    ASSERT_EQ(pRegion->explode(pieces), eOk);
    ASSERT_EQ(kindOf(pieces[0].get()), 'L') << "appended to what was there";
    std::string kinds;
    double length = 0.0;
    std::vector<double> areas;
    for (unsigned int i = 1; i < pieces.size(); ++i)
    {
      const OdDbEntity* pEntity = OdDbEntity::cast(pieces[i].get()).get();
      kinds += kindOf(pEntity);
      EXPECT_EQ(pEntity->colorIndex(), 3) << "the region's properties";
      if (const OdDbCurve* pCurve = OdDbCurve::cast(pEntity).get())
        length += lengthOf(*pCurve);
      else
        areas.push_back(areaOf(*OdDbRegion::cast(pEntity)));
    }
    // The string compares order as well as kinds: for the square with a round hole, LLLLC holds
    // only if the four outer sides come before the circle of the hole.
    EXPECT_EQ(kinds, c.kinds);
    OdRxObjectPtrArray geometry;
    ASSERT_EQ(pRegion->explodeGeometry(geometry), eOk);
    std::string geometryKinds;
    for (const OdRxObjectPtr& piece : geometry)
      geometryKinds += kindOf(piece.get());
    EXPECT_EQ(geometryKinds, c.kinds) << "explodeGeometry gives the same pieces";
    if (!std::isnan(c.length))
    {
      EXPECT_NEAR(length, c.length, 1e-9);
    }
    std::sort(areas.begin(), areas.end());
    // Sizes are compared first because the loop below indexes both lists. For the rows that
    // explode into curves both are empty, which also shows that no region came out.
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], c.areas[i], 1e-9);
  }
}

// The curves carry the exact geometry: the lens's arcs are unit arcs about
// the discs' centres, the ellipse keeps its axes, the spline its frame.
TEST(BrRegionPieces, ExplodedCurvesKeepTheirGeometry)
{
  OdRxObjectPtrArray pieces;
  ASSERT_EQ(lens()->explode(pieces), eOk);
  ASSERT_EQ(pieces.size(), 2u);
  std::vector<double> centres;
  for (const OdRxObjectPtr& piece : pieces)
  {
    const OdDbArcPtr pArc = OdDbArc::cast(piece.get());
    ASSERT_FALSE(pArc.isNull());
    EXPECT_NEAR(pArc->radius(), 1.0, 1e-12);
    EXPECT_NEAR(pArc->center().y, 0.0, 1e-12);
    centres.push_back(pArc->center().x);
  }
  // The order of the two arcs is not part of what is tested, so the centres are sorted before they
  // are matched with x = 0 and x = 1.
  std::sort(centres.begin(), centres.end());
  EXPECT_NEAR(centres[0], 0.0, 1e-12);
  EXPECT_NEAR(centres[1], 1.0, 1e-12);

  pieces.clear();
  ASSERT_EQ(ellipse()->explode(pieces), eOk);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pieces[0].get());
  ASSERT_FALSE(pEllipse.isNull());
  EXPECT_TRUE(pEllipse->center().isEqualTo(OdGePoint3d(1, 2, 0)));
  EXPECT_NEAR(pEllipse->majorAxis().length(), 3.0, 1e-12);
  EXPECT_NEAR(pEllipse->radiusRatio(), 0.5, 1e-12);

  pieces.clear();
  ASSERT_EQ(splineCircle()->explode(pieces), eOk);
  const OdDbSplinePtr pSpline = OdDbSpline::cast(pieces[0].get());
  ASSERT_FALSE(pSpline.isNull());
  for (const double t : {0.1, 0.7, 1.3, 2.9, 3.5})
  {
    double start = 0.0, end = 0.0;
    pSpline->getStartParam(start);
    pSpline->getEndParam(end);
    OdGePoint3d p;
    // t counts quarters of the parameter range: 1.3 is sampled at 32.5 percent of the way from
    // start to end. Points between the ends tell whether the weights survived, since a polynomial
    // spline cannot follow a circle exactly.
    ASSERT_EQ(pSpline->getPointAtParam(start + (end - start) * t / 4, p), eOk);
    EXPECT_NEAR(p.asVector().length(), 1.0, 1e-12) << t;
  }

  const OdDbRegionPtr pEmpty = OdDbRegion::createObject();
  pieces.clear();
  // Without a body explode refuses and must add nothing, so the array is cleared beforehand.
  EXPECT_EQ(pEmpty->explode(pieces), eNotApplicable);
  EXPECT_TRUE(pieces.isEmpty());
}

// One row of the oracle table. The areas are listed in ascending order, as faceAreasOf returns
// them, and there is room for two faces; only the first faces entries are compared.
struct Offset
{
  std::string name;
  double distance;
  int faces;
  double areas[2];
};

const std::vector<Offset>& offsets()
{
  // The member pointers bind the columns in this order, so a column moved in the table has to move
  // here too. The static keeps the rows after the first call.
  static const std::vector<Offset> s_rows = oracleTableOf<Offset>(
      "region_offsets.txt", &Offset::name, &Offset::distance, &Offset::faces, &Offset::areas);
  return s_rows;
}

OdDbRegionPtr regionFor(const std::string& name)
{
  // rfind with position 0 matches only at the start of the name, so the rest of a row's name is
  // free and several rows can share one shape. A name that fits none of the prefixes is recorded
  // as a failure and gets the dumbbell.
  if (name.rfind("square 10", 0) == 0)
    return rectangle(0, 0, 10, 10);
  if (name.rfind("disc 2", 0) == 0)
    return disc(3, -1, 2);
  if (name.rfind("lens", 0) == 0)
    return lens();
  EXPECT_EQ(name.rfind("dumbbell", 0), 0u) << name;
  return dumbbell();
}

TEST(BrRegionPieces, OffsetAreasAreTheClosedForms)
{
  // With an empty table the loop would check nothing and the test would pass, so that case is
  // ruled out first.
  ASSERT_FALSE(offsets().empty());
  for (const Offset& o : offsets())
  {
    SCOPED_TRACE(o.name);
    const OdDbRegionPtr pRegion = regionFor(o.name);
    OdGeVector3d normal, offsetNormal;
    ASSERT_EQ(pRegion->getNormal(normal), eOk);
    OdDbRegionPtr pResult;
    ASSERT_EQ(odDbOffsetRegion(*pRegion, o.distance, pResult), eOk);
    ASSERT_FALSE(pResult.isNull());
    ASSERT_EQ(pResult->getNormal(offsetNormal), eOk);
    EXPECT_TRUE(offsetNormal.isEqualTo(normal)) << "the same side up";
    const std::vector<double> areas = faceAreasOf(*pResult);
    // Has to stop the test when the counts differ, because the loop below uses the number of faces
    // found to index the row's fixed array.
    ASSERT_EQ(int(areas.size()), o.faces);
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], o.areas[i], 1e-9 * std::max(1.0, o.areas[i]));
  }
}

// Off the XY plane the outline moves in the region's own plane.
TEST(BrRegionPieces, OffsetOfATiltedRegionStaysInItsPlane)
{
  const OdDbRegionPtr pRegion = disc(0, 0, 2);
  // The axis is oblique and does not pass through the disc's centre, so the rotation moves the
  // region as well as tilting it. An offset worked out in the XY plane would then miss.
  const OdGeMatrix3d tilt = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 1, 0).normal(), OdGePoint3d(1, 2, 3));
  ASSERT_EQ(pRegion->transformBy(tilt), eOk);
  OdDbRegionPtr pResult;
  ASSERT_EQ(odDbOffsetRegion(*pRegion, 0.5, pResult), eOk);
  EXPECT_NEAR(areaOf(*pResult), kPi * 2.5 * 2.5, 1e-9);
  OdGePlane plane, offsetPlane;
  OdDb::Planarity planarity;
  ASSERT_EQ(pRegion->getPlane(plane, planarity), eOk);
  ASSERT_EQ(pResult->getPlane(offsetPlane, planarity), eOk);
  EXPECT_TRUE(offsetPlane.normal().isEqualTo(plane.normal()));
  // Equal normals only make the planes parallel; a point of the offset's plane at distance zero
  // from the first makes them the same plane.
  EXPECT_NEAR(plane.signedDistanceTo(offsetPlane.pointOnPlane()), 0.0, 1e-9);
}

TEST(BrRegionPieces, OffsetRefusalsLeaveTheResultAlone)
{
  struct Refusal
  {
    const char* name;
    std::function<OdDbRegionPtr()> make;
    double distance;
    OdResult result;
  };
  // The ring in the fourth row is 1 wide, so moving every outline by 1 into the material leaves
  // nothing. The two unit squares stand 4 apart and would not meet when grown by 1; having two
  // faces is enough for a refusal. The last row is the limit case, where the square shrinks to a
  // point.
  const Refusal refusals[] = {
    {"distance not a number", [] { return rectangle(0, 0, 10, 10); }, std::nan(""), eInvalidInput},
    {"infinite distance", [] { return rectangle(0, 0, 10, 10); }, -HUGE_VAL, eInvalidInput},
    {"no body", [] { return OdDbRegion::createObject(); }, 1.0, eNotApplicable},
    {"holes that grow over everything",
     [] { return combined(rectangle(0, 0, 10, 10), OdDb::kBoolSubtract, rectangle(1, 1, 9, 9)); }, -1.0,
     eGeneralModelingFailure},
    {"two faces", [] { return combined(rectangle(0, 0, 1, 1), OdDb::kBoolUnite, rectangle(5, 0, 6, 1)); }, 1.0,
     eNotApplicable},
    {"a disc moved in past its centre", [] { return disc(0, 0, 2); }, -2.5, eGeneralModelingFailure},
    {"a square moved in by half its side", [] { return rectangle(0, 0, 10, 10); }, -5.0, eGeneralModelingFailure},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    const OdDbRegionPtr pRegion = r.make();
    const OdDbRegionPtr pBefore = rectangle(0, 0, 1, 1);
    // Both pointers share one region, so comparing addresses afterwards shows that a refusal
    // neither cleared nor replaced the caller's result.
    OdDbRegionPtr pResult = pBefore;
    EXPECT_EQ(odDbOffsetRegion(*pRegion, r.distance, pResult), r.result);
    EXPECT_EQ(pResult.get(), pBefore.get());
  }
  // A hole's outline moves the other way, and a hole that closes up is gone:
  // 10 x 10 less a disc of radius 2 moved by d is (10 + 2 d)^2 - (4 - pi) d^2
  // less pi (2 - d)^2 while d < 2.
  for (const double d : {1.0, -1.0, 3.0})
  {
    SCOPED_TRACE(d);
    OdDbRegionPtr pMoved;
    ASSERT_EQ(odDbOffsetRegion(*combined(rectangle(0, 0, 10, 10), OdDb::kBoolSubtract, disc(5, 5, 2)), d, pMoved),
              eOk);
    // Outwards the corners become quarter circles, which takes (4 - pi) d^2 off the grown square;
    // inwards they stay sharp. For d = 1 that is 144 - (4 - pi), for d = -1 simply 8 x 8 = 64.
    const double outer = d > 0 ? (10 + 2 * d) * (10 + 2 * d) - (4 - kPi) * d * d : (10 + 2 * d) * (10 + 2 * d);
    // The hole's radius is 2 - d: 1 for d = 1, so the areas come to 140, and 3 for d = -1, giving
    // 64 - 9 pi. At d = 3 the hole is gone; without the condition the square of -1 would still
    // take off pi.
    EXPECT_NEAR(areaOf(*pMoved), outer - (d < 2 ? kPi * (2 - d) * (2 - d) : 0.0), 1e-9);
  }
  // No distance gives a copy of the same outline.
  OdDbRegionPtr pResult;
  ASSERT_EQ(odDbOffsetRegion(*disc(0, 0, 2), 0.0, pResult), eOk);
  EXPECT_NEAR(areaOf(*pResult), 4 * kPi, 1e-12);
}
} // namespace
