// Random sequences of changes, resets and queries on curves of every class
// the cache serves (and lines, which it does not): each cached answer must
// equal the one computed afresh, and a repeated query must cost no
// allocation.
#include <gtest/gtest.h>

#include <random>

#include "curves/MallocCounter.h"
#include "curves/closest/WyCurvesParamByPoint.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"
#include "ge/GeMatrix3d.h"
#include "host/ObjectManagerHost.h"
#include "support/CachedCurveSamples.h"

namespace
{
// Both ways of sampling must use the same count, or the arrays could not be compared point by
// point.
const int kSamples = 8;

void uncachedSamples(const OdDbCurve* pCurve, OdGePoint3dArray& points)
{
  CachedCurveSamples::compute(pCurve, kSamples, points);
}

// Null means that no context serves the curve's class; the random test accepts it for that reason
// only.
const OdGePoint3dArray* cachedSamples(const OdDbCurve* pCurve)
{
  return CachedCurveSamples::query(pCurve, kSamples);
}

// Kinds 0 to 5 have their own case and 6 falls to the default. The draws come from the caller's
// generator, so one draw more or less here changes the curves and steps that follow.
OdDbCurvePtr makeCurve(int kind, std::mt19937& random)
{
  std::uniform_real_distribution<double> coord(-10.0, 10.0);
  std::uniform_real_distribution<double> bulge(-1.5, 1.5);
  auto point = [&] { return OdGePoint3d(coord(random), coord(random), coord(random)); };
  switch (kind)
  {
  case 0:
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(point());
    pLine->setEndPoint(point());
    return pLine;
  }
  case 1:
  {
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(point());
    // The added 1.0 keeps the radius between 1 and 11, never zero.
    pArc->setRadius(1.0 + std::abs(coord(random)));
    pArc->setStartAngle(0.3);
    // The end angle lies between 2.0 and 4.5, so the sweep from 0.3 is positive and stays below a
    // full turn.
    pArc->setEndAngle(2.0 + std::abs(coord(random)) / 4);
    return pArc;
  }
  case 2:
  {
    OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    // The major axis has no z part and so is perpendicular to the normal. The range from 0 to 5
    // radians leaves the ellipse open.
    pEllipse->set(point(), OdGeVector3d::kZAxis, OdGeVector3d(3.0, 1.0, 0.0), 0.5, 0.0, 5.0);
    return pEllipse;
  }
  case 3:
  {
    OdGePoint3dArray fitPoints;
    // The fixed step of 3 in x keeps neighbouring fit points apart whatever is drawn for y and z.
    for (int i = 0; i < 5; ++i)
      fitPoints.append(OdGePoint3d(i * 3.0, coord(random), coord(random)));
    OdDbSplinePtr pSpline = OdDbSpline::createObject();
    pSpline->setFitData(fitPoints, 3, 0.0, OdGeVector3d(), OdGeVector3d());
    return pSpline;
  }
  case 4:
  {
    // Odd vertices start an arc and even ones a line, so both segment kinds occur in one curve.
    // The bulge of the last vertex, number 5, shapes a segment only when the polyline is closed.
    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    for (unsigned int i = 0; i < 6; ++i)
      pPolyline->addVertexAt(i, OdGePoint2d(i * 4.0, coord(random)), i % 2 ? bulge(random) : 0.0);
    pPolyline->setClosed(random() % 2 == 0);
    return pPolyline;
  }
  case 5:
  {
    OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
    for (int i = 0; i < 5; ++i)
    {
      OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
      pVertex->setPosition(OdGePoint3d(i * 4.0, coord(random), 0.0));
      pVertex->setBulge(i % 2 ? bulge(random) : 0.0);
      pPolyline->appendVertex(pVertex);
    }
    return pPolyline;
  }
  default:
  {
    OdDb3dPolylinePtr pPolyline = OdDb3dPolyline::createObject();
    for (int i = 0; i < 5; ++i)
    {
      OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
      pVertex->setPosition(OdGePoint3d(i * 4.0, coord(random), coord(random)));
      pPolyline->appendVertex(pVertex);
    }
    return pPolyline;
  }
  }
}

void expectSameSamples(const OdGePoint3dArray& cached, const OdDbCurve* pCurve)
{
  OdGePoint3dArray fresh;
  uncachedSamples(pCurve, fresh);
  // The sizes are asserted first, so that the loop never reads past the end of a shorter cached
  // array.
  ASSERT_EQ(cached.size(), fresh.size());
  for (unsigned int i = 0; i < fresh.size(); ++i)
    EXPECT_TRUE(cached[i].isEqualTo(fresh[i], OdGeTol(1e-12))) << "sample " << i;
}

// The parameter the point was made at must be among those the query finds.
void expectParamFound(const OdDbCurve* pCurve, std::mt19937& random)
{
  double start = 0.0;
  double end = 0.0;
  pCurve->getStartParam(start);
  pCurve->getEndParam(end);
  // Away from the vertices, where a polyline reports one parameter.
  const double t = start + (end - start) * (0.05 + 0.9 * std::uniform_real_distribution<double>(0, 1)(random));
  // This moves the parameter to the middle of its segment: 2.93 becomes 2.5. As t stays below 95
  // percent of the range, the result cannot pass the end: with five segments t is at most 4.75,
  // which gives 4.5.
  const double near = std::floor(t) + 0.5;
  // The four classes named here have no inner vertices to avoid and use t as drawn; the polylines
  // use the middle of a segment.
  const double param = pCurve->isKindOf(OdDbSpline::desc()) || pCurve->isKindOf(OdDbEllipse::desc()) ||
                               pCurve->isKindOf(OdDbArc::desc()) || pCurve->isKindOf(OdDbLine::desc())
                           ? t
                           : near;
  OdGePoint3d point;
  ASSERT_EQ(pCurve->getPointAtParam(param, point), eOk);
  OdGeDoubleArray params;
  ASSERT_TRUE(WyCurvesHelper::GetDbObjectParamsByPoint(pCurve, point, params, OdGeTol(1e-8, 1e-8)));
  bool found = false;
  // A curve that crosses itself can pass through the point more than once, so the parameter may
  // stand anywhere in the list, not just first.
  for (const double p : params)
    found |= std::abs(p - param) < 1e-6;
  EXPECT_TRUE(found) << "parameter " << param << ", first found " << params[0];
}

TEST(WyObjectCacheProperty, CachedAnswersEqualFreshOnesAcrossChangesAndResets)
{
  // Locals are destroyed in reverse order, so the curves and the caches on them go while the host
  // still stands.
  CWyObjectManagerHost host;
  // The fixed seed repeats the sequence on each run, so the step number in a failure message can
  // be reached again.
  std::mt19937 random(20261227);
  std::vector<OdDbCurvePtr> curves;
  for (int kind = 0; kind < 7; ++kind)
    for (int copy = 0; copy < 3; ++copy)
      curves.push_back(makeCurve(kind, random));
  std::uniform_real_distribution<double> shift(-3.0, 3.0);
  for (int step = 0; step < 3000; ++step)
  {
    const OdDbCurvePtr& pCurve = curves[random() % curves.size()];
    SCOPED_TRACE(testing::Message() << "step " << step << ", " << pCurve->isA()->name().c_str());
    // Of the five values 3 and 4 both lead to the parameter query, so it takes about two fifths of
    // the steps.
    switch (random() % 5)
    {
    case 0:
      // A change, after which the host resets the object's cache.
      ASSERT_EQ(pCurve->transformBy(OdGeMatrix3d::translation(OdGeVector3d(shift(random), shift(random), 0.0))),
                eOk);
      // Samples kept from before the move would differ from fresh ones at a later query, so the
      // cache has to go with the change.
      CWyObjectCache::Reset(pCurve);
      break;
    // The mask runs from 0 to 255, which takes in each reset bit from 1 to 128 in any mixture.
    // Partial resets leave contexts half filled for the queries that follow, and 0 asks for
    // nothing at all.
    case 1: host.manager.ResetObj(pCurve, pCurve->objectId(), static_cast<int>(random() % 256), nullptr); break;
    case 2:
      if (const OdGePoint3dArray* pSamples = cachedSamples(pCurve))
        expectSameSamples(*pSamples, pCurve);
      else
        EXPECT_EQ(CWyObjectCtx::GetCtxType(pCurve, nullptr), CWyObjectCtx::kCtxNone);
      break;
    default: expectParamFound(pCurve, random); break;
    }
    // A failed assertion in a helper only leaves that helper, so the loop has to look for itself
    // and stop at the first bad step.
    if (HasFatalFailure() || HasFailure())
      return;
  }
}

TEST(WyObjectCacheProperty, RepeatedQueriesAllocateNothing)
{
  if (!MallocCounter::available())
    GTEST_SKIP() << "the sanitizer builds count no allocations";
  CWyObjectManagerHost host;
  std::mt19937 random(7);
  const OdDbCurvePtr pSpline = makeCurve(3, random);
  // The first query may allocate while it fills the cache. It has to come before the counter
  // exists.
  ASSERT_NE(cachedSamples(pSpline), nullptr);
  const OdDbCurvePtr pPolyline = makeCurve(4, random);
  OdGePoint3d point;
  // Parameter 1.5 is the middle of the segment that starts at vertex 1, the first one with a
  // bulge.
  ASSERT_EQ(pPolyline->getPointAtParam(1.5, point), eOk);
  OdGeDoubleArray params;
  // This call fills both the cache and the array; the counted call repeats it with the same
  // arguments and the same array.
  ASSERT_TRUE(WyCurvesHelper::GetDbObjectParamsByPoint(pPolyline.get(), point, params, OdGeTol(1e-8, 1e-8)));
  {
    // The counted stretch holds the two queries alone. Their results wait in locals and are
    // checked after the count has been read.
    const MallocCounter counter;
    const OdGePoint3dArray* pSamples = cachedSamples(pSpline);
    const bool found = WyCurvesHelper::GetDbObjectParamsByPoint(pPolyline.get(), point, params, OdGeTol(1e-8, 1e-8));
    EXPECT_EQ(counter.count(), 0);
    EXPECT_NE(pSamples, nullptr);
    EXPECT_TRUE(found);
  }
}
} // namespace
