// The view frame and the view-plane measures on the fake views of
// ViewPlaneFixture.h; expected values follow from the views' set-up by hand.
#include <cstring>

#include "documents/ViewPlaneFixture.h"
#include "snap/WyUtils.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

namespace
{
// Compares each coordinate on its own within 1e-9. A failure is reported at the lines in here, not
// at the caller's.
void expectPoint(const OdGePoint3d& actual, double x, double y, double z)
{
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

TEST(WyUtilsViewPlane, ViewCoordsOfATopView)
{
  CWyCountingView view;
  OdGeVector3d direction;
  OdGePoint3d camera;
  OdGeVector3d right;
  OdGeVector3d up;
  // The direction runs from the camera towards the scene and has unit length: from z = 10 down, it
  // is (0, 0, -1).
  ASSERT_TRUE(CWyUtils::GetViewCoords(&view, direction, &camera, &right, &up));
  EXPECT_EQ(direction, OdGeVector3d(0, 0, -1));
  expectPoint(camera, 0, 0, 10);
  EXPECT_EQ(right, OdGeVector3d(1, 0, 0));
  EXPECT_EQ(up, OdGeVector3d(0, 1, 0));

  // An up vector along the view direction has no right axis.
  view.m_upVector = OdGeVector3d(0, 0, 2);
  // Fails only because the right axis is asked for. The next two calls pass no pointer for it and
  // succeed with the same view, and the up vector (0, 0, 2) comes back with length one.
  EXPECT_FALSE(CWyUtils::GetViewCoords(&view, direction, &camera, &right, &up));
  EXPECT_TRUE(CWyUtils::GetViewCoords(&view, direction, &camera));
  EXPECT_TRUE(CWyUtils::GetViewCoords(&view, direction, nullptr, nullptr, &up));
  EXPECT_EQ(up, OdGeVector3d(0, 0, 1));

  // A marker value, to show that a null view leaves the caller's direction unwritten.
  direction.set(7, 7, 7);
  EXPECT_FALSE(CWyUtils::GetViewCoords(nullptr, direction, &camera, &right, &up));
  EXPECT_EQ(direction, OdGeVector3d(7, 7, 7));
}

TEST(WyUtilsViewPlane, FocusOnlyWithPerspective)
{
  CWyCountingView view;
  // Another marker: a parallel view has no focus, so the call must fail and leave this point
  // alone.
  OdGePoint3d focus(1, 2, 3);
  EXPECT_FALSE(CWyUtils::GetViewFocus(&view, focus));
  expectPoint(focus, 1, 2, 3);
  view.MakePerspective();
  ASSERT_TRUE(CWyUtils::GetViewFocus(&view, focus));
  expectPoint(focus, 0, 0, 20);
  // The view's own rays run through the focus: two points of one pixel's
  // ray on two planes line up with it.
  OdGePoint3d near;
  OdGePoint3d far;
  ASSERT_EQ(view.DeviceToWorld(OdGsDCPoint(10, 40), OdGePlane(OdGePoint3d(0, 0, 10), OdGeVector3d::kZAxis), near),
            WyResult::kOk);
  ASSERT_EQ(view.DeviceToWorld(OdGsDCPoint(10, 40), OdGePlane::kXYPlane, far), WyResult::kOk);
  // A cross product of zero length means that both points lie on one line through the focus.
  EXPECT_NEAR((near - focus).crossProduct(far - focus).length(), 0.0, 1e-9);
}

TEST(WyUtilsViewPlane, ViewportExtentsGrowWhatTheyAreGiven)
{
  CWyCountingView view;
  // Default extents are empty, so growing them gives exactly the view's own area of 100 by 50.
  OdGeExtents2d plane;
  OdGeExtents3d world;
  ASSERT_TRUE(CWyUtils::GetViewportExtents(&view, &plane, &world));
  EXPECT_EQ(plane.minPoint(), OdGePoint2d(-50, -25));
  EXPECT_EQ(plane.maxPoint(), OdGePoint2d(50, 25));
  expectPoint(world.minPoint(), -50, -25, 0);
  expectPoint(world.maxPoint(), 50, 25, 0);

  // The result is the union of both boxes: x from -50 to 80, where 80 comes from the caller, and y
  // from -25 to 25, from the view. A caller who wants the view's area alone must pass empty
  // extents.
  OdGeExtents2d grown(OdGePoint2d(0, 0), OdGePoint2d(80, 1));
  ASSERT_TRUE(CWyUtils::GetViewportExtents(&view, &grown));
  EXPECT_EQ(grown.minPoint(), OdGePoint2d(-50, -25));
  EXPECT_EQ(grown.maxPoint(), OdGePoint2d(80, 25));

  EXPECT_FALSE(CWyUtils::GetViewportExtents(nullptr, &plane, &world));
  // Without a boundary the view has no area, and each function reports that in its own way: false
  // for the extents, -1 for the point test, and false with the global tolerance for the tolerance.
  view.m_boundary.clear();
  EXPECT_FALSE(CWyUtils::GetViewportExtents(&view, &plane, &world));
  EXPECT_EQ(CWyUtils::IsPointInsideViewport(&view, OdGePoint3d(), 1.0), -1);
  // Values unlike the global ones, so the checks below show that a failed call still overwrites
  // tol.
  OdGeTol tol(3.0, 4.0);
  EXPECT_FALSE(CWyUtils::GetViewportTolerance(&view, tol));
  EXPECT_EQ(tol.equalPoint(), OdGeContext::gTol.equalPoint());
  EXPECT_EQ(tol.equalVector(), OdGeContext::gTol.equalVector());
}

TEST(WyUtilsViewPlane, ScaleViewportExtentsAboutTheCentre)
{
  // These decimals have no exact binary form, so a trip through the centre and back could change
  // their last bits. The byte comparison demands that a factor of 1 changes nothing at all.
  const OdGeExtents2d odd(OdGePoint2d(0.1, 0.7), OdGePoint2d(0.3, 1.9));
  OdGeExtents2d same = odd;
  EXPECT_TRUE(CWyUtils::ScaleViewportExtents(same, 1.0));
  EXPECT_EQ(std::memcmp(&same, &odd, sizeof odd), 0);

  // The centre is (3, 3) and the half sizes are 2 and 1; doubled to 4 and 2 they give (-1, 1) and
  // (7, 5).
  OdGeExtents2d doubled(OdGePoint2d(1, 2), OdGePoint2d(5, 4));
  EXPECT_TRUE(CWyUtils::ScaleViewportExtents(doubled, 2.0));
  EXPECT_EQ(doubled.minPoint(), OdGePoint2d(-1, 1));
  EXPECT_EQ(doubled.maxPoint(), OdGePoint2d(7, 5));

  OdGeExtents2d turned(OdGePoint2d(1, 2), OdGePoint2d(5, 4));
  // A negative factor mirrors the corners about the centre. They are not sorted again, so the
  // minimum ends up above the maximum.
  EXPECT_TRUE(CWyUtils::ScaleViewportExtents(turned, -1.0));
  EXPECT_EQ(turned.minPoint(), OdGePoint2d(5, 4));
  EXPECT_EQ(turned.maxPoint(), OdGePoint2d(1, 2));
}

// The scale resizes the viewport's area about its centre before the test. Expected is 1 for inside
// or on the edge, 0 for outside and -1 when there is no answer.
struct InsideCase
{
  const char* name;
  bool perspective;
  OdGePoint3d point;
  double scale;
  int expected;
};

TEST(WyUtilsViewPlane, PointInsideViewport)
{
  // At scale 0.5 the half width is 25, so x = 30 is outside and x = 20 inside. In perspective, x =
  // 60 lands at 15 and x = 240 at 60, beyond the edge at 50. The focus itself has no ray to
  // follow, hence -1.
  const InsideCase cases[] = {
    {"centre", false, OdGePoint3d(0, 0, 0), 1.0, 1},
    {"on the right edge", false, OdGePoint3d(50, 0, -3), 1.0, 1},
    {"on a corner", false, OdGePoint3d(-50, 25, 7), 1.0, 1},
    {"just beyond the edge", false, OdGePoint3d(50.001, 0, 0), 1.0, 0},
    {"outside the halved area", false, OdGePoint3d(30, 0, 0), 0.5, 0},
    {"inside the halved area", false, OdGePoint3d(20, 0, 0), 0.5, 1},
    {"far off in parallel", false, OdGePoint3d(60, 0, -20), 1.0, 0},
    // From the focus (0, 0, 20) onto the plane z = 10: a quarter of the way.
    {"far off in perspective", true, OdGePoint3d(60, 0, -20), 1.0, 1},
    {"beyond in perspective", true, OdGePoint3d(240, 0, -20), 1.0, 0},
    {"at the focus", true, OdGePoint3d(0, 0, 20), 1.0, -1},
  };
  for (const InsideCase& c : cases)
  {
    // A new view for each case, since the switch to perspective would otherwise carry over to
    // later ones.
    CWyCountingView view;
    if (c.perspective)
      view.MakePerspective();
    EXPECT_EQ(CWyUtils::IsPointInsideViewport(&view, c.point, c.scale), c.expected) << c.name;
  }
  EXPECT_EQ(CWyUtils::IsPointInsideViewport(nullptr, OdGePoint3d(), 1.0), -1);
}

TEST(WyUtilsViewPlane, PixelCornersInTheirOrder)
{
  CWyCountingView view;
  OdGePoint3d corners[4];
  // A pixel is one unit wide here. The corners go round the pixel rather than row by row, so they
  // can be used as a closed outline.
  ASSERT_TRUE(CWyUtils::GetPixelModelSizeOnPlane(&view, OdGsDCPoint(50, 25), OdGePlane::kXYPlane, corners));
  // Device y runs down, so the second row lies below in the world.
  expectPoint(corners[0], 0, 0, 0);
  expectPoint(corners[1], 1, 0, 0);
  expectPoint(corners[2], 1, -1, 0);
  expectPoint(corners[3], 0, -1, 0);

  const OdGePoint3d untouched(9, 9, 9);
  OdGePoint3d partial[4] = {untouched, untouched, untouched, untouched};
  // Restarts the count, which the successful call above has already advanced, so that the failure
  // is measured from this call.
  view.m_nMappings = 0;
  view.m_nFailFrom = 3;
  EXPECT_FALSE(CWyUtils::GetPixelModelSizeOnPlane(&view, OdGsDCPoint(50, 25), OdGePlane::kXYPlane, partial));
  // Corners are written as they are mapped, so a failed call leaves the array partly filled;
  // callers must not use it after false.
  expectPoint(partial[1], 1, 0, 0);
  EXPECT_EQ(partial[3], untouched);
  EXPECT_EQ(view.m_nMappings, 3);
}

TEST(WyUtilsViewPlane, ToleranceOfTheViewsSize)
{
  CWyCountingView view;
  OdGeTol tol;
  // Both tolerances are 1e-10 of the diagonal, about 1.118e-8 here, so they grow with the visible
  // area.
  ASSERT_TRUE(CWyUtils::GetViewportTolerance(&view, tol));
  // The world extents' diagonal, sqrt(100^2 + 50^2).
  EXPECT_NEAR(tol.equalPoint(), 1e-10 * 111.80339887498948, 1e-22);
  EXPECT_NEAR(tol.equalVector(), 1e-10 * 111.80339887498948, 1e-22);
  EXPECT_FALSE(CWyUtils::GetViewportTolerance(nullptr, tol));
  // Here tol still held the view's value from the call before; a null view replaces it with the
  // global one.
  EXPECT_EQ(tol.equalPoint(), OdGeContext::gTol.equalPoint());
}
} // namespace
