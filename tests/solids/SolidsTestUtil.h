// The solid modeler installed for a test, and the profiles and measures the
// solid toolkit's tests share.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WyFacesQueries.h"
#include "solids/WySolidsTopology.h"
#include "support/DbCurveBuilders.h"
#include "support/OracleTable.h"
#include "support/SolidVolume.h"

namespace SolidsTest
{
// Installs the full solid modeler (or, with acis false, the one without
// solids) and puts the configuration back.
class ModelerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CWyFakeHost::RegisterClasses();
    m_pSavedResources = GetWyResources();
    useModeler(true);
  }
  void TearDown() override
  {
    setModulesAvailable(true);
    SetWyOstrelModelerExtension(nullptr);
    SetWyResources(m_pSavedResources);
  }
  // No modeler module loads: the getter stays null.
  void removeModeler()
  {
    setModulesAvailable(false);
    SetWyOstrelModelerExtension(nullptr);
    ASSERT_EQ(GetWyOstrelModelerExtension(), nullptr);
  }
  void useModeler(bool acis)
  {
    m_resources.m_acis = acis;
    SetWyResources(&m_resources);
    SetWyOstrelModelerExtension(nullptr);
    ASSERT_NE(GetWyOstrelModelerExtension(), nullptr);
  }

private:
  static void setModulesAvailable(bool available)
  {
    odSdkSetModuleAvailable(L"Wy3DSolid", available);
    odSdkSetModuleAvailable(L"WyDummy3DSolid", available);
  }

  CWyResources* m_pSavedResources = nullptr;
  CWyFakeResources m_resources;
};

inline double volumeOf(const OdDb3dSolid* pSolid)
{
  return solidVolume(*pSolid);
}

// The volume sympy computed for the case (data/text/solid_toolkit.txt).
inline double expectedVolume(const std::string& name)
{
  return oracleNamed("solid_toolkit.txt", name).number(1);
}

inline OdDbCirclePtr circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setNormal(normal);
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

// The closed rectangle x0..x1 by y0..y1 of the XY plane, counter-clockwise.
inline OdDbPolylinePtr rectangle(double x0, double y0, double x1, double y1)
{
  return DbTest::lightweight({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true);
}

inline OdDbRegionPtr regionOf(const OdArray<OdRxObjectPtr>& curves)
{
  OdRxObjectPtrArray regions;
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.length(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0]);
}

inline OdDbRegionPtr regionOf(const OdRxObjectPtr& pCurve)
{
  OdArray<OdRxObjectPtr> curves;
  curves.append(pCurve);
  return regionOf(curves);
}
// The id of the solid's planar face whose modeler normal is the given one.
inline OdDbSubentId faceWithNormal(const OdDb3dSolidPtr& pSolid, const OdGeVector3d& normal)
{
  std::vector<OdDbSubentId> faces;
  WySolids::getFaces(pSolid, faces);
  for (const OdDbSubentId& face : faces)
  {
    OdGeVector3d n;
    if (WyFaces::isPlanar(OdDbEntityPtr(pSolid), face) && WyFaces::getNormal(pSolid, face, n) &&
        n.isEqualTo(normal, OdGeTol(1e-9)))
      return face;
  }
  ADD_FAILURE() << "no face with that normal";
  return OdDbSubentId();
}
} // namespace SolidsTest
