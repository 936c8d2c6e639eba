// The coordinate systems of cursor input: the elevated UCS plane of a view
// and the cursor system turned by the snap angle and the isometric plane and
// moved to the snap base; and the working-plane helpers of the manager. The
// isometric axes are the published drawing angles, from sympy
// (tests/snap/oracles/cursor_oracle.py).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "host/FakeViewUcs.h"
#include "root/OdError.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

namespace
{
using DbTest::expectNear;

constexpr double kAxisTol = 1e-12;

// A top view (looking down the world z axis) of a drawing with the world
// UCS, whose snap settings a test sets.
class WyCursorSystemTest : public ::testing::Test
{
protected:
  WyCursorSystemTest()
  {
    device.m_pDatabase = m_pDb.get();
    view.m_pDevice = &device;
  }

  struct System
  {
    OdGePoint3d origin;
    OdGeVector3d xAxis;
    OdGeVector3d yAxis;
  };
  System cursorSystem() const
  {
    System s;
    CWyInputPointManager::GetCursorSystem(&view, s.origin, s.xAxis, s.yAxis);
    return s;
  }
  void setSnap(bool isometric, OdUInt16 pair, double angle, const OdGePoint2d& base = OdGePoint2d())
  {
    m_pDb->m_bIsometricSnap = isometric;
    m_pDb->m_snapIsoPair = pair;
    m_pDb->m_dSnapAngle = angle;
    m_pDb->m_snapBase = base;
  }
  // Looking along the world y axis at the world UCS, which is seen edge-on.
  void lookEdgeOn()
  {
    view.m_position = OdGePoint3d(0, -10, 0);
    view.m_upVector = OdGeVector3d::kZAxis;
  }

  CWyFakeHost host;
  CWyViewClassRegistration registration;
  CWyFakeViewUcs ucs;
  OdSmartPtr<CWyFakeDatabase> m_pDb = CWyFakeDatabase::create();
  CWyFakeVectorizeDevice device;
  CWyFakeView view;
};

struct AxesRow
{
  std::string name;
  bool isometric;
  int plane;
  double snapAngle;
  double x[2];
  double y[2];
};

TEST_F(WyCursorSystemTest, IsometricPlanesAndSnapAngleTurnTheAxes)
{
  for (const OracleRecord& record : oracleRecords("cursor_axes.txt"))
  {
    const auto row = record.as<AxesRow>(&AxesRow::name, &AxesRow::isometric, &AxesRow::plane, &AxesRow::snapAngle,
                                        &AxesRow::x, &AxesRow::y);
    setSnap(row.isometric, OdUInt16(row.plane), row.snapAngle);
    const System s = cursorSystem();
    SCOPED_TRACE(row.name);
    expectNear(s.origin, OdGePoint3d::kOrigin, 0.0);
    expectNear(s.xAxis, OdGeVector3d(row.x[0], row.x[1], 0), kAxisTol);
    expectNear(s.yAxis, OdGeVector3d(row.y[0], row.y[1], 0), kAxisTol);
  }
}

TEST_F(WyCursorSystemTest, AnglesTooSmallOrNoNumberTurnNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double angle : {0.0, 5e-11, -5e-11, 1e-10, -1e-10, nan, inf, -inf})
  {
    setSnap(false, 0, angle);
    const System s = cursorSystem();
    EXPECT_EQ(s.xAxis, OdGeVector3d::kXAxis) << angle;
    EXPECT_EQ(s.yAxis, OdGeVector3d::kYAxis) << angle;
  }
  // Just past the bound the axes turn, by that much.
  setSnap(false, 0, 2e-10);
  EXPECT_NEAR(cursorSystem().xAxis.y, 2e-10, 1e-20);
  // A bad angle leaves the isometric angles alone.
  setSnap(true, 2, nan);
  expectNear(cursorSystem().xAxis, OdGeVector3d(std::sqrt(3.0) / 2, 0.5, 0), kAxisTol);
}

TEST_F(WyCursorSystemTest, SnapBaseMovesTheOriginAlongTheTurnedAxes)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    double angle;
    OdGePoint2d base;
    double elevation;
    OdGePoint3d origin;
  };
  const Case cases[] = {
    {"no base", 0.0, {0, 0}, 0.0, {0, 0, 0}},
    {"base", 0.0, {3, 4}, 0.0, {3, 4, 0}},
    {"base on axes turned 90 degrees", kPi / 2, {3, 4}, 0.0, {-4, 3, 0}},
    {"base at the bound", 0.0, {1e10, 0}, 0.0, {1e10, 0, 0}},
    {"base beyond the bound", 0.0, {2e10, 0}, 0.0, {0, 0, 0}},
    {"base beyond the bound on y", 0.0, {0, -1.5e10}, 0.0, {0, 0, 0}},
    {"base no number", 0.0, {nan, 1}, 0.0, {0, 0, 0}},
    {"elevation", 0.0, {0, 0}, 3.0, {0, 0, 3}},
    {"elevation and base", 0.0, {1, 2}, 3.0, {1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    setSnap(false, 0, c.angle, c.base);
    view.m_dElevation = c.elevation;
    expectNear(cursorSystem().origin, c.origin, 1e-12);
  }
}

TEST_F(WyCursorSystemTest, ElevatedPlaneFollowsTheViewsUcs)
{
  view.m_ucsOrigin = OdGePoint3d(1, 1, 1);
  view.m_ucsXAxis = OdGeVector3d::kYAxis;
  view.m_ucsYAxis = OdGeVector3d::kZAxis;
  view.m_dElevation = 2.0;
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  CWyInputPointManager::GetElevatedUcsPlane(&view, origin, xAxis, yAxis);
  // The normal is y x z = x.
  EXPECT_EQ(origin, OdGePoint3d(3, 1, 1));
  EXPECT_EQ(xAxis, OdGeVector3d::kYAxis);
  EXPECT_EQ(yAxis, OdGeVector3d::kZAxis);
  OdGePoint3d workOrigin;
  CWyInputPointManager::GetWorkPlane(&view, workOrigin, xAxis, yAxis);
  EXPECT_EQ(workOrigin, origin);
  // Unmoved, the cursor system keeps that origin; looking down z at a UCS
  // whose normal is x sees it edge-on, so the axes are the screen's.
  setSnap(false, 0, 0.0);
  const System s = cursorSystem();
  EXPECT_EQ(s.origin, origin);
  expectNear(s.xAxis, OdGeVector3d::kXAxis, kAxisTol);
  expectNear(s.yAxis, OdGeVector3d::kYAxis, kAxisTol);
}

TEST_F(WyCursorSystemTest, EdgeOnViewGivesTheScreenAxesButKeepsTheMovedOrigin)
{
  lookEdgeOn();
  setSnap(true, 1, 0.0, OdGePoint2d(2, 0));
  const System s = cursorSystem();
  expectNear(s.xAxis, OdGeVector3d::kXAxis, kAxisTol);
  expectNear(s.yAxis, OdGeVector3d::kZAxis, kAxisTol);
  // Moved along the x axis of the top plane, at -30 degrees.
  expectNear(s.origin, OdGePoint3d(std::sqrt(3.0), -1, 0), 1e-12);
}

TEST_F(WyCursorSystemTest, AViewWithoutScreenAxesKeepsTheTurnedOnes)
{
  lookEdgeOn();
  view.m_upVector = OdGeVector3d();
  setSnap(true, 2, 0.0);
  const System s = cursorSystem();
  expectNear(s.xAxis, OdGeVector3d(std::sqrt(3.0) / 2, 0.5, 0), kAxisTol);
  expectNear(s.yAxis, OdGeVector3d::kYAxis, kAxisTol);
}

TEST_F(WyCursorSystemTest, ZeroSizeViewAndNoSnapSettings)
{
  setSnap(true, 0, 0.0, OdGePoint2d(1, 0));
  const System before = cursorSystem();
  view.m_dFieldWidth = view.m_dFieldHeight = 0.0;
  view.m_dPixelWidth = view.m_dPixelHeight = 0.0;
  const System zeroSize = cursorSystem();
  EXPECT_EQ(zeroSize.origin, before.origin);
  EXPECT_EQ(zeroSize.xAxis, before.xAxis);
  // A device without a drawing of the application's has no snap settings.
  device.m_pDatabase = nullptr;
  EXPECT_EQ(cursorSystem().xAxis, OdGeVector3d::kXAxis);
  view.m_pDevice = nullptr;
  EXPECT_EQ(cursorSystem().origin, OdGePoint3d::kOrigin);
}

TEST_F(WyCursorSystemTest, AxesSpanningNoPlaneAreNotTurned)
{
  view.m_ucsYAxis = OdGeVector3d::kXAxis;
  view.m_dElevation = 5.0;
  setSnap(true, 2, 0.5, OdGePoint2d(1, 1));
  const System s = cursorSystem();
  EXPECT_EQ(s.xAxis, OdGeVector3d::kXAxis);
  EXPECT_EQ(s.yAxis, OdGeVector3d::kXAxis);
  EXPECT_EQ(s.origin, OdGePoint3d(2, 0, 0));
}

TEST(WyElevatedUcsPlane, AViewWithoutItsUcsIsTheWrongClass)
{
  CWyFakeHost host;
  CWyViewClassRegistration registration;
  CWyFakeView view;
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  EXPECT_EQ(errorOf([&] { CWyInputPointManager::GetElevatedUcsPlane(&view, origin, xAxis, yAxis); }),
            eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { CWyInputPointManager::GetCursorSystem(&view, origin, xAxis, yAxis); }),
            eNotThatKindOfClass);
}

TEST(WyInputPointManager, WorkingPlaneSystemAndMatrix)
{
  CWyFakeHost host;
  CWyFakeInputPointManager manager;
  manager.m_workingPlane = OdGePlane(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  manager.GetWorkingPlaneSystem(origin, xAxis, yAxis);
  EXPECT_EQ(origin, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(xAxis, OdGeVector3d::kYAxis);
  EXPECT_EQ(yAxis, OdGeVector3d::kZAxis);
  // World points to the plane's frame: its axes y, z and the normal x.
  const OdGeMatrix3d toPlane = manager.WorldToWorkingPlaneMatrix();
  struct Case
  {
    OdGePoint3d world;
    OdGePoint3d plane;
  };
  const Case cases[] = {{{1, 2, 3}, {0, 0, 0}}, {{1, 3, 3}, {1, 0, 0}}, {{1, 2, 5}, {0, 2, 0}},
                        {{4, 2, 3}, {0, 0, 3}}, {{0, 0, 0}, {-2, -3, -1}}};
  for (const Case& c : cases)
    expectNear(OdGePoint3d(c.world).transformBy(toPlane), c.plane, 1e-12);
  EXPECT_EQ(CWyInputPointManager::desc()->name(), OdString(L"CWyInputPointManager"));
  EXPECT_EQ(CWyInputContextReactor::desc()->name(), OdString(L"CWyInputContextReactor"));
  EXPECT_EQ(CWyInputContextReactor::desc()->myParent(), OdRxObject::desc());
}
} // namespace
