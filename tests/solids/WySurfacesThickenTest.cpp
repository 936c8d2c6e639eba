// Thickened surfaces against the volumes of
// tests/solids/oracles/surface_thicken_oracle.py (2 pi r t h for a
// cylinder's band, Pappus for a turned band, the band of region offsets for
// the surfaces the SDK cannot thicken), and the refusals.
#include "solids/WySurfacesThicken.h"

#include <gtest/gtest.h>

#include <string>

#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbLoftedSurface.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSweptSurface.h"
#include "ge/GeMatrix3d.h"
#include "solids/SolidsTestUtil.h"
#include "support/GeConstants.h"

using namespace SolidsTest;

namespace
{
class WySurfacesThickenTest : public ModelerTest
{
};

OdDbExtrudedSurfacePtr extruded(const OdDbEntityPtr& pProfile, const OdGeVector3d& sweep)
{
  OdDbExtrudedSurfacePtr pSurface = OdDbExtrudedSurface::createObject();
  OdDbSweepOptions options;
  EXPECT_EQ(pSurface->createExtrudedSurface(pProfile.get(), sweep, options), eOk);
  return pSurface;
}

OdDbRevolvedSurfacePtr revolved(const OdDbEntityPtr& pProfile, const OdGePoint3d& point, const OdGeVector3d& axis)
{
  OdDbRevolvedSurfacePtr pSurface = OdDbRevolvedSurface::createObject();
  OdDbRevolveOptions options;
  EXPECT_EQ(pSurface->createRevolvedSurface(pProfile.get(), point, axis, kTwoPi, 0, options), eOk);
  return pSurface;
}

OdDbSweptSurfacePtr swept(const OdDbEntityPtr& pProfile, const OdGePoint3d& pathEnd)
{
  const OdDbLinePtr pPath = OdDbLine::createObject();
  pPath->setEndPoint(pathEnd);
  OdDbSweptSurfacePtr pSurface = OdDbSweptSurface::createObject();
  OdDbSweepOptions options;
  options.setAlign(OdDbSweepOptions::kNoAlignment);
  EXPECT_EQ(pSurface->createSweptSurface(pProfile.get(), pPath.get(), options), eOk);
  return pSurface;
}

OdDbEntityPtr square()
{
  return OdDbEntityPtr(rectangle(0, 0, 10, 10));
}

// Whether the SDK thickens the surface itself.
bool sdkThickens(const OdDbSurfacePtr& pSurface, double t)
{
  OdDb3dSolidPtr pSolid;
  return pSurface->thicken(t, true, pSolid) == eOk;
}

double volumeNamed(const std::string& name)
{
  return oracleNamed("surface_thicken.txt", name).number(1);
}
} // namespace

TEST_F(WySurfacesThickenTest, VolumesOfTheSdksAndOfTheRebuiltSolids)
{
  // A square's outline extruded or swept at a slant is a surface the SDK
  // cannot thicken.
  const OdGeVector3d kSlant(1, 0, 3);
  const struct
  {
    const char* name;
    OdDbSurfacePtr surface;
    double t;
    bool bySdk;
    const char* volume;
  } cases[] = {
    {"extruded circle", extruded(OdDbEntityPtr(circle(OdGePoint3d::kOrigin, 5)), OdGeVector3d(0, 0, 3)), 2, true,
     "extruded circle r 5 by 2 over 3"},
    {"extruded circle, negative", extruded(OdDbEntityPtr(circle(OdGePoint3d::kOrigin, 5)), OdGeVector3d(0, 0, 3)),
     -2, true, "extruded circle r 5 by 2 over 3"},
    {"revolved square", revolved(square(), OdGePoint3d(-5, 0, 0), OdGeVector3d::kYAxis), 2, true,
     "revolved square 10 by 2 at 10 from the axis"},
    {"slanted square", extruded(square(), kSlant), 2, false, "rebuilt square 10 by 2 over 3"},
    {"slanted square, negative", extruded(square(), kSlant), -2, false, "rebuilt square 10 by 2 over 3"},
    {"slanted square region", extruded(OdDbEntityPtr(regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10)))), kSlant), 2,
     false, "rebuilt square 10 by 2 over 3"},
    {"swept square", swept(square(), OdGePoint3d(2, 0, 6)), 2, false, "rebuilt square 10 by 2 swept 6 high"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(sdkThickens(c.surface, c.t), c.bySdk);
    int status = -1;
    const OdDb3dSolidPtr pSolid = WySurfaces::surfaceThicken(c.surface, c.t, status);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(pSolid.isNull());
    EXPECT_NEAR(volumeOf(pSolid.get()), volumeNamed(c.volume), 1e-6 * volumeNamed(c.volume));
  }
  // The ring of the circle of radius 5 thickened by 2 reaches radius 6.
  int status = -1;
  const OdDb3dSolidPtr pRing = WySurfaces::surfaceThicken(cases[0].surface, 2, status);
  OdGeExtents3d box;
  ASSERT_EQ(pRing->getGeomExtents(box), eOk);
  EXPECT_NEAR(box.minPoint().distanceTo(OdGePoint3d(-6, -6, 0)), 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().distanceTo(OdGePoint3d(6, 6, 3)), 0.0, 1e-6);
}

TEST_F(WySurfacesThickenTest, WhatCannotBeRebuiltGivesNoSolid)
{
  OdDbEntityPtr pUpright = square();
  ASSERT_EQ(pUpright->transformBy(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis)), eOk);
  const struct
  {
    const char* name;
    OdDbSurfacePtr surface;
    int status;
  } cases[] = {
    {"no surface", OdDbSurfacePtr(), 0},
    {"an extruded surface without profile", OdDbExtrudedSurface::createObject(), 0},
    {"a swept surface without profile or path", OdDbSweptSurface::createObject(), 1},
    {"a revolved surface without profile", OdDbRevolvedSurface::createObject(), 1},
    {"a lofted surface", OdDbLoftedSurface::createObject(), 1},
    {"an open profile", extruded(OdDbEntityPtr(DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false)),
                                 OdGeVector3d(1, 0, 3)),
     1},
    {"a profile off the XY planes", extruded(pUpright, OdGeVector3d(1, 3, 0)), 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    if (!c.surface.isNull())
    {
      ASSERT_FALSE(sdkThickens(c.surface, 2));
    }
    int status = -1;
    EXPECT_TRUE(WySurfaces::surfaceThicken(c.surface, 2, status).isNull());
    EXPECT_EQ(status, c.status);
  }
  // Without the modeler the band's offsets cannot be made.
  removeModeler();
  int status = -1;
  EXPECT_TRUE(WySurfaces::surfaceThicken(extruded(square(), OdGeVector3d(1, 0, 3)), 2, status).isNull());
  EXPECT_EQ(status, 1);
}
