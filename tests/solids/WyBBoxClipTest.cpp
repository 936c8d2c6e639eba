// The box utilities: growing and shrinking, interval and line clipping by
// the slab method, entity boxes with and without the solid modeler, octants.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyBBox.h"
#include "solids/WyBBoxClip.h"

using namespace SolidsTest;

namespace
{
// Runs the box helpers over tables of cases, mostly on the cubes 0..1 and 0..2, where the expected
// numbers can be worked out by hand. Where a call may find nothing, the output is filled with a
// mark beforehand and must still hold it afterwards. The grow, interval, clip and divide tests
// need no modeler. The entity box tests run on the ModelerTest fixture, which installs one before
// each test and restores the resources after it, so a test may swap or remove the modeler halfway.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

OdGeExtents3d cube(double lo, double hi)
{
  return OdGeExtents3d(OdGePoint3d(lo, lo, lo), OdGePoint3d(hi, hi, hi));
}

// Compares the corners only and does not ask for a valid box, so boxes with the minimum above the
// maximum can be expected too.
void expectBox(const OdGeExtents3d& box, const OdGePoint3d& lo, const OdGePoint3d& hi, const char* what)
{
  EXPECT_TRUE(box.minPoint().isEqualTo(lo, OdGeTol(1e-12))) << what;
  EXPECT_TRUE(box.maxPoint().isEqualTo(hi, OdGeTol(1e-12))) << what;
}

OdDbLinePtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return p;
}

// The direction is normalised here, so cases may give one of any length but zero, such as (-1, -1,
// -1).
OdDbRayPtr ray(const OdGePoint3d& base, const OdGeVector3d& dir)
{
  const OdDbRayPtr p = OdDbRay::createObject();
  p->setBasePoint(base);
  p->setUnitDir(dir.normal());
  return p;
}

OdDbXlinePtr xline(const OdGePoint3d& base, const OdGeVector3d& dir)
{
  const OdDbXlinePtr p = OdDbXline::createObject();
  p->setBasePoint(base);
  p->setUnitDir(dir.normal());
  return p;
}
} // namespace

TEST(WyBBoxGrow, SmallAmountsLeaveTheBoxAndLargerOnesMoveEverySide)
{
  struct Case
  {
    bool inflate;
    double amount;
    double lo;
    double hi;
  };
  // An amount of 1e-8 still leaves the box as it is, while 2e-8 moves every side; negative, zero
  // and NaN amounts change nothing. Deflating 0..2 by 0.5 gives 0.5..1.5, and by 1.5 gives
  // 1.5..0.5, with the sides past each other.
  const Case cases[] = {{true, 1e-8, 0, 2},  {false, -1, 0, 2},       {true, 0, 0, 2},
                        {false, kNaN, 0, 2}, {true, 2e-8, -2e-8, 2 + 2e-8}, {false, 0.5, 0.5, 1.5},
                        {false, 1.5, 1.5, 0.5}};
  for (const Case& c : cases)
  {
    OdGeExtents3d box = cube(0, 2);
    c.inflate ? WyBBox::inflateBox(box, c.amount) : WyBBox::deflateBox(box, c.amount);
    expectBox(box, OdGePoint3d(c.lo, c.lo, c.lo), OdGePoint3d(c.hi, c.hi, c.hi), c.inflate ? "inflate" : "deflate");
  }
  // Deflating a box thinner than twice the amount leaves it invalid.
  OdGeExtents3d thin = cube(0, 2);
  WyBBox::deflateBox(thin, 1.5);
  // The crossed sides are neither clamped nor swapped, so a caller has to test the result.
  EXPECT_FALSE(thin.isValidExtents());
}

TEST(WyBBoxIntervals, InclusiveCommonPartInPlace)
{
  struct Case
  {
    // lo..hi is the interval changed in place, c..d the one it is cut with.
    double lo, hi, c, d;
    bool meet;
    double outLo, outHi;
  };
  // Ends count as inside: 0..1 and 1..2 meet in 1..1. When nothing is common, as for 0..1 and
  // 2..3, the first interval keeps its values.
  const Case cases[] = {
    {0, 1, 1, 2, true, 1, 1},     {0, 1, 2, 3, false, 0, 1},   {0, 4, 1, 2, true, 1, 2},
    {1, 2, 0, 4, true, 1, 2},     {0, 2, 1, 3, true, 1, 2},    {1, 3, 0, 2, true, 1, 2},
    {2, 3, 0, 1, false, 2, 3},    {0, 1, -1, 0, true, 0, 0},
  };
  for (const Case& c : cases)
  {
    // Copies, since the call writes to its first two arguments and the case is const.
    double lo = c.lo;
    double hi = c.hi;
    EXPECT_EQ(WyBBox::intersectIntervals(lo, hi, c.c, c.d), c.meet) << c.lo << ".." << c.hi << " " << c.c;
    EXPECT_DOUBLE_EQ(lo, c.outLo);
    EXPECT_DOUBLE_EQ(hi, c.outHi);
  }
}

TEST(WyBBoxClip, InfiniteLinesBySlabs)
{
  struct Case
  {
    OdGePoint3d p;
    OdGeVector3d v;
    OdGeExtents3d box;
    bool hit;
    // Counted in lengths of v, which need not be a unit vector; not compared when hit is false.
    double t0, t1;
    const char* what;
  };
  // Each axis gives a range of t, and the answer is what all three share. From (-5, 0.5) along (1,
  // 1) on 0..1, x allows 5..6 and y allows -0.5..0.5, so nothing is left. From z = 7 along -2, z
  // is 1 at t = 3 and 0 at t = 3.5; the ends are ordered although the line runs downwards. A line
  // with no motion along an axis must lie within that slab, faces included. Negative t is valid,
  // and a vector of length 1e-6 counts as none.
  const Case cases[] = {
    {{-1, -1, -1}, {1, 1, 1}, cube(0, 2), true, 1, 3, "diagonal"},
    {{-5, 0.5, 0.5}, {1, 1, 0}, cube(0, 1), false, 0, 0, "x and y slabs apart"},
    {{0, -10, 0}, {1, 1, 1}, cube(0, 1), false, 0, 0, "x and y slabs apart though x and z meet"},
    {{-1, -1, -1}, {2, 2, 2}, cube(0, 2), true, 0.5, 1.5, "parameters in the vector's units"},
    {{3, 1, 1}, {-1, 0, 0}, cube(0, 2), true, 1, 3, "along x through the box"},
    {{0.5, 5, 0.5}, {0, 1, 0}, cube(0, 1), true, -5, -4, "along y behind the base point"},
    {{0.5, 0.5, 7}, {0, 0, -2}, cube(0, 1), true, 3, 3.5, "along z"},
    {{0, 0.5, -3}, {0, 0, 1}, cube(0, 1), true, 3, 4, "along z in a face plane"},
    {{2, 0.5, 0}, {0, 0, 1}, cube(0, 1), false, 0, 0, "along z beside the box"},
    {{0.5, 0.5, 3}, {1, 1, 0}, cube(0, 1), false, 0, 0, "in a plane above the box"},
    {{-0.5, 0, 0.5}, {1, 1, 0}, cube(0, 1), true, 0.5, 1, "in a plane through the box"},
    {{0.5, 0.5, 0.5}, {1e-6, 0, 0}, cube(0, 1), false, 0, 0, "no length"},
    {{0.5, 0.5, 0.5}, {1, 0, 0}, OdGeExtents3d(), false, 0, 0, "empty box"},
    {{0.5, 0.5, 0.5}, {1, 0, 0}, OdGeExtents3d(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 1)), false, 0, 0,
     "box with minimum above maximum"},
    {{kNaN, 0.5, 0.5}, {1, 0, 0}, cube(0, 1), false, 0, 0, "NaN point"},
    {{0.5, 0.5, 0.5}, {1, kInf, 0}, cube(0, 1), false, 0, 0, "infinite direction"},
    {{0.5, 0.5, 0.5}, {1, 0, 0}, OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(kInf, 1, 1)), false, 0, 0,
     "infinite box"},
  };
  for (const Case& c : cases)
  {
    // Marks that a miss must leave in place.
    double t0 = -99;
    double t1 = -99;
    EXPECT_EQ(WyBBox::clipInfiniteLineAgainstBox(c.p, c.v, c.box, t0, t1), c.hit) << c.what;
    EXPECT_NEAR(t0, c.hit ? c.t0 : -99, 1e-12) << c.what;
    EXPECT_NEAR(t1, c.hit ? c.t1 : -99, 1e-12) << c.what;
  }
}

TEST(WyBBoxClip, RaysConstructionLinesAndLinesGiveNewLines)
{
  const OdGeExtents3d box = cube(0, 2);
  struct Case
  {
    int kind; // 0 ray, 1 construction line, 2 line
    OdGePoint3d a;
    // The direction for a ray or construction line, but the end point for a line.
    OdGeVector3d b;
    bool piece;
    OdGePoint3d start, end;
    const char* what;
  };
  // A ray keeps only t from 0 on: from (3, 1, 1) along +X the box spans t = -3..-1, so nothing is
  // found, while a construction line accepts such a range. The piece runs the way of its source,
  // so the ray from (3, 3, 3) towards the origin starts at (2, 2, 2) and ends at (0, 0, 0).
  const Case cases[] = {
    {0, {1, 1, 1}, {1, 0, 0}, true, {1, 1, 1}, {2, 1, 1}, "ray based inside starts at its base"},
    {0, {-1, 1, 1}, {1, 0, 0}, true, {0, 1, 1}, {2, 1, 1}, "ray through the box"},
    {0, {3, 1, 1}, {1, 0, 0}, false, {}, {}, "ray pointing away"},
    {0, {2, 1, 1}, {1, 0, 0}, false, {}, {}, "ray touching at its base only"},
    {0, {3, 3, 3}, {-1, -1, -1}, true, {2, 2, 2}, {0, 0, 0}, "ray along the diagonal"},
    {1, {5, 1, 1}, {1, 0, 0}, true, {0, 1, 1}, {2, 1, 1}, "construction line behind its base"},
    {1, {5, 1, 3}, {1, 0, 0}, false, {}, {}, "construction line above the box"},
    {2, {0.5, 0.5, 0.5}, {1.5, 1, 0.5}, true, {0.5, 0.5, 0.5}, {1.5, 1, 0.5}, "line inside"},
    {2, {-1, 1, 1}, {3, 1, 1}, true, {0, 1, 1}, {2, 1, 1}, "line through"},
    {2, {1, 1, 1}, {5, 1, 1}, true, {1, 1, 1}, {2, 1, 1}, "line leaving"},
    {2, {3, 1, 1}, {5, 1, 1}, false, {}, {}, "line outside along its axis"},
    {2, {3, 3, 3}, {5, 5, 4}, false, {}, {}, "line outside"},
    {2, {1, 1, 1}, {1, 1, 1}, true, {1, 1, 1}, {1, 1, 1}, "zero length inside"},
    {2, {3, 1, 1}, {3, 1, 1}, false, {}, {}, "zero length outside"},
  };
  for (const Case& c : cases)
  {
    // A line unlike any expected piece: a miss must leave this very object in the output, and a
    // hit must replace it with a new one.
    const OdDbLinePtr pBefore = line(OdGePoint3d(9, 9, 9), OdGePoint3d(9, 9, 8));
    OdDbLinePtr pOut = pBefore;
    if (c.kind == 0)
      WyBBox::clipRayAgainstBox(ray(c.a, c.b), box, pOut);
    else if (c.kind == 1)
      WyBBox::clipXlineAgainstBox(xline(c.a, c.b), box, pOut);
    else
      WyBBox::clipLineAgainstBox(line(c.a, OdGePoint3d::kOrigin + c.b), box, pOut);
    if (!c.piece)
    {
      EXPECT_EQ(pOut.get(), pBefore.get()) << c.what;
      continue;
    }
    ASSERT_NE(pOut.get(), pBefore.get()) << c.what;
    // Looser than 1e-12, as the diagonal's unit vector has rounded components.
    EXPECT_TRUE(pOut->startPoint().isEqualTo(c.start, OdGeTol(1e-9))) << c.what;
    EXPECT_TRUE(pOut->endPoint().isEqualTo(c.end, OdGeTol(1e-9))) << c.what;
  }
  // Null inputs leave the output alone.
  OdDbLinePtr pOut;
  WyBBox::clipRayAgainstBox(OdDbRayPtr(), box, pOut);
  WyBBox::clipXlineAgainstBox(OdDbXlinePtr(), box, pOut);
  WyBBox::clipLineAgainstBox(OdDbLinePtr(), box, pOut);
  EXPECT_TRUE(pOut.isNull());
}

TEST(WyBBoxDivide, OctantsInsetByTheToleranceAndTheShiftedCentre)
{
  struct Case
  {
    bool shift;
    // Index of the octant. The numbers go round the lower layer and then the upper one: 1 is high
    // in x, 3 in y, 5 in x and z, 7 in y and z, and 6 in all three.
    int k;
    OdGePoint3d lo, hi;
  };
  // Centred, 0..2 is split at 1 and each part inset by 0.01, giving 0.01..0.99 and 1.01..1.99.
  // Shifted, the split lies at 1.1 here, giving 0.01..1.09 and 1.11..1.99.
  const Case cases[] = {
    {false, 0, {0.01, 0.01, 0.01}, {0.99, 0.99, 0.99}}, {false, 6, {1.01, 1.01, 1.01}, {1.99, 1.99, 1.99}},
    {false, 1, {1.01, 0.01, 0.01}, {1.99, 0.99, 0.99}}, {false, 3, {0.01, 1.01, 0.01}, {0.99, 1.99, 0.99}},
    {false, 7, {0.01, 1.01, 1.01}, {0.99, 1.99, 1.99}}, {true, 0, {0.01, 0.01, 0.01}, {1.09, 1.09, 1.09}},
    {true, 6, {1.11, 1.11, 1.11}, {1.99, 1.99, 1.99}},  {true, 5, {1.11, 0.01, 1.11}, {1.99, 1.09, 1.99}},
  };
  for (const Case& c : cases)
  {
    OdGeExtents3d octants[8];
    WyBBox::divideBox(cube(0, 2), octants, c.shift, 0.01);
    expectBox(octants[c.k], c.lo, c.hi, c.shift ? "shifted" : "centred");
  }
  // A box thinner than twice the tolerance still gives valid octants.
  OdGeExtents3d octants[8];
  WyBBox::divideBox(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 0.01)), octants, false, 0.01);
  for (const OdGeExtents3d& box : octants)
    EXPECT_TRUE(box.isValidExtents());
  // The lower half in z is 0..0.005; inset by 0.01 its ends become 0.01 and -0.005. They come back
  // in order, so the octant is valid but reaches below the box.
  expectBox(octants[0], OdGePoint3d(0.01, 0.01, -0.005), OdGePoint3d(0.99, 0.99, 0.01), "thin");
}

class WyBBoxEntityBox : public ModelerTest
{
};

TEST_F(WyBBoxEntityBox, ModelerOrOwnExtentsAndTheInvalidPresetForNothing)
{
  const OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 2, 0), 3);
  // Centre (1, 2) with radius 3 spans -2..4 in x and -1..5 in y, flat in z.
  const OdGeExtents3d circleBox(OdGePoint3d(-2, -1, 0), OdGePoint3d(4, 5, 0));
  // Mode 0 uses the full modeler from the fixture's set-up, 1 the one without solids and 2 none;
  // all must give the circle the same box.
  for (int mode = 0; mode < 3; ++mode)
  {
    if (mode == 1)
      useModeler(false);
    if (mode == 2)
      removeModeler();
    OdGeExtents3d box;
    WyBBox::minmaxBox(OdDbEntityPtr(pCircle), box);
    EXPECT_TRUE(box.minPoint().isEqualTo(circleBox.minPoint(), OdGeTol(1e-5))) << mode;
    EXPECT_TRUE(box.maxPoint().isEqualTo(circleBox.maxPoint(), OdGeTol(1e-5))) << mode;
    // The box still holds the circle's extents here, so a null entity has to overwrite them with
    // the inverted preset.
    WyBBox::minmaxBox(OdDbEntityPtr(), box);
    expectBox(box, OdGePoint3d(1, 1, 1), OdGePoint3d(-1, -1, -1), "null entity");
  }
}

TEST_F(WyBBoxEntityBox, SolidsAndTheirPieces)
{
  OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->createBox(2, 4, 6), eOk);
  OdGeExtents3d box;
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), box);
  // The solid is centred on the origin, so sides of 2, 4 and 6 reach 1, 2 and 3 either way.
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(-1, -2, -3), OdGeTol(1e-6)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(1, 2, 3), OdGeTol(1e-6)));

  // A face box is a flat slice of the solid's; a vertex, or no modeler,
  // leaves the caller's preset.
  OdGeExtents3d face;
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), OdDbSubentId(OdDb::kFaceSubentType, 1), face);
  ASSERT_TRUE(face.isValidExtents());
  const OdGeVector3d faceSides = face.maxPoint() - face.minPoint();
  // Which face has index 1 is left open: the smallest side must be zero, whichever axis it lies
  // along.
  EXPECT_NEAR(std::fmin(std::fmin(faceSides.x, faceSides.y), faceSides.z), 0.0, 1e-6);
  OdGeExtents3d edge;
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), OdDbSubentId(OdDb::kEdgeSubentType, 1), edge);
  EXPECT_TRUE(edge.isValidExtents());
  // Lies wholly outside the solid, so it cannot be mistaken for a computed box.
  const OdGeExtents3d preset(OdGePoint3d(7, 7, 7), OdGePoint3d(8, 8, 8));
  OdGeExtents3d vertex = preset;
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), OdDbSubentId(OdDb::kVertexSubentType, 1), vertex);
  expectBox(vertex, preset.minPoint(), preset.maxPoint(), "vertex");
  // Stays removed for the rest of the test; the fixture's tear-down makes the modules available
  // again.
  removeModeler();
  OdGeExtents3d without = preset;
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), OdDbSubentId(OdDb::kFaceSubentType, 1), without);
  expectBox(without, preset.minPoint(), preset.maxPoint(), "no modeler");
  // Without a modeler the solid's own extents.
  WyBBox::minmaxBox(OdDbEntityPtr(pSolid), box);
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(1, 2, 3), OdGeTol(1e-6)));
}
