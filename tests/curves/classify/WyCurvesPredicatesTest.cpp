// Kind, equality and direction predicates. Expected answers follow from the
// classes and from hand-drawn geometry (axis-aligned lines, unit circles).
#include <gtest/gtest.h>

#include <cmath>

#include "curves/classify/WyCurvesPredicates.h"
#include "curves/classify/WyCurvesPredicatesDirection.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using DbTest::line;

namespace
{
// Inserting at index numVerts() appends, which keeps the points in the order given. Closing sets a
// flag and adds no vertex, so callers must not repeat the first point.
OdDbPolylinePtr polyline(std::initializer_list<OdGePoint2d> points, bool closed = false)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const OdGePoint2d& p : points)
    pPolyline->addVertexAt(pPolyline->numVerts(), p);
  pPolyline->setClosed(closed);
  return pPolyline;
}

// The type is set as a property only: the same three plain vertices serve for each type, and no
// fit or control vertices are built. Tests using it can therefore check what is read from the
// type, not the shape of a fitted curve.
OdDb2dPolylinePtr polyline2d(OdDb::Poly2dType type, double thickness = 0.0)
{
  OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
  pPolyline->setPolyType(type);
  pPolyline->setThickness(thickness);
  for (double x : {0.0, 1.0, 2.0})
  {
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    // The points (0, 0), (1, 1) and (2, 4) lie on a parabola, so the polyline is not straight.
    pVertex->setPosition(OdGePoint3d(x, x * x, 0.0));
    pPolyline->appendVertex(pVertex);
  }
  return pPolyline;
}

// Angles are in radians. Centre and normal keep what createObject gives them, so the arc suits
// tests that look at class, radius or openness.
OdDbArcPtr arc(double r, double s, double e)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(r);
  pArc->setStartAngle(s);
  pArc->setEndAngle(e);
  return pArc;
}
} // namespace

TEST(WyCurvesPredicates, LinearAndCircularClasses)
{
  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setUnitDir(OdGeVector3d::kXAxis);
  EXPECT_TRUE(IsDbObjectLinear(line(OdGePoint3d(), OdGePoint3d(1, 0, 0))));
  EXPECT_TRUE(IsDbObjectLinear(pRay));
  // A polyline whose vertices lie on one line is linear as an object, not as
  // a class.
  const OdDbPolylinePtr pStraight = polyline({{0, 0}, {1, 1}, {3, 3}});
  // The object overload has to look at the vertices, while the class overload below has only the
  // class to go by. The two may therefore disagree about the same polyline.
  EXPECT_TRUE(IsDbObjectLinear(pStraight));
  EXPECT_FALSE(IsRxObjectLinear(OdDbPolyline::desc()));
  EXPECT_FALSE(IsDbObjectLinear(polyline({{0, 0}, {1, 0}, {1, 1}})));
  EXPECT_TRUE(IsRxObjectLinear(OdDbXline::desc()));
  EXPECT_TRUE(IsDbObjectCircular(arc(1, 0, 1)));
  EXPECT_TRUE(IsRxObjectCircular(OdDbCircle::desc()));
  EXPECT_FALSE(IsRxObjectCircular(OdDbEllipse::desc()));
}

TEST(WyCurvesPredicates, PolylinesReportThicknessAndFitting)
{
  struct Case
  {
    const char* name;
    OdDbObjectPtr pObject;
    bool polyline;
    double thickness;
    bool splined;
  };
  // No vertices are added: the answers expected for this row come from the class and the polyline
  // type alone.
  OdDb3dPolylinePtr pCubic3d = OdDb3dPolyline::createObject();
  pCubic3d->setPolyType(OdDb::k3dCubicSplinePoly);
  OdDbPolylinePtr pLw = polyline({{0, 0}, {1, 0}});
  pLw->setThickness(2.5);
  const Case cases[] = {
    {"a simple 2D polyline", polyline2d(OdDb::k2dSimplePoly, 1.5), true, 1.5, false},
    {"a curve-fit 2D polyline is not splined", polyline2d(OdDb::k2dFitCurvePoly), true, 0.0, false},
    {"a quadratic 2D polyline", polyline2d(OdDb::k2dQuadSplinePoly), true, 0.0, true},
    {"a cubic 2D polyline", polyline2d(OdDb::k2dCubicSplinePoly), true, 0.0, true},
    {"a cubic 3D polyline has thickness 0", pCubic3d, true, 0.0, true},
    {"a lightweight polyline is never splined", pLw, true, 2.5, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // No row expects -1, so the row expecting thickness 0 for a 3D polyline proves that 0 is
    // written and not just left over.
    double thickness = -1.0;
    // Starting from the opposite of the expected value makes a row fail if the flag is never
    // written.
    bool splined = !c.splined;
    EXPECT_EQ(IsDbObjectPolyline(c.pObject, &thickness, &splined), c.polyline);
    EXPECT_EQ(thickness, c.thickness);
    EXPECT_EQ(splined, c.splined);
  }
  // For an object that is no polyline both outputs must keep their values, so a caller has to test
  // the result before reading them.
  double untouched = 7.0;
  bool flag = true;
  EXPECT_FALSE(IsDbObjectPolyline(line(OdGePoint3d(), OdGePoint3d(1, 0, 0)), &untouched, &flag));
  EXPECT_EQ(untouched, 7.0);
  EXPECT_TRUE(flag);
}

TEST(WyCurvesPredicates, ExplodableTellsSplineFittingApart)
{
  bool splined = false;
  // The answer is false, but the flag is still written: a spline can't be exploded because it is
  // splined. Compare the arc below, which is refused without touching the flag.
  EXPECT_FALSE(IsDbObjectExplodable(OdDbSpline::createObject(), &splined));
  EXPECT_TRUE(splined);

  OdDbLeaderPtr pLeader = OdDbLeader::createObject();
  pLeader->setSplined(true);
  // Reset, since the spline above left it true and would hide a missing write for the leader.
  splined = false;
  EXPECT_FALSE(IsDbObjectExplodable(pLeader, &splined));
  EXPECT_TRUE(splined);
  bool leaderSplined = false;
  EXPECT_TRUE(IsDbObjectLeader(pLeader, &leaderSplined));
  EXPECT_TRUE(leaderSplined);

  // Set to true first, so that the false expected for a simple polyline must have been written by
  // the call.
  splined = true;
  EXPECT_TRUE(IsDbObjectExplodable(polyline2d(OdDb::k2dSimplePoly), &splined));
  EXPECT_FALSE(splined);

  splined = true;
  // As the flag keeps its old value here, callers must give it a start value before they rely on
  // it after a false answer.
  EXPECT_FALSE(IsDbObjectExplodable(arc(1, 0, 1), &splined));
  EXPECT_TRUE(splined) << "left unwritten";
  EXPECT_TRUE(IsDbObjectSpline(OdDbSpline::createObject()));
}

TEST(WyCurvesPredicates, ExtendableAndClosable)
{
  // Both ends coincide, so this line has no direction to extend along. The second argument decides
  // whether that matters: with true the line is refused, with false it passes on its class alone.
  const OdDbLinePtr pPoint = line(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 0));
  EXPECT_FALSE(IsDbObjectExtendable(pPoint, true, kTol));
  EXPECT_TRUE(IsDbObjectExtendable(pPoint, false, kTol));
  EXPECT_TRUE(IsDbObjectExtendable(line(OdGePoint3d(), OdGePoint3d(1, 0, 0)), true, kTol));
  // An xline is unbounded both ways and has no end to extend, whereas a ray still has its start
  // point. The closed circle below has no end either.
  EXPECT_FALSE(IsDbObjectExtendable(OdDbXline::createObject(), false, kTol));
  EXPECT_TRUE(IsDbObjectExtendable(OdDbRay::createObject(), false, kTol));
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  EXPECT_FALSE(IsDbObjectExtendable(pCircle, false, kTol));
  EXPECT_TRUE(IsDbObjectExtendable(arc(1, 0, 1), true, kTol));

  // The second argument picks between the heavy polyline kinds. With 1 the 3D polyline passes and
  // the 2D one does not; with 2 it is the other way round. Arcs and lightweight polylines are
  // accepted with 3.
  const OdDb2dPolylinePtr pOpen2d = polyline2d(OdDb::k2dSimplePoly);
  EXPECT_FALSE(IsDbObjectClosable(pOpen2d, 1));
  EXPECT_TRUE(IsDbObjectClosable(pOpen2d, 2));
  EXPECT_FALSE(IsDbObjectClosable(OdDb3dPolyline::createObject(), 2));
  EXPECT_TRUE(IsDbObjectClosable(OdDb3dPolyline::createObject(), 1));
  // A circle is closed already, so there is nothing left to close; the same holds for the closed
  // polyline below.
  EXPECT_FALSE(IsDbObjectClosable(pCircle, 0));
  EXPECT_TRUE(IsDbObjectClosable(arc(1, 0, 1), 3));
  EXPECT_TRUE(IsDbObjectClosable(polyline({{0, 0}, {1, 0}}), 3));
  EXPECT_FALSE(IsDbObjectClosable(polyline({{0, 0}, {1, 0}, {1, 1}}, true), 0));
  EXPECT_FALSE(IsDbObjectClosable(line(OdGePoint3d(), OdGePoint3d(1, 0, 0)), 0));
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // Angles 0 to 1 make this an open elliptical arc. It is still not closable, unlike the circular
  // arc above, so being open is not enough. The assertion stops the test if the ellipse could not
  // be set up.
  ASSERT_EQ(pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5, 0.0, 1.0), eOk);
  EXPECT_FALSE(IsDbObjectClosable(pEllipse, 0));
}

TEST(WyCurvesPredicates, CentresAndConstructionClasses)
{
  double length = 0.0;
  // The length reported beside the answer depends on the kind of object; for an arc it is the
  // radius.
  EXPECT_TRUE(HasDbObjectCenter(arc(2.5, 0, 1), &length));
  EXPECT_EQ(length, 2.5);
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // The major axis (3, 4, 0) is 5 long and the minor one 2.5, so the expected 5 shows that the
  // major radius is reported.
  ASSERT_EQ(pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(3, 4, 0), 0.5), eOk);
  EXPECT_TRUE(HasDbObjectCenter(pEllipse, &length));
  EXPECT_DOUBLE_EQ(length, 5.0);
  length = -1.0;
  // A line has no centre even when the last argument admits more than curves, and the length stays
  // unwritten.
  EXPECT_FALSE(HasDbObjectCenter(line(OdGePoint3d(), OdGePoint3d(1, 0, 0)), &length, false));
  EXPECT_EQ(length, -1.0);

  // Radial dimensions have a centre only when more than curves are asked
  // for: the leader length, or the jogged path 5 + 12 of the large kind.
  const OdDbRadialDimensionPtr pRadial = OdDbRadialDimension::createObject();
  // Centre and chord point are 5 apart, so the expected 2.25 can only come from the leader length
  // set below.
  pRadial->setCenter(OdGePoint3d(1, 1, 0));
  pRadial->setChordPoint(OdGePoint3d(4, 5, 0));
  pRadial->setLeaderLength(2.25);
  const OdDbRadialDimensionLargePtr pJogged = OdDbRadialDimensionLarge::createObject();
  // The path runs from the centre to the jog point, 5 long, and on to the chord point, another 12,
  // which makes 17. The straight distance from centre to chord point would be 13, so a shortcut
  // would show.
  pJogged->setCenter(OdGePoint3d(0, 0, 0));
  pJogged->setJogPoint(OdGePoint3d(3, 4, 0));
  pJogged->setChordPoint(OdGePoint3d(3, 4, 12));
  pJogged->setOverrideCenter(OdGePoint3d(100, 100, 100)); // not on the measured path
  // The table holds plain pointers; the smart pointers above keep the dimensions alive while the
  // loop runs.
  const struct
  {
    OdDbObject* pObject;
    double expected;
  } dimensions[] = {{pRadial.get(), 2.25}, {pJogged.get(), 17.0}};
  for (const auto& c : dimensions)
  {
    // Reset on each pass, because the pass before has written its own length.
    length = -1.0;
    // With true only curves count, so a radial dimension is refused and the length must stay at
    // -1.
    EXPECT_FALSE(HasDbObjectCenter(c.pObject, &length, true)) << c.pObject->isA()->name();
    EXPECT_EQ(length, -1.0);
    EXPECT_TRUE(HasDbObjectCenter(c.pObject, &length, false)) << c.pObject->isA()->name();
    EXPECT_DOUBLE_EQ(length, c.expected);
    // The length is optional, and a null pointer must not change the answer.
    EXPECT_TRUE(HasDbObjectCenter(c.pObject, nullptr, false));
  }
  // Not every dimension qualifies: a rotated one is refused even when more than curves are
  // admitted.
  EXPECT_FALSE(HasDbObjectCenter(OdDbRotatedDimension::createObject(), &length, false));
  EXPECT_TRUE(HasRxObjectCenter(OdDbEllipse::desc()));
  EXPECT_FALSE(HasRxObjectCenter(OdDbSpline::desc()));

  struct Case
  {
    OdRxClass* pClass;
    // The simple columns are the answers with the second argument true, the others those with
    // false. Passing false can only add classes, never remove them.
    bool tangentSimple, tangentAll, perpendicularSimple, perpendicularAll;
  };
  // Ellipse and spline are the classes on which the argument matters: they are refused with true
  // and accepted with false. The 3D polyline admits a perpendicular but no tangent, like the line,
  // and the leader admits neither.
  const Case cases[] = {
    {OdDbLine::desc(), false, false, true, true},       {OdDbRay::desc(), false, false, true, true},
    {OdDbCircle::desc(), true, true, true, true},       {OdDbPolyline::desc(), true, true, true, true},
    {OdDb3dPolyline::desc(), false, false, true, true}, {OdDbEllipse::desc(), false, true, false, true},
    {OdDbSpline::desc(), false, true, false, true},     {OdDbLeader::desc(), false, false, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(OdString(c.pClass->name()).c_str());
    EXPECT_EQ(HasRxObjectTangentTo(c.pClass, true), c.tangentSimple);
    EXPECT_EQ(HasRxObjectTangentTo(c.pClass, false), c.tangentAll);
    EXPECT_EQ(HasRxObjectPerpendicularTo(c.pClass, true), c.perpendicularSimple);
    EXPECT_EQ(HasRxObjectPerpendicularTo(c.pClass, false), c.perpendicularAll);
  }
}

TEST(WyCurvesPredicates, FiniteExtentsByKind)
{
  struct Case
  {
    const char* name;
    OdDbObjectPtr pObject;
    // The code is the returned value, while first and second are the two outputs, which are -1
    // where nothing is reported for the ends.
    int code, first, second;
  };
  const Case cases[] = {
    {"a ray", OdDbRay::createObject(), 0, 1, 0},
    {"an xline", OdDbXline::createObject(), 0, 0, 0},
    {"a closed polyline is not measured", polyline({{0, 0}, {1, 0}, {1, 1}}, true), 2, -1, -1},
    {"a line", line(OdGePoint3d(), OdGePoint3d(1, 2, 3)), 1, -1, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // No row expects 9, so both outputs must be written for each kind, also where the result is
    // -1.
    int first = 9, second = 9;
    EXPECT_EQ(HasDbObjectFiniteExtents(c.pObject.get(), &first, &second), c.code);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
  // An entity overload measures even a closed curve.
  const OdDbPolylinePtr pClosed = polyline({{0, 0}, {1, 0}, {1, 1}}, true);
  // The cast selects the overload. The same kind of polyline that gave 2 as an object gives 1
  // here, so changing a pointer's static type can change the answer.
  EXPECT_EQ(HasDbObjectFiniteExtents(static_cast<const OdDbEntity*>(pClosed.get())), 1);
}

TEST(WyCurvesPredicatesEquality, TwoDimensionalCurves)
{
  const OdGeLineSeg2d ab(OdGePoint2d(0, 0), OdGePoint2d(1, 0)), ba(OdGePoint2d(1, 0), OdGePoint2d(0, 0));
  // The comparison is with a copy, so equality has to come from the values and not from the
  // address.
  EXPECT_TRUE(IsGeObjectEqualTo(ab, OdGeLineSeg2d(ab), kTol));
  EXPECT_FALSE(IsGeObjectEqualTo(ab, ba, kTol)) << "a reversed segment is another segment";
  const OdGeCircArc2d quarter(OdGePoint2d(), 1.0, 0.0, kPi / 2);
  // Through the base class the kinds are compared as well, and a segment never equals an arc.
  EXPECT_FALSE(IsGeObjectEqualTo(static_cast<const OdGeEntity2d&>(ab), quarter, kTol));
  EXPECT_TRUE(IsGeObjectEqualTo(static_cast<const OdGeEntity2d&>(quarter), OdGeCircArc2d(quarter), kTol));
  const OdGeLine2d lineA(OdGePoint2d(), OdGeVector2d::kXAxis);
  EXPECT_FALSE(IsGeObjectEqualTo(static_cast<const OdGeEntity2d&>(lineA), OdGeLine2d(lineA), kTol))
    << "an unbounded line is no class compared here";
  // The end angle is off by 1e-6, far above the tolerance, though centre, radius and start agree.
  EXPECT_FALSE(IsGeObjectEqualTo(quarter, OdGeCircArc2d(OdGePoint2d(), 1.0, 0.0, kPi / 2 + 1e-6), kTol));
  // The same angles on another circle, or run the other way, are other arcs.
  EXPECT_FALSE(IsGeObjectEqualTo(quarter, OdGeCircArc2d(OdGePoint2d(), 2.0, 0.0, kPi / 2), kTol));
  // Centre, radius and angles all match here; the clockwise flag alone makes the arcs differ.
  EXPECT_FALSE(
    IsGeObjectEqualTo(quarter, OdGeCircArc2d(OdGePoint2d(), 1.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true), kTol));

  const OdGeEllipArc2d ellipse(OdGePoint2d(), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0, 0.0, 1.0);
  EXPECT_TRUE(IsGeObjectEqualTo(ellipse, OdGeEllipArc2d(ellipse), kTol));
  // The angle tolerance is the point tolerance over the major radius: 1e-10
  // of arc on radius 2 is 5e-11 of angle.
  const OdGeEllipArc2d shifted(OdGePoint2d(), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0, 4e-11, 1.0);
  // The limit of 5e-11 lies between the 4e-11 of the ellipse above and the 6e-11 of this one.
  // Comparing the angles directly with 1e-10 would accept both.
  const OdGeEllipArc2d further(OdGePoint2d(), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0, 6e-11, 1.0);
  EXPECT_TRUE(IsGeObjectEqualTo(ellipse, shifted, kTol));
  EXPECT_FALSE(IsGeObjectEqualTo(ellipse, further, kTol));
  // Only the minor radius differs, 1.5 against 1.0, so comparing the major radius and the angles
  // would not be enough.
  EXPECT_FALSE(IsGeObjectEqualTo(
    ellipse, OdGeEllipArc2d(OdGePoint2d(), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.5, 0.0, 1.0), kTol));

  // Degree 2 with three control points needs 3 + 2 + 1 = 6 knots. The triple end knots make the
  // curve start and end on its outer control points.
  const double knotValues[] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
  const OdGeKnotVector knots(6, knotValues);
  OdGePoint2dArray points;
  points.append(OdGePoint2d(0, 0));
  points.append(OdGePoint2d(1, 1));
  points.append(OdGePoint2d(2, 0));
  OdGeDoubleArray weights;
  for (double w : {1.0, 1.0, 1.0})
    weights.append(w);
  const OdGeNurbCurve2d plain(2, knots, points, false);
  // Weights that are all 1 leave the shape as it is, so both curves trace the same points. They
  // still count as different, because the definitions are compared and not the shapes.
  const OdGeNurbCurve2d rational(2, knots, points, weights, false);
  EXPECT_TRUE(IsGeObjectEqualTo(plain, OdGeNurbCurve2d(plain), kTol));
  EXPECT_FALSE(IsGeObjectEqualTo(plain, rational, kTol)) << "the numbers of weights differ";
  EXPECT_TRUE(IsGeObjectEqualTo(static_cast<const OdGeEntity2d&>(rational), OdGeNurbCurve2d(rational), kTol));
}

TEST(WyCurvesPredicatesDirection, LinearEntitiesByComposition)
{
  // The two segments do not touch, as y starts one unit above x. The relations tested here depend
  // on directions alone, not on position.
  const OdGeLineSeg3d x(OdGePoint3d(), OdGePoint3d(2, 0, 0)), y(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 3, 0));
  const OdGeLine3d xBack(OdGePoint3d(5, 5, 5), -OdGeVector3d::kXAxis);
  for (VectorComposition composition : {kVectorCompositionCross, kVectorCompositionDirect})
  {
    SCOPED_TRACE(int(composition));
    EXPECT_TRUE(IsPerpendicularTo(x, y, kTol, composition));
    EXPECT_FALSE(IsParallelTo(x, y, kTol, composition));
    EXPECT_TRUE(IsParallelTo(x, xBack, kTol, composition));
    bool opposite = false;
    // Parallel lines pass whichever way they point, but codirectional ones must agree in sense. On
    // a false answer the flag tells lines running in opposite senses from lines that are not
    // parallel.
    EXPECT_FALSE(IsCodirectionalTo(x, xBack, kTol, composition, &opposite));
    EXPECT_TRUE(opposite);
    EXPECT_TRUE(IsCodirectionalTo(x, OdGeLineSeg3d(OdGePoint3d(0, 1, 0), OdGePoint3d(5, 1, 0)), kTol, composition));
    // The directions (1, 0) and (0, -4) differ in length and sign, neither of which may affect
    // perpendicularity.
    const OdGeLineSeg2d x2(OdGePoint2d(), OdGePoint2d(1, 0)), y2(OdGePoint2d(), OdGePoint2d(0, -4));
    EXPECT_TRUE(IsPerpendicularTo(x2, y2, kTol, composition));
    EXPECT_TRUE(IsParallelTo(x2, OdGeLineSeg2d(OdGePoint2d(3, 3), OdGePoint2d(1, 3)), kTol, composition));
  }
  // Both pairs passed above with valid compositions, so an unknown value is what makes these
  // answers false.
  EXPECT_FALSE(IsParallelTo(x, xBack, kTol, VectorComposition(3)));
  EXPECT_FALSE(IsPerpendicularTo(x, y, kTol, VectorComposition(0)));
}

TEST(WyCurvesPredicatesDirection, LineAndPlaneReportTheOtherRelation)
{
  const OdGePlane xy(OdGePoint3d(), OdGeVector3d::kZAxis);
  const OdGeLine3d normal(OdGePoint3d(1, 2, 5), OdGeVector3d::kZAxis);
  // The flag reports the relation that was not asked for. After a false answer it tells whether
  // the line is in that other relation to the plane or in neither.
  bool other = false;
  EXPECT_TRUE(IsPerpendicularTo(normal, xy, kTol, &other));
  EXPECT_FALSE(other);
  // A line along the plane's normal is perpendicular to the plane, so asking for parallel fails
  // and raises the flag.
  EXPECT_FALSE(IsParallelTo(normal, xy, kTol, &other));
  EXPECT_TRUE(other);

  const OdGeLine3d along(OdGePoint3d(0, 0, 1), OdGeVector3d::kXAxis);
  EXPECT_FALSE(IsPerpendicularTo(along, xy, kTol, &other));
  EXPECT_TRUE(other);
  EXPECT_TRUE(IsParallelTo(along, xy, kTol, &other));
  EXPECT_FALSE(other);

  // At 45 degrees to the plane neither relation holds, so both questions give false and the flag
  // stays down.
  const OdGeLine3d oblique(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 0, 1));
  EXPECT_FALSE(IsPerpendicularTo(oblique, xy, kTol, &other));
  EXPECT_FALSE(other);
  EXPECT_FALSE(IsParallelTo(oblique, xy, kTol, &other));
  EXPECT_FALSE(other);
}

TEST(WyCurvesPredicatesDirection, LineAndArcByTheCentreSide)
{
  // The unit circle about (0, 1) lies left of the x axis run forwards.
  const OdGeCircArc2d left(OdGePoint2d(0, 1), 1.0, 0.0, kPi);
  const OdGeLine2d xAxis(OdGePoint2d(), OdGeVector2d::kXAxis);
  struct Case
  {
    // Each of the three switches turns one sense around, so an even number of them set restores
    // agreement. That is why reversing both line and arc gives true, and reversing just one gives
    // false.
    bool reverseLine, reverseArc, clockwise, expected;
  };
  const Case cases[] = {{false, false, false, true}, {true, false, false, false}, {false, true, false, false},
                        {true, true, false, true},   {false, false, true, false}, {true, false, true, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.reverseLine << c.reverseArc << c.clockwise);
    // Run counterclockwise, the circle passes its lowest point (0, 0) heading +x, the same way as
    // the axis. Run clockwise, it passes there heading -x.
    const OdGeCircArc2d arc2d(OdGePoint2d(0, 1), 1.0, 0.0, kPi, OdGeVector2d::kXAxis, c.clockwise);
    EXPECT_EQ(IsCodirectionalTo(xAxis, arc2d, c.reverseLine, c.reverseArc), c.expected);
    // Each reversal flag belongs to the argument in the same place, so swapping the entities means
    // swapping the flags too.
    EXPECT_EQ(IsCodirectionalTo(arc2d, xAxis, c.reverseArc, c.reverseLine), c.expected);
  }
  // A centre on the line counts as codirectional.
  EXPECT_TRUE(IsCodirectionalTo(xAxis, OdGeCircArc2d(OdGePoint2d(3, 0), 1.0, 0.0, 1.0), false, false));

  // In space the normal decides which way the circle runs. Seen from +z the centre (0, 1, 0) lies
  // left of the x axis, as in the plane.
  const OdGeCircArc3d above(OdGePoint3d(0, 1, 0), OdGeVector3d::kZAxis, 1.0);
  const OdGeLine3d xAxis3d(OdGePoint3d(), OdGeVector3d::kXAxis);
  EXPECT_TRUE(IsCodirectionalTo(xAxis3d, above, false, false));
  // The arc comes first here, so the true reverses the arc and not the line.
  EXPECT_FALSE(IsCodirectionalTo(above, xAxis3d, true, false));
  const OdGeCircArc3d flipped(OdGePoint3d(0, 1, 0), -OdGeVector3d::kZAxis, 1.0);
  EXPECT_FALSE(IsCodirectionalTo(xAxis3d, flipped, false, false)) << "seen from below the centre is on the right";
  EXPECT_TRUE(left.center().isEqualTo(OdGePoint2d(0, 1)));
}
