#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "ge/GeMatrix3d.h"
#include "DbOracle.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"

using DbTest::appendToModelSpace;
using DbTest::expectNear;
using DbTest::newDatabase;

namespace
{
constexpr double kLooseTol = 1e-9;

OdGePoint3d point(const double (&c)[3]) { return {c[0], c[1], c[2]}; }
OdGeVector3d vector(const double (&c)[3]) { return {c[0], c[1], c[2]}; }

OdGeMatrix3d matrix(const double (&e)[16])
{
  OdGeMatrix3d m;
  std::memcpy(&m.entry[0][0], e, sizeof(e));
  return m;
}

OdGeMatrix3d scaling(double sx, double sy, double sz)
{
  OdGeMatrix3d m;
  m(0, 0) = sx;
  m(1, 1) = sy;
  m(2, 2) = sz;
  return m;
}

OdDbCirclePtr newCircle(const OdGePoint3d& center, const OdGeVector3d& normal, double radius)
{
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(center);
  pCircle->setNormal(normal);
  pCircle->setRadius(radius);
  return pCircle;
}

OdDbArcPtr newArc(const OdGePoint3d& center, const OdGeVector3d& normal, double radius,
                  double startAngle, double endAngle)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(center);
  pArc->setNormal(normal);
  pArc->setRadius(radius);
  pArc->setStartAngle(startAngle);
  pArc->setEndAngle(endAngle);
  return pArc;
}

OdDbCurvePtr newCurve(const DbOracle::TransformCase& c)
{
  const std::string kind = c.kind;
  if (kind == "circle")
    return newCircle(point(c.center), vector(c.normal), c.radius);
  if (kind == "arc")
    return newArc(point(c.center), vector(c.normal), c.radius, c.start, c.end);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  EXPECT_EQ(pEllipse->set(point(c.center), vector(c.normal), vector(c.majorAxis), c.ratio), eOk);
  pEllipse->setStartParam(c.start);
  pEllipse->setEndParam(c.end);
  return pEllipse;
}

OdGePoint3d pointAt(const OdDbCurve& curve, double param)
{
  OdGePoint3d p;
  EXPECT_EQ(curve.getPointAtParam(param, p), eOk) << param;
  return p;
}

OdGePoint3d midPoint(const OdDbCurve& curve)
{
  double start = 0.0, end = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  return pointAt(curve, 0.5 * (start + end));
}

void expectImage(const OdDbEllipse& image, const DbOracle::TransformCase& c)
{
  SCOPED_TRACE(c.name.c_str());
  const double size = c.imageMajorRadius;
  expectNear(image.center(), point(c.imageCenter), kLooseTol * size);
  EXPECT_NEAR(image.majorAxis().length(), c.imageMajorRadius, kLooseTol * size);
  EXPECT_NEAR(image.radiusRatio(), c.imageRatio, kLooseTol);
  EXPECT_NEAR(image.majorAxis().dotProduct(image.normal()), 0.0, kLooseTol * size);
  OdGePoint3d start, end;
  ASSERT_EQ(image.getStartPoint(start), eOk);
  ASSERT_EQ(image.getEndPoint(end), eOk);
  if (c.kind == "circle")
  {
    // A closed image runs from its major axis.
    EXPECT_TRUE(image.isClosed());
    expectNear(start, image.center() + image.majorAxis(), kLooseTol * size);
    expectNear(end, start, kLooseTol * size);
    return;
  }
  expectNear(start, point(c.imageStart), kLooseTol * size);
  expectNear(end, point(c.imageEnd), kLooseTol * size);
  expectNear(midPoint(image), point(c.imageMid), kLooseTol * size);
}
} // namespace

// An arc's parameters are its angles in the arbitrary-axis frame of
// its normal, so the start parameter is the start angle and not 0.
TEST(DbCurveTest, ArcAnglesAreMeasuredInTheArbitraryAxisFrame)
{
  for (const DbOracle::ArcOcsCase& c : DbOracle::arcOcsCases())
  {
    SCOPED_TRACE(c.name.c_str());
    const OdDbArcPtr pArc = newArc(point(c.center), vector(c.normal), c.radius, c.startAngle,
                                   c.endAngle);
    double start = 0.0;
    ASSERT_EQ(pArc->getStartParam(start), eOk);
    EXPECT_EQ(start, c.startAngle);
    OdGePoint3d p;
    ASSERT_EQ(pArc->getStartPoint(p), eOk);
    expectNear(p, point(c.startPoint), kLooseTol);
    ASSERT_EQ(pArc->getEndPoint(p), eOk);
    expectNear(p, point(c.endPoint), kLooseTol);
    // A quarter turn on from the start lies along the frame's Y axis turned
    // by the start angle.
    const OdGeVector3d x = vector(c.ocsX), y = vector(c.ocsY);
    const double t = c.startAngle + 0.25 * kPi;
    double end = 0.0;
    pArc->getEndParam(end);
    if (t <= end)
      expectNear(pointAt(*pArc, t),
                 point(c.center) + (x * std::cos(t) + y * std::sin(t)) * c.radius, kLooseTol);
  }
}

// Angles are kept in [0, 2pi), the end parameter lies a turn up when
// the end angle is not above the start, and parameters outside the range
// are refused.
TEST(DbCurveTest, ParameterRangesOfArcsCirclesAndLines)
{
  const OdDbArcPtr pArc = newArc({0, 0, 0}, OdGeVector3d::kZAxis, 2.0, 5.5, 0.75);
  double start = 0.0, end = 0.0;
  pArc->getStartParam(start);
  pArc->getEndParam(end);
  EXPECT_EQ(start, 5.5);
  EXPECT_NEAR(end, 0.75 + kTwoPi, 1e-15);
  OdGePoint3d p;
  EXPECT_EQ(pArc->getPointAtParam(start - 0.01, p), eInvalidInput);
  EXPECT_EQ(pArc->getPointAtParam(end + 0.01, p), eInvalidInput);
  EXPECT_FALSE(pArc->isClosed());

  pArc->setStartAngle(-0.5);
  EXPECT_NEAR(pArc->startAngle(), kTwoPi - 0.5, 1e-15);
  pArc->setEndAngle(7.0);
  EXPECT_NEAR(pArc->endAngle(), 7.0 - kTwoPi, 1e-15);
  // Equal angles make a full turn.
  pArc->setStartAngle(1.0);
  pArc->setEndAngle(1.0);
  pArc->getEndParam(end);
  EXPECT_NEAR(end, 1.0 + kTwoPi, 1e-15);

  const OdDbCirclePtr pCircle = newCircle({1, 1, 0}, OdGeVector3d::kZAxis, 1.0);
  pCircle->getStartParam(start);
  pCircle->getEndParam(end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, kTwoPi);
  EXPECT_TRUE(pCircle->isClosed());

  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint({1, 2, 3});
  pLine->setEndPoint({4, 6, 3});
  pLine->getEndParam(end);
  EXPECT_EQ(end, 5.0);
  expectNear(pointAt(*pLine, 2.5), {2.5, 4.0, 3.0}, 1e-15);
  EXPECT_EQ(pLine->getPointAtParam(5.1, p), eInvalidInput);
}

// An ellipse's angles are geometric, tied to its parameters by
// tan(angle) = ratio * tan(param), checked against ezdxf.
TEST(DbCurveTest, EllipseAnglesAndParametersAgreeWithEzdxf)
{
  for (const DbOracle::AngleParamCase& c : DbOracle::angleParamCases())
  {
    const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    ASSERT_EQ(pEllipse->set({0, 0, 0}, OdGeVector3d::kZAxis, {2, 0, 0}, c.ratio, c.angle, c.angle),
              eOk);
    EXPECT_NEAR(pEllipse->paramAtAngle(c.angle), c.param, 1e-12) << c.ratio << " " << c.angle;
    EXPECT_NEAR(pEllipse->angleAtParam(c.param), c.angle, 1e-12);
    double start = 0.0;
    pEllipse->getStartParam(start);
    EXPECT_NEAR(start, c.param, 1e-12);
    EXPECT_NEAR(pEllipse->startAngle(), c.angle, 1e-12);
    // Equal angles: a full ellipse starting there.
    EXPECT_TRUE(pEllipse->isClosed());
    // The geometric angle is the direction of the point from the centre.
    const OdGePoint3d p = pointAt(*pEllipse, start);
    EXPECT_NEAR(std::atan2(p.y, p.x), std::remainder(c.angle, kTwoPi), 1e-12);
  }
}

TEST(DbCurveTest, EllipseSetRefusesBadAxesAndRatios)
{
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  EXPECT_EQ(pEllipse->set({0, 0, 0}, OdGeVector3d::kZAxis, {0, 0, 0}, 0.5), eInvalidInput);
  EXPECT_EQ(pEllipse->set({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.5), eInvalidInput);
  EXPECT_EQ(pEllipse->set({0, 0, 0}, OdGeVector3d::kZAxis, {1, 0, 1}, 0.5), eInvalidInput);
  EXPECT_EQ(pEllipse->set({0, 0, 0}, OdGeVector3d::kZAxis, {1, 0, 0}, 0.0), eInvalidInput);
  EXPECT_EQ(pEllipse->set({0, 0, 0}, OdGeVector3d::kZAxis, {1, 0, 0}, 1.5), eInvalidInput);
  EXPECT_EQ(pEllipse->setRadiusRatio(-1.0), eInvalidInput);
  // Nothing of the refused calls was kept.
  EXPECT_EQ(pEllipse->majorAxis(), OdGeVector3d::kXAxis);
  EXPECT_EQ(pEllipse->radiusRatio(), 1.0);
}

// A circle scaled by (2, 1, 1) becomes an ellipse of radii 2r and r: every
// sampled point of the copy, and the image of every sampled point of the
// circle, satisfies the ellipse's closed form.
TEST(DbCurveTest, ACircleScaledTwoOneOneBecomesAnEllipse)
{
  const double r = 1.5;
  const OdGePoint3d center(1, 2, 0);
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbCirclePtr pCircle = newCircle(center, OdGeVector3d::kZAxis, r);
  pCircle->setColorIndex(3);
  appendToModelSpace(pDb, pCircle);
  const OdGeMatrix3d xform = scaling(2, 1, 1);

  OdDbEntityPtr pCopy;
  ASSERT_EQ(pCircle->getTransformedCopy(xform, pCopy), eOk);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pCopy);
  ASSERT_FALSE(pEllipse.isNull());
  EXPECT_TRUE(pEllipse->objectId().isNull());
  EXPECT_EQ(pEllipse->layerId(), pCircle->layerId());
  EXPECT_EQ(pEllipse->colorIndex(), 3);
  EXPECT_TRUE(pEllipse->isClosed());
  const OdGePoint3d imageCenter(2 * center.x, center.y, 0);
  expectNear(pEllipse->center(), imageCenter, 1e-15);
  EXPECT_NEAR(pEllipse->majorAxis().length(), 2 * r, 1e-14);
  EXPECT_NEAR(pEllipse->minorAxis().length(), r, 1e-14);
  EXPECT_NEAR(pEllipse->radiusRatio(), 0.5, 1e-15);
  EXPECT_NEAR(std::fabs(pEllipse->majorAxis().x), 2 * r, 1e-14);

  const auto onEllipse = [&](const OdGePoint3d& p) {
    const double u = (p.x - imageCenter.x) / (2 * r);
    const double v = (p.y - imageCenter.y) / r;
    return u * u + v * v - 1.0;
  };
  double start = 0.0, end = 0.0;
  pEllipse->getStartParam(start);
  pEllipse->getEndParam(end);
  EXPECT_NEAR(end - start, kTwoPi, 1e-12);
  for (int i = 0; i <= 24; ++i)
  {
    const double t = i * kTwoPi / 24;
    const OdGePoint3d sample = pointAt(*pEllipse, start + (end - start) * i / 24);
    EXPECT_NEAR(onEllipse(sample), 0.0, 1e-14) << i;
    EXPECT_EQ(sample.z, 0.0);
    const OdGePoint3d image = xform * pointAt(*pCircle, t);
    EXPECT_NEAR(onEllipse(image), 0.0, 1e-14) << i;
  }
  // The full ellipse, from its major axis.
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, kTwoPi);

  // The circle itself cannot take the matrix and stays as it was.
  EXPECT_EQ(pCircle->transformBy(xform), eCannotScaleNonUniformly);
  EXPECT_EQ(pCircle->radius(), r);
  EXPECT_EQ(pCircle->center(), center);
}

// Images of arcs, circles and ellipses under non-uniform, rotated,
// sheared and mirroring matrices, against ezdxf's ellipse transform.
TEST(DbCurveTest, TransformedCopiesMatchEzdxf)
{
  for (const DbOracle::TransformCase& c : DbOracle::transformCases())
  {
    const OdDbCurvePtr pCurve = newCurve(c);
    OdDbEntityPtr pCopy;
    ASSERT_EQ(pCurve->getTransformedCopy(matrix(c.matrix), pCopy), eOk) << c.name;
    const OdDbEllipsePtr pImage = OdDbEllipse::cast(pCopy);
    ASSERT_FALSE(pImage.isNull()) << c.name;
    expectImage(*pImage, c);
    // An ellipse takes the matrix in place too.
    if (const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pCurve))
    {
      ASSERT_EQ(pEllipse->transformBy(matrix(c.matrix)), eOk);
      expectImage(*pEllipse, c);
    }
  }
}

// Rotations, uniform scalings, translations and mirrors keep arcs arcs: the
// copy is an arc through the images of the ends.
TEST(DbCurveTest, SimilaritiesKeepArcsCircular)
{
  const OdGeMatrix3d rotate = OdGeMatrix3d::rotation(0.7, {1, 2, 3}, {1, 0, -1});
  const OdGeMatrix3d scale = OdGeMatrix3d::scaling(2.5, {0, 1, 0});
  const OdGeMatrix3d move = OdGeMatrix3d::translation({3, -4, 5});
  const OdGeMatrix3d matrices[] = {rotate, scale * rotate, move * scale, scaling(-1, 1, 1),
                                   rotate * scaling(1, -1, 1) * scale};
  const OdDbArcPtr pArc = newArc({1, 2, 3}, {0.5, -1, 2}, 2.0, 5.5, 0.75);
  OdGePoint3d start, end;
  pArc->getStartPoint(start);
  pArc->getEndPoint(end);
  const OdGePoint3d mid = midPoint(*pArc);
  for (const OdGeMatrix3d& xform : matrices)
  {
    OdDbEntityPtr pCopy;
    ASSERT_EQ(pArc->getTransformedCopy(xform, pCopy), eOk);
    const OdDbArcPtr pImage = OdDbArc::cast(pCopy);
    ASSERT_FALSE(pImage.isNull());
    const double stretch = (xform * OdGeVector3d::kXAxis).length();
    EXPECT_NEAR(pImage->radius(), 2.0 * stretch, 1e-12);
    expectNear(pImage->center(), xform * OdGePoint3d(1, 2, 3), 1e-12);
    OdGePoint3d p;
    pImage->getStartPoint(p);
    expectNear(p, xform * start, 1e-12);
    pImage->getEndPoint(p);
    expectNear(p, xform * end, 1e-12);
    expectNear(midPoint(*pImage), xform * mid, 1e-12);
  }
  // The source is untouched.
  EXPECT_EQ(pArc->radius(), 2.0);
  EXPECT_EQ(pArc->startAngle(), 5.5);
}

// A matrix that flattens a curve onto a line or a point gives no copy.
TEST(DbCurveTest, AFlatteningMatrixGivesNoCopy)
{
  const OdGeMatrix3d flatten = scaling(1, 1, 0);
  const OdDbCirclePtr pCircle = newCircle({0, 0, 0}, OdGeVector3d::kXAxis, 1.0);
  OdDbEntityPtr pCopy = OdDbLine::createObject();
  EXPECT_EQ(pCircle->getTransformedCopy(flatten, pCopy), eInvalidInput);
  EXPECT_TRUE(pCopy.isNull());
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set({0, 0, 0}, OdGeVector3d::kYAxis, {0, 0, 2}, 0.5);
  EXPECT_EQ(pEllipse->transformBy(flatten), eInvalidInput);
  EXPECT_EQ(pEllipse->majorAxis(), OdGeVector3d(0, 0, 2));
  const OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_EQ(pLine->transformBy(flatten), eInvalidInput);
}

// A line's ends take the matrix, and so does its extrusion: the thickness
// follows the stretch along the normal.
TEST(DbCurveTest, LinesCarryTheirExtrusionThroughTheMatrix)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint({1, 0, 0});
  pLine->setEndPoint({1, 2, 0});
  pLine->setThickness(2.0);
  OdDbEntityPtr pCopy;
  ASSERT_EQ(pLine->getTransformedCopy(scaling(1, 1, 3) * OdGeMatrix3d::translation({0, 0, 1}),
                                      pCopy),
            eOk);
  const OdDbLinePtr pImage = OdDbLine::cast(pCopy);
  ASSERT_FALSE(pImage.isNull());
  EXPECT_EQ(pImage->startPoint(), OdGePoint3d(1, 0, 3));
  EXPECT_EQ(pImage->endPoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pImage->thickness(), 6.0);
  EXPECT_EQ(pImage->normal(), OdGeVector3d::kZAxis);
  EXPECT_EQ(pLine->thickness(), 2.0);
}

// clone copies every property into an independent object outside the
// database; the copy has no id, owner or reactors of its own.
TEST(DbCurveTest, CloneIsADeepCopyOutsideTheDatabase)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(L"Walls");
  const OdDbObjectId walls =
    OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
  const OdDbArcPtr pArc = newArc({1, 2, 3}, {0, 1, 1}, 2.0, 1.0, 2.0);
  pArc->setLayer(walls);
  pArc->setColorIndex(5);
  appendToModelSpace(pDb, pArc);
  pArc->addPersistentReactor(pDb->getLayerZeroId());

  const OdDbArcPtr pClone = OdDbArc::cast(pArc->clone());
  ASSERT_FALSE(pClone.isNull());
  EXPECT_NE(pClone.get(), pArc.get());
  EXPECT_TRUE(pClone->objectId().isNull());
  EXPECT_TRUE(pClone->ownerId().isNull());
  EXPECT_TRUE(pClone->getPersistentReactors().isEmpty());
  EXPECT_EQ(pClone->layerId(), walls);
  EXPECT_EQ(pClone->colorIndex(), 5);
  EXPECT_EQ(pClone->center(), pArc->center());
  EXPECT_EQ(pClone->normal(), pArc->normal());
  EXPECT_EQ(pClone->startAngle(), 1.0);
  pClone->setRadius(9.0);
  EXPECT_EQ(pArc->radius(), 2.0);
  EXPECT_EQ(pArc->getPersistentReactors().size(), 1u);
}
