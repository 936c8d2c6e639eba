// Ellipses and splines against the same curves built here in Open CASCADE.
// Lengths and parameters at lengths are GCPnts_AbscissaPoint's. Offsets
// follow the exact Geom_OffsetCurve: the spline that comes back
// lies |d| from the source, on the exact offset at the parameter of its
// nearest source point within 1e-8, and starts and ends at
// the ends moved by d to the right of the direction about the normal.
#include <gtest/gtest.h>

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <vector>

#include "db/entities/DbEllipse.h"
#include "db/entities/DbSpline.h"
#include "support/GeConstants.h"

namespace
{
gp_Pnt gpPoint(const OdGePoint3d& p)
{
  return gp_Pnt(p.x, p.y, p.z);
}

// Pairs a curve under test with the same geometry in Open CASCADE, so a test can query both and
// compare. The length test reads name, curve and exact and ignores the rest, which is why it
// passes 0.0 for d.
struct OffsetCase
{
  const char* name;
  OdDbCurvePtr curve;
  Handle(Geom_Curve) exact;  // the source in Open CASCADE
  Handle(Geom_Curve) basis;  // its whole curve, onto which points project at its ends too
  OdGeVector3d normal;
  double d;
};

// start and end are angles in radians, not curve parameters. The ellipse has its centre at (1, 2,
// 3) and radii 2 and 1, given to the entity as a major axis of length 2 and a ratio of 0.5, and to
// Geom_Ellipse as the two radii.
OffsetCase ellipseCase(const char* name, const OdGeVector3d& normal, double start, double end, double d)
{
  const OdGePoint3d center(1, 2, 3);
  const OdGeVector3d major = normal.perpVector().normal() * 2.0;
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  p->set(center, normal, major, 0.5, start, end);
  // The second direction is the frame's X axis, from which Geom_Ellipse measures its parameter. It
  // has to be the entity's major axis, because the parameters read from the entity trim the Open
  // CASCADE ellipse unchanged.
  const gp_Ax2 frame(gpPoint(center), gp_Dir(normal.x, normal.y, normal.z), gp_Dir(major.x, major.y, major.z));
  // The entity takes angles; the curve runs between their parameters.
  double first = 0, last = 0;
  // With a ratio of 0.5 the two differ: tan(angle) = ratio * tan(param) turns an angle of 0.5 into
  // a parameter of about 0.83. Trimming by the angles would compare different arcs.
  p->getStartParam(first);
  p->getEndParam(last);
  const Handle(Geom_Curve) basis = new Geom_Ellipse(frame, 2.0, 1.0);
  return {name, OdDbCurvePtr(p), new Geom_TrimmedCurve(basis, first, last), basis, normal, d};
}

// A cubic with a clamped uniform knot vector in the XY plane, whose normal
// is +Z whichever way it runs; rational with weights.
OffsetCase splineCase(const char* name, const std::vector<OdGePoint3d>& points, double d,
                      const std::vector<double>& weights = {})
{
  OdGePoint3dArray poles;
  TColgp_Array1OfPnt gpPoles(1, int(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    poles.append(points[i]);
    gpPoles(int(i) + 1) = gpPoint(points[i]);
  }
  // The number of spans, which needs at least four points. Five points give 2, so the distinct
  // knots are 0, 1, 2 with multiplicities 4, 1, 4, and the entity's list is 0 0 0 0 1 2 2 2 2:
  // nine knots for five poles of degree 3.
  const int inner = int(points.size()) - 3;
  OdGeDoubleArray knots;
  TColStd_Array1OfReal values(1, inner + 1);
  TColStd_Array1OfInteger multiplicities(1, inner + 1);
  for (int i = 0; i <= inner; ++i)
  {
    values(i + 1) = i;
    // Four equal knots, the degree plus one, clamp the curve to its first and last pole. Open
    // CASCADE takes distinct knots with multiplicities, the entity takes them repeated, so both
    // forms are filled in this one loop.
    multiplicities(i + 1) = i == 0 || i == inner ? 4 : 1;
    for (int k = 0; k < multiplicities(i + 1); ++k)
      knots.append(i);
  }
  OdGeDoubleArray poleWeights;
  // Filled just when weights are given, and then one per point is needed. Without weights the
  // array stays unset and the constructor chosen below does not take it.
  TColStd_Array1OfReal gpWeights(1, int(points.size()));
  for (std::size_t i = 0; i < weights.size(); ++i)
  {
    poleWeights.append(weights[i]);
    gpWeights(int(i) + 1) = weights[i];
  }
  const OdDbSplinePtr p = OdDbSpline::createObject();
  p->setNurbsData(3, !weights.empty(), false, false, poles, knots, poleWeights, 0.0);
  const Handle(Geom_Curve) exact = weights.empty() ? new Geom_BSplineCurve(gpPoles, values, multiplicities, 3)
                                                   : new Geom_BSplineCurve(gpPoles, gpWeights, values, multiplicities, 3);
  // The spline is not trimmed, so the same curve serves as exact and as basis.
  return {name, OdDbCurvePtr(p), exact, exact, OdGeVector3d::kZAxis, d};
}

// The source's end moved by d to the right of its direction.
gp_Pnt movedEnd(const Handle(Geom_Curve)& exact, bool atEnd, const OdGeVector3d& normal, double d)
{
  gp_Pnt p;
  gp_Vec tangent;
  exact->D1(atEnd ? exact->LastParameter() : exact->FirstParameter(), p, tangent);
  // Tangent cross normal points right: along +X with normal +Z it gives -Y, so d = 0.5 moves the
  // end down by 0.5 and a negative d moves it up.
  const gp_Vec right = tangent.Crossed(gp_Vec(normal.x, normal.y, normal.z)).Normalized();
  return p.Translated(right * d);
}

TEST(DbCurveOcctOffset, EllipsesAndSplinesLieOnTheExactOffset)
{
  const OdGeVector3d z = OdGeVector3d::kZAxis, tilted = OdGeVector3d(1, -2, 2).normal();
  // The inward ellipse offset stays below the smallest radius of curvature, 1 * 1 / 2 = 0.5 at the
  // ends of the major axis. At 0.5 or more the exact offset would have cusps there.
  const OffsetCase cases[] = {
    ellipseCase("whole ellipse outwards", z, 0.0, kTwoPi, 0.75),
    ellipseCase("whole ellipse inwards, short of the tightest curvature", z, 0.0, kTwoPi, -0.4),
    ellipseCase("arc of an ellipse turned over", -z, 0.5, 4.0, 0.3),
    ellipseCase("arc of a tilted ellipse", tilted, 5.0, 7.5, -0.2),
    splineCase("open cubic", {{0, 0, 0}, {2, 3, 0}, {5, 3, 0}, {7, -1, 0}, {9, 0, 0}}, 0.5),
    splineCase("open cubic, other side", {{0, 0, 0}, {2, 3, 0}, {5, 3, 0}, {7, -1, 0}, {9, 0, 0}}, -0.25),
    splineCase("open cubic run backwards", {{9, 0, 0}, {7, -1, 0}, {5, 3, 0}, {2, 3, 0}, {0, 0, 0}}, 0.5),
  };
  for (const OffsetCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray offsets;
    ASSERT_EQ(c.curve->getOffsetCurves(c.d, offsets), eOk);
    ASSERT_EQ(offsets.size(), 1u);
    const OdDbSplinePtr offset = OdDbSpline::cast(offsets[0].get());
    ASSERT_FALSE(offset.isNull());
    // Geom_OffsetCurve also offsets along tangent cross normal, so d keeps its sign. It is built
    // on the whole basis so that a projected parameter a rounding error past an arc's end can
    // still be evaluated.
    const Handle(Geom_OffsetCurve) truth = new Geom_OffsetCurve(c.basis, c.d, gp_Dir(c.normal.x, c.normal.y, c.normal.z));
    double start = 0, end = 0;
    offset->getStartParam(start);
    offset->getEndParam(end);
    for (int i = 0; i <= 64; ++i)
    {
      OdGePoint3d p;
      offset->getPointAtParam(start + (end - start) * i / 64.0, p);
      // The exact offset at the parameter of the nearest point of the source.
      GeomAPI_ProjectPointOnCurve onSource(gpPoint(p), c.basis);
      ASSERT_GT(onSource.NbPoints(), 0) << "sample " << i;
      EXPECT_NEAR(onSource.LowerDistance(), std::fabs(c.d), 1e-8) << "sample " << i;
      // The distance check above would accept an offset on the wrong side. This one would not:
      // with d = 0.5 such a point is 1.0 away from the exact offset.
      EXPECT_LT(truth->Value(onSource.LowerDistanceParameter()).Distance(gpPoint(p)), 1e-8) << "sample " << i;
    }
    OdGePoint3d a, b;
    offset->getStartPoint(a);
    offset->getEndPoint(b);
    // The samples would also fit an offset that is too short or runs backwards, so the ends are
    // compared on their own.
    EXPECT_LT(gpPoint(a).Distance(movedEnd(c.exact, false, c.normal, c.d)), 1e-9);
    EXPECT_LT(gpPoint(b).Distance(movedEnd(c.exact, true, c.normal, c.d)), 1e-9);
  }
}

TEST(DbCurveOcct, LengthsAndParametersAtLengthsAreGCPntsAbscissaPoint)
{
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  const std::vector<OdGePoint3d> poles = {{0, 0, 0}, {2, 3, 0}, {5, 3, 0}, {7, -1, 0}, {9, 0, 0}};
  const OffsetCase cases[] = {
    ellipseCase("whole ellipse", z, 0.0, kTwoPi, 0.0),
    ellipseCase("arc of a tilted ellipse across its seam", OdGeVector3d(1, -2, 2).normal(), 5.0, 7.5, 0.0),
    splineCase("cubic", poles, 0.0),
    splineCase("rational cubic", poles, 0.0, {1.0, 0.5, 2.0, 0.75, 1.0}),
  };
  for (const OffsetCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    GeomAdaptor_Curve adaptor(c.exact);
    const double first = c.exact->FirstParameter(), last = c.exact->LastParameter();
    double start = 0;
    c.curve->getStartParam(start);
    for (const double f : {0.0, 0.1, 0.37, 0.5, 0.9, 1.0})
    {
      SCOPED_TRACE(f);
      const double u = first + (last - first) * f;
      const double truth = GCPnts_AbscissaPoint::Length(adaptor, first, u, 1e-12);
      // Neither value can be a right answer, so a call that returns eOk without setting its output
      // fails the comparison.
      double dist = -1, param = -1;
      // Both curves are measured from their own start, so their parameters need to advance alike
      // but not begin at the same number.
      ASSERT_EQ(c.curve->getDistAtParam(start + (u - first), dist), eOk);
      EXPECT_NEAR(dist, truth, 1e-9);
      // The reference length goes in rather than dist, so an error in getDistAtParam cannot cancel
      // one in getParamAtDist.
      ASSERT_EQ(c.curve->getParamAtDist(truth, param), eOk);
      const GCPnts_AbscissaPoint back(1e-12, adaptor, truth, first);
      ASSERT_TRUE(back.IsDone());
      EXPECT_NEAR(param - start, back.Parameter() - first, 1e-9);
    }
  }
}

TEST(DbCurveOcctOffset, RefusalsAppendNothing)
{
  const OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
  ellipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5);
  const OdDbSplinePtr empty = OdDbSpline::createObject();
  // The fourth point is off the plane through the first three, so there is no normal to offset
  // about. The 0.0 is unused, as the distance comes from the Case below.
  const OffsetCase twisted = splineCase("", {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}, {3, 1, 0}}, 0.0);
  struct Case
  {
    const char* name;
    OdDbCurvePtr curve;
    double d;
  };
  const Case cases[] = {
    {"distance not a number", OdDbCurvePtr(ellipse), std::nan("")},
    {"infinite distance", OdDbCurvePtr(ellipse), HUGE_VAL},
    {"spline without points", OdDbCurvePtr(empty), 1.0},
    {"spline in no plane", twisted.curve, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray offsets;
    EXPECT_EQ(c.curve->getOffsetCurves(c.d, offsets), eInvalidInput);
    EXPECT_TRUE(offsets.isEmpty());
  }
}
}  // namespace
