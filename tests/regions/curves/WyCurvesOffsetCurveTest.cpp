/*
 * Checks WyCurves::offsetCurve, for both of its output containers, and WyCurves::isLine. The main
 * table test installs a modeler that counts its calls, then compares the outcome with the curve's
 * own getOffsetCurves by number and length, so it shows both which route was taken and that the
 * result is the same. Further tests cover positions at a known distance, the behaviour with no
 * modeler installed, and failed offsets, which have to return false and empty the output.
 */
#include "regions/curves/WyCurvesOffsetCurve.h"

#include <gtest/gtest.h>

#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "regions/curves/CurvesFixture.h"
#include "regions/curves/WyCurvesBasics.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

using namespace CurvesTest;

namespace
{
typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>> ObjectArray;

class WyCurvesOffsetCurve : public ::testing::Test
{
protected:
  CWyOstrelRegionModeler m_modeler;
  // Declared after m_modeler because members are built in declaration order and destroyed in
  // reverse: the modeler has to exist before it is installed and until the installation ends.
  WithModeler m_installed{m_modeler};
};

CurvePtr openSpline()
{
  return CurvePtr(DbTest::splineOf({2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}}));
}

// A modeler that counts its offsets.
class CountingModeler : public CWyOstrelRegionModeler
{
public:
  // Counts before forwarding, so an offset that fails is counted as well. m_side holds the side of
  // the latest call.
  bool MakeOffsetCurves(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                        std::vector<OdSmartPtr<OdDbCurve>>& curves) override
  {
    ++m_calls;
    m_side = side;
    return CWyOstrelRegionModeler::MakeOffsetCurves(curve, distance, side, curves);
  }
  int m_calls = 0;
  int m_side = 0;
};
} // namespace

TEST(WyCurvesOffsetCurveRoutes, TheModelerOffsetsClosedAndOtherKinds)
{
  CountingModeler modeler;
  const WithModeler installed(modeler);
  const struct
  {
    const char* name;
    CurvePtr curve;
    bool useModeler;
    // Calls expected from one offsetCurve. The loop makes two, one for each container, hence the
    // factor 2 in its check.
    int modelerCalls;
  } cases[] = {
    {"closed circle", circle(0, 0, 2), true, 1},
    {"line", line(0, 0, 4, 0), true, 1},
    {"arc", arc(0, 0, 2, 0, 1), true, 1},
    {"closed spline", CurvePtr(DbTest::unitCircleSpline()), true, 1},
    {"open spline", openSpline(), true, 0},
    {"ray", ray(), true, 0},
    {"xline", xline(), true, 0},
    {"closed circle, no modeler asked", circle(0, 0, 2), false, 0},
  };
  // Open splines, rays and xlines expect 0 calls even when the modeler is asked for: their own
  // offset answers directly.
  for (const auto& c : cases)
  {
    modeler.m_calls = 0;
    // An unrelated line sits in both outputs beforehand. If offsetCurve appended instead of
    // replacing, the sizes below would be one too large.
    std::vector<CurvePtr> curves{line(9, 9, 9, 8)};
    ObjectArray objects;
    objects.append(OdRxObjectPtr(line(9, 9, 9, 8)));
    // The answer is the curve's own offset's, taken here or by the modeler.
    OdRxObjectPtrArray own;
    const bool ok = c.curve->getOffsetCurves(0.5, own) == eOk;
    EXPECT_EQ(WyCurves::offsetCurve(c.curve, 0.5, 7, curves, c.useModeler), ok) << c.name;
    EXPECT_EQ(WyCurves::offsetCurve(c.curve, 0.5, 7, objects, c.useModeler), ok) << c.name;
    EXPECT_EQ(modeler.m_calls, 2 * c.modelerCalls) << c.name;
    if (c.modelerCalls)
    {
      // 7 differs from the initial 0 of m_side, so finding it here means the side was handed
      // through.
      EXPECT_EQ(modeler.m_side, 7);
    }
    // ASSERT and not EXPECT, because the loop below indexes both containers up to own.size().
    ASSERT_EQ(curves.size(), own.size()) << c.name;
    ASSERT_EQ(objects.size(), own.size()) << c.name;
    for (unsigned i = 0; i < own.size(); ++i)
    {
      const OdDbCurvePtr pOwn = OdDbCurve::cast(own[i].get());
      EXPECT_NEAR(WyCurves::getLength(curves[i]), WyCurves::getLength(pOwn), 1e-9) << c.name;
      EXPECT_NEAR(WyCurves::getLength(OdDbCurve::cast(objects[i].get())), WyCurves::getLength(pOwn), 1e-9);
    }
  }
}

TEST_F(WyCurvesOffsetCurve, CirclesAndLinesAtTheDistance)
{
  std::vector<CurvePtr> curves;
  ASSERT_TRUE(WyCurves::offsetCurve(circle(1, 1, 2), 1.0, 0, curves, true));
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(WyCurves::getType(curves[0]), 1);
  EXPECT_NEAR(OdDbCircle::cast(curves[0].get())->radius(), 3.0, 1e-12);
  // A line moves to the right of its direction for a positive distance.
  ASSERT_TRUE(WyCurves::offsetCurve(line(0, 0, 4, 0), 1.0, 0, curves, false));
  // The circle from the first call is still in curves when the second starts, so a size of 1 also
  // shows that it was dropped.
  ASSERT_EQ(curves.size(), 1u);
  OdGePoint3d start;
  curves[0]->getStartPoint(start);
  expectNear(start, OdGePoint3d(0, -1, 0), 1e-12);
}

TEST(WyCurvesOffsetCurveWithoutModeler, OnlyTheOwnOffsetsAnswer)
{
  const NoModeler none;
  std::vector<CurvePtr> curves{line(9, 9, 9, 8)};
  ObjectArray objects;
  objects.append(OdRxObjectPtr(line(9, 9, 9, 8)));
  // A circle does not fall back to its own offset when the modeler is asked for and none is
  // installed; with useModeler false, further down, the same offset succeeds.
  EXPECT_FALSE(WyCurves::offsetCurve(circle(0, 0, 2), 0.5, 0, curves, true));
  EXPECT_TRUE(curves.empty());
  EXPECT_FALSE(WyCurves::offsetCurve(circle(0, 0, 2), 0.5, 0, objects, true));
  EXPECT_TRUE(objects.isEmpty());
  EXPECT_TRUE(WyCurves::offsetCurve(openSpline(), 0.1, 0, curves, true));
  EXPECT_FALSE(curves.empty());
  EXPECT_TRUE(WyCurves::offsetCurve(circle(0, 0, 2), 0.5, 0, curves, false));
  EXPECT_EQ(curves.size(), 1u);
}

TEST_F(WyCurvesOffsetCurve, FailedOffsetsAreNoSuccess)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    // A radius of 1 changed by -2.0 would be -1, so no circle is left to return.
    double distance;
  } cases[] = {
    {"empty", CurvePtr(), 1.0},
    {"distance not a number", line(0, 0, 1, 0), kNaN},
    {"infinite distance", circle(0, 0, 1), HUGE_VAL},
    {"circle shrunk to nothing", circle(0, 0, 1), -2.0},
    {"ray by a distance not a number", ray(), kNaN},
  };
  for (const auto& c : cases)
  {
    for (const bool useModeler : {true, false})
    {
      std::vector<CurvePtr> curves{line(9, 9, 9, 8)};
      EXPECT_FALSE(WyCurves::offsetCurve(c.curve, c.distance, 0, curves, useModeler)) << c.name;
      EXPECT_TRUE(curves.empty()) << c.name;
    }
  }
}

TEST(WyCurvesIsLine, StraightKinds)
{
  const struct
  {
    const char* name;
    OdDbObjectPtr object;
    bool straight;
  } cases[] = {
    {"line", OdDbObjectPtr(line(0, 0, 1, 0)), true},
    {"xline", OdDbObjectPtr(xline()), true},
    {"ray", OdDbObjectPtr(ray()), true},
    {"polyline of one straight piece", OdDbObjectPtr(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}})), false},
    {"arc", OdDbObjectPtr(arc(0, 0, 1, 0, 1)), false},
    {"circle", OdDbObjectPtr(circle(0, 0, 1)), false},
    {"empty", OdDbObjectPtr(), false},
  };
  // The answer goes by the kind of entity, not its shape: a polyline with a single straight piece
  // is still no line.
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::isLine(c.object), c.straight) << c.name;
}
