// Solids in touch with a face, faces in a plane, edge curves, volume and
// centroid. Distances between the faces found are checked against Open
// CASCADE's BRepExtrema_DistShapeShape on its own build of the same boxes,
// volumes and centroids against BRepGProp and the sympy closed forms.
#include <gtest/gtest.h>

#include "solids/SolidsOcctReference.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "db/entities/DbLine.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyFacesQueries.h"
#include "solids/WySolidsPrimitives.h"
#include "solids/WySolidsTouch.h"
#include "support/DbTestUtil.h"

using namespace SolidsTest;

namespace
{
class SolidsTouch : public ModelerTest
{
protected:
};

struct Records
{
  ~Records()
  {
    for (WySolids::FacesTouching* p : list)
      delete p;
  }
  std::vector<WySolids::FacesTouching*> list;
};

// Open CASCADE's distance between the unit cube at the origin and the one
// moved by gap along x.
double occtGap(double gap)
{
  BRepExtrema_DistShapeShape distance(BRepPrimAPI_MakeBox(1, 1, 1).Shape(),
                                      BRepPrimAPI_MakeBox(gp_Pnt(1 + gap, 0, 0), 1, 1, 1).Shape());
  EXPECT_TRUE(distance.IsDone());
  return distance.Value();
}
} // namespace

TEST_F(SolidsTouch, CubesSideBySide)
{
  const OdDb3dSolidPtr pCube = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  const OdDbSubentId right = faceWithNormal(pCube, OdGeVector3d::kXAxis);
  struct Case
  {
    const char* name;
    double gap, tol;
    int code;
  };
  // The boxes are screened with the caller's tolerance: a gap within it is
  // a touch, whether the faces lie along an axis or not.
  const Case cases[] = {
    {"sharing x = 1", 0, 1e-6, 1},
    {"0.001 apart, tolerance 0.01", 0.001, 0.01, 1},
    {"0.02 apart, tolerance 0.01", 0.02, 0.01, 0},
    {"0.001 apart, tolerance 1e-6", 0.001, 1e-6, 0},
    {"overlapping by 0.001, tolerance 0.01", -0.001, 0.01, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDb3dSolidPtr pOther = WySolids::MakeBox({1 + c.gap, 0, 0}, {2 + c.gap, 1, 1});
    const bool occtTouch = occtGap(c.gap) <= c.tol;
    EXPECT_EQ(c.code == 1, occtTouch || c.gap < 0);
    std::vector<OdDbEntityPtr> candidates{OdDbLine::createObject(), pCube, pOther};
    Records records;
    EXPECT_EQ(WySolids::findAllTouchingSolids(pCube, right, candidates, c.tol, records.list), c.code);
    ASSERT_EQ(records.list.size(), c.code == 1 ? 1u : 0u);
    if (c.code != 1)
      continue;
    const WySolids::FacesTouching& record = *records.list[0];
    EXPECT_EQ(record.m_pSolid.get(), pCube.get());
    EXPECT_EQ(record.m_faceId, right);
    EXPECT_EQ(record.m_pOtherSolid.get(), pOther.get());
    ASSERT_EQ(record.m_otherFaces.size(), 1u);
    EXPECT_EQ(record.m_otherFaces[0], faceWithNormal(pOther, -OdGeVector3d::kXAxis));
  }
}

TEST_F(SolidsTouch, OneFaceAgainstAnotherSolid)
{
  const OdDb3dSolidPtr pCube = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  const OdDb3dSolidPtr pOther = WySolids::MakeBox({1, 0, 0}, {2, 1, 1});
  const OdDbSubentId right = faceWithNormal(pCube, OdGeVector3d::kXAxis);
  OdGePoint3d p;
  OdGeVector3d n;
  ASSERT_TRUE(WyFaces::getPointNNormal(pCube, right, p, n));
  OdGeExtents3d box;
  WyFaces::getBBox(pCube, right, box);
  WySolids::FacesTouching record;
  record.m_otherFaces.push_back(OdDbSubentId());
  EXPECT_EQ(WySolids::solidsAreinTouch(pCube, right, p, n, box, pOther, 1e-6, &record), 1);
  EXPECT_EQ(record.m_otherFaces.size(), 1u);
  EXPECT_EQ(WySolids::solidsAreinTouch(pCube, right, p, n, box, OdDb3dSolidPtr(), 1e-6, &record), 4);
  EXPECT_EQ(WySolids::solidsAreinTouch(pCube, right, p, n, box, pOther, 1e-6, nullptr), 3);
  // The face turned the same way as the other's finds nothing.
  EXPECT_EQ(WySolids::solidsAreinTouch(pCube, right, p, -n, box, pOther, 1e-6, &record), 0);
  EXPECT_TRUE(record.m_otherFaces.empty());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(WySolids::solidsAreinTouch(pCube, right, {nan, 0, 0}, n, box, pOther, 1e-6, &record), 0);
}

TEST_F(SolidsTouch, CandidatesScreenedAndRefused)
{
  const OdDb3dSolidPtr pCube = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  const OdDbSubentId right = faceWithNormal(pCube, OdGeVector3d::kXAxis);
  Records records;
  std::vector<OdDbEntityPtr> candidates{pCube};
  EXPECT_EQ(WySolids::findAllTouchingSolids(pCube, right, candidates, 1e-6, records.list), 0);
  EXPECT_EQ(WySolids::findAllTouchingSolids(OdDb3dSolidPtr(), right, candidates, 1e-6, records.list), 2);
  // A line lying across the face is passed over; the solid after it counts.
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint({1, 0.5, 0.5});
  pLine->setEndPoint({3, 0.5, 0.5});
  candidates = {pLine, WySolids::MakeBox({1, 0, 0}, {2, 1, 1}), WySolids::MakeBox({1, 0.2, 0.2}, {3, 0.8, 0.8})};
  EXPECT_EQ(WySolids::findAllTouchingSolids(pCube, right, candidates, 1e-6, records.list), 1);
  EXPECT_EQ(records.list.size(), 2u);
  removeModeler();
  Records none;
  EXPECT_EQ(WySolids::findAllTouchingSolids(pCube, right, candidates, 1e-6, none.list), 3);
  EXPECT_TRUE(none.list.empty());
}

TEST_F(SolidsTouch, FacesInAPlane)
{
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
  const OdDbSubentId top = faceWithNormal(pBox, OdGeVector3d::kZAxis);
  const double tol = 1e-3;
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    OdGeVector3d normal;
    std::size_t found;
  };
  const Case cases[] = {
    {"the top plane", {3, 3, 2}, {0, 0, 1}, 1},
    {"the top plane turned", {-50, 7, 2}, {0, 0, -1}, 1},
    {"within the tolerance", {0, 0, 2 + tol / 2}, {0, 0, 1}, 1},
    {"2 tol above", {0, 0, 2 + 2 * tol}, {0, 0, 1}, 0},
    {"a slanted plane", {0, 0, 2}, OdGeVector3d(0, 1, 1).normal(), 0},
    {"the side x = 10", {10, 0, 0}, {1, 0, 0}, 1},
    {"through the middle", {0, 0, 1}, {0, 0, 1}, 0},
  };
  OdDb3dSolidPtr pSolid = pBox;
  for (const Case& c : cases)
  {
    std::vector<OdDbSubentId> faces{OdDbSubentId()};
    EXPECT_EQ(WySolids::findAllTouchingFaces(c.point, c.normal, pSolid, tol, faces), static_cast<int>(c.found))
      << c.name;
    ASSERT_EQ(faces.size(), c.found) << c.name;
  }
  std::vector<OdDbSubentId> faces;
  WySolids::findAllTouchingFaces({0, 0, 2}, {0, 0, 1}, pSolid, tol, faces);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0], top);

  // The list form: an inner list per entity, empty for those no solid.
  const std::vector<OdDbEntityPtr> entities{pBox, OdDbLine::createObject(), WySolids::MakeBox({20, 0, 0}, {21, 1, 2}),
                                            WySolids::MakeBox({0, 0, 5}, {1, 1, 6})};
  std::vector<std::vector<OdDbSubentId>> all(7);
  EXPECT_EQ(WySolids::findAllTouchingFaces({0, 0, 2}, {0, 0, 1}, entities, tol, all), 2);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].size(), 1u);
  EXPECT_TRUE(all[1].empty());
  EXPECT_EQ(all[2].size(), 1u);
  EXPECT_TRUE(all[3].empty());
  OdDb3dSolidPtr pNull;
  EXPECT_EQ(WySolids::findAllTouchingFaces({0, 0, 2}, {0, 0, 1}, pNull, tol, faces), 0);
}

TEST_F(SolidsTouch, EdgeCurvesVolumeAndCentroid)
{
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
  std::vector<OdDbCurvePtr> curves{OdDbLine::createObject()};
  EXPECT_EQ(WySolids::extractEdges(OdDbEntityPtr(), curves), eNotApplicable);
  EXPECT_TRUE(curves.empty());
  EXPECT_EQ(WySolids::extractEdges(pBox, curves), eOk);
  EXPECT_EQ(curves.size(), 12u);
  EXPECT_EQ(WySolids::extractEdgesFromFace(pBox, faceWithNormal(pBox, OdGeVector3d::kZAxis), curves), eOk);
  ASSERT_EQ(curves.size(), 4u);
  for (const OdDbCurvePtr& pCurve : curves)
  {
    OdGePoint3d start;
    ASSERT_EQ(pCurve->getStartPoint(start), eOk);
    EXPECT_NEAR(start.z, 2, 1e-9);
  }

  // BRepGProp on Open CASCADE's own cylinder, and the closed form.
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({1, 2, 3}, OdGeVector3d::kZAxis, 2, 5);
  GProp_GProps props;
  BRepGProp::VolumeProperties(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2, 5).Shape(), props);
  EXPECT_NEAR(WySolids::getVolume(pCylinder), props.Mass(), 1e-9);
  EXPECT_NEAR(WySolids::getVolume(pCylinder), oracleNamed("solid_primitives.txt", "cylinder r2 h5").number(1), 1e-9);
  bool ok = false;
  DbTest::expectNear(WySolids::getCentroid(pCylinder, ok), pointOf(props.CentreOfMass()), 1e-9);
  EXPECT_TRUE(ok);

  // Without the modeler: 5, 0 and not ok rather than a crash.
  removeModeler();
  EXPECT_EQ(WySolids::extractEdges(pBox, curves), eNotApplicable);
  EXPECT_EQ(WySolids::extractEdgesFromFace(pBox, OdDbSubentId(OdDb::kFaceSubentType, 1), curves), eNotApplicable);
  EXPECT_EQ(WySolids::getVolume(pCylinder), 0.0);
  ok = true;
  EXPECT_EQ(WySolids::getCentroid(pCylinder, ok), OdGePoint3d::kOrigin);
  EXPECT_FALSE(ok);
}

TEST_F(SolidsTouch, RegionsOfTheFacesInTouch)
{
  // A cylinder of radius 1 standing on a box: the box's top touches the
  // cylinder's bottom, a disc bounded by one full circle.
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({-3, -3, -2}, {3, 3, 0});
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2);
  std::vector<OdDbEntityPtr> candidates{pCylinder};
  Records records;
  ASSERT_EQ(WySolids::findAllTouchingSolids(pBox, faceWithNormal(pBox, OdGeVector3d::kZAxis), candidates, 1e-6,
                                            records.list),
            1);
  std::vector<WyRegion> regions;
  ASSERT_TRUE(WySolids::getTouchingRegions(records.list, regions, 1e-6, false));
  ASSERT_EQ(regions.size(), 1u);
  // The circle comes as two arcs of half a circle each: pi r long.
  const WyContour& outer = regions[0].outer;
  ASSERT_EQ(outer.curves.size(), 2u);
  EXPECT_FALSE(outer.flag);
  for (const OdDbCurvePtr& pHalf : outer.curves)
  {
    double end = 0, length = 0;
    ASSERT_EQ(pHalf->getEndParam(end), eOk);
    ASSERT_EQ(pHalf->getDistAtParam(end, length), eOk);
    EXPECT_NEAR(length, M_PI, 1e-9);
  }
  EXPECT_TRUE(regions[0].holes.empty());
  EXPECT_TRUE(regions[0].normal.isParallelTo(OdGeVector3d::kZAxis));

  // A square face keeps its four sides.
  WyRegion square;
  OdDbSubentId top = faceWithNormal(pBox, OdGeVector3d::kZAxis);
  WySolids::WyRegionFromFlatFace(pBox, top, square, 1e-6);
  EXPECT_EQ(square.outer.curves.size(), 4u);

  // Appending to regions had before; records without faces add nothing.
  WySolids::FacesTouching empty;
  std::vector<WySolids::FacesTouching*> none{&empty, nullptr};
  EXPECT_TRUE(WySolids::getTouchingRegions(none, regions, 1e-6, true));
  EXPECT_EQ(regions.size(), 1u);
  EXPECT_FALSE(WySolids::getTouchingRegions(none, regions, 1e-6, false));
  EXPECT_TRUE(regions.empty());
  regions.emplace_back();
  removeModeler();
  EXPECT_FALSE(WySolids::getTouchingRegions(records.list, regions, 1e-6, true));
  EXPECT_EQ(regions.size(), 1u);
}
