// The curve members on every kind: parameters, lengths, derivatives,
// nearest points and areas against closed forms, and the rays, xlines and
// LW polylines ezdxf wrote (data/dxf/curves_r2000.dxf, made with the values
// in the tables of DbCurveOracle.h by tests/sdk/oracles/dbcurve_oracle.py).
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <limits>
#include <string>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "ge/GeMatrix3d.h"
#include "sdk/db/entities/DbCurveOracle.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"

using DbTest::expectNear;

namespace
{
constexpr double kLooseTol = 1e-9;

// Taking the array by reference to exactly three doubles makes the compiler refuse a row of any
// other size.
OdGePoint3d point(const double (&c)[3]) { return {c[0], c[1], c[2]}; }

// Each call parses the file anew, so a test may change its database without touching the others.
// The file is opened without text mode, which keeps its line endings as they are. A file that
// can't be opened fails the expectation, but doesn't stop the test here.
OdDbDatabasePtr loadFixture()
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/curves_r2000.dxf"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  return odDbReadDxf(text.data(), text.size());
}

// An object that is missing or of another class than T records a failure with its handle and comes
// back as null; stopping the test is left to the caller.
template <class T>
OdSmartPtr<T> openAt(OdDbDatabase& db, unsigned long long handle)
{
  const OdSmartPtr<T> p = T::cast(db.getOdDbObjectId(OdDbHandle(handle)).openObject());
  EXPECT_FALSE(p.isNull()) << handle;
  return p;
}

double endParam(const OdDbCurve& curve)
{
  double end = 0.0;
  curve.getEndParam(end);
  return end;
}

double lengthOf(const OdDbCurve& curve)
{
  double length = 0.0;
  EXPECT_EQ(curve.getDistAtParam(endParam(curve), length), eOk);
  return length;
}

// The angles are in radians, counterclockwise about the default normal +Z, around the centre (1,
// 2, 3).
OdDbArcPtr newArc(double radius, double start, double end)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(1, 2, 3));
  pArc->setRadius(radius);
  pArc->setStartAngle(start);
  pArc->setEndAngle(end);
  return pArc;
}

// Half axes 2 along x and 1 along y around the origin, so the point at parameter t is (2 cos t,
// sin t). The closed forms and the tangent used further down rely on this.
OdDbEllipsePtr newEllipse(double start, double end)
{
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5);
  pEllipse->setStartParam(start);
  pEllipse->setEndParam(end);
  return pEllipse;
}
} // namespace

TEST(DbCurveKinds, LoadsThePolylinesEzdxfWrote)
{
  const OdDbDatabasePtr pDb = loadFixture();
  for (const DbCurveOracle::Polyline& expected : DbCurveOracle::polylines())
  {
    const OdDbPolylinePtr pLine = openAt<OdDbPolyline>(*pDb, expected.handle);
    ASSERT_FALSE(pLine.isNull());
    // Fatal, because the loops below index the vertices by the expected count.
    ASSERT_EQ(int(pLine->numVerts()), expected.numVerts);
    EXPECT_EQ(pLine->isClosed(), expected.closed);
    for (int i = 0; i < expected.numVerts; ++i)
    {
      OdGePoint3d world;
      pLine->getPointAt(unsigned(i), world);
      expectNear(world, point(expected.world[i]), kLooseTol);
    }
    // Closing adds the segment from the last vertex back to the first, so a closed polyline has as
    // many segments as vertices and an open one has one fewer.
    const int segments = expected.closed ? expected.numVerts : expected.numVerts - 1;
    EXPECT_DOUBLE_EQ(endParam(*pLine), segments);
    for (int i = 0; i < segments; ++i)
    {
      OdGePoint3d middle;
      // The whole part of a parameter is the segment and the fraction the place within it, so i +
      // 0.5 is the middle of segment i, on an arc as on a line.
      ASSERT_EQ(pLine->getPointAtParam(i + 0.5, middle), eOk);
      expectNear(middle, point(expected.middle[i]), kLooseTol);
      double param = 0.0;
      ASSERT_EQ(pLine->getParamAtPoint(middle, param), eOk);
      EXPECT_NEAR(param, i + 0.5, kLooseTol);
      // Off the curve along its normal the nearest point is the same.
      OdGePoint3d closest;
      pLine->getClosestPointTo(middle + pLine->normal() * 3.0, closest);
      expectNear(closest, middle, kLooseTol);
    }
    EXPECT_NEAR(lengthOf(*pLine), expected.length, kLooseTol);
    double area = 0.0;
    ASSERT_EQ(pLine->getArea(area), eOk);
    EXPECT_NEAR(area, expected.area, kLooseTol);
  }
}

TEST(DbCurveKinds, LoadsTheRaysAndXlinesEzdxfWrote)
{
  const OdDbDatabasePtr pDb = loadFixture();
  for (const DbCurveOracle::Line& expected : DbCurveOracle::lines())
  {
    const OdDbCurvePtr pCurve = openAt<OdDbCurve>(*pDb, expected.handle);
    ASSERT_FALSE(pCurve.isNull());
    EXPECT_EQ(pCurve->isA()->dxfName(), OdString(expected.type.c_str()));
    const OdGePoint3d base = point(expected.base);
    const OdGeVector3d dir = point(expected.unitDir).asVector();
    OdGePoint3d at;
    ASSERT_EQ(pCurve->getPointAtParam(2.5, at), eOk);
    // With a unit direction the parameter is the distance from the base point, which is also what
    // the distance check below relies on.
    expectNear(at, base + dir * 2.5, kLooseTol);
    // Neither kind has an end, so asking for one fails instead of giving some far point.
    EXPECT_EQ(pCurve->getEndPoint(at), eInvalidInput);
    const bool isRay = expected.type == "RAY";
    EXPECT_EQ(pCurve->getPointAtParam(-1.0, at), isRay ? eInvalidInput : eOk);
    // Behind the base point a ray is nearest at its base, an xline goes on.
    OdGePoint3d closest;
    // Four units behind the base and off to the side: the sideways part must vanish from the
    // result for both kinds.
    pCurve->getClosestPointTo(base - dir * 4.0 + dir.perpVector(), closest);
    expectNear(closest, isRay ? base : base - dir * 4.0, kLooseTol);
    double dist = 0.0;
    // Distances on an xline are signed, so the one behind the base point is -3 and not 3.
    ASSERT_EQ(pCurve->getDistAtParam(isRay ? 3.0 : -3.0, dist), eOk);
    EXPECT_DOUBLE_EQ(dist, isRay ? 3.0 : -3.0);
  }
}

TEST(DbCurveKinds, WritesTheCurvesItReadAsItReadThem)
{
  const OdDbDatabasePtr pDb = loadFixture();
  // What we write reads back and writes the same bytes again.
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = odDbReadDxf(written.data(), written.size());
  // Compared as a plain truth value, so that a mismatch doesn't print two whole files.
  EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written);
  // A changed polyline writes its new vertices and reads back the same.
  const unsigned long long handle = DbCurveOracle::polylines()[0].handle;
  const OdDbPolylinePtr pLine = pDb->getOdDbObjectId(OdDbHandle(handle)).safeOpenObject(OdDb::kForWrite);
  // The new vertex has a bulge and two different widths, so the reversal that follows has values
  // to move and swap that would show if they were lost on writing.
  pLine->addVertexAt(1, OdGePoint2d(2, -2), 0.25, 0.5, 0.75);
  pLine->reverseCurve();
  const std::string changed = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pRead = odDbReadDxf(changed.data(), changed.size());
  const OdDbPolylinePtr pBack = openAt<OdDbPolyline>(*pRead, handle);
  ASSERT_EQ(pBack->numVerts(), pLine->numVerts());
  for (unsigned int i = 0; i < pLine->numVerts(); ++i)
  {
    OdGePoint3d a, b;
    pLine->getPointAt(i, a);
    pBack->getPointAt(i, b);
    // Zero tolerance: the text must hold enough digits to give back the same doubles. World points
    // are compared, so the elevation and the normal have to survive as well as the plane
    // coordinates.
    expectNear(b, a, 0.0);
    EXPECT_EQ(pBack->getBulgeAt(i), pLine->getBulgeAt(i));
    double s0, e0, s1, e1;
    pLine->getWidthsAt(i, s0, e0);
    pBack->getWidthsAt(i, s1, e1);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(e0, e1);
  }
}

namespace
{
// One curve with its hand-worked values. The maker is a plain function pointer, which the lambdas
// without captures convert to, so the table holds no database objects and each curve is created
// when the test asks for it.
struct ClosedForm
{
  const char* name;
  OdDbCurvePtr (*make)();
  double length;     // over the whole range
  // For an arc or part of an ellipse this is half the product of the radii times (sweep - sin
  // sweep). The quarter arc of radius 2 gives 2 (pi / 2 - 1), about 1.14; a line encloses nothing
  // and a full circle its whole disc.
  double area;       // closed by the chord
  double param;      // a parameter inside the range
  OdGePoint3d at;    // its point
  // Derivatives by the curve's own parameter at the point above, so they aren't unit vectors in
  // general: the circle of radius 3 has (-3, 0, 0) at pi / 2. A line is measured by length, so its
  // first derivative is the unit direction and its second is zero.
  OdGeVector3d first, second;
};

// Lengths of the ellipse 2 x 1 from mpmath.quad of its speed.
const ClosedForm kClosedForms[] = {
  {"line", [] {
     const OdDbLinePtr p = OdDbLine::createObject();
     p->setStartPoint(OdGePoint3d(1, 1, 1));
     p->setEndPoint(OdGePoint3d(4, 5, 1));
     return OdDbCurvePtr(p);
   }, 5.0, 0.0, 2.5, OdGePoint3d(2.5, 3, 1), OdGeVector3d(0.6, 0.8, 0), OdGeVector3d()},
  {"arc", [] { return OdDbCurvePtr(newArc(2.0, kPi / 2, kPi)); }, kPi, 0.5 * 4.0 * (kPi / 2 - 1.0),
   3 * kPi / 4, OdGePoint3d(1 - std::sqrt(2.0), 2 + std::sqrt(2.0), 3), OdGeVector3d(-std::sqrt(2.0), -std::sqrt(2.0), 0),
   OdGeVector3d(std::sqrt(2.0), -std::sqrt(2.0), 0)},
  {"circle", [] {
     const OdDbCirclePtr p = OdDbCircle::createObject();
     p->setRadius(3.0);
     return OdDbCurvePtr(p);
   }, 6 * kPi, 9 * kPi, kPi / 2, OdGePoint3d(0, 3, 0), OdGeVector3d(-3, 0, 0), OdGeVector3d(0, -3, 0)},
  {"quarter ellipse", [] { return OdDbCurvePtr(newEllipse(0.0, kPi / 2)); }, 2.42211205513692,
   0.5 * 2.0 * 1.0 * (kPi / 2 - 1.0), kPi / 2, OdGePoint3d(0, 1, 0), OdGeVector3d(-2, 0, 0), OdGeVector3d(0, -1, 0)},
  {"ellipse arc", [] { return OdDbCurvePtr(newEllipse(0.5, 4.0)); }, 5.37343410990985,
   0.5 * 2.0 * 1.0 * (3.5 - std::sin(3.5)), kPi, OdGePoint3d(-2, 0, 0), OdGeVector3d(0, -1, 0), OdGeVector3d(2, 0, 0)},
};
} // namespace

TEST(DbCurveKinds, MeasuresAsTheClosedFormsSay)
{
  for (const ClosedForm& c : kClosedForms)
  {
    const OdDbCurvePtr pCurve = c.make();
    // Relative to the length, but never tighter than 1e-12 for short curves.
    EXPECT_NEAR(lengthOf(*pCurve), c.length, 1e-12 * std::max(1.0, c.length)) << c.name;
    // Starts from a value no area can have, so that a call which leaves it alone can't pass for
    // the line, whose area is zero.
    double area = -1.0;
    ASSERT_EQ(pCurve->getArea(area), eOk) << c.name;
    EXPECT_NEAR(area, c.area, kLooseTol) << c.name;
    OdGePoint3d at;
    ASSERT_EQ(pCurve->getPointAtParam(c.param, at), eOk) << c.name;
    expectNear(at, c.at, kLooseTol);
    OdGeVector3d first, second;
    ASSERT_EQ(pCurve->getFirstDeriv(c.param, first), eOk) << c.name;
    // Asked for by point where the first derivative is asked for by parameter, so both ways in are
    // used.
    ASSERT_EQ(pCurve->getSecondDeriv(at, second), eOk) << c.name;
    expectNear(first, c.first, kLooseTol);
    expectNear(second, c.second, kLooseTol);
    double param = 0.0;
    ASSERT_EQ(pCurve->getParamAtPoint(at, param), eOk) << c.name;
    EXPECT_NEAR(param, c.param, kLooseTol) << c.name;
    // Half the length away from the start lies the parameter of half the length.
    double half = 0.0, dist = 0.0;
    ASSERT_EQ(pCurve->getParamAtDist(c.length / 2, half), eOk) << c.name;
    ASSERT_EQ(pCurve->getDistAtParam(half, dist), eOk) << c.name;
    EXPECT_NEAR(dist, c.length / 2, 1e-10) << c.name;
    // One per cent past the end is refused, not clamped to the end parameter.
    EXPECT_EQ(pCurve->getParamAtDist(c.length * 1.01, half), eInvalidInput) << c.name;
    // A point pushed off along the normal of the curve's plane is nearest at the same place.
    OdGePoint3d closest;
    // The curves in the table all lie in planes across z, so a shift in z is a shift along the
    // normal.
    pCurve->getClosestPointTo(at + OdGeVector3d(0, 0, 5), closest);
    expectNear(closest, c.at, kLooseTol);
    // Seen along a slanted direction, the point off the plane along it.
    pCurve->getClosestPointTo(at + OdGeVector3d(1, 1, 5) * 0.3, OdGeVector3d(1, 1, 5), closest);
    // The point was moved along the viewing direction itself, so seen that way it still covers its
    // old place. The tolerance is looser here.
    expectNear(closest, c.at, 1e-8);
  }
}

TEST(DbCurveKinds, FindsNearestPointsOfArcsAndEllipses)
{
  const OdDbArcPtr pArc = newArc(2.0, 0.0, kPi / 2);
  OdGePoint3d closest;
  // Past the end of the arc: its end; extended: the circle's point.
  pArc->getClosestPointTo(OdGePoint3d(-3, 2, 3), closest);
  // The arc runs from (3, 2) to (1, 4). From (-3, 2) the end is about 4.5 away and the start 6, so
  // the end wins.
  expectNear(closest, OdGePoint3d(1, 4, 3), kLooseTol);
  pArc->getClosestPointTo(OdGePoint3d(-3, 2, 3), closest, true);
  expectNear(closest, OdGePoint3d(-1, 2, 3), kLooseTol);
  double param = 0.0;
  // On the full circle but outside the arc, so the point has no parameter, although the extended
  // search above finds it.
  EXPECT_EQ(pArc->getParamAtPoint(OdGePoint3d(-1, 2, 3), param), eInvalidInput);
  // The ellipse 2 x 1 seen from (0, 3): the end of the minor axis.
  const OdDbEllipsePtr pEllipse = newEllipse(0.0, 2 * kPi);
  pEllipse->getClosestPointTo(OdGePoint3d(0, 3, 0), closest);
  expectNear(closest, OdGePoint3d(0, 1, 0), kLooseTol);
  // From (1, 0.5), inside: the normal through the point meets the ellipse
  // at (2 cos t, sin t) with 2 sin t (1 - 2 cos t) ... solved by the
  // stationarity condition, checked here directly.
  pEllipse->getClosestPointTo(OdGePoint3d(1, 0.5, 0), closest);
  // At (2 cos t, sin t) the tangent is (-2 sin t, cos t), which in terms of the point is (-2 y, x
  // / 2).
  const OdGeVector3d tangent(-2 * closest.y, 0.5 * closest.x, 0);
  // At the nearest point the way to the given point is square to the tangent; the line below
  // checks that the result is on the ellipse at all.
  EXPECT_NEAR((closest - OdGePoint3d(1, 0.5, 0)).dotProduct(tangent), 0.0, 1e-12);
  EXPECT_NEAR(closest.x * closest.x / 4 + closest.y * closest.y, 1.0, 1e-12);
}

TEST(DbCurveKinds, ExtendsAndReverses)
{
  const OdDbArcPtr pArc = newArc(2.0, 0.0, kPi / 2);
  // The first argument chooses the end to move: false the end, true the start. The point lies at
  // the angle pi on the same circle, so the quarter arc becomes a half.
  EXPECT_EQ(pArc->extend(false, OdGePoint3d(-1, 2, 3)), eOk);
  EXPECT_NEAR(pArc->endAngle(), kPi, kLooseTol);
  // Off the circle and out of its plane, so the arc can't reach it by growing.
  EXPECT_EQ(pArc->extend(true, OdGePoint3d(5, 5, 5)), eInvalidInput);
  OdGePoint3d start, end;
  pArc->getStartPoint(start);
  pArc->getEndPoint(end);
  ASSERT_EQ(pArc->reverseCurve(), eOk);
  OdGePoint3d start2, end2;
  pArc->getStartPoint(start2);
  pArc->getEndPoint(end2);
  expectNear(start2, end, kLooseTol);
  expectNear(end2, start, kLooseTol);
  // An arc always runs counterclockwise about its normal, so it can be reversed only by turning
  // the normal over.
  EXPECT_TRUE(pArc->normal().isEqualTo(-OdGeVector3d::kZAxis));

  const OdDbEllipsePtr pEllipse = newEllipse(0.5, 2.0);
  pEllipse->getStartPoint(start);
  pEllipse->getEndPoint(end);
  ASSERT_EQ(pEllipse->reverseCurve(), eOk);
  pEllipse->getStartPoint(start2);
  pEllipse->getEndPoint(end2);
  expectNear(start2, end, kLooseTol);
  expectNear(end2, start, kLooseTol);

  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 0));
  EXPECT_EQ(pLine->extend(false, OdGePoint3d(3, 3, 0)), eOk);
  // (3, 2) is not on the line through the origin and (1, 1). The refusal must leave the line as it
  // was, with the end moved by the call before.
  EXPECT_EQ(pLine->extend(true, OdGePoint3d(3, 2, 0)), eInvalidInput);
  expectNear(pLine->endPoint(), OdGePoint3d(3, 3, 0), 0.0);
}

TEST(DbCurveKinds, PolylinesTransformReverseAndEdit)
{
  const OdDbDatabasePtr pDb = loadFixture();
  for (const DbCurveOracle::Polyline& expected : DbCurveOracle::polylines())
  {
    const OdDbPolylinePtr pLine = openAt<OdDbPolyline>(*pDb, expected.handle);
    // The copy takes the changes, while the original stays as the reference to compare with.
    const OdDbPolylinePtr pCopy = OdDbPolyline::cast(pLine->clone());
    // A rotation that turns the normal: the world points follow the matrix.
    const OdGeMatrix3d xform =
      OdGeMatrix3d::rotation(2.0, OdGeVector3d(1, 2, 0.5).normal(), OdGePoint3d(1, 0, 2)) *
      OdGeMatrix3d::scaling(1.5);
    // The matrices apply from right to left: scaling by 1.5 first, then the rotation about an axis
    // that passes beside the origin.
    ASSERT_EQ(pCopy->transformBy(xform), eOk);
    // Half steps take in the start and the middle of each segment, so the arcs are checked between
    // their vertices too.
    for (int i = 0; i < 2 * (expected.closed ? expected.numVerts : expected.numVerts - 1); ++i)
    {
      OdGePoint3d a, b;
      pLine->getPointAtParam(i * 0.5, a);
      pCopy->getPointAtParam(i * 0.5, b);
      expectNear(b, xform * a, kLooseTol);
    }
    double area = 0.0;
    pCopy->getArea(area);
    // Areas grow with the square of the scale: 1.5 * 1.5 = 2.25.
    EXPECT_NEAR(area, expected.area * 2.25, 1e-8);
    // Reversed: the same points the other way, the same area.
    ASSERT_EQ(pCopy->reverseCurve(), eOk);
    const double end = endParam(*pCopy);
    for (int i = 0; i <= 2 * int(end); ++i)
    {
      OdGePoint3d a, b;
      pLine->getPointAtParam(i * 0.5, a);
      // Reversal keeps the range, so what was at u is now at end - u; with three segments the
      // point at 0.5 moves to 2.5.
      pCopy->getPointAtParam(end - i * 0.5, b);
      expectNear(b, xform * a, kLooseTol);
    }
    double reversedArea = 0.0;
    pCopy->getArea(reversedArea);
    EXPECT_NEAR(reversedArea, area, 1e-9);
    // Stretching arcs out of round is refused.
    EXPECT_EQ(pCopy->transformBy(OdGeMatrix3d::scaling(1.0) * [] {
                OdGeMatrix3d m;
                // Stretches x alone, which would turn a circular arc into a piece of an ellipse,
                // and a bulge can't describe that.
                m(0, 0) = 2.0;
                return m;
              }()),
              eCannotScaleNonUniformly);
  }
  const OdDbPolylinePtr pLine = OdDbPolyline::createObject();
  // A half circle from (0, 0) to (1, 0) around (0.5, 0). A positive bulge runs counterclockwise,
  // so it passes below the x axis, through (0.5, -0.5).
  pLine->addVertexAt(0, OdGePoint2d(0, 0), 1.0);
  pLine->addVertexAt(1, OdGePoint2d(1, 0));
  pLine->addVertexAt(2, OdGePoint2d(1, 0));
  EXPECT_EQ(pLine->segType(0), OdDbPolyline::kArc);
  // Vertices 1 and 2 are the same point, so the segment between them has no length. The last
  // vertex of an open polyline starts no segment, hence the empty type below.
  EXPECT_EQ(pLine->segType(1), OdDbPolyline::kCoincident);
  EXPECT_EQ(pLine->segType(2), OdDbPolyline::kEmpty);
  EXPECT_FALSE(pLine->isOnlyLines());
  EXPECT_TRUE(pLine->hasBulges());
  double fraction = 0.0;
  EXPECT_TRUE(pLine->onSegAt(0, OdGePoint2d(0.5, -0.5), fraction));
  EXPECT_NEAR(fraction, 0.5, kLooseTol);
  // The mirrored point is on the same circle, but on the half that the segment doesn't cover.
  EXPECT_FALSE(pLine->onSegAt(0, OdGePoint2d(0.5, 0.5), fraction));
  // Takes away the one vertex with a bulge, so what remains counts as lines only.
  pLine->removeVertexAt(0);
  EXPECT_TRUE(pLine->isOnlyLines());
  // An index past the end is reported by an exception, not by a result code.
  EXPECT_THROW(pLine->removeVertexAt(5), OdError);
}
