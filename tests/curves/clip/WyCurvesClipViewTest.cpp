// Splines clipped to a view on the host's fake views: the field 100 x 50
// around the origin on 100 x 50 pixels, y down; the pieces' ends land on
// the device's borders.
#include <gtest/gtest.h>

#include <cmath>

#include "db/entities/DbSpline.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "views/WyClip.h"

namespace
{
OdSmartPtr<OdDbSpline> straightSpline(const OdGePoint3d& from, const OdGePoint3d& to)
{
  OdGePoint3dArray points;
  points.append(from);
  points.append(to);
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 1.0, 1.0})
    knots.append(k);
  OdSmartPtr<OdDbSpline> s = OdDbSpline::createObject();
  s->setNurbsData(1, false, false, false, points, knots, OdGeDoubleArray(), 1e-10, 1e-10);
  return s;
}

OdGePoint3d onDevice(const CWyFakeView& view, const OdGePoint3d& world)
{
  return view.worldToDeviceMatrix() * world;
}

class ClipViewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_device.m_dWidth = 100.0;
    m_device.m_dHeight = 50.0;
    m_view.m_pDevice = &m_device;
  }

  CWyFakeVectorizeDevice m_device;
  CWyFakeView m_view;
  OdArray<OdSmartPtr<OdDbSpline>> m_out;
};

TEST_F(ClipViewTest, ParallelView)
{
  OdSmartPtr<OdDbSpline> inside = straightSpline(OdGePoint3d(-10, -5, 0), OdGePoint3d(10, 5, 0));
  m_out.append(straightSpline(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)));
  ASSERT_TRUE(CWyClip::GetClippedSplines(inside, &m_view, m_out));
  ASSERT_EQ(m_out.size(), 1u);
  EXPECT_EQ(m_out[0].get(), inside.get());

  m_out.clear();
  ASSERT_TRUE(CWyClip::GetClippedSplines(straightSpline(OdGePoint3d(-70, 10, 0), OdGePoint3d(70, 10, 0)), &m_view,
                                         m_out));
  ASSERT_EQ(m_out.size(), 1u);
  OdGePoint3d s, e;
  m_out[0]->getStartPoint(s);
  m_out[0]->getEndPoint(e);
  EXPECT_LE(s.distanceTo(OdGePoint3d(-50, 10, 0)), 1e-9);
  EXPECT_LE(e.distanceTo(OdGePoint3d(50, 10, 0)), 1e-9);

  // Wholly outside: nothing shows.
  EXPECT_FALSE(CWyClip::GetClippedSplines(straightSpline(OdGePoint3d(-70, 40, 0), OdGePoint3d(70, 40, 0)), &m_view,
                                          m_out));
  EXPECT_EQ(m_out.size(), 1u);
}

TEST_F(ClipViewTest, DeviceBelowOnePixel)
{
  m_device.m_dWidth = 0.5;
  m_device.m_dHeight = 100.0;
  m_out.append(straightSpline(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)));
  EXPECT_FALSE(CWyClip::GetClippedSplines(straightSpline(OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 0, 0)), &m_view,
                                          m_out));
  EXPECT_EQ(m_out.size(), 1u);
}

// With perspective the side planes pass through the focus, which the fake
// puts at the lens ratio (about 0.447) in front of the target: a spline
// between them is cut where it leaves the picture.
TEST_F(ClipViewTest, PerspectiveView)
{
  m_view.m_bPerspective = true;
  m_view.m_position = OdGePoint3d(0, 0, 100);
  ASSERT_TRUE(CWyClip::GetClippedSplines(straightSpline(OdGePoint3d(-200, 5, 0.2), OdGePoint3d(200, 5, 0.2)),
                                         &m_view, m_out));
  ASSERT_EQ(m_out.size(), 1u);
  OdGePoint3d s, e;
  m_out[0]->getStartPoint(s);
  m_out[0]->getEndPoint(e);
  EXPECT_NEAR(onDevice(m_view, s).x, 0.0, 1e-6);
  EXPECT_NEAR(onDevice(m_view, e).x, 100.0, 1e-6);
  EXPECT_NEAR(s.z, 0.2, 1e-9);
}
} // namespace
