/*
 * Tests how viewports clip, keep a render mode and hold a user coordinate system (UCS). The clip
 * tests set a boundary id on the viewport, then open the boundary and read its persistent
 * reactors, so they check both ends of the link. That link is made for a viewport that is already
 * in a database, which is why the order of appending and clipping matters. The UCS test runs the
 * same steps on a viewport entity and on a viewport table record, both reached through the view
 * extension.
 */
#include <gtest/gtest.h>

#include "db/views/AbstractViewPE.h"
#include "db/entities/DbCircle.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "ge/GeMatrix3d.h"
#include "support/DbTestUtil.h"

using DbTest::appendToModelSpace;
using DbTest::errorOf;
using DbTest::expectNear;
using DbTest::newDatabase;

namespace
{
// The paper space block is open for write while this function runs and is released on return, so a
// later call can open it again. The returned id is how the tests reach the stored entity.
OdDbObjectId appendToPaperSpace(OdDbDatabase* pDb, OdDbEntity* pEntity)
{
  const OdDbBlockTableRecordPtr pPaper = pDb->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  return pPaper->appendOdDbEntity(pEntity);
}

// What an opener of the boundary sees: the viewports among its reactors
// that it clips.
int clippedViewports(const OdDbObjectId& boundaryId)
{
  int count = 0;
  const OdDbObjectPtr pBoundary = boundaryId.safeOpenObject();
  for (const OdDbObjectId& reactorId : pBoundary->getPersistentReactors())
  {
    // The cast gives null for a reactor of another class, which is then skipped. Comparing the
    // clip id as well leaves out a viewport that is a reactor but no longer names this boundary.
    const OdDbViewportPtr pViewport = OdDbViewport::cast(reactorId.openObject());
    if (!pViewport.isNull() && pViewport->nonRectClipEntityId() == boundaryId)
      ++count;
  }
  return count;
}
} // namespace

// A viewport clipped by an entity is that entity's persistent reactor, and
// leaves it when the clip moves to another entity or is cleared.
TEST(DbViewportTest, TheClipBoundaryKnowsItsViewport)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId first = appendToPaperSpace(pDb, OdDbCircle::createObject());
  const OdDbObjectId second = appendToPaperSpace(pDb, OdDbCircle::createObject());
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  EXPECT_TRUE(pViewport->nonRectClipEntityId().isNull());
  appendToPaperSpace(pDb, pViewport);

  // The viewport has to be in the database before this call, because the boundary gains its
  // reactor only then.
  pViewport->setNonRectClipEntityId(first);
  EXPECT_EQ(pViewport->nonRectClipEntityId(), first);
  EXPECT_EQ(clippedViewports(first), 1);
  EXPECT_EQ(clippedViewports(second), 0);

  pViewport->setNonRectClipEntityId(second);
  EXPECT_EQ(clippedViewports(first), 0);
  EXPECT_EQ(clippedViewports(second), 1);
  // The raw list is checked because the counter would miss a stale link: a viewport left among the
  // reactors of the first circle now names the second one, so it would count as 0.
  EXPECT_TRUE(first.safeOpenObject()->getPersistentReactors().isEmpty());

  pViewport->setNonRectClipEntityId(OdDbObjectId::kNull);
  EXPECT_TRUE(pViewport->nonRectClipEntityId().isNull());
  EXPECT_TRUE(second.safeOpenObject()->getPersistentReactors().isEmpty());
}

// A viewport outside a database records the clip id only.
TEST(DbViewportTest, AViewportOutsideADatabaseKeepsTheIdOnly)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId boundary = appendToModelSpace(pDb, OdDbCircle::createObject());
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // The viewport is never appended, so it has no place in the database that the boundary could
  // refer to.
  pViewport->setNonRectClipEntityId(boundary);
  EXPECT_EQ(pViewport->nonRectClipEntityId(), boundary);
  EXPECT_TRUE(boundary.safeOpenObject()->getPersistentReactors().isEmpty());
}

TEST(DbViewportTest, ViewportsAndViewportRecordsKeepTheirRenderMode)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  EXPECT_EQ(pViewport->renderMode(), OdDb::k2DOptimized);
  pViewport->setRenderMode(OdDb::kGouraudShadedWithWireframe);
  const OdDbObjectId viewportId = appendToPaperSpace(pDb, pViewport);
  EXPECT_EQ(OdDbViewport::cast(viewportId.safeOpenObject())->renderMode(),
            OdDb::kGouraudShadedWithWireframe);

  const OdDbSymbolTablePtr pTable = pDb->getViewportTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
  pRecord->setName(L"Split");
  pRecord->setRenderMode(OdDb::kHiddenLine);
  const OdDbObjectId recordId = pTable->add(pRecord);
  // The record was added as "Split" and is found as "split", so the lookup ignores case.
  const OdDbViewportTableRecordPtr pAgain = pTable->getAt(L"split", OdDb::kForRead);
  ASSERT_FALSE(pAgain.isNull());
  EXPECT_EQ(pAgain->objectId(), recordId);
  EXPECT_EQ(pAgain->renderMode(), OdDb::kHiddenLine);
  EXPECT_EQ(pAgain->ownerId(), pDb->getViewportTableId());
  // A record is no viewport entity.
  EXPECT_TRUE(OdDbViewport::cast(pAgain).isNull());
}

// Both kinds of view answer the view extension with their UCS, world
// until set; axes are kept unit, and axes that are zero or not
// perpendicular are refused.
TEST(DbViewportTest, ViewsGiveTheirUcsThroughTheViewExtension)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  const OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
  for (OdRxObject* pView : {static_cast<OdRxObject*>(pViewport.get()),
                            static_cast<OdRxObject*>(pRecord.get())})
  {
    const OdAbstractViewPEPtr pPE(pView);
    // A starting value of 9 shows that getUcs really writes the origin, since a default point
    // could pass unnoticed.
    OdGePoint3d origin(9, 9, 9);
    OdGeVector3d xAxis, yAxis;
    ASSERT_TRUE(pPE->getUcs(pView, origin, xAxis, yAxis));
    EXPECT_EQ(origin, OdGePoint3d::kOrigin);
    EXPECT_EQ(xAxis, OdGeVector3d::kXAxis);
    EXPECT_EQ(yAxis, OdGeVector3d::kYAxis);

    // The axes have lengths 2 and 3 and are perpendicular, so they are accepted and scaled: (0, 2,
    // 0) becomes (0, 1, 0) and (-3, 0, 0) becomes (-1, 0, 0). The origin is kept as given.
    pPE->setUcs(pView, {10, 0, 0}, {0, 2, 0}, {-3, 0, 0});
    pPE->getUcs(pView, origin, xAxis, yAxis);
    EXPECT_EQ(origin, OdGePoint3d(10, 0, 0));
    EXPECT_EQ(xAxis, OdGeVector3d(0, 1, 0));
    EXPECT_EQ(yAxis, OdGeVector3d(-1, 0, 0));
    // The UCS as a matrix: (1, 0, 0) in it is (10, 1, 0) in the world.
    OdGeMatrix3d toWorld;
    // The z axis is not stored but derived: (0, 1, 0) cross (-1, 0, 0) is (0, 0, 1). One step
    // along the UCS x axis from (10, 0, 0) therefore ends at (10, 1, 0).
    toWorld.setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis));
    expectNear(toWorld * OdGePoint3d(1, 0, 0), {10, 1, 0}, 1e-15);
    expectNear(toWorld.inverse() * OdGePoint3d(10, 1, 0), {1, 0, 0}, 1e-15);

    // The dot product of these axes is 1e-3, about 0.06 degrees off square, which is already too
    // much. The next case has a zero x axis, which cannot be made unit.
    EXPECT_EQ(errorOf([&] { pPE->setUcs(pView, {0, 0, 0}, {1, 0, 0}, {1, 1e-3, 0}); }),
              eInvalidInput);
    EXPECT_EQ(errorOf([&] { pPE->setUcs(pView, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}); }),
              eInvalidInput);
    // Both refused calls passed the origin (0, 0, 0), so reading (10, 0, 0) shows that a refusal
    // changes nothing.
    pPE->getUcs(pView, origin, xAxis, yAxis);
    EXPECT_EQ(origin, OdGePoint3d(10, 0, 0));
    EXPECT_EQ(xAxis, OdGeVector3d(0, 1, 0));
  }
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  // The record's own getter sees what was set through the extension, so the two share one stored
  // UCS.
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(yAxis, OdGeVector3d(-1, 0, 0));

  // Other objects are no views.
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  EXPECT_EQ(errorOf([&] { OdAbstractViewPEPtr pNone(pCircle.get()); }), eNotThatKindOfClass);
  // An extension obtained from a real view can still be handed another object. Reading then
  // returns false, while setting throws eNotApplicable, a different error from the failed lookup
  // above.
  const OdAbstractViewPEPtr pPE(pViewport.get());
  EXPECT_FALSE(pPE->getUcs(pCircle, origin, xAxis, yAxis));
  EXPECT_EQ(errorOf([&] { pPE->setUcs(pCircle, origin, xAxis, yAxis); }), eNotApplicable);
}
