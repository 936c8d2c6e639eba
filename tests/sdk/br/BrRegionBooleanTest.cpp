// Region Booleans on Open CASCADE, against closed forms: squares
// 10x10 apart by (5, 5) unite to 175; a centred 4x4 square taken from a
// 10x10 one leaves 84; two unit discs with centres 1 apart share the lens
// 2 pi/3 - sqrt(3)/2, bounded by two arcs of 2 pi/3 each (its perimeter
// 4 pi/3 holds only while the arcs stay exact).
#include <gtest/gtest.h>

#include <cmath>

#include "br/BrTraversers.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "ge/GeMatrix3d.h"
#include "support/GeConstants.h"

namespace
{
// A wrong result here is recorded but does not end the test, because a function that returns a
// value cannot use the ASSERT macros. When no region came out the pointer is null, so a caller has
// to check it before use.
OdDbRegionPtr regionOf(const OdRxObjectPtr& curve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(curve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0].get());
}

OdDbRegionPtr square(double x, double y, double side)
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(x, y));
  p->addVertexAt(1, OdGePoint2d(x + side, y));
  p->addVertexAt(2, OdGePoint2d(x + side, y + side));
  p->addVertexAt(3, OdGePoint2d(x, y + side));
  p->setClosed(true);
  return regionOf(OdRxObjectPtr(p));
}

OdDbRegionPtr disc(double x, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, 0.0, 0.0));
  p->setRadius(radius);
  return regionOf(OdRxObjectPtr(p));
}

// Walks the body from the top: with loops set it adds up the loops of every face, otherwise it
// counts the body's edges. A square with a square hole gives 2 loops and 8 edges.
int countOf(const OdDbRegion& region, bool loops)
{
  OdBrBrep brep;
  region.brep(brep);
  int count = 0;
  if (loops)
  {
    OdBrBrepFaceTraverser faces;
    faces.setBrep(brep);
    for (; !faces.done(); faces.next())
    {
      OdBrFaceLoopTraverser faceLoops;
      faceLoops.setFace(faces.getFace());
      for (; !faceLoops.done(); faceLoops.next())
        ++count;
    }
    return count;
  }
  OdBrBrepEdgeTraverser edges;
  edges.setBrep(brep);
  for (; !edges.done(); edges.next())
    ++count;
  return count;
}

TEST(BrRegionBoolean, AreasLoopsAndEdgesAreTheClosedForms)
{
  struct Case
  {
    const char* name;
    OdDbRegionPtr a, b;
    OdDb::BoolOperType operation;
    double area, perimeter;
    int loops, edges;
  };
  // The perimeters follow from what the overlap hides. The two squares have 80 of outline and lose
  // four stretches of 5, leaving 60; the hole adds its own 16 to the outer 40, giving 56. The
  // united discs have 2 pi less the lens as area, and 4 pi less the lens's 4 pi/3 as perimeter.
  const Case cases[] = {
    {"union of squares", square(0, 0, 10), square(5, 5, 10), OdDb::kBoolUnite, 175.0, 60.0, 1, 8},
    {"square minus a centred square", square(0, 0, 10), square(3, 3, 4), OdDb::kBoolSubtract, 84.0, 56.0, 2, 8},
    {"lens of two unit discs", disc(0, 1), disc(1, 1), OdDb::kBoolIntersect, 2 * kPi / 3 - std::sqrt(3.0) / 2,
     4 * kPi / 3, 1, 2},
    {"union of two unit discs", disc(0, 1), disc(1, 1), OdDb::kBoolUnite, 4 * kPi / 3 + std::sqrt(3.0) / 2,
     8 * kPi / 3, 1, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.a.isNull());
    // The result replaces the body of a, and b is emptied, so each case builds its own two
    // regions. The const on the case covers only the pointers, not the regions behind them.
    ASSERT_EQ(c.a->booleanOper(c.operation, c.b.get()), eOk);
    double area = 0, perimeter = 0;
    ASSERT_EQ(c.a->getArea(area), eOk);
    ASSERT_EQ(c.a->getPerimeter(perimeter), eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
    EXPECT_NEAR(perimeter, c.perimeter, 1e-9);
    EXPECT_EQ(countOf(*c.a, true), c.loops);
    EXPECT_EQ(countOf(*c.a, false), c.edges);
    EXPECT_TRUE(c.b->isNull()) << "the other region is used up";
  }
}

// Refusals leave both regions as they were.
TEST(BrRegionBoolean, RefusalsChangeNothing)
{
  const OdDbRegionPtr a = square(0, 0, 10);
  OdDbRegionPtr above = square(0, 0, 10);
  // Lifted by 1 along z, the square lies in a parallel plane. Its outline still matches that of a,
  // so only the plane can be the ground for refusing it.
  above->transformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 1)));
  const OdDbRegionPtr empty = OdDbRegion::createObject();
  EXPECT_EQ(a->booleanOper(OdDb::kBoolUnite, nullptr), eNullObjectPointer);
  EXPECT_EQ(a->booleanOper(OdDb::kBoolUnite, above.get()), eNotApplicable);
  EXPECT_EQ(a->booleanOper(OdDb::kBoolUnite, empty.get()), eNotApplicable);
  EXPECT_EQ(empty->booleanOper(OdDb::kBoolUnite, a.get()), eNotApplicable);
  EXPECT_EQ(a->booleanOper(OdDb::BoolOperType(7), square(5, 5, 10).get()), eNotApplicable);
  double area = 0;
  ASSERT_EQ(a->getArea(area), eOk);
  EXPECT_DOUBLE_EQ(area, 100.0);
  ASSERT_EQ(above->getArea(area), eOk);
  EXPECT_DOUBLE_EQ(area, 100.0);

  // Subtracting all of it leaves a region without faces.
  ASSERT_EQ(a->booleanOper(OdDb::kBoolSubtract, square(-1, -1, 12).get()), eOk);
  // A region whose faces were all cut away still answers with eOk and an area of zero, unlike the
  // region that never had a body, which is refused as an operand above.
  ASSERT_EQ(a->getArea(area), eOk);
  EXPECT_EQ(area, 0.0);
}
} // namespace
