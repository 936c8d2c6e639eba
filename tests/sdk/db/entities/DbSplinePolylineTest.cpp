// Splines and 2D and 3D polylines: the ones ezdxf wrote (data/dxf/curves_r2000.dxf)
// against the geometry ezdxf states for them (DbCurveOracle.h, made by
// tests/sdk/oracles/dbcurve_oracle.py), their edits and their round trips.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbSpline.h"
#include "ge/GeMatrix3d.h"
#include "sdk/db/entities/DbCurveOracle.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

using DbTest::expectNear;

namespace
{
// Takes the array by reference, so a table entry of any length but three fails to compile.
OdGePoint3d point(const double (&c)[3]) { return {c[0], c[1], c[2]}; }
OdGeVector3d vector(const double (&c)[3]) { return {c[0], c[1], c[2]}; }

// Parses the file anew on each call, so a test may edit the database it gets without changing what
// another test sees. The file is opened without text mode, so its line ends reach the reader as
// stored. The check on opening is an EXPECT because an ASSERT cannot be used in a function that
// returns a value.
OdDbDatabasePtr loadFixture()
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/curves_r2000.dxf"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  return odDbReadDxf(text.data(), text.size());
}

// Fetches a curve by the handle it has in the file, which stays the same over a round trip. A
// missing object or one that is no curve is recorded here but still comes back as null, so a
// caller that goes on to use it needs its own ASSERT.
OdDbCurvePtr curveAt(OdDbDatabase& db, unsigned long long handle)
{
  const OdDbCurvePtr p = OdDbCurve::cast(db.getOdDbObjectId(OdDbHandle(handle)).openObject());
  EXPECT_FALSE(p.isNull()) << handle;
  return p;
}

// The tolerance grows with the expected vector but never drops below tol itself. With tol 1e-10, a
// derivative of length 200 may be off by 2e-8, while a zero vector may be off by 1e-10.
void expectNearVector(const OdGeVector3d& actual, const OdGeVector3d& expected, double tol)
{
  EXPECT_NEAR((actual - expected).length(), 0.0, tol * std::max(1.0, expected.length()))
    << actual.x << " " << actual.y << " " << actual.z << " / " << expected.x << " " << expected.y << " "
    << expected.z;
}

// The world positions of the vertices a 2D or 3D polyline holds.
std::vector<OdGePoint3d> vertexPoints(const OdDbCurve& curve)
{
  std::vector<OdGePoint3d> points;
  // Positions go through the polyline because a 2D vertex stores its point in the polyline's own
  // plane coordinates. A curve that is not a 2D polyline is taken to be a 3D one, whose vertices
  // already hold world points.
  if (const OdDb2dPolylinePtr p2d = OdDb2dPolyline::cast(&curve); !p2d.isNull())
    for (OdDbObjectIteratorPtr pIt = p2d->vertexIterator(); !pIt->done(); pIt->step())
      points.push_back(p2d->vertexPosition(*OdDb2dVertex::cast(pIt->entity())));
  else
    for (OdDbObjectIteratorPtr pIt = OdDb3dPolyline::cast(&curve)->vertexIterator(); !pIt->done(); pIt->step())
      points.push_back(OdDb3dPolylineVertex::cast(pIt->entity())->position());
  return points;
}

// Distance is measured from the start of the curve, so the distance at the end parameter is the
// whole length.
double lengthOf(const OdDbCurve& curve)
{
  double end = 0.0, length = 0.0;
  curve.getEndParam(end);
  EXPECT_EQ(curve.getDistAtParam(end, length), eOk);
  return length;
}
} // namespace

TEST(DbSplines, LoadTheGeometryEzdxfStates)
{
  const OdDbDatabasePtr pDb = loadFixture();
  const std::vector<DbCurveOracle::SplineQuery> queries = DbCurveOracle::splineQueries();
  // The loop over the queries below indexes three of them, so a table of another size has to stop
  // the test here.
  ASSERT_EQ(queries.size(), 3u);
  for (const DbCurveOracle::Spline& expected : DbCurveOracle::splines())
  {
    SCOPED_TRACE(expected.handle);
    const OdDbSplinePtr pSpline = OdDbSpline::cast(curveAt(*pDb, expected.handle));
    ASSERT_FALSE(pSpline.isNull());
    EXPECT_EQ(pSpline->degree(), expected.degree);
    EXPECT_EQ(pSpline->isRational(), expected.rational);
    EXPECT_EQ(pSpline->numControlPoints(), expected.numControlPoints);
    double start = 0.0, end = 0.0;
    pSpline->getStartParam(start);
    pSpline->getEndParam(end);
    EXPECT_DOUBLE_EQ(start, expected.range[0]);
    EXPECT_DOUBLE_EQ(end, expected.range[1]);
    // Each spline is sampled at five parameters. The tolerance loosens tenfold from point to first
    // derivative and again to the second, as rounding grows with each differentiation.
    for (int i = 0; i < 5; ++i)
    {
      OdGePoint3d at;
      OdGeVector3d first, second;
      ASSERT_EQ(pSpline->getPointAtParam(expected.params[i], at), eOk);
      pSpline->getFirstDeriv(expected.params[i], first);
      pSpline->getSecondDeriv(expected.params[i], second);
      expectNear(at, point(expected.points[i]), 1e-12);
      expectNearVector(first, vector(expected.firstDerivs[i]), 1e-11);
      expectNearVector(second, vector(expected.secondDerivs[i]), 1e-10);
    }
    EXPECT_NEAR(lengthOf(*pSpline), expected.length, 1e-11 * expected.length);
    double area = -1.0;
    // A negative area in the table means that none is stated for this spline, and then getArea is
    // not called.
    if (expected.area >= 0.0)
    {
      EXPECT_EQ(pSpline->getArea(area), eOk);
      EXPECT_NEAR(area, expected.area, 1e-11 * expected.area);
    }
    for (int q = 0; q < 3; ++q)
    {
      // The same query points serve all the splines, while nearest[q] is the answer for this
      // spline.
      const OdGePoint3d query = point(queries[std::size_t(q)].point);
      OdGePoint3d closest;
      ASSERT_EQ(pSpline->getClosestPointTo(query, closest), eOk);
      // Dense sampling finds the same point, to the flatness of the distance.
      EXPECT_LE(query.distanceTo(closest), query.distanceTo(point(expected.nearest[q])) + 1e-12);
      // Near a minimum the distance changes with the square of the offset along the curve. A point
      // 1e-6 away can therefore be only about 1e-12 farther, which is why the position gets a much
      // wider tolerance than the distance.
      expectNear(closest, point(expected.nearest[q]), 1e-6);
      double param = 0.0;
      // Turns the found point into a parameter and back. The points are compared and not the
      // parameters, since a curve that closes or crosses itself passes through one point at more
      // than one parameter.
      ASSERT_EQ(pSpline->getParamAtPoint(closest, param), eOk) << q << " " << closest.x << " " << closest.y << " " << closest.z;
      OdGePoint3d again;
      pSpline->getPointAtParam(param, again);
      expectNear(again, closest, 1e-9);
    }
  }
}

TEST(DbSplines, KeepTheirDataThroughEditsAndRejectWhatIsNoSpline)
{
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(4, 0, 0)})
    points.append(p);
  OdGeDoubleArray knots, weights;
  // Four control points of degree 3 need 4 + 3 + 1 = 8 knots, and this loop gives seven.
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  // One knot short, decreasing knots, a rational spline without weights.
  EXPECT_EQ(errorOf([&] { pSpline->setNurbsData(3, false, false, false, points, knots, weights, 0.0); }),
            eInvalidInput);
  // The eighth knot completes a valid vector with four zeros and four ones, which is a single
  // Bezier span. It has to come after the first refusal, which depends on the short list.
  knots.append(1.0);
  OdGeDoubleArray backwards(knots);
  // The copy becomes 0, 0, 0, 0, -1, 1, 1, 1 and falls at its fifth entry. The list in knots keeps
  // its own values, which the accepted call further down needs.
  backwards[4] = -1.0;
  EXPECT_EQ(errorOf([&] { pSpline->setNurbsData(3, false, false, false, points, backwards, weights, 0.0); }),
            eInvalidInput);
  // Points and knots are valid by now, so the empty weight list is what has to be refused once the
  // rational flag is set.
  EXPECT_EQ(errorOf([&] { pSpline->setNurbsData(3, true, false, false, points, knots, weights, 0.0); }),
            eInvalidInput);
  // The same arrays pass with the rational flag off, so an empty weight list is valid for a plain
  // spline and the refusals above left the object usable.
  pSpline->setNurbsData(3, false, false, false, points, knots, weights, 0.0);
  // The Bezier curve: (1-t)^3 P0 + 3t(1-t)^2 P1 + 3t^2(1-t) P2 + t^3 P3 at 1/2.
  OdGePoint3d middle;
  // At 1/2 the four terms weigh 1, 3, 3 and 1 eighths: x = (0 + 3 + 9 + 4) / 8 = 2 and y = (0 + 6
  // + 6 + 0) / 8 = 1.5.
  pSpline->getPointAtParam(0.5, middle);
  expectNear(middle, OdGePoint3d(2.0, 1.5, 0.0), 1e-15);
  EXPECT_TRUE(pSpline->isPlanar());
  EXPECT_FALSE(pSpline->hasFitData());

  // Reversing keeps the shape and the range 0 to 1 but swaps the ends, so the last control point
  // becomes the start without any rounding.
  pSpline->reverseCurve();
  OdGePoint3d start;
  pSpline->getStartPoint(start);
  expectNear(start, OdGePoint3d(4, 0, 0), 0.0);
  // Parameter 0.25 on the reversed curve is 0.75 on the first one. There x = 0.140625 * 1 +
  // 0.421875 * 3 + 0.421875 * 4 = 3.09375 and y = 0.140625 * 2 + 0.421875 * 2 = 1.125.
  pSpline->getPointAtParam(0.25, middle);
  expectNear(middle, OdGePoint3d(3.09375, 1.125, 0), 1e-14);

  // Moves the curve off its plane z = 0. The start must be the reversed one, lifted by 5, so both
  // edits have to be in effect together.
  pSpline->transformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5)));
  pSpline->getStartPoint(start);
  expectNear(start, OdGePoint3d(4, 0, 5), 0.0);

  // Fit points make the frame; the curve runs through them.
  pSpline->setFitData(points, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  EXPECT_TRUE(pSpline->hasFitData());
  // A cubic through four points with one further condition at each end has 4 + 2 = 6 control
  // points.
  EXPECT_EQ(pSpline->numControlPoints(), 6);
  // The fit points lie at z = 0 while the curve had been moved to z = 5. Finding each of them on
  // the curve therefore also shows that the earlier control points are gone.
  for (const OdGePoint3d& p : points)
  {
    OdGePoint3d closest;
    pSpline->getClosestPointTo(p, closest);
    expectNear(closest, p, 1e-12);
  }
  // An empty list of fit points is refused, and the count below shows that the four points set
  // before are still there.
  EXPECT_EQ(errorOf([&] {
              pSpline->setFitData(OdGePoint3dArray(), 3, 0.0, OdGeVector3d(), OdGeVector3d());
            }),
            eInvalidInput);
  EXPECT_EQ(pSpline->numFitPoints(), 4);
}

TEST(DbPolylines2d3d, LoadTheGeometryEzdxfStates)
{
  const OdDbDatabasePtr pDb = loadFixture();
  for (const DbCurveOracle::Polyline2d3d& expected : DbCurveOracle::polylines2d3d())
  {
    SCOPED_TRACE(expected.handle);
    const OdDbCurvePtr pCurve = curveAt(*pDb, expected.handle);
    ASSERT_FALSE(pCurve.isNull());
    // Compares the class with the flag from the table, so a 2D polyline read as a 3D one fails,
    // and so does the reverse.
    EXPECT_EQ(pCurve->isKindOf(OdDb3dPolyline::desc()), expected.is3d);
    EXPECT_EQ(pCurve->isClosed(), expected.closed);
    const std::vector<OdGePoint3d> vertices = vertexPoints(*pCurve);
    // Stops here on a different count, because the next loop indexes both lists by the expected
    // number.
    ASSERT_EQ(int(vertices.size()), expected.numVerts);
    for (int i = 0; i < expected.numVerts; ++i)
      expectNear(vertices[std::size_t(i)], point(expected.world[i]), 1e-12);
    // A closed polyline has one more segment, from the last vertex back to the first: four
    // vertices give 4 segments when closed and 3 when open.
    const int segments = expected.closed ? expected.numVerts : expected.numVerts - 1;
    // The parameter runs by one per segment, so the end parameter equals the number of segments.
    EXPECT_DOUBLE_EQ([&] { double e = 0; pCurve->getEndParam(e); return e; }(), segments);
    for (int i = 0; i < segments; ++i)
    {
      OdGePoint3d middle;
      // Parameter i + 0.5 lies inside segment i, for instance 1.5 in the second one. Asking for
      // the parameter back from there avoids the vertices, where two segments meet and either
      // could answer.
      ASSERT_EQ(pCurve->getPointAtParam(i + 0.5, middle), eOk);
      expectNear(middle, point(expected.middle[i]), 1e-12);
      double param = 0.0;
      ASSERT_EQ(pCurve->getParamAtPoint(middle, param), eOk);
      EXPECT_NEAR(param, i + 0.5, 1e-12);
    }
    EXPECT_NEAR(lengthOf(*pCurve), expected.length, 1e-12 * expected.length);
    double area = 0.0;
    // As with the splines, a negative value in the table means that no area is stated.
    if (expected.area >= 0.0)
    {
      ASSERT_EQ(pCurve->getArea(area), eOk);
      EXPECT_NEAR(area, expected.area, 1e-10 * expected.area);
    }
  }
}

TEST(DbPolylines2d3d, OwnTheirVerticesThroughEditsAndRoundTrips)
{
  const OdDbDatabasePtr pDb = loadFixture();
  // Opened for write because vertices are added and the order is reversed. The entry at index 0 of
  // the table has to be a 2D polyline for the assignment and the calls below to work.
  const OdDb2dPolylinePtr pPoly =
    pDb->getOdDbObjectId(OdDbHandle(DbCurveOracle::polylines2d3d()[0].handle)).safeOpenObject(OdDb::kForWrite);
  // Bulge and start width are given values of their own so that the round trip has something to
  // carry. The end width stays as created and is compared as well.
  const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  pVertex->setPosition(OdGePoint3d(5, 1, 0));
  pVertex->setBulge(0.3);
  pVertex->setStartWidth(0.5);
  // This polyline already lives in the database, so the new vertex gets an id at once and has the
  // polyline as its owner.
  const OdDbObjectId vertexId = pPoly->appendVertex(pVertex);
  EXPECT_FALSE(vertexId.isNull());
  EXPECT_EQ(pVertex->ownerId(), pPoly->objectId());
  // Reversing before the file is written makes the round trip cover the edited order and not just
  // the order that was loaded.
  pPoly->reverseCurve();
  // A new 3D polyline whose vertices are appended before it joins a block.
  const OdDb3dPolylinePtr pNew = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1), OdGePoint3d(2, 0, 3)})
  {
    const OdDb3dPolylineVertexPtr pNewVertex = OdDb3dPolylineVertex::createObject();
    pNewVertex->setPosition(p);
    // The polyline is in no database yet, so there is no id to hand out for its vertex and a null
    // one comes back.
    EXPECT_TRUE(pNew->appendVertex(pNewVertex).isNull());
  }
  // The polyline gets its id when it joins the block, and the handle behind that id is how it is
  // found again in the database read back.
  const OdDbObjectId newId = DbTest::appendToModelSpace(pDb.get(), pNew);

  // Written in the version the fixture came in, so that no conversion between versions takes part
  // in the comparison.
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pRead = odDbReadDxf(written.data(), written.size());
  const OdDb2dPolylinePtr pBack = OdDb2dPolyline::cast(curveAt(*pRead, pPoly->getDbHandle()));
  // The loop below ends on the first iterator alone, so both polylines must have the same number
  // of vertices.
  ASSERT_EQ(vertexPoints(*pBack).size(), vertexPoints(*pPoly).size());
  OdDbObjectIteratorPtr pA = pPoly->vertexIterator(), pB = pBack->vertexIterator();
  for (; !pA->done(); pA->step(), pB->step())
  {
    const OdDb2dVertexPtr a = pA->entity(), b = pB->entity();
    // Zero tolerance: the numbers have to survive being written as text and parsed again without
    // losing a digit.
    expectNear(b->position(), a->position(), 0.0);
    EXPECT_EQ(b->bulge(), a->bulge());
    EXPECT_EQ(b->startWidth(), a->startWidth());
    EXPECT_EQ(b->endWidth(), a->endWidth());
    // Handles are compared because object ids belong to their own database and the two vertices
    // live in different ones.
    EXPECT_EQ(pB->objectId().getHandle(), pA->objectId().getHandle());
  }
  const OdDbCurvePtr pNewBack = curveAt(*pRead, newId.getHandle());
  ASSERT_TRUE(pNewBack->isKindOf(OdDb3dPolyline::desc()));
  EXPECT_EQ(vertexPoints(*pNewBack), vertexPoints(*pNew));
  // The segments run by (1, 1, 1) and (1, -1, 2), which gives sqrt(3) + sqrt(6).
  EXPECT_NEAR(lengthOf(*pNewBack), std::sqrt(3.0) + std::sqrt(1.0 + 1.0 + 4.0), 1e-15);
  // What was written reads back and writes the same bytes.
  EXPECT_TRUE(odDbWriteDxf(*pRead, pRead->originalFileVersion()) == written);
  // A copy has vertices of its own.
  const OdDb2dPolylinePtr pCopy = OdDb2dPolyline::cast(pPoly->clone());
  // Only the copy is moved, by 1 along x. If the two shared their vertices, the original would
  // move too and the first x values would be equal.
  pCopy->transformBy(OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0)));
  EXPECT_NE(vertexPoints(*pCopy).front().x, vertexPoints(*pPoly).front().x);
}

// A drawing of every new kind made here; ezdxf read and audited the file
// (tests/sdk/oracles/dbcurve_oracle.py audits data/dxf/sdk_curves_r2000.dxf).
TEST(DbSplines, WritesWhatEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdGePoint3dArray points;
  // The third point is lifted to z = 1 while the others stay at 0, so the four are not coplanar
  // and the curves built on them are true 3D curves.
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 1), OdGePoint3d(4, 0, 0)})
    points.append(p);
  const OdDbSplinePtr pFit = OdDbSpline::createObject();
  // Both end tangents are given here, where the edit test above passes zero vectors.
  pFit->setFitData(points, 3, 0.0, OdGeVector3d(0, 1, 0), OdGeVector3d(1, 0, 0));
  DbTest::appendToModelSpace(pDb.get(), pFit);
  const OdDbSplinePtr pRational = OdDbSpline::createObject();
  OdGeDoubleArray knots, weights;
  // Degree 2 with four control points needs 4 + 2 + 1 = 7 knots. The inner knot at 0.5 splits the
  // curve into two spans.
  for (double k : {0.0, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0})
    knots.append(k);
  // One weight for each control point. They have to differ, as equal weights would give the same
  // curve as a spline without any.
  for (double w : {1.0, 2.0, 0.5, 1.0})
    weights.append(w);
  pRational->setNurbsData(2, true, false, false, points, knots, weights, 1e-10);
  DbTest::appendToModelSpace(pDb.get(), pRational);
  const OdDb2dPolylinePtr p2d = OdDb2dPolyline::createObject();
  // This polyline joins the block before it has vertices, while the 3D one further down gets its
  // vertices first. The file thus covers both orders of building.
  DbTest::appendToModelSpace(pDb.get(), p2d);
  // Gives the vertices (0, 0), (1, 1) and (2, 4), a bulge on the first one alone and start widths
  // of 0, 0.1 and 0.2.
  for (int i = 0; i < 3; ++i)
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(i, i * i, 0));
    pVertex->setBulge(i == 0 ? 0.5 : 0.0);
    pVertex->setStartWidth(0.1 * i);
    p2d->appendVertex(pVertex);
  }
  p2d->makeClosed();
  const OdDb3dPolylinePtr p3d = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& p : points)
  {
    const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(p);
    p3d->appendVertex(pVertex);
  }
  DbTest::appendToModelSpace(pDb.get(), p3d);
  // vAC15 is the R2000 format. The output is held against a stored file, so a change to the values
  // or to the order of appending above also needs a new stored file and a new audit by ezdxf.
  DxfTest::expectGolden("sdk_curves_r2000.dxf", odDbWriteDxf(*pDb, OdDb::vAC15));
}
