/*
 * Checks how graphics nodes link to their drawables and to each other within a model, and when a
 * node reports its extents as usable. The fakes expose the node list and the stored extents
 * directly.
 */
#include <gtest/gtest.h>

#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbLine.h"
#include "host/FakeDatabase.h"
#include "host/FakeGsModel.h"

namespace
{
// A drawable in no database: it has no object id, so its node is expected to report a null id and
// still return the drawable.
class TransientDrawable : public OdStaticRxObject<OdGiDrawable>
{
};

TEST(WyGsModel, NodesKnowTheirDrawable)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId lineId = pSpace->appendOdDbEntity(pLine);
  CWyFakeGsModel model;
  TransientDrawable transient;
  // The creation order matters to the list checks below, and the model is declared first so that
  // it outlives both nodes.
  CWyFakeGsNode persistentNode(&model, pLine.get());
  CWyFakeGsNode transientNode(&model, &transient);
  EXPECT_EQ(pLine->gsNode(), &persistentNode);
  EXPECT_EQ(persistentNode.underlyingDrawableId(), static_cast<OdDbStub*>(lineId));
  EXPECT_EQ(transientNode.underlyingDrawableId(), nullptr);
  EXPECT_EQ(transientNode.underlyingDrawable().get(), &transient);
  // The newest node first; an erased object still opens.
  EXPECT_EQ(model.firstNode(), &transientNode);
  EXPECT_EQ(transientNode.Next(), &persistentNode);
  EXPECT_EQ(persistentNode.Previous(), &transientNode);
  pLine->erase();
  EXPECT_EQ(persistentNode.underlyingDrawable().get(), pLine.get());
  EXPECT_EQ(CWyGsModel::openDrawable(OdDbObjectId()).get(), nullptr);
}

TEST(WyGsModel, NodeExtentsAreChecked)
{
  CWyFakeGsModel model;
  CWyFakeGsNode node(&model, nullptr);
  OdGeExtents3d extents;
  // Nothing has set the node's extents yet.
  EXPECT_FALSE(node.extents(extents));
  node.m_extents.set(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(node.extents(extents));
  // One NaN coordinate, here the y of the maximum, is enough to have the box refused.
  node.m_extents.set(OdGePoint3d(0, 0, 0), OdGePoint3d(1, std::nan(""), 3));
  EXPECT_FALSE(node.extents(extents));
  EXPECT_EQ(extents.maxPoint().x, 1);
}
} // namespace
