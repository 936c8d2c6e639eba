// Object snaps of entities: the points of every mode, double roots and
// polyline markers included, against the closed forms
// tests/sdk/oracles/osnap_oracle.py worked out with sympy
// (data/text/osnap_points.txt), the refusal of points that are not finite,
// and the routing of the query to a grip-points extension of the class.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbGripPointsPE.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbXline.h"
#include "ge/GeMatrix3d.h"
#include "support/DbCurveBuilders.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

namespace
{
// Builds entities from oracle records, asks them for object snap points and compares the answers
// as unordered sets. A record packs its lists of numbers into text fields; numbersOf splits them,
// entityOf turns a kind and its numbers into an entity, and sameSet judges the result. Hand-made
// cases then cover modes without answers, zero-size curves and input that is not finite. The final
// test hangs extensions on class descriptors, which are shared by the whole process, and so has to
// take them off again.
std::vector<double> numbersOf(const std::string& text)
{
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double x; in >> x;)
    numbers.push_back(x);
  return numbers;
}

// Reads three numbers from index i without a range check, so a record must hold all the numbers
// its kind needs.
OdGePoint3d pointAt(const std::vector<double>& n, std::size_t i)
{
  return OdGePoint3d(n[i], n[i + 1], n[i + 2]);
}

OdGeVector3d vectorAt(const std::vector<double>& n, std::size_t i)
{
  return OdGeVector3d(n[i], n[i + 1], n[i + 2]);
}

// The entity of an oracle record's kind and numbers.
OdDbEntityPtr entityOf(const std::string& kind, const std::vector<double>& n)
{
  if (kind == "line")
    return DbTest::line(pointAt(n, 0), pointAt(n, 3));
  if (kind == "circle")
  {
    // Seven numbers: centre, radius at 3, normal from 4.
    OdDbCirclePtr p = OdDbCircle::createObject();
    p->setCenter(pointAt(n, 0));
    p->setRadius(n[3]);
    p->setNormal(vectorAt(n, 4));
    return p;
  }
  if (kind == "arc")
  {
    OdDbArcPtr p = OdDbArc::createObject();
    p->setCenter(pointAt(n, 0));
    p->setRadius(n[3]);
    p->setStartAngle(n[4]);
    p->setEndAngle(n[5]);
    return p;
  }
  if (kind == "ellipse")
  {
    // The centre comes first, then the major axis from 3, then the ratio and the two limits of the
    // sweep. The normal is fixed to +Z, so the axis must lie in the XY plane.
    OdDbEllipsePtr p = OdDbEllipse::createObject();
    EXPECT_EQ(p->set(pointAt(n, 0), OdGeVector3d::kZAxis, vectorAt(n, 3), n[6], n[7], n[8]), eOk);
    return p;
  }
  if (kind == "lwpolyline")
  {
    std::vector<DbTest::LwVertex> vertices;
    // Comparing i + 2 with the size skips an incomplete group at the end and avoids subtracting
    // from an unsigned size: 7 numbers give two vertices, none give no vertices.
    for (std::size_t i = 0; i + 2 < n.size(); i += 3)
      vertices.push_back({n[i], n[i + 1], n[i + 2]});
    return DbTest::lightweight(vertices);
  }
  if (kind == "polyline2d")
  {
    std::vector<DbTest::Vertex2d> vertices;
    for (std::size_t i = 0; i + 2 < n.size(); i += 3)
      vertices.push_back({n[i], n[i + 1], n[i + 2]});
    return DbTest::polyline2d(vertices);
  }
  if (kind == "polyline3d" || kind == "leader")
  {
    // Both kinds are plain lists of points and differ only in the entity that takes them.
    std::vector<OdGePoint3d> points;
    for (std::size_t i = 0; i + 2 < n.size(); i += 3)
      points.push_back(pointAt(n, i));
    if (kind == "polyline3d")
      return DbTest::polyline3d(points);
    OdDbLeaderPtr p = OdDbLeader::createObject();
    for (const OdGePoint3d& point : points)
      p->appendVertex(point);
    return p;
  }
  // Degree 2 with 3 control points needs 3 + 2 + 1 = 6 knots. Zeros and ones repeated three times
  // clamp the curve to its first and last points.
  if (kind == "spline")
    return DbTest::splineOf({2, {pointAt(n, 0), pointAt(n, 3), pointAt(n, 6)}, {0, 0, 0, 1, 1, 1}, {}});
  if (kind == "spline3")
    return DbTest::splineOf(
      {3, {pointAt(n, 0), pointAt(n, 3), pointAt(n, 6), pointAt(n, 9)}, {0, 0, 0, 0, 1, 1, 1, 1}, {}});
  if (kind == "point")
  {
    OdDbPointPtr p = OdDbPoint::createObject();
    p->setPosition(pointAt(n, 0));
    return p;
  }
  if (kind == "insert")
  {
    OdDbBlockReferencePtr p = OdDbBlockReference::createObject();
    p->setPosition(pointAt(n, 0));
    return p;
  }
  if (kind == "text")
  {
    OdDbTextPtr p = OdDbText::createObject();
    p->setPosition(pointAt(n, 0));
    p->setTextString(L"A");
    return p;
  }
  if (kind == "viewport")
  {
    OdDbViewportPtr p = OdDbViewport::createObject();
    p->setCenterPoint(pointAt(n, 0));
    p->setWidth(n[3]);
    p->setHeight(n[4]);
    return p;
  }
  // Rays and construction lines share a base class with a base point and a direction, so one
  // pointer serves both and the setters are called once at the end.
  OdSmartPtr<OdDbUnboundedLine> p;
  if (kind == "ray")
    p = OdDbRay::createObject();
  else if (kind == "xline")
    p = OdDbXline::createObject();
  else
  {
    // An unknown kind records a failure and returns null; the oracle test stops on that before
    // using the entity.
    ADD_FAILURE() << "no entity kind " << kind;
    return p;
  }
  p->setBasePoint(pointAt(n, 0));
  p->setUnitDir(vectorAt(n, 3));
  return p;
}

// The eye turned about X by the angle of cosine 3/5, sine 4/5: the view
// runs along (0, 4/5, 3/5) in world coordinates.
OdGeMatrix3d turnedView()
{
  // Starts from the identity and fills in the Y and Z block. The third row is the view direction,
  // so (0, 0.8, 0.6) maps to (0, 0.48 - 0.48, 0.64 + 0.36) = (0, 0, 1), the eye's Z axis.
  OdGeMatrix3d m;
  m(1, 1) = 0.6;
  m(1, 2) = -0.8;
  m(2, 1) = 0.8;
  m(2, 2) = 0.6;
  return m;
}

// Every expected point once among the actual ones, and no other.
testing::AssertionResult sameSet(const OdGePoint3dArray& actual, const std::vector<double>& expected)
{
  // Three numbers make one expected point. Once the counts agree, finding each expected point
  // among the actual ones is enough, provided that the expected points are clearly apart; two
  // equal ones could both be met by the same actual point.
  if (actual.size() * 3 != expected.size())
  {
    auto f = testing::AssertionFailure() << actual.size() << " points, expected " << expected.size() / 3;
    for (const OdGePoint3d& p : actual)
      f << " (" << std::setprecision(17) << p.x << ", " << p.y << ")";
    return f;
  }
  for (std::size_t i = 0; i < expected.size(); i += 3)
  {
    bool found = false;
    for (const OdGePoint3d& p : actual)
      found = found || IsWithin(p, pointAt(expected, i), 1e-9);
    if (!found)
      return testing::AssertionFailure() << "missing (" << expected[i] << ", " << expected[i + 1] << ", "
                                         << expected[i + 2] << ")";
  }
  return testing::AssertionSuccess();
}

TEST(DbOsnap, PointsOfEveryModeMatchTheClosedForms)
{
  const std::vector<OracleRecord> records = oracleRecords("osnap_points.txt");
  for (const OracleRecord& r : records)
  {
    SCOPED_TRACE(r.text(0));
    // Record fields: 1 kind, 2 its numbers, 3 mode, 4 to 6 pick point, 7 to 9 last point, 10
    // whether the view is turned, 12 expected points, 13 marker.
    const OdDbEntityPtr pEntity = entityOf(r.text(1), numbersOf(r.text(2)));
    ASSERT_FALSE(pEntity.isNull());
    const OdGePoint3d pick(r.number(4), r.number(5), r.number(6)), last(r.number(7), r.number(8), r.number(9));
    const OdGeMatrix3d view = r.integer(10) ? turnedView() : OdGeMatrix3d::kIdentity;
    OdGePoint3dArray points;
    ASSERT_EQ(pEntity->getOsnapPoints(OdDb::OsnapMode(r.integer(3)), r.integer(13), pick, last, view, points), eOk);
    EXPECT_TRUE(sameSet(points, numbersOf(r.text(12))));
  }
}

// The modes no entity answers by itself, and zero-size curves.
TEST(DbOsnap, ModesWithoutAnswersAndDegenerateCurves)
{
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {4, 0, 0});
  // Having no answer is a success with an empty array, not an error. The list also holds the plain
  // numbers 0 and 14 next to the named modes.
  for (int mode : {0, int(OdDb::kOsModeIntersec), int(OdDb::kOsModeApint), int(OdDb::kOsModePar), 14})
  {
    OdGePoint3dArray points;
    EXPECT_EQ(pLine->getOsnapPoints(OdDb::OsnapMode(mode), 0, {1, 1, 0}, {1, 1, 0}, OdGeMatrix3d::kIdentity, points),
              eOk);
    EXPECT_TRUE(points.isEmpty()) << "mode " << mode;
  }

  // Start and end coincide, so the end mode must give one point and not the same one twice, and
  // there is no direction to drop a perpendicular on.
  const OdDbLinePtr pDot = DbTest::line({2, 2, 0}, {2, 2, 0});
  struct Case
  {
    // A borrowed pointer: the smart pointers pDot and pZeroArc own the entities and must outlive
    // the loop.
    const OdDbEntity* pEntity;
    OdDb::OsnapMode mode;
    unsigned int count;
  };
  OdDbArcPtr pZeroArc = OdDbArc::createObject();
  pZeroArc->setCenter({1, 1, 0});
  pZeroArc->setRadius(0.0);
  pZeroArc->setEndAngle(1.0);
  // The arc of radius 0 still has a centre, but yields no end, quadrant or tangent points, and
  // none of these queries is an error.
  for (const Case& c : {Case{pDot.get(), OdDb::kOsModeEnd, 1}, Case{pDot.get(), OdDb::kOsModeMid, 1},
                        Case{pDot.get(), OdDb::kOsModePerp, 0}, Case{pZeroArc.get(), OdDb::kOsModeCen, 1},
                        Case{pZeroArc.get(), OdDb::kOsModeEnd, 0}, Case{pZeroArc.get(), OdDb::kOsModeQuad, 0},
                        Case{pZeroArc.get(), OdDb::kOsModeTan, 0}})
  {
    OdGePoint3dArray points;
    EXPECT_EQ(c.pEntity->getOsnapPoints(c.mode, 0, {5, 5, 0}, {5, 5, 0}, OdGeMatrix3d::kIdentity, points), eOk);
    EXPECT_EQ(points.size(), c.count) << c.pEntity->isA()->name().c_str() << " mode " << int(c.mode);
  }
}

// A coordinate or matrix entry that is not finite.
TEST(DbOsnap, RefusesPointsThatAreNotFinite)
{
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const OdDbEntityPtr pCircle = entityOf("circle", {0, 0, 0, 1, 0, 0, 1});
  OdGeMatrix3d badView;
  // The infinity sits in the translation column of an otherwise plain identity.
  badView(0, 3) = inf;
  struct Case
  {
    OdGePoint3d pick, last;
    OdGeMatrix3d view;
  };
  // One argument is bad in each case. The last point of the first and third, (5, 0, 0), lies
  // outside the unit circle, where tangents exist, so the refusal comes from the bad value and not
  // from a query without an answer.
  for (const Case& c : {Case{{nan, 0, 0}, {5, 0, 0}, OdGeMatrix3d::kIdentity},
                        Case{{0, 0, 0}, {5, -inf, 0}, OdGeMatrix3d::kIdentity}, Case{{0, 0, 0}, {5, 0, 0}, badView}})
  {
    OdGePoint3dArray points;
    // A point put in beforehand shows that a refused query adds nothing and does not empty the
    // caller's array.
    points.append(OdGePoint3d(7, 7, 7));
    EXPECT_EQ(pCircle->getOsnapPoints(OdDb::kOsModeTan, 0, c.pick, c.last, c.view, points), eInvalidInput);
    EXPECT_EQ(points.size(), 1u);
  }
}

// Answers the point (marker, mode, 0) for every query, so that the test
// sees which extension was asked.
class MarkingGripPointsPE : public OdDbGripPointsPE
{
public:
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker marker,
                          const OdGePoint3d&, const OdGePoint3d&, const OdGeMatrix3d&,
                          OdGePoint3dArray& snapPoints) const override
  {
    // Remembers the entity, so the test can tell which of two extensions giving identical answers
    // was reached.
    m_pAsked = pEntity;
    snapPoints.append(OdGePoint3d(double(marker), double(osnapMode), 0.0));
    return eOk;
  }
  // Mutable because the query is a const method. It is a borrowed pointer, used for comparison
  // only.
  mutable const OdDbEntity* m_pAsked = nullptr;
};

TEST(DbOsnap, GoesToTheGripPointsExtensionOfTheClassOrAParent)
{
  // These live on the stack while the class descriptors refer to them, so they have to be removed
  // before the function ends.
  OdStaticRxObject<MarkingGripPointsPE> onCurves, onLines;
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {4, 0, 0});
  const OdDbEntityPtr pCircle = entityOf("circle", {0, 0, 0, 1, 0, 0, 1});
  // Marker 7 makes a marking extension answer (7, mode, 0), a point that is not an end of the line
  // or circle used here.
  auto snap = [](const OdDbEntity* pEntity) {
    OdGePoint3dArray points;
    EXPECT_EQ(pEntity->getOsnapPoints(OdDb::kOsModeEnd, 7, {1, 1, 0}, {1, 1, 0}, OdGeMatrix3d::kIdentity, points),
              eOk);
    return points;
  };

  // Lines have an extension of their own as well as one on their parent class, and the nearer must
  // win. Circles have none, so the search has to climb to the curve class.
  OdDbCurve::desc()->addX(OdDbGripPointsPE::desc(), &onCurves);
  OdDbLine::desc()->addX(OdDbGripPointsPE::desc(), &onLines);
  EXPECT_TRUE(sameSet(snap(pLine.get()), {7, OdDb::kOsModeEnd, 0}));
  EXPECT_EQ(onLines.m_pAsked, pLine.get());
  EXPECT_TRUE(sameSet(snap(pCircle.get()), {7, OdDb::kOsModeEnd, 0}));
  EXPECT_EQ(onCurves.m_pAsked, pCircle.get());
  OdDbLine::desc()->delX(OdDbGripPointsPE::desc());
  OdDbCurve::desc()->delX(OdDbGripPointsPE::desc());

  // The base extension answers the entity's own snaps.
  OdStaticRxObject<OdDbGripPointsPE> plain;
  // The plain extension hands the query back to the entity. That has to reach the entity's own
  // snaps directly; going through the routed query again would find the same extension and never
  // end.
  OdDbLine::desc()->addX(OdDbGripPointsPE::desc(), &plain);
  EXPECT_TRUE(sameSet(snap(pLine.get()), {0, 0, 0, 4, 0, 0}));
  OdIntArray ids;
  OdGePoint3dArray points;
  EXPECT_EQ(plain.getOsnapPoints(pLine.get(), OdDb::kOsModeEnd, 0, {}, {}, OdGeMatrix3d::kIdentity, points, ids),
            eOk);
  // This overload also fills an array of ids, which must stay parallel to the points, one id per
  // point.
  EXPECT_EQ(ids.size(), points.size());
  OdDbLine::desc()->delX(OdDbGripPointsPE::desc());
  // With the extension removed the line answers for itself again, with the same two ends.
  EXPECT_TRUE(sameSet(snap(pLine.get()), {0, 0, 0, 4, 0, 0}));
}
} // namespace
