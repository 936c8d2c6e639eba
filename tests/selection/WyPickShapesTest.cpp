// The pick square, the rectangles of two corners and the crossing rule, in a
// view turned about its direction, against the closed forms of its axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QtCore/QPointF>

#include "host/FakeView.h"
#include "selection/WySelectionSet.h"

namespace
{
constexpr double kTol = 1e-9;

// A camera 5 above (10, 20, 0) looking down, its up turned by 30 degrees:
// the screen's x axis is (cos, sin, 0), its y axis (-sin, cos, 0); one world
// unit per device pixel, pixel (0, 0) at the top left of the 100 x 50 field.
class WyPickShapes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const double a = M_PI / 6;
    ex = OdGeVector3d(std::cos(a), std::sin(a), 0.0);
    ey = OdGeVector3d(-std::sin(a), std::cos(a), 0.0);
    view.m_target = target;
    view.m_position = target + 5.0 * ez;
    view.m_upVector = ey;
  }

  // The world point of view coordinates (x right, y up, z towards the camera).
  OdGePoint3d world(double x, double y, double z) const { return target + x * ex + y * ey + z * ez; }
  // The world point of a device pixel at view depth z.
  OdGePoint3d atPixel(double u, double v, double z) const { return world(u - 50.0, 25.0 - v, z); }

  const OdGePoint3d target{10.0, 20.0, 0.0};
  OdGeVector3d ex, ey;
  const OdGeVector3d ez = OdGeVector3d::kZAxis;
  CWyViewClassRegistration viewClass;
  CWyFakeView view;
};

void expectPoints(const OdGePoint3dArray& actual, const std::vector<OdGePoint3d>& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(actual[unsigned(i)].distanceTo(expected[i]), kTol) << i;
}

TEST_F(WyPickShapes, CrossingWhenTheSecondCornerIsNotRightOfTheFirst)
{
  const OdGePoint3d first = world(3.0, -2.0, 1.0);
  struct Case
  {
    const char* name;
    OdGePoint3d second;
    bool crossing;
  };
  const Case cases[] = {
    {"same point", first, true},
    {"straight above", world(3.0, 7.0, 1.0), true},
    {"straight below at another depth", world(3.0, -9.0, -4.0), true},
    {"one unit right", world(4.0, -2.0, 1.0), false},
    {"one unit right and below", world(4.0, -12.0, 1.0), false},
    {"one unit left", world(2.0, -2.0, 1.0), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CWySelectionSetImpl::IsCrossingMode(first, c.second, &view), c.crossing) << c.name;
}

TEST_F(WyPickShapes, SquareAroundACentreReplacesTheArray)
{
  const OdGePoint3d centre = world(4.0, 6.0, -2.0);
  const double s = 1.5;
  for (unsigned held : {0u, 6u})
  {
    OdGePoint3dArray points;
    for (unsigned i = 0; i < held; ++i)
      points.append(OdGePoint3d(i, i, i));
    CWySelectionSetImpl::MakeRect(points, centre, s, &view);
    expectPoints(points, {world(4.0 - s, 6.0 - s, -2.0), world(4.0 - s, 6.0 + s, -2.0),
                          world(4.0 + s, 6.0 + s, -2.0), world(4.0 + s, 6.0 - s, -2.0)});
  }
}

TEST_F(WyPickShapes, RectangleOfTwoCornersKeepsThem)
{
  const OdGePoint3d c1 = world(-3.0, 2.0, 1.0), c2 = world(8.0, -5.0, 4.0);
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  CWySelectionSetImpl::MakeRect(points, c1, c2, &view);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], c1);
  EXPECT_EQ(points[2], c2);
  // The computed corners take the depth of the corner whose y they share.
  expectPoints(points, {c1, world(-3.0, -5.0, 4.0), c2, world(8.0, 2.0, 1.0)});
}

TEST_F(WyPickShapes, NormalizedRectangleReachesHalfAPixelBeyondTheCorners)
{
  struct Case
  {
    const char* name;
    double u1, v1, u2, v2;
  };
  const Case cases[] = {
    {"top left to bottom right", 10.25, 12.5, 40.75, 30.5},
    {"bottom right to top left", 40.75, 30.5, 10.25, 12.5},
    {"bottom left to top right", 10.25, 30.5, 40.75, 12.5},
    {"one pixel", 20.0, 15.0, 20.0, 15.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The corners lie at other depths; the rectangle lies on the camera's plane.
    OdGePoint3dArray points;
    CWySelectionSetImpl::MakeNormalizedRect(points, atPixel(c.u1, c.v1, -3.0), atPixel(c.u2, c.v2, 2.0), &view);
    const double left = std::min(c.u1, c.u2) - 0.5, right = std::max(c.u1, c.u2) + 0.5;
    const double top = std::min(c.v1, c.v2) - 0.5, bottom = std::max(c.v1, c.v2) + 0.5;
    expectPoints(points, {atPixel(left, bottom, 5.0), atPixel(right, bottom, 5.0), atPixel(right, top, 5.0),
                          atPixel(left, top, 5.0)});
  }
}

TEST_F(WyPickShapes, NormalizedRectanglesAreAppended)
{
  OdGePoint3dArray points;
  const OdGePoint3d c1 = atPixel(1.0, 2.0, 0.0), c2 = atPixel(3.0, 4.0, 0.0);
  CWySelectionSetImpl::MakeNormalizedRect(points, c1, c2, &view);
  CWySelectionSetImpl::MakeNormalizedRect(points, c2, c1, &view);
  ASSERT_EQ(points.size(), 8u);
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_LT(points[i].distanceTo(points[i + 4]), kTol) << i;
}

TEST_F(WyPickShapes, PerspectiveRectangleLiesOnThePlaneOfTheEyeOrigin)
{
  view.m_bPerspective = true;
  OdGePoint3dArray points;
  const OdGePoint3d c1(0.0, 0.0, 0.0), c2(30.0, 25.0, 0.0);
  CWySelectionSetImpl::MakeNormalizedRect(points, c1, c2, &view);
  ASSERT_EQ(points.size(), 4u);
  // The eye origin of this view is its target, at depth 0; each corner shows
  // at its pixel.
  QPointF q1, q2;
  view.WorldToPixel(c1, q1);
  view.WorldToPixel(c2, q2);
  const double left = std::min(q1.x(), q2.x()) - 0.5, right = std::max(q1.x(), q2.x()) + 0.5;
  const double top = std::min(q1.y(), q2.y()) - 0.5, bottom = std::max(q1.y(), q2.y()) + 0.5;
  const QPointF expected[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  for (unsigned i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(points[i].z, 0.0, kTol) << i;
    QPointF pixel;
    view.WorldToPixel(points[i], pixel);
    EXPECT_NEAR(pixel.x(), expected[i].x(), kTol) << i;
    EXPECT_NEAR(pixel.y(), expected[i].y(), kTol) << i;
  }
}
} // namespace
