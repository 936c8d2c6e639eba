// The matrix nodes: a circle projected onto a plane tilted by φ is
// the ellipse with the radii r and r·|cos φ| (edge-on, a polyline along a
// segment of length 2r); the xform scales a circle into the ellipse of the
// scaled radii; points land on the plane.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ge/GeEllipArc3d.h"
#include "gi/GiXform.h"
#include "support/GeConstants.h"

namespace
{
class Recorder : public OdGiEmptyGeometry
{
public:
  std::vector<OdGeEllipArc3d> arcs;
  std::vector<OdGePoint3dArray> polylines;
  std::vector<OdGePoint3dArray> shells;
  void ellipArcProc(const OdGeEllipArc3d& arc, const OdGePoint3d*, OdGiArcType) override { arcs.push_back(arc); }
  void polylineProc(OdInt32 n, const OdGePoint3d* points, const OdGeVector3d*, OdInt64) override
  {
    polylines.emplace_back();
    for (OdInt32 i = 0; i < n; ++i)
      polylines.back().append(points[i]);
  }
  void shellProc(OdInt32 n, const OdGePoint3d* points, OdInt32, const OdInt32*) override
  {
    shells.emplace_back();
    for (OdInt32 i = 0; i < n; ++i)
      shells.back().append(points[i]);
  }
};
} // namespace

TEST(GiPlaneProjector, TiltedCircleBecomesTheEllipseOfRadiiRAndRCosPhi)
{
  const double r = 2.5;
  const OdGePoint3d center(1.0, -2.0, 0.75);
  const double phis[] = {0.0, 0.3, kPi / 4, 1.2, kPi / 2 - 1e-3, 2.0, kPi};
  for (const double phi : phis)
  {
    const OdGeVector3d normal(0.0, -std::sin(phi), std::cos(phi));
    OdGiPlaneProjectorPtr projector = OdGiPlaneProjector::createObject();
    projector->setProjectionPlane(OdGePlane(OdGePoint3d(3.0, 4.0, -5.0), normal));
    Recorder out;
    projector->output().setDestGeometry(out);
    projector->input().circleProc(center, r, OdGeVector3d::kZAxis);
    ASSERT_EQ(out.arcs.size(), 1u) << phi;
    const OdGeEllipArc3d& e = out.arcs[0];
    EXPECT_NEAR(e.majorRadius(), r, 1e-12) << phi;
    EXPECT_NEAR(e.minorRadius(), r * std::fabs(std::cos(phi)), 1e-12) << phi;
    // On the plane, centred on the centre's foot.
    const OdGePlane& plane = projector->projectionPlane();
    EXPECT_NEAR(plane.signedDistanceTo(e.center()), 0.0, 1e-12) << phi;
    EXPECT_NEAR(plane.signedDistanceTo(e.evalPoint(0.7)), 0.0, 1e-12) << phi;
    EXPECT_NEAR(e.center().distanceTo(center - normal * plane.signedDistanceTo(center)), 0.0, 1e-12) << phi;
  }

  // Edge-on: points along one segment of length 2r.
  OdGiPlaneProjectorPtr projector = OdGiPlaneProjector::createObject();
  projector->setProjectionPlane(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis));
  Recorder out;
  projector->output().setDestGeometry(out);
  projector->input().circleProc(center, r, OdGeVector3d::kZAxis);
  ASSERT_TRUE(out.arcs.empty());
  ASSERT_EQ(out.polylines.size(), 1u);
  double low = 1e300, high = -1e300;
  for (const OdGePoint3d& p : out.polylines[0])
  {
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    EXPECT_NEAR(p.z, center.z, 1e-12);
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  EXPECT_NEAR(high - low, 2 * r, 1e-12);
}

// Disabled, the projector hands shells on as they came; enabled, every
// vertex lands on the plane at its foot.
TEST(GiPlaneProjector, ShellVerticesLandOnThePlaneUnlessDisabled)
{
  const OdGePoint3d v[] = {{1, 2, 3}, {-4, 5, 6}, {7, -8, 9}};
  const OdInt32 faces[] = {3, 0, 1, 2};
  const OdGeVector3d normal = OdGeVector3d(1, 2, 2) / 3.0;
  OdGiPlaneProjectorPtr projector = OdGiPlaneProjector::createObject();
  projector->setProjectionPlane(OdGePlane(OdGePoint3d(0, 0, 1), normal));
  Recorder out;
  projector->output().setDestGeometry(out);
  projector->input().shellProc(3, v, 4, faces);
  projector->enable(false);
  projector->input().shellProc(3, v, 4, faces);
  ASSERT_EQ(out.shells.size(), 2u);
  for (int i = 0; i < 3; ++i)
  {
    // The foot: p − ((p − o)·n) n, with (p − o)·n by hand.
    const double distance = (v[i] - OdGePoint3d(0, 0, 1)).dotProduct(normal);
    EXPECT_NEAR(out.shells[0][i].distanceTo(v[i] - normal * distance), 0.0, 1e-12);
    EXPECT_EQ(out.shells[1][i], v[i]);
  }
}

TEST(GiXform, ScalesACircleIntoTheEllipseOfTheScaledRadii)
{
  struct Case
  {
    double sx, sy;
  };
  const Case cases[] = {{1.0, 1.0}, {2.0, 0.5}, {0.25, 3.0}, {-2.0, 1.0}};
  for (const Case& c : cases)
  {
    OdGeMatrix3d scale;
    scale(0, 0) = c.sx;
    scale(1, 1) = c.sy;
    OdGiXformPtr xform = OdGiXform::createObject();
    xform->setTransform(OdGeMatrix3d::translation(OdGeVector3d(5, 6, 7)) * scale);
    Recorder out;
    xform->output().setDestGeometry(out);
    xform->input().circleProc(OdGePoint3d::kOrigin, 2.0, OdGeVector3d::kZAxis);
    const OdGePoint3d line[] = {{1, 1, 1}, {2, 3, 4}};
    xform->input().polylineProc(2, line, nullptr, 0);
    ASSERT_EQ(out.arcs.size(), 1u);
    EXPECT_NEAR(out.arcs[0].majorRadius(), 2.0 * std::max(std::fabs(c.sx), std::fabs(c.sy)), 1e-12);
    EXPECT_NEAR(out.arcs[0].minorRadius(), 2.0 * std::min(std::fabs(c.sx), std::fabs(c.sy)), 1e-12);
    EXPECT_NEAR(out.arcs[0].center().distanceTo(OdGePoint3d(5, 6, 7)), 0.0, 1e-12);
    ASSERT_EQ(out.polylines.size(), 1u);
    EXPECT_NEAR(out.polylines[0][1].distanceTo(OdGePoint3d(2 * c.sx + 5, 3 * c.sy + 6, 11)), 0.0, 1e-12);
  }
}
