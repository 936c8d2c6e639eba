// Transforms along object-id paths: compound objects and viewports multiply
// outermost first, the last object adds nothing, and the product stops at
// the first id that does not open as an entity. Expected points are worked
// by hand from the matrices' definitions.
#include <gtest/gtest.h>

#include <cmath>

#include "db/entities/DbBlockReference.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbViewport.h"
#include "documents/utils/WyGeomUtils.h"
#include "support/DbTestUtil.h"

namespace
{
// A compound object (a block reference to the graphics system) that draws
// its contents moved by (100, 0, 0) after doubling them.
class CompoundObject : public OdDbBlockReference
{
public:
  static OdSmartPtr<CompoundObject> make(bool compound)
  {
    OdSmartPtr<CompoundObject> p(new CompoundObject, kOdRxObjAttach);
    p->m_compound = compound;
    return p;
  }
  OdUInt32 setAttributes(OdGiDrawableTraits*) const override
  {
    return m_compound ? kDrawableIsCompoundObject : kDrawableNone;
  }
  OdResult getCompoundObjectTransform(OdGeMatrix3d& xform) const override
  {
    xform = transform();
    return eOk;
  }
  static OdGeMatrix3d transform()
  {
    return OdGeMatrix3d::translation(OdGeVector3d(100, 0, 0)) * OdGeMatrix3d::scaling(2.0);
  }

private:
  bool m_compound = true;
};

class WyGeomUtilsTransform : public ::testing::Test
{
protected:
  OdDbObjectId add(const OdDbEntityPtr& pEntity) { return DbTest::appendToModelSpace(m_pDb.get(), pEntity); }

  // A viewport centred at (10, 20) on the paper at half scale, looking along
  // the direction at the target (3, 4, 0).
  OdDbObjectId addViewport(const OdGeVector3d& direction)
  {
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setCenterPoint(OdGePoint3d(10, 20, 0));
    pViewport->setHeight(5.0);
    pViewport->setCustomScale(0.5);
    pViewport->setViewTarget(OdGePoint3d(3, 4, 0));
    pViewport->setViewDirection(direction);
    return add(pViewport);
  }

  OdDbObjectId line() { return add(OdDbLine::createObject()); }

  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
};

void expectMaps(const OdGeMatrix3d& m, const OdGePoint3d& from, const OdGePoint3d& to, const char* name)
{
  EXPECT_LT((m * from).distanceTo(to), 1e-12) << name << ": " << (m * from).x << ", " << (m * from).y << ", "
                                              << (m * from).z;
}

TEST_F(WyGeomUtilsTransform, ShortPathsGiveTheIdentity)
{
  EXPECT_TRUE(CWyGeomUtils::GetTransform(OdDbObjectIdArray()).isEqualTo(OdGeMatrix3d()));
  OdDbObjectIdArray single;
  single.append(add(CompoundObject::make(true)));
  EXPECT_TRUE(CWyGeomUtils::GetTransform(single).isEqualTo(OdGeMatrix3d())) << "the last object adds nothing";
  OdDbObjectIdArray notEntity;
  notEntity.append(m_pDb->getLayerTableId());
  notEntity.append(line());
  EXPECT_TRUE(CWyGeomUtils::GetTransform(notEntity).isEqualTo(OdGeMatrix3d())) << "the first is no entity";
}

TEST_F(WyGeomUtilsTransform, CompoundObjectAndItsContents)
{
  OdDbObjectIdArray path;
  path.append(add(CompoundObject::make(true)));
  path.append(line());
  EXPECT_TRUE(CWyGeomUtils::GetTransform(path).isEqualTo(CompoundObject::transform()));
  expectMaps(CWyGeomUtils::GetTransform(path), OdGePoint3d(1, 2, 3), OdGePoint3d(102, 4, 6), "compound");

  // Without the compound flag the transform is not asked for.
  OdDbObjectIdArray plain;
  plain.append(add(CompoundObject::make(false)));
  plain.append(line());
  EXPECT_TRUE(CWyGeomUtils::GetTransform(plain).isEqualTo(OdGeMatrix3d()));

  // The sub-entity path form reads the same ids.
  const OdDbFullSubentPath subentPath(path, OdDbSubentId(OdDb::kEdgeSubentType, 7));
  EXPECT_TRUE(CWyGeomUtils::GetTransform(subentPath).isEqualTo(CompoundObject::transform()));
}

TEST_F(WyGeomUtilsTransform, ViewportThenCompoundObject)
{
  // Top view: world to eye moves the target to the origin; then half scale
  // and the viewport's centre. (0, 0, 0) of the contents is (100, 0, 0) in
  // the model, (97, -4, 0) from the target, (58.5, 18, 0) on the paper.
  OdDbObjectIdArray path;
  path.append(addViewport(OdGeVector3d::kZAxis));
  path.append(add(CompoundObject::make(true)));
  path.append(line());
  const OdGeMatrix3d m = CWyGeomUtils::GetTransform(path);
  expectMaps(m, OdGePoint3d(0, 0, 0), OdGePoint3d(58.5, 18, 0), "contents origin");
  expectMaps(m, OdGePoint3d(1, 0, 0), OdGePoint3d(59.5, 18, 0), "contents x");

  // A side view along +X: the arbitrary-axis frame of (1, 0, 0) has X axis
  // Wz x N = (0, 1, 0) and Y axis N x X = (0, 0, 1), so model (3, 5, 4) is
  // eye (1, 4, 0).
  OdDbObjectIdArray side;
  side.append(addViewport(OdGeVector3d::kXAxis));
  side.append(line());
  expectMaps(CWyGeomUtils::GetTransform(side), OdGePoint3d(3, 5, 4), OdGePoint3d(10.5, 22, 0), "side view");
}

TEST_F(WyGeomUtilsTransform, StopsAtTheFirstIdThatDoesNotOpen)
{
  const OdDbObjectId erased = line();
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  OdDbObjectIdArray path;
  path.append(add(CompoundObject::make(true)));
  path.append(erased);
  path.append(add(CompoundObject::make(true)));
  path.append(line());
  EXPECT_TRUE(CWyGeomUtils::GetTransform(path).isEqualTo(CompoundObject::transform()));

  OdDbObjectIdArray nullId;
  nullId.append(add(CompoundObject::make(true)));
  nullId.append(OdDbObjectId::kNull);
  EXPECT_TRUE(CWyGeomUtils::GetTransform(nullId).isEqualTo(CompoundObject::transform()));

  // Two compound levels multiply outermost first.
  OdDbObjectIdArray nested;
  nested.append(add(CompoundObject::make(true)));
  nested.append(add(CompoundObject::make(true)));
  nested.append(line());
  expectMaps(CWyGeomUtils::GetTransform(nested), OdGePoint3d(1, 0, 0), OdGePoint3d(304, 0, 0), "nested");
}
} // namespace
