/*
 * Checks the plain data side of the hidden line interface: the collector's input lists and
 * results, the defaults and setters of a result record, and the ways an engine gets its view. The
 * collector keeps entities and object ids in two separate lists, and its results as raw pointers
 * that a copy does not take over. The engine tests compare the stored view and options only; no
 * hidden line run takes place.
 */
#include "hlr/WyHLR.h"

#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "support/DbTestUtil.h"

namespace
{
// Makes an id from a bare number. It refers to no object, so it may be compared and stored but not
// opened.
OdDbObjectId idAt(unsigned long value)
{
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(value));
}

// The record is allocated with new and handed over as a raw pointer; the collector it is appended
// to holds it from then on.
WyHLR::Data* resultOf(WyHLR::Data::Visibility visibility)
{
  auto* pData = new WyHLR::Data;
  pData->SetVisibility(visibility);
  pData->SetResultEntity(OdDbLine::createObject());
  return pData;
}

TEST(WyHLRCollector, InputsAreListsWithDuplicates)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  WyHLR::Collector collector;
  collector.AddEntity(pLine);
  collector.AddEntity(pLine);
  collector.AddEntity(idAt(0x10));
  OdArray<OdDbObjectId> ids;
  ids.append(idAt(0x20));
  ids.append(idAt(0x10));
  // The id list is now 0x10, 0x20, 0x10, as a repeated id is kept.
  collector.AddEntities(ids);
  EXPECT_EQ(collector.GetInputEntities().size(), 2u);
  EXPECT_EQ(collector.GetInputEntityIds().size(), 3u);

  collector.RemoveEntity(OdSmartPtr<OdDbEntity>(pLine));
  EXPECT_EQ(collector.GetInputEntities().size(), 1u) << "only the first occurrence";
  collector.RemoveEntity(idAt(0x10));
  ASSERT_EQ(collector.GetInputEntityIds().size(), 2u);
  // Removing 0x10 took the first of its two entries, and the order of the rest is unchanged.
  EXPECT_EQ(collector.GetInputEntityIds()[0], idAt(0x20));
  EXPECT_EQ(collector.GetInputEntityIds()[1], idAt(0x10));
  // An id that is not in the list leaves it as it was.
  collector.RemoveEntity(idAt(0x99));
  EXPECT_EQ(collector.GetInputEntityIds().size(), 2u);
  // Removes one entry for each id given, which empties the list since it holds 0x20 and 0x10 once
  // each.
  collector.RemoveEntities(ids);
  EXPECT_TRUE(collector.GetInputEntityIds().isEmpty());
}

TEST(WyHLRCollector, CopiesKeepInputsAndLeaveResultsToTheirOwner)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  // Counted before the collector exists, as the baseline for the check after the scope. Both the
  // collector and its copy hold the line in between.
  const long references = pLine->numRefs();
  {
    WyHLR::Collector collector;
    collector.AddEntity(pLine);
    collector.AddEntity(idAt(0x10));
    collector.GetResults().append(resultOf(WyHLR::Data::kVisible));
    // A null entry, so that copying, clearing and destroying the collector all meet one among the
    // results.
    collector.GetResults().append(nullptr);
    collector.GetResults().append(resultOf(WyHLR::Data::kHidden));
    const WyHLR::Collector copy(collector);
    EXPECT_EQ(copy.GetInputEntities().size(), 1u);
    EXPECT_EQ(copy.GetInputEntityIds().size(), 1u);
    EXPECT_TRUE(copy.GetResults().isEmpty());

    collector.Clear();
    EXPECT_TRUE(collector.GetInputEntities().isEmpty());
    EXPECT_TRUE(collector.GetInputEntityIds().isEmpty());
    EXPECT_EQ(collector.GetResults().size(), 3u) << "Clear leaves the results";
  }
  EXPECT_EQ(pLine->numRefs(), references) << "the inputs' references are released";
}

TEST(WyHLRData, StartsUnsetAndKeepsWhatItIsGiven)
{
  WyHLR::Data data;
  EXPECT_EQ(data.GetVisibility(), WyHLR::Data::kUnset);
  EXPECT_EQ(data.GetHlrVisibility(), WyHLR::Data::kUnset);
  EXPECT_EQ(data.GetSubentId().type(), OdDb::kNullSubentType);
  EXPECT_EQ(data.GetSubentId().index(), 0);
  EXPECT_TRUE(data.GetEntity().isNull());
  EXPECT_TRUE(data.GetResultEntity().isNull());
  EXPECT_TRUE(data.GetObjectIds().isEmpty());
  const OdDbLinePtr pLine = OdDbLine::createObject();
  data.SetEntity(pLine);
  // Setting the same entity again has to leave it in place.
  data.SetEntity(pLine);
  EXPECT_EQ(data.GetEntity().get(), pLine.get());
  data.SetVisibility(WyHLR::Data::kHidden);
  EXPECT_EQ(data.GetVisibility(), WyHLR::Data::kHidden);
  // The two visibilities are separate fields: setting one leaves the other unset.
  EXPECT_EQ(data.GetHlrVisibility(), WyHLR::Data::kUnset);
}

TEST(WyHLREngine, TakesItsViewFromAViewportOrAsGiven)
{
  const WyHLR::Engine plain(3);
  EXPECT_EQ(plain.options(), 3);
  EXPECT_EQ(plain.direction(), OdGeVector3d(0, 0, 0));
  EXPECT_EQ(plain.target(), OdGePoint3d::kOrigin);

  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setViewTarget(OdGePoint3d(1, 2, 3));
  pViewport->setViewDirection(OdGeVector3d(0, -1, 1));
  const WyHLR::Engine fromViewport(pViewport, 0);
  EXPECT_EQ(fromViewport.target(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(fromViewport.direction(), OdGeVector3d(0, -1, 1));
  // A null viewport is accepted and leaves the direction at zero, as in an engine built from
  // options alone.
  const WyHLR::Engine fromNull(OdDbViewportPtr(), 0);
  EXPECT_EQ(fromNull.direction(), OdGeVector3d(0, 0, 0));

  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId lineId = DbTest::appendToModelSpace(pDb.get(), OdDbLine::createObject());
  // The id is valid but names a line, so there is no view to take from it.
  const WyHLR::Engine fromLine(lineId, 0);
  EXPECT_EQ(fromLine.direction(), OdGeVector3d(0, 0, 0)) << "no viewport: no view";
  const OdDbObjectId viewportId = DbTest::appendToModelSpace(pDb.get(), pViewport);
  const WyHLR::Engine fromId(viewportId, 2);
  EXPECT_EQ(fromId.target(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(fromId.options(), 2);

  const WyHLR::Engine given(OdGePoint3d(5, 5, 5), OdGeVector3d(0, 0, 7), 1);
  EXPECT_EQ(given.direction(), OdGeVector3d(0, 0, 7)) << "kept unchanged";
}
} // namespace
