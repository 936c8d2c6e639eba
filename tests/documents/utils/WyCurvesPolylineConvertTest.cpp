// A 2D polyline as a lightweight one: which vertices make its displayed
// shape by the kinds of polyline and vertex, what each vertex carries, and
// the polyline's own values with and without the entity properties.
#include <gtest/gtest.h>

#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbVertex.h"
#include "documents/utils/WyCurvesPolylineConvert.h"

namespace
{
// Vertex i sits at (i, 2i) with bulge i / 10 and widths i and i + 0.5, so
// that each taken vertex tells which source vertex it came from.
OdDb2dPolylinePtr polylineOf(OdDb::Poly2dType polyType, const std::vector<OdDb::Vertex2dType>& kinds)
{
  const OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  p->setPolyType(polyType);
  for (std::size_t i = 0; i < kinds.size(); ++i)
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setVertexType(kinds[i]);
    pVertex->setPosition(OdGePoint3d(double(i), 2.0 * i, 7.0));
    pVertex->setBulge(i / 10.0);
    pVertex->setStartWidth(double(i));
    pVertex->setEndWidth(i + 0.5);
    p->appendVertex(pVertex);
  }
  return p;
}

// The source vertex each target vertex came from, by its values.
std::vector<int> sourcesOf(const OdDbPolyline& target)
{
  std::vector<int> sources;
  for (unsigned int i = 0; i < target.numVerts(); ++i)
  {
    OdGePoint2d point;
    target.getPointAt(i, point);
    const int k = int(point.x);
    double startWidth = 0.0, endWidth = 0.0;
    target.getWidthsAt(i, startWidth, endWidth);
    EXPECT_EQ(point.y, 2.0 * k);
    EXPECT_EQ(target.getBulgeAt(i), k / 10.0);
    EXPECT_EQ(startWidth, double(k));
    EXPECT_EQ(endWidth, k + 0.5);
    sources.push_back(k);
  }
  return sources;
}

TEST(WyCurvesPolylineConvert, VerticesOfTheDisplayedShape)
{
  using namespace OdDb;
  const std::vector<Vertex2dType> mixed = {k2dVertex, k2dSplineCtlVertex, k2dSplineFitVertex, k2dCurveFitVertex,
                                           k2dVertex};
  const struct
  {
    const char* name;
    Poly2dType polyType;
    std::vector<int> taken;
  } cases[] = {
    {"simple: simple vertices only", k2dSimplePoly, {0, 4}},
    {"curve fit: and its curve-fit vertices", k2dFitCurvePoly, {0, 3, 4}},
    {"quadratic spline: and its spline-fit vertices", k2dQuadSplinePoly, {0, 2, 4}},
    {"cubic spline: and its spline-fit vertices", k2dCubicSplinePoly, {0, 2, 4}},
  };
  for (const auto& c : cases)
  {
    OdDbPolylinePtr pTarget;
    EXPECT_TRUE(WyCurvesHelper::Convert2dPolylineToPolyline(polylineOf(c.polyType, mixed), pTarget, false))
      << c.name;
    ASSERT_FALSE(pTarget.isNull()) << c.name;
    EXPECT_TRUE(pTarget->database() == nullptr) << c.name;
    EXPECT_EQ(sourcesOf(*pTarget), c.taken) << c.name;
  }
}

TEST(WyCurvesPolylineConvert, PolylineValuesAndProperties)
{
  const OdDb2dPolylinePtr pSource = polylineOf(OdDb::k2dSimplePoly, {OdDb::k2dVertex, OdDb::k2dVertex});
  pSource->makeClosed();
  pSource->setNormal(OdGeVector3d(0, 0, -1));
  pSource->setElevation(4.0);
  pSource->setThickness(1.5);
  pSource->setLinetypeGenerationOn();
  pSource->setColorIndex(2);

  OdDbPolylinePtr pPlain;
  ASSERT_TRUE(WyCurvesHelper::Convert2dPolylineToPolyline(pSource, pPlain, false));
  EXPECT_TRUE(pPlain->isClosed());
  EXPECT_EQ(pPlain->normal(), OdGeVector3d(0, 0, -1));
  EXPECT_EQ(pPlain->elevation(), 4.0);
  EXPECT_EQ(pPlain->thickness(), 0.0) << "no properties without the flag";
  EXPECT_FALSE(pPlain->hasPlinegen());
  EXPECT_NE(pPlain->colorIndex(), 2);

  OdDbPolylinePtr pFull;
  ASSERT_TRUE(WyCurvesHelper::Convert2dPolylineToPolyline(pSource, pFull, true));
  EXPECT_EQ(pFull->thickness(), 1.5);
  EXPECT_TRUE(pFull->hasPlinegen());
  EXPECT_EQ(pFull->colorIndex(), 2);
}

TEST(WyCurvesPolylineConvert, GivenTargetAndEmptyShape)
{
  // The vertices go in from index 0, ahead of the target's own.
  OdDbPolylinePtr pTarget = OdDbPolyline::createObject();
  pTarget->addVertexAt(0, OdGePoint2d(50, 100));
  const OdDbPolyline* pGiven = pTarget.get();
  ASSERT_TRUE(WyCurvesHelper::Convert2dPolylineToPolyline(
    polylineOf(OdDb::k2dSimplePoly, {OdDb::k2dVertex, OdDb::k2dVertex}), pTarget, false));
  EXPECT_EQ(pTarget.get(), pGiven);
  ASSERT_EQ(pTarget->numVerts(), 3u);
  OdGePoint2d last;
  pTarget->getPointAt(2, last);
  EXPECT_EQ(last, OdGePoint2d(50, 100));

  // Control vertices alone make no shape: false, yet the flags are set.
  const OdDb2dPolylinePtr pControls =
    polylineOf(OdDb::k2dCubicSplinePoly, {OdDb::k2dSplineCtlVertex, OdDb::k2dSplineCtlVertex});
  pControls->makeClosed();
  pControls->setElevation(3.0);
  OdDbPolylinePtr pEmpty;
  EXPECT_FALSE(WyCurvesHelper::Convert2dPolylineToPolyline(pControls, pEmpty, false));
  ASSERT_FALSE(pEmpty.isNull());
  EXPECT_EQ(pEmpty->numVerts(), 0u);
  EXPECT_TRUE(pEmpty->isClosed());
  EXPECT_EQ(pEmpty->elevation(), 3.0);
}
} // namespace
