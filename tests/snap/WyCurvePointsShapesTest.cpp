// Snap candidates that depend on the shape: quadrants turned onto the UCS
// in view, geometric centres of closed polylines, splines and viewports
// (against GEOS and sympy centroids), and the points of one custom mode.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbBlockTableRecord.h"
#include "host/FakeView.h"
#include "host/FakeViewUcs.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCustomOsnap.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfFixture.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.

OdGeVector3d turned(double degrees, double extra)
{
  // Both angles are in degrees and are added before the conversion to radians. turned(d, 0) and
  // turned(d, 90) are therefore a perpendicular pair of unit axes: for d = 30 they are (0.866,
  // 0.5, 0) and (-0.5, 0.866, 0).
  const double angle = (degrees + extra) * kPi / 180.0;
  return OdGeVector3d(std::cos(angle), std::sin(angle), 0);
}

// The tests append entities to a fresh database, wrap their ids in a path, turn the fake view's
// UCS and hand the path, a point array and the view to AdjustQuadPoints, which rewrites the array
// in place.
class WyQuadrants : public ::testing::Test
{
protected:
  WyQuadrants() : m_pDb(DbTest::newDatabase()) {}

  CWySubentPathPtr pathTo(const OdDbObjectIdArray& ids) const
  {
    // The order of the ids is kept: where a viewport takes part it comes before the entity seen
    // through it. The default sub-entity id means that the path names no edge or face, only the
    // entity.
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(ids, OdDbSubentId()));
    return pPath;
  }
  CWySubentPathPtr pathTo(const OdDbObjectId& id) const
  {
    OdDbObjectIdArray ids;
    ids.append(id);
    return pathTo(ids);
  }
  OdDbObjectId unitCircle(const OdGeVector3d& normal = OdGeVector3d::kZAxis)
  {
    // The centre is not set, and the expected points put it at the origin. With radius 1 a unit
    // direction is then also the point where the circle meets it.
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setRadius(1.0);
    pCircle->setNormal(normal);
    return DbTest::appendToModelSpace(m_pDb.get(), pCircle);
  }
  void setUcs(double degrees)
  {
    // Both axes must be set together, or they would stop being perpendicular. The view is shared
    // by the cases of a test, so each case sets its own angle before it calls the helper.
    m_view.m_ucsXAxis = turned(degrees, 0);
    m_view.m_ucsYAxis = turned(degrees, 90);
  }
  // The entity's own quadrant points: on its plane's axes.
  static OdGePoint3dArray ownQuadrants()
  {
    // The order is +x, +y, -x, -y. The tests compare results index by index, so it must match the
    // order of the coordinate pairs in the oracle table.
    OdGePoint3dArray points;
    for (const OdGePoint3d& p : {OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0),
                                 OdGePoint3d(0, -1, 0)})
      points.append(p);
    return points;
  }

  // Members are built in this order and destroyed in reverse, so m_viewClass exists before m_view
  // and outlives it.
  OdDbDatabasePtr m_pDb;
  CWyViewClassRegistration m_viewClass;
  CWyFakeView m_view;
  CWyFakeViewUcs m_ucs;
};

TEST_F(WyQuadrants, FollowTheTurnedUcs)
{
  const CWySubentPathPtr pPath = pathTo(unitCircle());
  for (const OracleRecord& r : oracleRecords("snap_quadrants.txt"))
  {
    // Field 0 of a record is its name, field 1 the UCS angle in degrees, and fields 2 to 9 hold
    // four x, y pairs: point k reads fields 2 + 2k and 3 + 2k, so k = 3 reads 8 and 9.
    setUcs(r.number(1));
    // A new array for each record, because the helper changes it in place and the turns would
    // otherwise add up.
    OdGePoint3dArray points = ownQuadrants();
    WyCurvePointsHelper::AdjustQuadPoints(pPath, points, &m_view);
    ASSERT_EQ(points.size(), 4u) << r.text(0);
    for (unsigned int k = 0; k < 4; ++k)
      EXPECT_TRUE(IsNear(points[k], OdGePoint3d(r.number(2 + 2 * k), r.number(3 + 2 * k), 0), 1e-9)) << r.text(0);
  }
}

TEST_F(WyQuadrants, ArcsEdgeOnCirclesAndOtherEntities)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(1.0);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(kPi / 2);
  const CWySubentPathPtr pArcPath = pathTo(DbTest::appendToModelSpace(m_pDb.get(), pArc));
  // Start and end angle are equal, which can be read as no sweep or as a full turn. The test below
  // settles for no throw and no extra points.
  OdDbArcPtr pFlat = OdDbArc::createObject();
  pFlat->setRadius(1.0);
  pFlat->setStartAngle(0.3);
  pFlat->setEndAngle(0.3);
  const CWySubentPathPtr pFlatPath = pathTo(DbTest::appendToModelSpace(m_pDb.get(), pFlat));
  OdDbCirclePtr pPoint = OdDbCircle::createObject();
  const CWySubentPathPtr pPointPath = pathTo(DbTest::appendToModelSpace(m_pDb.get(), pPoint));
  const CWySubentPathPtr pLinePath =
    pathTo(DbTest::appendToModelSpace(m_pDb.get(), DbTest::line(OdGePoint3d(), OdGePoint3d(1, 0, 0))));
  struct Case
  {
    const char* name;
    CWySubentPathPtr pPath;
    double ucs;
    // The helper overwrites its argument, so the input stays here untouched and each run works on
    // a copy. The expected points in out are compared in order.
    OdGePoint3dArray in;
    std::vector<OdGePoint3d> out;
  };
  // Despite the name, these two points also serve as plain input for the circle facing down and
  // for the line, where they are simply the +x and +y points.
  OdGePoint3dArray arcEnds;
  arcEnds.append(OdGePoint3d(1, 0, 0));
  arcEnds.append(OdGePoint3d(0, 1, 0));
  // With the UCS at 30 degrees the candidates lie at 30, 120, 210 and 300 degrees. Only the first
  // is on an arc from 0 to 90, so a single point (0.866, 0.5, 0) is left. The line gets the same
  // turn to show that its points ignore the UCS.
  const Case cases[] = {
    {"an arc of 0 to 90 keeps what stays on it", pArcPath, 30, arcEnds, {OdGePoint3d(turned(30, 0).x, 0.5, 0)}},
    {"an edge-on circle offers none", pathTo(unitCircle(OdGeVector3d::kXAxis)), 0, ownQuadrants(), {}},
    // Its own x axis is the world's -x: the quadrants swap places.
    {"a circle facing down is parallel too", pathTo(unitCircle(-OdGeVector3d::kZAxis)), 0, arcEnds,
     {OdGePoint3d(-1, 0, 0), OdGePoint3d(0, 1, 0)}},
    {"a line keeps its points", pLinePath, 30, arcEnds, {OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)}},
    {"nothing stays nothing", pathTo(unitCircle()), 30, OdGePoint3dArray(), {}},
  };
  for (const Case& c : cases)
  {
    setUcs(c.ucs);
    OdGePoint3dArray points = c.in;
    WyCurvePointsHelper::AdjustQuadPoints(c.pPath, points, &m_view);
    ASSERT_EQ(points.size(), c.out.size()) << c.name;
    for (unsigned int k = 0; k < points.size(); ++k)
      EXPECT_TRUE(IsNear(points[k], c.out[k], 1e-9)) << c.name;
  }
  // Degenerate circles and arcs: a defined answer, no throw.
  for (const CWySubentPathPtr& pPath : {pFlatPath, pPointPath})
  {
    // Two points go in, so the bound below says that a degenerate shape may drop points but must
    // not add any.
    OdGePoint3dArray points = arcEnds;
    EXPECT_NO_THROW(WyCurvePointsHelper::AdjustQuadPoints(pPath, points, &m_view));
    EXPECT_LE(points.size(), 2u);
  }
}

TEST_F(WyQuadrants, AViewportOtherThanTheViewsGivesItsOwnUcs)
{
  OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setUcs(OdGePoint3d(), turned(45, 0), turned(45, 90));
  // The path refers to entities by id, so the viewport has to be in the database first. Paper
  // space is opened for writing to append it.
  OdDbBlockTableRecordPtr pPaper = m_pDb->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId viewportId = pPaper->appendOdDbEntity(pViewport);
  // The viewport goes first and the circle second, so the circle is seen through that viewport.
  OdDbObjectIdArray ids;
  ids.append(viewportId);
  ids.append(unitCircle());
  const CWySubentPathPtr pPath = pathTo(ids);
  // The view's 30 degrees differ from the viewport's 45, so the first point shows which UCS was
  // taken: (0.866, 0.5) or (0.707, 0.707).
  setUcs(30);
  struct Case
  {
    const char* name;
    OdDbObjectId viewOwnViewport;
    double expected;
  };
  // A null id never equals the path's viewport, so that viewport's own UCS decides. When the ids
  // are equal the view's UCS is used, although the viewport still stores 45 degrees.
  const Case cases[] = {
    {"another viewport", OdDbObjectId(), 45},
    {"the view's own viewport", viewportId, 30},
  };
  for (const Case& c : cases)
  {
    m_view.m_viewportId = c.viewOwnViewport;
    OdGePoint3dArray points = ownQuadrants();
    WyCurvePointsHelper::AdjustQuadPoints(pPath, points, &m_view);
    ASSERT_EQ(points.size(), 4u) << c.name;
    EXPECT_TRUE(IsNear(points[0], OdGePoint3d::kOrigin + turned(c.expected, 0), 1e-9)) << c.name;
  }
}

std::vector<DbTest::LwVertex> verticesOf(const std::string& text)
{
  // The text is a list such as "0,0,0;2,0,1", each vertex being x, y and bulge. A semicolon at the
  // end adds no vertex, and an empty text gives an empty list.
  std::vector<DbTest::LwVertex> vertices;
  std::istringstream in(text);
  std::string vertex;
  while (std::getline(in, vertex, ';'))
  {
    // Zeroed first, so a vertex written without its bulge gets 0, a straight segment.
    DbTest::LwVertex v{};
    char comma = 0;
    std::istringstream fields(vertex);
    fields >> v.x >> comma >> v.y >> comma >> v.bulge;
    vertices.push_back(v);
  }
  return vertices;
}

OdGePoint3dArray centreOf(const OdDbEntity* pEntity)
{
  // The array starts empty, so an empty result means that the helper found no centre. A null
  // entity is passed on as it is.
  OdGePoint3dArray points;
  WyCurvePointsHelper::getGeoCenterOsnapPoints(pEntity, points);
  return points;
}

TEST(WyGeometricCentre, CentroidsOfClosedPolylines)
{
  for (const OracleRecord& r : oracleRecords("snap_centroids.txt"))
  {
    // Field 2 holds the vertices, fields 3 and 4 the expected centroid. Fields 0 and 1 only label
    // a failure.
    const std::vector<DbTest::LwVertex> vertices = verticesOf(r.text(2));
    const OdGePoint3d expected(r.number(3), r.number(4), 0);
    // Rounding errors grow with the distance from the origin, so the tolerance does too: 1e-9 up
    // to a distance of 1, and 1e-6 for a centroid 1000 away.
    const double tol = 1e-9 * std::max(1.0, expected.asVector().length());
    const OdGePoint3dArray points = centreOf(DbTest::lightweight(vertices, true).get());
    ASSERT_EQ(points.size(), 1u) << r.text(0);
    EXPECT_TRUE(IsNear(points[0], expected, tol)) << r.text(0) << " (" << r.text(1) << ")";
    // Open with the first vertex repeated at the end: closed all the same.
    std::vector<DbTest::LwVertex> repeated = vertices;
    // A segment's bulge is stored at its start vertex, so the last vertex shapes the closing
    // segment. Only outlines that close with a straight segment are tried in the open form.
    if (vertices.back().bulge == 0.0)
    {
      // The repeated vertex ends the outline and starts no segment, so its bulge is 0.
      repeated.push_back({vertices.front().x, vertices.front().y, 0.0});
      // Kept in a variable because the entity is looked at again after the call: the helper must
      // treat it as closed without setting its closed flag.
      const OdDbPolylinePtr pOpen = DbTest::lightweight(repeated, false);
      const OdGePoint3dArray open = centreOf(pOpen.get());
      ASSERT_EQ(open.size(), 1u) << r.text(0);
      EXPECT_TRUE(IsNear(open[0], expected, tol)) << r.text(0) << ", open";
      EXPECT_FALSE(pOpen->isClosed()) << "the entity itself is not changed";
    }
  }
}

TEST(WyGeometricCentre, ScaleAndKinds)
{
  // A 10 x 4 rectangle at the scales of bad input: the centroid is its
  // middle, found at the polyline's own size or at unit size.
  for (double scale : {1e-6, 1e-3, 1.0, 1e6, 1e12})
  {
    const OdDbPolylinePtr pRect = DbTest::lightweight(
      {{0, 0, 0}, {10 * scale, 0, 0}, {10 * scale, 4 * scale, 0}, {0, 4 * scale, 0}}, true);
    const OdGePoint3dArray points = centreOf(pRect.get());
    ASSERT_EQ(points.size(), 1u) << scale;
    // The tolerance follows the scale: 1e-15 for the smallest rectangle and 1000 for the largest,
    // which is 1e13 wide.
    EXPECT_TRUE(IsNear(points[0], OdGePoint3d(5 * scale, 2 * scale, 0), 1e-9 * scale)) << scale;
  }
  const OdDb2dPolylinePtr p2d = DbTest::polyline2d({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}}, true);
  const OdGePoint3dArray of2d = centreOf(p2d.get());
  ASSERT_EQ(of2d.size(), 1u);
  EXPECT_TRUE(IsNear(of2d[0], OdGePoint3d(5, 2, 0), 1e-9));

  OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setCenterPoint(OdGePoint3d(7, 8, 0));
  const OdGePoint3dArray ofViewport = centreOf(pViewport.get());
  ASSERT_EQ(ofViewport.size(), 1u);
  // Compared without a tolerance of the test's own, since a viewport's stored centre is handed
  // back and nothing is computed.
  EXPECT_EQ(ofViewport[0], OdGePoint3d(7, 8, 0));

  struct NoneCase
  {
    const char* name;
    OdDbEntityPtr pEntity;
  };
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  // The figure eight crosses itself at (1, 1) and its two halves cancel to a signed area of 0. The
  // bow tie only touches itself at (2, 1) and has a signed area of 4, so a test for zero area
  // alone would not turn it away. The flat rectangle has no area to divide by. The spline runs
  // from (0, 0) to (0, 1).
  const NoneCase none[] = {
    {"a circle", pCircle},
    {"a figure eight", DbTest::lightweight({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true)},
    {"a bow tie touching itself", DbTest::lightweight({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {4, 2, 0}, {2, 1, 0}, {0, 2, 0}}, true)},
    {"an open polyline whose ends differ", DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}, false)},
    {"a rectangle of no height", DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}}, true)},
    {"an open spline", DbTest::splineOf({2, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 1, 0}}, {0, 0, 0, 0.5, 1, 1, 1}, {}})},
    {"a line", DbTest::line(OdGePoint3d(), OdGePoint3d(1, 1, 0))},
  };
  for (const NoneCase& c : none)
    EXPECT_TRUE(centreOf(c.pEntity.get()).isEmpty()) << c.name;
  EXPECT_TRUE(centreOf(nullptr).isEmpty());
}

// A custom mode whose extension on lines yields the last point it is given
// and the marker as a point, and counts its calls.
class MarkInfo : public CWyCustomOsnapInfo
{
public:
  OdResult GetOsnapGeometry(OdDbEntity*, OdInt64 marker, const OdGePoint3d&, const OdGePoint3d& lastPoint,
                            const OdGeMatrix3d&, OdGePoint3dArray& snapPoints, OdIntArray& snapPointIds,
                            OdGeCurve3dPtrArray&, OdIntArray&) override
  {
    ++m_nCalls;
    // Returned just as received, so the expected points show in which coordinates the helper
    // passes the last point.
    snapPoints.append(lastPoint);
    snapPoints.append(OdGePoint3d(double(marker), 0, 0));
    // One id for two points: the helper still yields both points, so the counts need not agree.
    snapPointIds.append(7);
    return eOk;
  }
  int m_nCalls = 0;
};

class MarkMode : public CWyCustomOsnapMode
{
public:
  CWyString GetLocalName() const override { return L"Mark"; }
  CWyString GetGlobalName() const override { return L"MarkGlobal"; }
  // The link between mode and entity: the extension that the test adds to the line class is
  // registered under this same class.
  OdRxClass* GetEntityOsnapClass() const override { return CWyCustomOsnapInfo::desc(); }
  CWyGiGlyph* GetGlyph() const override { return nullptr; }
  CWyString GetToolTip() const override { return CWyString(); }
};

TEST(WyCustomModePoints, EveryMarkerAndEveryLastPoint)
{
  // The class must be registered before its descriptor can key an extension. The end of the test
  // undoes the steps in reverse: mode, extension, class.
  CWyCustomOsnapInfo::rxInit();
  OdStaticRxObject<MarkInfo> info;
  OdDbLine::desc()->addX(CWyCustomOsnapInfo::desc(), &info);
  MarkMode mode;
  ASSERT_EQ(GetWyCustomOsnapManager()->addCustomOsnapMode(&mode), eOk);
  OdArray<long> markers;
  markers.append(1);
  markers.append(2);
  // The entity sits 10 to the right in the world.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0));
  struct Case
  {
    const char* name;
    CWyString modeName;
    std::vector<OdGePoint3d> lastPoints;
    int calls;
    std::vector<OdGePoint3d> points;
  };
  // Markers form the outer loop and last points the inner one: 2 markers times 3 last points are 6
  // calls and 12 points. The world point (11, 0, 0) reaches the extension as (1, 0, 0), while
  // returned points are not moved back. Without a last point the origin arrives untransformed, not
  // as (-10, 0, 0). Local and global name both find the mode, whatever their case.
  const Case cases[] = {
    {"no last point asks once per marker with the origin", L"Mark", {}, 2,
     {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)}},
    {"three last points ask three times per marker", L"markglobal",
     {OdGePoint3d(11, 0, 0), OdGePoint3d(12, 0, 0), OdGePoint3d(13, 5, 0)}, 6,
     {OdGePoint3d(1, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(3, 5, 0),
      OdGePoint3d(1, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(2, 0, 0),
      OdGePoint3d(3, 5, 0), OdGePoint3d(2, 0, 0)}},
    {"an unregistered mode yields nothing", L"Other", {OdGePoint3d()}, 0, {}},
  };
  const OdDbLinePtr pLine = DbTest::line(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  for (const Case& c : cases)
  {
    // The extension is shared by all cases, so its counter starts again for each.
    info.m_nCalls = 0;
    OdGePoint3dArray lastPoints;
    for (const OdGePoint3d& p : c.lastPoints)
      lastPoints.append(p);
    OdGePoint3dArray points;
    WyCurvePointsHelper::GetCustomOsnapPointsOfMode(c.modeName, pLine, markers, OdGePoint3d(), lastPoints, toWorld,
                                                    OdGeMatrix3d::kIdentity, points);
    EXPECT_EQ(info.m_nCalls, c.calls) << c.name;
    ASSERT_EQ(points.size(), c.points.size()) << c.name;
    for (unsigned int k = 0; k < points.size(); ++k)
      EXPECT_TRUE(IsNear(points[k], c.points[k], 1e-12)) << c.name << " " << k;
  }
  // An entity without the extension, and a transform without inverse.
  OdGePoint3dArray points;
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  WyCurvePointsHelper::GetCustomOsnapPointsOfMode(L"Mark", pCircle, markers, OdGePoint3d(), OdGePoint3dArray(),
                                                  toWorld, OdGeMatrix3d::kIdentity, points);
  // Scaling by zero cannot be undone. The call yields nothing even though there is no last point
  // to take back into the entity's coordinates.
  WyCurvePointsHelper::GetCustomOsnapPointsOfMode(L"Mark", pLine, markers, OdGePoint3d(), OdGePoint3dArray(),
                                                  OdGeMatrix3d::scaling(0.0), OdGeMatrix3d::kIdentity, points);
  EXPECT_TRUE(points.isEmpty());

  // The mode and the extension are locals, so the manager and the line class must let go of them
  // before the test returns.
  EXPECT_EQ(GetWyCustomOsnapManager()->removeCustomOsnapMode(&mode), eOk);
  OdDbLine::desc()->delX(CWyCustomOsnapInfo::desc());
  CWyCustomOsnapInfo::rxUninit();
}
} // namespace

namespace
{
// The drawing that ezdxf wrote: bulged polylines of the centroid table, a
// unit circle, and a paper-space viewport whose own UCS is turned by 30.
class WyShapesFixture : public WyQuadrants
{
protected:
  WyShapesFixture() : m_pDrawing(DbTest::readFixture("snap_shapes_r2000.dxf")) {}

  OdDbViewportPtr turnedViewport() const
  {
    // Paper space can hold several viewports, so the wanted one is known by its centre (5, 5, 0).
    // The cast gives null for other entities, and the caller must check for a null result.
    const OdDbBlockTableRecordPtr pPaper = m_pDrawing->getPaperSpaceId().safeOpenObject();
    for (OdDbObjectIteratorPtr pIt = pPaper->newIterator(); !pIt->done(); pIt->step())
      if (OdDbViewportPtr pViewport = OdDbViewport::cast(pIt->entity()))
        if (pViewport->centerPoint().isEqualTo(OdGePoint3d(5, 5, 0)))
          return pViewport;
    return OdDbViewportPtr();
  }

  OdDbDatabasePtr m_pDrawing;
};

TEST_F(WyShapesFixture, CentroidsOfTheDrawingsPolylines)
{
  // Without this count the test would also pass for a drawing that yields no polylines at all.
  int checked = 0;
  for (const OdDbPolylinePtr& pPolyline : modelSpaceEntitiesOf<OdDbPolyline>(*m_pDrawing))
  {
    // The layer name is the key into the oracle table, with underscores in place of the spaces of
    // the record's name.
    std::string name = CWyString(pPolyline->layer()).utf8_str();
    std::replace(name.begin(), name.end(), '_', ' ');
    const OracleRecord r = oracleNamed("snap_centroids.txt", name);
    const OdGePoint3dArray points = centreOf(pPolyline.get());
    ASSERT_EQ(points.size(), 1u) << name;
    EXPECT_TRUE(IsNear(points[0], OdGePoint3d(r.number(3), r.number(4), 0), 1e-9)) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}

TEST_F(WyShapesFixture, AViewportsOwnUcsTurnsTheQuadrants)
{
  const OdDbViewportPtr pViewport = turnedViewport();
  ASSERT_FALSE(pViewport.isNull());
  const OdGePoint3dArray centre = centreOf(pViewport.get());
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_EQ(centre[0], OdGePoint3d(5, 5, 0));
  const std::vector<OdDbCirclePtr> circles = modelSpaceEntitiesOf<OdDbCircle>(*m_pDrawing);
  ASSERT_EQ(circles.size(), 1u);
  OdDbObjectIdArray ids;
  ids.append(pViewport->objectId());
  ids.append(circles[0]->objectId());
  // The view itself is not turned, so the 30 degrees in the result can only come from the viewport
  // in the path.
  setUcs(0);
  OdGePoint3dArray points = ownQuadrants();
  WyCurvePointsHelper::AdjustQuadPoints(pathTo(ids), points, &m_view);
  const OracleRecord r = oracleNamed("snap_quadrants.txt", "ucs turned 30");
  ASSERT_EQ(points.size(), 4u);
  for (unsigned int k = 0; k < 4; ++k)
    EXPECT_TRUE(IsNear(points[k], OdGePoint3d(r.number(2 + 2 * k), r.number(3 + 2 * k), 0), 1e-9)) << k;
}
} // namespace
