// The cached sample points of ellipses and splines: when a stored record
// serves a query and when it is sampled again, and what is refused.
#include <gtest/gtest.h>

#include "curves/WyCurvesSampleFixtures.h"
#include "curves/sample/WyCurvesSampleQuery.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "host/ObjectManagerHost.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// Runs QuerySamplePoints on splines, an ellipse and a circle, then looks into the object manager
// to see what the query stored. Each test creates its host before the first query, and contextOf
// finds the context by the object and its id, or gives null when there is none. The pointers a
// query hands out lead into the record held by that context, so a later query on the same object
// changes what an earlier pointer shows. Reuse is therefore judged by comparing the record's
// fields before and after.
CWyObjectCtx* contextOf(CWyObjectManagerHost& host, const OdDbObject* pObject)
{
  return host.manager.FindObj(pObject, pObject->objectId());
}

// One query: deviation, angle deviation, parameters wanted, interval.
struct Ask
{
  double deviation;
  double angleDeviation;
  bool params;
  const OdGeInterval* pInterval;
};

// A null parameter pointer is how a query says that it wants no parameters, and a null interval
// asks for the whole curve. The tolerance is the same in each query, so it plays no part in the
// reuse cases.
bool ask(const OdDbObject* pObject, const Ask& a, const OdGePoint3dArray*& pPoints)
{
  const OdGeDoubleArray* pParams = nullptr;
  return QuerySamplePoints(pObject, pPoints, a.params ? &pParams : nullptr, kTol, a.deviation, a.angleDeviation,
                           a.pInterval);
}
} // namespace

TEST(WyCurvesSampleQuery, ReusesARecordThatIsFineEnough)
{
  const OdGeInterval part(0.5, 2.0);
  struct Case
  {
    const char* name;
    Ask first, second;
    bool reused;
  };
  // A record serves when its deviations are no larger than those asked for, its parameters are
  // there if wanted, and its interval is the same. Stored 0.01 serves 0.02 but not 0.005. Zero is
  // special: asked for, it accepts the stored 0.01, but stored, it does not serve a query for
  // 0.01.
  const Case cases[] = {
      {"coarser", {0.01, 0, false, nullptr}, {0.02, 0, false, nullptr}, true},
      {"finer", {0.01, 0, false, nullptr}, {0.005, 0, false, nullptr}, false},
      {"zero asked", {0.01, 0, false, nullptr}, {0.0, 0, false, nullptr}, true},
      {"zero stored", {0.0, 0, false, nullptr}, {0.01, 0, false, nullptr}, false},
      {"finer angle", {0.01, 0.1, false, nullptr}, {0.01, 0.05, false, nullptr}, false},
      {"coarser angle", {0.01, 0.1, false, nullptr}, {0.01, 0.5, false, nullptr}, true},
      {"params wanted", {0.01, 0, false, nullptr}, {0.01, 0, true, nullptr}, false},
      {"params not wanted", {0.01, 0, true, nullptr}, {0.01, 0, false, nullptr}, true},
      {"sub-interval", {0.01, 0, false, nullptr}, {0.01, 0, false, &part}, false},
      {"whole after part", {0.01, 0, false, &part}, {0.01, 0, false, nullptr}, false},
  };
  for (const Case& c : cases)
  {
    CWyObjectManagerHost host;
    const OdDbSplinePtr pSpline = SampleFixtures::wave(8);
    const OdGePoint3dArray* pFirst = nullptr;
    const OdGePoint3dArray* pSecond = nullptr;
    const bool zeroStored = c.first.deviation == 0.0;
    // A deviation of 0 is sampled by nothing; the record it would find is
    // written by hand.
    const Ask first = zeroStored ? Ask{0.01, 0, false, nullptr} : c.first;
    ASSERT_TRUE(ask(pSpline.get(), first, pFirst)) << c.name;
    if (zeroStored)
      contextOf(host, pSpline.get())->GetSamplePoints()->m_dist1 = 0.0;
    // This must be a copy, because the second query may overwrite the same record in place.
    const CWyObjectCtx::SamplePoints before = *contextOf(host, pSpline.get())->GetSamplePoints();
    ASSERT_TRUE(ask(pSpline.get(), c.second, pSecond)) << c.name;
    // The address is equal whether or not the points were sampled again, so it says nothing about
    // reuse.
    EXPECT_EQ(pSecond, pFirst) << c.name;
    const CWyObjectCtx::SamplePoints& after = *contextOf(host, pSpline.get())->GetSamplePoints();
    // Each case that samples again alters at least one of these: "finer" the first deviation,
    // "finer angle" the second, "params wanted" the parameter count, "sub-interval" the bounds.
    const bool same = after.m_dist1 == before.m_dist1 && after.m_dist2 == before.m_dist2 &&
                      after.m_params.size() == before.m_params.size() &&
                      after.m_interval.lowerBound() == before.m_interval.lowerBound() &&
                      after.m_interval.upperBound() == before.m_interval.upperBound();
    EXPECT_EQ(same, c.reused) << c.name;
    if (!c.reused)
    {
      EXPECT_EQ(after.m_dist1, c.second.deviation) << c.name;
    }
  }
}

TEST(WyCurvesSampleQuery, StoresTheQueryAndKeepsTheContext)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = SampleFixtures::circle(OdGePoint3d::kOrigin, 2.0);
  const OdGePoint3dArray* pPoints = nullptr;
  const OdGeDoubleArray* pParams = nullptr;
  ASSERT_TRUE(QuerySamplePoints(pSpline.get(), pPoints, &pParams, kTol, 0.01, 0.2));
  CWyObjectCtx* pCtx = contextOf(host, pSpline.get());
  ASSERT_NE(pCtx, nullptr);
  EXPECT_TRUE(pCtx->GetCtxFlags() & CWyObjectCtx::kResetSamplePoints);
  const CWyObjectCtx::SamplePoints& record = *pCtx->GetSamplePoints();
  // The caller gets the addresses of the stored arrays, not copies, so they are good only while
  // the context lives.
  EXPECT_EQ(pPoints, &record.m_points);
  EXPECT_EQ(pParams, &record.m_params);
  EXPECT_EQ(record.m_params.size(), record.m_points.size());
  EXPECT_EQ(record.m_interval.lowerBound(), 0.0);
  // No interval was passed, so the record holds the full parameter range of this spline, 0 to 4.
  EXPECT_EQ(record.m_interval.upperBound(), 4.0);
  EXPECT_EQ(record.m_dist1, 0.01);
  EXPECT_EQ(record.m_dist2, 0.2);
  for (const OdGePoint3d& p : record.m_points)
    EXPECT_NEAR(p.asVector().length(), 2.0, 1e-9);

  // After a reset the next query samples anew.
  host.manager.ResetObj(pSpline.get(), pSpline->objectId(), -1, nullptr);
  // The reset removes the whole context, so pCtx, record and the two array pointers must not be
  // used from here on.
  EXPECT_EQ(contextOf(host, pSpline.get()), nullptr);
  ASSERT_TRUE(QuerySamplePoints(pSpline.get(), pPoints, nullptr, kTol, 0.05, 0.0));
  EXPECT_EQ(contextOf(host, pSpline.get())->GetSamplePoints()->m_dist1, 0.05);
}

TEST(WyCurvesSampleQuery, EllipsesToo)
{
  CWyObjectManagerHost host;
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5);
  const OdGePoint3dArray* pPoints = nullptr;
  ASSERT_TRUE(QuerySamplePoints(static_cast<const OdDbObject*>(pEllipse.get()), pPoints, nullptr, kTol, 0.01, 0.0));
  ASSERT_GT(pPoints->size(), 4u);
  for (const OdGePoint3d& p : *pPoints)
  {
    // The half axes are 4 and 4 * 0.5 = 2 about the centre (1, 1). Dividing by them turns the
    // ellipse into the unit circle: (5, 1) gives x = 1 and y = 0.
    const double x = (p.x - 1.0) / 4.0, y = (p.y - 1.0) / 2.0;
    EXPECT_NEAR(x * x + y * y, 1.0, 1e-9);
  }
  // An approximation through the ellipse's samples leaves them stored.
  OdDbSplinePtr pSpline;
  EXPECT_TRUE(QuerySplineApproximation(pEllipse.get(), pSpline, kTol, 0.01, 0.0));
  EXPECT_FALSE(pSpline.isNull());
  EXPECT_TRUE(contextOf(host, pEllipse.get())->GetCtxFlags() & CWyObjectCtx::kResetSamplePoints);
  // The first query passed null for the parameters, so finding them here shows that the
  // approximation went through the same record and had it filled with parameters.
  EXPECT_FALSE(contextOf(host, pEllipse.get())->GetSamplePoints()->m_params.isEmpty());
}

TEST(WyCurvesSampleQuery, RefusesOtherObjectsAndUnboundedDeviations)
{
  CWyObjectManagerHost host;
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  const OdGePoint3dArray* pPoints = nullptr;
  EXPECT_FALSE(QuerySamplePoints(static_cast<const OdDbObject*>(pCircle.get()), pPoints, nullptr, kTol, 0.1, 0.0));
  // A refused class must not leave an empty context behind in the manager.
  EXPECT_EQ(contextOf(host, pCircle.get()), nullptr);
  const OdDbSplinePtr pSpline = SampleFixtures::wave(5);
  // Zero is refused here although the "zero asked" case accepts it: there a stored record could
  // answer, while here nothing is stored and the sampling would have no bound.
  for (double deviation : {0.0, -1.0})
  {
    EXPECT_FALSE(QuerySamplePoints(pSpline.get(), pPoints, nullptr, kTol, deviation, 0.0));
    EXPECT_EQ(pPoints, nullptr);
    // The context the query made is removed again.
    EXPECT_EQ(contextOf(host, pSpline.get()), nullptr);
  }
}
