// The AEC harvester over a drawing's entities: lines come as
// segments, arcs, circles and plines as bulge contours while the projection
// keeps them circular, else as samples on the projected ellipse whose chords
// keep within 1e-6 of it (closed forms of the chord deviation); a block's
// entities under the reference's transform. Checked against closed forms
// and the polylines ezdxf wrote into data/dxf/curves_r2000.dxf with the
// world vertices and segment middles ezdxf states for them
// (data/text/dbcurve_lwpolylines.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/tables/DbSymbolTable.h"
#include "fm/AecHarvester.h"
#include "gi/GiDrawableImpl.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

namespace
{
class Collector : public AECGe::HarvesterOverall
{
public:
  using HarvesterOverall::HarvesterOverall;
  mutable std::vector<FacetModeler::Segment2D> segments;
  mutable std::vector<FacetModeler::Contour2D> contours;
  mutable std::vector<FacetModeler::Profile2D> profiles;

  void processGeometry(FacetModeler::Segment2D& segment) const override { segments.push_back(segment); }
  void processGeometry(FacetModeler::Contour2D& contour) const override { contours.push_back(contour); }
  void processGeometry(FacetModeler::Profile2D& profile) const override { profiles.push_back(profile); }
};

// A line, a circle of radius 2 about (1, 1), a quarter arc of radius 2, a
// pline with a half-circle bulge, and a reference at (10, 0) of a block
// holding a unit line.
OdDbDatabasePtr drawing(std::vector<OdDbEntityPtr>& entities)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  entities.push_back(DbTest::line({0, 0, 0}, {4, 0, 0}));
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter({1, 1, 0});
  pCircle->setRadius(2.0);
  entities.push_back(pCircle);
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(2.0);
  pArc->setEndAngle(1.5707963267948966);
  entities.push_back(pArc);
  entities.push_back(DbTest::lightweight({{0, 0, 0}, {4, 0, 1}, {4, 4, 0}}));
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"U");
  const OdDbObjectId block =
    OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  pBlock->appendOdDbEntity(DbTest::line({0, 0, 0}, {1, 0, 0}));
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(block);
  pReference->setPosition({10, 0, 0});
  entities.push_back(pReference);
  for (const OdDbEntityPtr& pEntity : entities)
    DbTest::appendToModelSpace(pDb.get(), pEntity);
  return pDb;
}

OdGePoint2d vertexOf(const FacetModeler::Contour2D& contour, OdUInt32 i, double& bulge)
{
  OdGePoint2d point;
  EXPECT_EQ(contour.getVertexAt(i, &point, &bulge), FacetModeler::erOk);
  return point;
}

TEST(AecHarvester, KeepsArcsAsBulgesInAPlaneParallelToThem)
{
  std::vector<OdDbEntityPtr> entities;
  const OdDbDatabasePtr pDb = drawing(entities);
  Collector harvester(pDb.get(), OdGeMatrix3d::translation({0, 0, -5}));
  harvester.setIsProjectOnUCS(false);
  EXPECT_FALSE(harvester.isProjectOnUCS());
  for (const OdDbEntityPtr& pEntity : entities)
    harvester.draw(pEntity.get());
  EXPECT_EQ(harvester.getProjectionMatrix() * OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 5));
  ASSERT_NE(harvester.context(), nullptr);
  EXPECT_EQ(harvester.context()->database(), pDb.get());

  ASSERT_EQ(harvester.segments.size(), 2u);
  EXPECT_EQ(harvester.segments[0].startPt(), OdGePoint2d(0, 0));
  EXPECT_EQ(harvester.segments[0].endPt(), OdGePoint2d(4, 0));
  EXPECT_TRUE(IsNear(harvester.segments[1].startPt(), {10, 0}, 1e-12));
  EXPECT_TRUE(IsNear(harvester.segments[1].endPt(), {11, 0}, 1e-12));
  ASSERT_EQ(harvester.contours.size(), 3u);

  // The circle: two half circles about (1, 1), counter-clockwise.
  const FacetModeler::Contour2D& circle = harvester.contours[0];
  ASSERT_EQ(circle.numVerts(), 2u);
  EXPECT_TRUE(circle.isClosed());
  double b0 = 0, b1 = 0;
  const OdGePoint2d p0 = vertexOf(circle, 0, b0), p1 = vertexOf(circle, 1, b1);
  EXPECT_NEAR(p0.distanceTo({1, 1}), 2.0, 1e-12);
  EXPECT_TRUE(IsNear(p0 + (p1 - p0) * 0.5, {1, 1}, 1e-12));
  EXPECT_EQ(b0, 1.0);
  EXPECT_EQ(b1, 1.0);

  // The quarter arc: tan(pi/8) from (2, 0) to (0, 2).
  const FacetModeler::Contour2D& arc = harvester.contours[1];
  ASSERT_EQ(arc.numVerts(), 2u);
  EXPECT_TRUE(IsNear(vertexOf(arc, 0, b0), {2, 0}, 1e-12));
  EXPECT_TRUE(IsNear(vertexOf(arc, 1, b1), {0, 2}, 1e-12));
  EXPECT_NEAR(b0, std::sqrt(2.0) - 1.0, 1e-15);

  const FacetModeler::Contour2D& pline = harvester.contours[2];
  ASSERT_EQ(pline.numVerts(), 3u);
  EXPECT_FALSE(pline.isClosed());
  EXPECT_EQ(vertexOf(pline, 1, b1), OdGePoint2d(4, 0));
  EXPECT_EQ(b1, 1.0);
  EXPECT_EQ(vertexOf(pline, 2, b1), OdGePoint2d(4, 4));
}

// A plane curve in closed form: the point of a parameter and the parameter
// of a point on it. On an affine image of a circle and on a parabola the
// point of a piece farthest from its chord is at the middle parameter (the
// tangent there runs with the chord), so that point's distance is the
// chord's deviation.
struct ClosedFormCurve
{
  std::function<OdGePoint2d(double)> at;
  std::function<double(const OdGePoint2d&)> paramOf;
  bool periodic;
};

// The largest deviation of the contour's chords from the curve; each
// vertex on the curve.
double largestDeviation(const FacetModeler::Contour2D& contour, const ClosedFormCurve& curve)
{
  double largest = 0.0;
  for (OdUInt32 k = 0; k < contour.numSegments(); ++k)
  {
    double bulge = 1.0, ignored = 0.0;
    const OdGePoint2d a = vertexOf(contour, k, bulge), b = vertexOf(contour, (k + 1) % contour.numVerts(), ignored);
    EXPECT_EQ(bulge, 0.0);
    const double ta = curve.paramOf(a);
    double tb = curve.paramOf(b);
    if (curve.periodic && tb <= ta)
      tb += 2.0 * kPi;
    EXPECT_TRUE(IsNear(curve.at(ta), a, 1e-12)) << "vertex " << k;
    const OdGePoint2d m = curve.at(0.5 * (ta + tb));
    const OdGeVector2d chord = b - a;
    largest = std::fmax(largest, std::fabs(chord.crossProduct(m - a)) / chord.length());
  }
  return largest;
}

// The chords of what the harvester samples stay within 1e-6 of the curve
// (and come near it: no needless vertices), in a bounded count: a circle
// the projection flattens, a full and a partial ellipse, a parabolic
// spline.
TEST(AecHarvester, SamplesCurvesByTheirChordDeviation)
{
  std::vector<OdDbEntityPtr> entities;
  const OdDbDatabasePtr pDb = drawing(entities);
  // Seen along (0, 4/5, 3/5): plane y = 3/5 world y - 4/5 world z.
  OdGeMatrix3d view;
  view(1, 1) = 0.6;
  view(1, 2) = -0.8;
  view(2, 1) = 0.8;
  view(2, 2) = 0.6;
  const OdDbEllipsePtr pFull = OdDbEllipse::createObject(), pPart = OdDbEllipse::createObject();
  ASSERT_EQ(pFull->set({0, 0, 0}, OdGeVector3d::kZAxis, {5, 0, 0}, 0.2), eOk);
  ASSERT_EQ(pPart->set({0, 0, 0}, OdGeVector3d::kZAxis, {5, 0, 0}, 0.2, 0.5, 2.5), eOk);
  // P(t) = (4t, 8t(1 - t)).
  const OdDbSplinePtr pParabola = DbTest::splineOf({2, {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}});
  auto ellipse = [](double cx, double cy, double a, double b) {
    return ClosedFormCurve{[=](double t) { return OdGePoint2d(cx + a * std::cos(t), cy + b * std::sin(t)); },
                           [=](const OdGePoint2d& p) { return std::atan2((p.y - cy) / b, (p.x - cx) / a); }, true};
  };
  const ClosedFormCurve parabola{[](double t) { return OdGePoint2d(4.0 * t, 8.0 * t * (1.0 - t)); },
                                 [](const OdGePoint2d& p) { return p.x / 4.0; }, false};
  struct Case
  {
    const char* name;
    const OdDbEntity* pEntity;
    OdGeMatrix3d worldToPlane;
    ClosedFormCurve curve;
    bool closed;
  };
  for (const Case& c : {Case{"flattened circle", entities[1].get(), view, ellipse(1.0, 0.6, 2.0, 1.2), true},
                        Case{"ellipse", pFull.get(), OdGeMatrix3d::kIdentity, ellipse(0, 0, 5, 1), true},
                        Case{"elliptical arc", pPart.get(), OdGeMatrix3d::kIdentity, ellipse(0, 0, 5, 1), false},
                        Case{"spline", pParabola.get(), OdGeMatrix3d::kIdentity, parabola, false}})
  {
    SCOPED_TRACE(c.name);
    Collector harvester(pDb.get(), c.worldToPlane);
    harvester.draw(c.pEntity);
    ASSERT_EQ(harvester.contours.size(), 1u);
    const FacetModeler::Contour2D& contour = harvester.contours[0];
    EXPECT_EQ(contour.isClosed(), c.closed);
    EXPECT_LE(contour.numVerts(), 16u * 2048u + 1u);
    const double deviation = largestDeviation(contour, c.curve);
    EXPECT_LE(deviation, 1e-6);
    EXPECT_GT(deviation, 1e-7);
  }
}

// The middle of the piece from a with the bulge to b.
OdGePoint2d bulgeMiddle(const OdGePoint2d& a, const OdGePoint2d& b, double bulge)
{
  const OdGeVector2d chord = b - a;
  return a + chord * 0.5 + OdGeVector2d(chord.y, -chord.x) * (bulge * 0.5);
}

// Each polyline harvested in its own plane (the arbitrary-axis frame of its
// normal): its contour, lifted back, runs through ezdxf's world vertices
// and segment middles moved onto that plane.
TEST(AecHarvester, OutlinesOfPolylinesEzdxfWrote)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("curves_r2000.dxf"));
  int checked = 0;
  for (const OracleRecord& r : oracleRecords("dbcurve_lwpolylines.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const OdDbPolylinePtr pPolyline =
      OdDbPolyline::cast(pDb->getOdDbObjectId(OdDbHandle(OdUInt64(r.integer(0)))).openObject());
    ASSERT_FALSE(pPolyline.isNull());
    const OdGeVector3d normal = pPolyline->normal();
    Collector harvester(pDb.get(), OdGeMatrix3d::worldToPlane(normal));
    harvester.draw(pPolyline.get());
    ASSERT_EQ(harvester.contours.size(), 1u);
    const FacetModeler::Contour2D& contour = harvester.contours[0];
    auto lifted = [&](const OdGePoint2d& p) { return harvester.getProjectionMatrix() * OdGePoint3d(p.x, p.y, 0); };
    auto onPlane = [&](std::size_t at) {
      const OdGePoint3d w(r.number(at), r.number(at + 1), r.number(at + 2));
      return w - normal * normal.dotProduct(w.asVector());
    };
    const int n = int(r.integer(1));
    ASSERT_EQ(int(contour.numVerts()), n);
    EXPECT_EQ(contour.isClosed(), r.flag(2));
    for (int i = 0; i < n; ++i)
    {
      double bulge = 0;
      EXPECT_TRUE(IsNear(lifted(vertexOf(contour, OdUInt32(i), bulge)), onPlane(3 + 3 * std::size_t(i)), 1e-9));
    }
    for (OdUInt32 k = 0; k < contour.numSegments(); ++k)
    {
      double bulge = 0, ignored = 0;
      const OdGePoint2d a = vertexOf(contour, k, bulge), b = vertexOf(contour, (k + 1) % contour.numVerts(), ignored);
      EXPECT_TRUE(IsNear(lifted(bulgeMiddle(a, b, bulge)), onPlane(3 + 3 * std::size_t(n + k)), 1e-9))
        << "segment " << k;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}
// Three-point circles and arcs, a mesh and a shell, drawn as they are.
class Surfaces : public OdGiDrawableImpl<>
{
protected:
  bool subWorldDraw(OdGiWorldDraw* pDraw) const override
  {
    OdGiWorldGeometry& g = pDraw->geometry();
    const double h = std::sqrt(2.0);
    g.circle({6, 0, 0}, {5, 1, 0}, {4, 0, 0});
    g.circularArc({2, 0, 0}, {h, h, 0}, {0, 2, 0}, kOdGiArcSimple);
    g.circularArc({0, 2, 0}, {h, h, 0}, {2, 0, 0}, kOdGiArcSimple);
    g.circularArc({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, kOdGiArcSimple);
    // Two rows of three: two unit squares side by side.
    const OdGePoint3d grid[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    g.mesh(2, 3, grid);
    // A square with a triangular hole, and a triangle.
    const OdGePoint3d corners[] = {{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}, {1, 1, 1},
                                   {2, 1, 1}, {1, 2, 1}, {5, 0, 1}, {6, 0, 1}};
    const OdInt32 faces[] = {4, 0, 1, 2, 3, -3, 4, 6, 5, 3, 1, 7, 8};
    g.shell(9, corners, 13, faces);
    return true;
  }
};

std::vector<OdGePoint2d> loopOf(const FacetModeler::Contour2D& contour)
{
  std::vector<OdGePoint2d> points;
  for (OdUInt32 i = 0; i < contour.numVerts(); ++i)
  {
    double bulge = 1.0;
    points.push_back(vertexOf(contour, i, bulge));
    EXPECT_EQ(bulge, 0.0);
  }
  EXPECT_TRUE(contour.isClosed());
  return points;
}

// The three-point forms become bulge contours of the closed forms (a circle
// two half circles, a quarter arc tan(pi/8) either way round, points on
// one line nothing); the mesh's and the shell's faces profiles, the
// shell's hole in its face's profile.
TEST(AecHarvester, ThreePointArcsMeshesAndShells)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  Collector harvester(pDb.get(), OdGeMatrix3d::kIdentity);
  OdStaticRxObject<Surfaces> surfaces;
  harvester.draw(&surfaces);
  ASSERT_EQ(harvester.contours.size(), 3u);
  const FacetModeler::Contour2D& circle = harvester.contours[0];
  ASSERT_EQ(circle.numVerts(), 2u);
  EXPECT_TRUE(circle.isClosed());
  double b0 = 0, b1 = 0;
  const OdGePoint2d p0 = vertexOf(circle, 0, b0), p1 = vertexOf(circle, 1, b1);
  EXPECT_TRUE(IsNear(p0 + (p1 - p0) * 0.5, {5, 0}, 1e-12));
  EXPECT_NEAR(p0.distanceTo(p1), 2.0, 1e-12);
  EXPECT_NEAR(b0, 1.0, 1e-12);
  EXPECT_NEAR(b1, 1.0, 1e-12);
  for (int k : {1, 2})
  {
    const FacetModeler::Contour2D& arc = harvester.contours[std::size_t(k)];
    ASSERT_EQ(arc.numVerts(), 2u);
    EXPECT_FALSE(arc.isClosed());
    const OdGePoint2d from = k == 1 ? OdGePoint2d(2, 0) : OdGePoint2d(0, 2);
    EXPECT_TRUE(IsNear(vertexOf(arc, 0, b0), from, 1e-12));
    EXPECT_TRUE(IsNear(vertexOf(arc, 1, b1), OdGePoint2d(2, 2) - from.asVector(), 1e-12));
    EXPECT_NEAR(b0, (k == 1 ? 1.0 : -1.0) * (std::sqrt(2.0) - 1.0), 1e-12);
  }

  ASSERT_EQ(harvester.profiles.size(), 4u);
  using Loop = std::vector<OdGePoint2d>;
  const std::vector<std::vector<Loop>> expected = {
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
    {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 2}, {2, 1}}},
    {{{4, 0}, {5, 0}, {6, 0}}},
  };
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    SCOPED_TRACE(i);
    ASSERT_EQ(harvester.profiles[i].size(), expected[i].size());
    for (std::size_t c = 0; c < expected[i].size(); ++c)
      EXPECT_EQ(loopOf(harvester.profiles[i][c]), expected[i][c]);
  }
}
} // namespace
