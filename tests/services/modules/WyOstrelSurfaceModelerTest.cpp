// The face operations of the "Wy3DSolid" module on surfaces and solids:
// the kinds of the faces each construction makes (a circle extruded is a
// cylinder's side, turned about an axis a torus, a line turned about a
// parallel axis a cylinder's side and about a crossing one a cone's), the
// solid and the surface forms each answering for its own entities only, the
// face handles, and points, normals and closest points against the bodies'
// closed-form geometry (a box's axis-aligned outward normals, a sphere's
// radial ones).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPlaneSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolvedSurface.h"
#include "ext/WyModelerExtension.h"
#include "ostrel_modeler/OstrelSolidModeler.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
OdDbCirclePtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

OdDbSurfacePtr extruded(OdDbEntity* pProfile)
{
  const OdDbExtrudedSurfacePtr p = OdDbExtrudedSurface::createObject();
  OdDbSweepOptions options;
  EXPECT_EQ(p->createExtrudedSurface(pProfile, {0, 0, 3}, options), eOk);
  return p;
}

OdDbSurfacePtr revolved(OdDbEntity* pProfile)
{
  const OdDbRevolvedSurfacePtr p = OdDbRevolvedSurface::createObject();
  OdDbRevolveOptions options;
  EXPECT_EQ(p->createRevolvedSurface(pProfile, OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, kTwoPi, 0.0, options),
            eOk);
  return p;
}

OdDbSubentId face(int i)
{
  return OdDbSubentId(OdDb::kFaceSubentType, i);
}

OdDb3dSolidPtr box()
{
  const OdDb3dSolidPtr p = OdDb3dSolid::createObject();
  EXPECT_EQ(p->createBox(10, 10, 5), eOk);
  return p;
}

struct SurfaceCase
{
  const char* name;
  std::function<OdDbSurfacePtr()> make;
  int kind;
};

const SurfaceCase kSurfaces[] = {
  {"circle extruded", [] { return extruded(circle(OdGePoint3d::kOrigin, 2).get()); }, 3},
  {"line extruded", [] { return extruded(DbTest::line(OdGePoint3d::kOrigin, {4, 0, 0}).get()); }, 1},
  {"circle revolved", [] { return revolved(circle({3, 0, 0}, 1).get()); }, 6},
  {"line along the axis revolved", [] { return revolved(DbTest::line({1, 0, 0}, {1, 2, 0}).get()); }, 3},
  {"slanted line revolved", [] { return revolved(DbTest::line({1, 0, 0}, {2, 2, 0}).get()); }, 2},
  {"half circle revolved",
   [] {
     const OdDbArcPtr pArc = OdDbArc::createObject();
     pArc->setRadius(2);
     pArc->setStartAngle(-kPi / 2);
     pArc->setEndAngle(kPi / 2);
     return revolved(pArc.get());
   },
   4},
  {"rectangle plane",
   [] {
     OdRxObjectPtrArray curves, regions;
     curves.append(OdRxObjectPtr(DbTest::lightweight({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, true)));
     EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
     const OdDbPlaneSurfacePtr p = OdDbPlaneSurface::createObject();
     EXPECT_EQ(p->createFromRegion(OdDbRegion::cast(regions[0]).get()), eOk);
     return OdDbSurfacePtr(p);
   },
   1},
};

// The seven kind tests of one form, in the order of the kind codes they
// answer for: plane 1, cone 2, cylinder 3, sphere 4, spline 5, torus 6.
std::vector<bool> kindAnswers(CWyOstrelModelerExtension& m, const OdDbEntityPtr& entity, bool surfaceForm)
{
  const OdDbSubentId id = face(1);
  if (surfaceForm)
    return {m.IsPlanarSurfaceFace(entity, id), m.IsConeSurfaceFace(entity, id),   m.IsCylinderSurfaceFace(entity, id),
            m.IsSphereSurfaceFace(entity, id), m.IsSplineSurfaceFace(entity, id), m.IsTorusSurfaceFace(entity, id),
            m.IsAnalyticSurfaceFace(entity, id)};
  return {m.IsPlanarSolidFace(entity, id), m.IsConeSolidFace(entity, id),   m.IsCylinderSolidFace(entity, id),
          m.IsSphereSolidFace(entity, id), m.IsSplineSolidFace(entity, id), m.IsTorusSolidFace(entity, id),
          m.IsAnalyticSolidFace(entity, id)};
}

std::vector<bool> answersFor(int kind)
{
  std::vector<bool> answers(7, false);
  answers[std::size_t(kind - 1)] = true;
  answers[6] = kind != 5;
  return answers;
}

TEST(WyOstrelSurfaceModeler, TheKindsOfSurfaceFacesAnswerTheSurfaceFormOnly)
{
  CWyOstrelSolidModeler modeler;
  for (const SurfaceCase& c : kSurfaces)
  {
    SCOPED_TRACE(c.name);
    const OdDbSurfacePtr pSurface = c.make();
    EXPECT_EQ(kindAnswers(modeler, pSurface, true), answersFor(c.kind));
    EXPECT_EQ(kindAnswers(modeler, pSurface, false), std::vector<bool>(7, false));
    EXPECT_EQ(modeler.GetFaceType(pSurface, face(1)), c.kind);
    std::vector<OdDbSubentId> ids;
    std::vector<FACE*> faces;
    ASSERT_TRUE(modeler.GetFaces(pSurface, ids, faces));
    ASSERT_EQ(ids.size(), 1u);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(ids[0], face(1));
    EXPECT_EQ(modeler.GetFaceTypeOfFace(pSurface, faces[0]), c.kind);

    // The SDK's paths reach the surface's pieces too.
    OdArray<OdDbFullSubentPath> paths;
    ASSERT_TRUE(GetWyModelerExtension()->GetSubentPaths(pSurface, OdDb::kFaceSubentType, paths));
    EXPECT_EQ(paths.size(), 1u);
  }
  // A solid's faces answer the solid form only.
  const OdDb3dSolidPtr pBox = box();
  EXPECT_EQ(kindAnswers(modeler, pBox, false), answersFor(1));
  EXPECT_EQ(kindAnswers(modeler, pBox, true), std::vector<bool>(7, false));
}

TEST(WyOstrelSurfaceModeler, FaceHandlesNameTheFacesOfTheirEntity)
{
  CWyOstrelSolidModeler modeler;
  const OdDb3dSolidPtr pBox = box();
  std::vector<OdDbSubentId> ids{face(99)};
  std::vector<FACE*> faces{nullptr};
  ASSERT_TRUE(modeler.GetFaces(pBox, ids, faces));
  // Appended after what the lists held.
  ASSERT_EQ(ids.size(), 7u);
  ASSERT_EQ(faces.size(), 7u);
  for (int i = 1; i <= 6; ++i)
  {
    EXPECT_EQ(ids[std::size_t(i)], face(i));
    EXPECT_EQ(modeler.GetFaceTypeOfFace(pBox, faces[std::size_t(i)]), 1);
  }
  EXPECT_EQ(modeler.GetFaceTypeOfFace(pBox, nullptr), 0);
  EXPECT_EQ(modeler.GetFaceTypeOfFace(pBox, reinterpret_cast<FACE*>(std::uintptr_t(7))), 0);
  EXPECT_EQ(modeler.GetFaceTypeOfFace(OdDb3dSolid::createObject(), faces[1]), 0);
  EXPECT_FALSE(modeler.GetFaces(OdDb3dSolid::createObject(), ids, faces));
  EXPECT_FALSE(modeler.GetFaces(OdDbLine::createObject(), ids, faces));
  CWyOstrelRegionModeler dummy;
  EXPECT_FALSE(dummy.GetFaces(pBox, ids, faces));
  EXPECT_EQ(dummy.GetFaceTypeOfFace(pBox, faces[1]), 0);
}

TEST(WyOstrelSurfaceModeler, PointsNormalsAndClosestPointsLieOnTheFaces)
{
  CWyOstrelSolidModeler modeler;
  // The box 10 x 10 x 5 about the origin: each face's point lies on one of
  // its six planes, and the normal there is that plane's outward axis.
  const OdDb3dSolidPtr pBox = box();
  const double half[3] = {5, 5, 2.5};
  for (int i = 1; i <= 6; ++i)
  {
    SCOPED_TRACE(i);
    int kind = 0;
    OdGePoint3d point;
    OdGeVector3d normal;
    ASSERT_TRUE(modeler.GetFacePointAndNormal(pBox, face(i), kind, point, normal));
    EXPECT_EQ(kind, 1);
    const double at[3] = {point.x, point.y, point.z}, n[3] = {normal.x, normal.y, normal.z};
    int axis = -1;
    for (int k = 0; k < 3; ++k)
      if (std::fabs(std::fabs(at[k]) - half[k]) < 1e-9 && std::fabs(std::fabs(n[k]) - 1.0) < 1e-12)
        axis = k;
    ASSERT_GE(axis, 0) << point.x << " " << point.y << " " << point.z;
    EXPECT_GT(at[axis] * n[axis], 0.0);
    EXPECT_NEAR(normal.length(), 1.0, 1e-12);
  }
  int kind = 0;
  OdGePoint3d point;
  OdGeVector3d normal;
  EXPECT_FALSE(modeler.GetFacePointAndNormal(pBox, face(7), kind, point, normal));

  // A sphere of radius 2: the closest point to (10, 0, 0) is (2, 0, 0), the
  // two directions there lie in the tangent plane x = 2.
  const OdDb3dSolidPtr pSphere = OdDb3dSolid::createObject();
  ASSERT_EQ(pSphere->createSphere(2), eOk);
  OdGePoint3d closest;
  OdGeVector3d du, dv;
  ASSERT_TRUE(modeler.GetClosestFacePoint(pSphere, {10, 0, 0}, face(1), closest, du, dv));
  EXPECT_TRUE(closest.isEqualTo(OdGePoint3d(2, 0, 0), OdGeTol(1e-7)));
  EXPECT_NEAR(du.x, 0.0, 1e-7);
  EXPECT_NEAR(dv.x, 0.0, 1e-7);
  EXPECT_GT(du.crossProduct(dv).length(), 1e-9);
  ASSERT_TRUE(modeler.GetFacePointAndNormal(pSphere, face(1), kind, point, normal));
  EXPECT_EQ(kind, 4);
  EXPECT_NEAR(point.asVector().length(), 2.0, 1e-12);
  EXPECT_TRUE(normal.isEqualTo(point.asVector() / 2.0, OdGeTol(1e-9)));

  // Beyond an edge of the box's top: the closest point is on that edge.
  int top = 0;
  for (int i = 1; i <= 6 && top == 0; ++i)
    if (modeler.GetFacePointAndNormal(pBox, face(i), kind, point, normal) && normal.z > 0.5)
      top = i;
  ASSERT_TRUE(modeler.GetClosestFacePoint(pBox, {20, 1, 9}, face(top), closest, du, dv));
  EXPECT_TRUE(closest.isEqualTo(OdGePoint3d(5, 1, 2.5), OdGeTol(1e-9)));
  EXPECT_NEAR(du.z, 0.0, 1e-12);
  EXPECT_NEAR(dv.z, 0.0, 1e-12);

  // A surface's faces too: the cylinder's side of radius 2 from the axis.
  const OdDbSurfacePtr pSide = extruded(circle(OdGePoint3d::kOrigin, 2).get());
  ASSERT_TRUE(modeler.GetClosestFacePoint(pSide, {0, 8, 1}, face(1), closest, du, dv));
  EXPECT_TRUE(closest.isEqualTo(OdGePoint3d(0, 2, 1), OdGeTol(1e-7)));
  EXPECT_FALSE(modeler.GetClosestFacePoint(pSide, {0, 8, 1}, face(2), closest, du, dv));
  EXPECT_FALSE(modeler.GetClosestFacePoint(OdDbLine::createObject(), {0, 8, 1}, face(1), closest, du, dv));
}
} // namespace
