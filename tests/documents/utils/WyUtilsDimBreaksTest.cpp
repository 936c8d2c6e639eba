// Dimension breaks on the dimensions ezdxf rendered in
// data/dxf/refs/dimensions.dxf, with the line indices its oracle computed
// from their blocks (RefsOracle.h), and on dimensions made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbBreakData.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbTable.h"
#include "documents/RefsOracle.h"
#include "snap/WyUtils.h"
#include "support/DxfFixture.h"

using namespace DbTest;

namespace
{
// Braces fill the first member, m_point: Point{OdGePoint3d(5, 0, 0)} is a picked point, and
// Point{} stands in where the position does not matter.
typedef CWyDimensionCalculator::CAssocPointInfo Point;

// Lets a test write the list of breaking objects in place, in the order the references are
// expected to have.
OdArray<OdDbObjectId> ids(std::initializer_list<OdDbObjectId> list)
{
  OdArray<OdDbObjectId> array;
  for (const OdDbObjectId& id : list)
    array.append(id);
  return array;
}

// Each test reads the drawing anew, so breaks written by one test are not seen by the next. The
// ids are looked up from the handles the oracle names, which ties its picks and expected indices
// to the objects in this database.
class DimBreaksTest : public ::testing::Test
{
protected:
  OdDbObjectId idOf(std::uint64_t handle) const { return m_pDb->getOdDbObjectId(OdDbHandle(handle)); }

  // Gives an empty array when there is no dictionary, no entry or an entry of another class, so a
  // test can ask before and after breaks exist. The references come in the order they were
  // written; tests take the last one as the newest.
  OdDbObjectIdArray refsOf(const OdDbObjectId& target) const
  {
    OdDbObjectIdArray refs;
    const OdDbObjectPtr pTarget = target.safeOpenObject();
    const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(pTarget->extensionDictionary().openObject());
    const OdDbBreakDataPtr pData =
      pDictionary.isNull() ? OdDbBreakDataPtr() : OdDbBreakData::cast(pDictionary->getAt(L"ACAD_BREAKDATA", OdDb::kForRead));
    if (!pData.isNull())
      pData->getBreakPointRef(refs);
    return refs;
  }
  // Unlike refsOf this throws when the object has no extension dictionary, so it is for targets
  // that have been given breaks. With a dictionary but no such entry it gives a null id.
  OdDbObjectId breakDataOf(const OdDbObjectId& target) const
  {
    const OdDbDictionaryPtr pDictionary = target.safeOpenObject()->extensionDictionary().safeOpenObject();
    return pDictionary->getAt(L"ACAD_BREAKDATA");
  }
  static bool carries(const OdDbObjectId& object, const OdDbObjectId& reactor)
  {
    return object.safeOpenObject()->getPersistentReactors().contains(reactor);
  }
  // contains cannot tell one entry from two, so this counts them; repeated breaks must not attach
  // the same reactor again.
  static int reactorCount(const OdDbObjectId& object, const OdDbObjectId& reactor)
  {
    int count = 0;
    for (const OdDbObjectId& id : object.safeOpenObject()->getPersistentReactors())
      count += id == reactor ? 1 : 0;
    return count;
  }
  OdDbObjectId add(const OdDbEntityPtr& pEntity) { return appendToModelSpace(m_pDb.get(), pEntity); }

  // Members are initialised in the order they are declared, and the ids below use both m_pDb and
  // m_picks. These two have to stay first.
  OdDbDatabasePtr m_pDb = readFixture("refs/dimensions.dxf");
  const std::vector<RefsOracle::Pick> m_picks = RefsOracle::picks();
  const OdDbObjectId m_rotated = idOf(m_picks.at(0).dimension);
  // Pick 6 has to lie on another dimension than pick 0, since tests use m_second as a dimension
  // that breaks m_rotated. at() throws if the oracle gives fewer picks.
  const OdDbObjectId m_second = idOf(m_picks.at(6).dimension);
  const OdDbObjectId m_line = idOf(RefsOracle::handle("line")), m_circle = idOf(RefsOracle::handle("circle")),
                     m_hatch = idOf(RefsOracle::handle("hatch")), m_polyline = idOf(RefsOracle::handle("lwpolyline"));
};
} // namespace

TEST_F(DimBreaksTest, ManualBreaksTakeTheLineIndexOfTheNearestLine)
{
  // The dimension starts without a dictionary, so the first break has to make the dictionary and
  // the break data as well.
  EXPECT_TRUE(m_rotated.safeOpenObject()->extensionDictionary().isNull());
  int count = 0;
  // Several picks can lie on one dimension, so the breaks are counted for each handle. The
  // increment in the size check below makes the expected number include the break just written.
  std::map<std::uint64_t, unsigned> breaks;
  for (const RefsOracle::Pick& pick : m_picks)
  {
    const OdDbObjectId dimension = idOf(pick.dimension);
    const Point first{OdGePoint3d(pick.x, pick.y, 0)}, second{OdGePoint3d(pick.x + 1, pick.y, 0)};
    ASSERT_TRUE(CWyUtils::writeDimBreakManual(dimension, {first, second}, count));
    const OdDbObjectIdArray refs = refsOf(dimension);
    ASSERT_EQ(refs.size(), ++breaks[pick.dimension]);
    // New references go to the end, so the last one belongs to this pick.
    const OdDbBreakPointRefPtr pRef = refs[refs.size() - 1].safeOpenObject();
    EXPECT_EQ(pRef->pointType(), OdDbBreakPointRef::kStatic2Point);
    EXPECT_EQ(pRef->lineIndex(), pick.lineIndex) << pick.x << ", " << pick.y;
    EXPECT_TRUE(pRef->breakPoint().isEqualTo(first.m_point));
    EXPECT_TRUE(pRef->breakPoint2().isEqualTo(second.m_point));
    OdDbXrefFullSubentPath path;
    pRef->breakPointId(path);
    // A manual break is held by its two points and names no breaking object, hence the empty path.
    EXPECT_TRUE(path.objectIds().isEmpty());
    // With no breaking object to watch, the dimension itself carries the break data as a reactor,
    // and carries it once however many breaks it gets.
    EXPECT_TRUE(carries(dimension, breakDataOf(dimension)));
    EXPECT_EQ(reactorCount(dimension, breakDataOf(dimension)), 1);
  }
  // The caller's count is added to, not set: one for each successful call, over all dimensions.
  EXPECT_EQ(count, int(m_picks.size()));
  const OdDbBreakDataPtr pData = breakDataOf(m_rotated).safeOpenObject();
  EXPECT_EQ(pData->dimObjId(), m_rotated);
}

TEST_F(DimBreaksTest, ManualBreaksOfOtherObjectsAndBlockLessDimensions)
{
  int count = 0;
  const Point a{OdGePoint3d(5, 0, 0)}, b{OdGePoint3d(5, 1, 0)};
  EXPECT_TRUE(CWyUtils::writeDimBreakManual(m_line, {a, b}, count));
  // The target here is a line, not a dimension; the break is still written, with -1 for want of a
  // line index.
  EXPECT_EQ(OdDbBreakPointRefPtr(refsOf(m_line)[0].safeOpenObject())->lineIndex(), -1);
  // A null target and a single point are both refused, and count stays at the 1 from the first
  // call.
  EXPECT_FALSE(CWyUtils::writeDimBreakManual(OdDbObjectId(), {a, b}, count));
  EXPECT_FALSE(CWyUtils::writeDimBreakManual(m_line, {a}, count));
  EXPECT_EQ(count, 1);

  // A dimension without its block draws it first: the first
  // extension line starts one gap from the first origin.
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  // The extension lines rise at x = 0 and x = 4 to a dimension line at y = 2.
  pDimension->setXLine1Point(OdGePoint3d(0, 0, 0));
  pDimension->setXLine2Point(OdGePoint3d(4, 0, 0));
  pDimension->setDimLinePoint(OdGePoint3d(0, 2, 0));
  const OdDbObjectId made = add(pDimension);
  // (0, 1) lies on the first extension line and gives 0; (4.1, 1) is 0.1 from the second and gives
  // 1; (2, 2.1) is 0.1 above the dimension line but 2 or more from either extension line, and
  // gives 3.
  const struct
  {
    OdGePoint3d pick;
    int lineIndex;
  } cases[] = {{OdGePoint3d(0, 1, 0), 0}, {OdGePoint3d(4.1, 1, 0), 1}, {OdGePoint3d(2, 2.1, 0), 3}};
  for (const auto& c : cases)
  {
    ASSERT_TRUE(CWyUtils::writeDimBreakManual(made, {Point{c.pick}, Point{c.pick}}, count));
    const OdDbObjectIdArray refs = refsOf(made);
    EXPECT_EQ(OdDbBreakPointRefPtr(refs[refs.size() - 1].safeOpenObject())->lineIndex(), c.lineIndex);
  }
  // Null when the dimension was made, the block id is now set: looking for the nearest line had
  // the block drawn.
  EXPECT_FALSE(pDimension->dimBlockId().isNull());
}

TEST_F(DimBreaksTest, OnEqualDistancesTheFirstLineOfTheBlockCounts)
{
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  pDimension->setXLine1Point(OdGePoint3d(0, 0, 0));
  pDimension->setXLine2Point(OdGePoint3d(4, 0, 0));
  pDimension->setDimexo(1.0);
  const OdDbObjectId made = add(pDimension);
  const OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"*D99");
  // With a block already set, the search uses the lines appended below instead of drawing the
  // dimension's own.
  pDimension->setDimBlockId(pBlocks->add(pBlock));
  // Both one unit from (2, 1): first a line ending at the second origin,
  // then one starting a gap away from the first.
  for (const auto& ends : {std::make_pair(OdGePoint3d(3, 1, 0), OdGePoint3d(4, 0, 0)),
                           std::make_pair(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 5, 0))})
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(ends.first);
    pLine->setEndPoint(ends.second);
    pBlock->appendOdDbEntity(pLine);
  }
  int count = 0;
  // From (2, 1) the first line is nearest at its start (3, 1) and the second at its start (1, 1),
  // both at distance 1. The expected 1 belongs to the line that ends at the second origin (4, 0),
  // so a later line at the same distance must not replace an earlier one.
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(made, {Point{OdGePoint3d(2, 1, 0)}, Point{}}, count));
  EXPECT_EQ(OdDbBreakPointRefPtr(refsOf(made)[0].safeOpenObject())->lineIndex(), 1);
  // A block without lines gives -1.
  const OdDbBlockTableRecordPtr pEmpty = OdDbBlockTableRecord::createObject();
  pEmpty->setName(L"*D98");
  // The same dimension gets another block, so this break is its second and is read as element 1.
  pDimension->setDimBlockId(pBlocks->add(pEmpty));
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(made, {Point{OdGePoint3d(2, 1, 0)}, Point{}}, count));
  EXPECT_EQ(OdDbBreakPointRefPtr(refsOf(made)[1].safeOpenObject())->lineIndex(), -1);
}

TEST_F(DimBreaksTest, AutomaticBreaksChooseTheirObjects)
{
  // The table, the constraint made below and the hatch are mixed in among objects that can break,
  // so leaving them out must not disturb the order of the rest.
  const OdDbTablePtr pTable = OdDbTable::createObject();
  const OdDbObjectId table = add(pTable);
  const OdDbRotatedDimensionPtr pConstraint = OdDbRotatedDimension::createObject();
  pConstraint->setConstraintDynamic(true);
  const OdDbObjectId constraint = add(pConstraint);
  OdArray<OdDbObjectId> objects;
  for (const OdDbObjectId& id : {m_line, table, m_circle, m_hatch, constraint, m_polyline, m_second})
    objects.append(id);
  // Keeps the list as it was handed in; the call must do its sorting out on a list of its own and
  // leave the caller's alone.
  const OdArray<OdDbObjectId> callers = objects;
  int count = 0;
  OdArray<OdDbObjectId> broken;
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, objects, count, broken));
  EXPECT_TRUE(std::equal(objects.begin(), objects.end(), callers.begin(), callers.end()));
  // One target was broken, so count goes up by one, not by the number of breaking objects. The
  // output list likewise names the dimension that was broken.
  EXPECT_EQ(count, 1);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0], m_rotated);
  const OdDbObjectId data = breakDataOf(m_rotated);
  OdDbObjectIdArray refs = refsOf(m_rotated);
  // The line, the circle, the LW polyline and the other dimension break it;
  // the table, the hatch (a proxy here) and the constraint do not.
  ASSERT_EQ(refs.size(), 4u);
  // The order of objects with the table, the hatch and the constraint taken out.
  const OdDbObjectId breaking[] = {m_line, m_circle, m_polyline, m_second};
  for (unsigned i = 0; i < refs.size(); ++i)
  {
    const OdDbBreakPointRefPtr pRef = refs[i].safeOpenObject();
    EXPECT_EQ(pRef->pointType(), OdDbBreakPointRef::kDynamic);
    EXPECT_EQ(pRef->lineIndex(), -1);
    OdDbXrefFullSubentPath path;
    pRef->breakPointId(path);
    // The path holds just the breaking object, with no block reference or xref around it; a nested
    // object would need more ids.
    ASSERT_EQ(path.objectIds().size(), 1u);
    EXPECT_EQ(path.objectIds()[0], breaking[i]);
    EXPECT_EQ(path.subentId(), OdDbSubentId(OdDb::kEdgeSubentType, 0));
    EXPECT_TRUE(path.xrefObjHandles().isEmpty());
    // The breaking object carries the break data as a reactor, which is how a change to it can
    // reach the dimension.
    EXPECT_EQ(reactorCount(breaking[i], data), 1);
  }
  for (const OdDbObjectId& id : {table, m_hatch, constraint})
    EXPECT_FALSE(carries(id, data));
  EXPECT_FALSE(carries(m_rotated, data)); // automatic breaks tie the breaking objects

  // Again: a second set of references, no second reactor, the target once.
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, objects, count, broken));
  // References are added without looking for earlier ones, 4 + 4 = 8, while reactors and the list
  // of broken objects take no duplicates.
  EXPECT_EQ(refsOf(m_rotated).size(), 8u);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(broken.size(), 1u);
  EXPECT_EQ(reactorCount(m_line, data), 1);
}

TEST_F(DimBreaksTest, ADimensionTheTargetBreaksAlreadyIsDropped)
{
  int count = 0;
  OdArray<OdDbObjectId> broken;
  // m_rotated breaks m_second: m_second's break data is a reactor of it.
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_second, ids({m_rotated}), count, broken));
  EXPECT_TRUE(carries(m_rotated, breakDataOf(m_second)));
  // Gives m_rotated break data of its own and makes it a reactor of m_rotated, next to the one
  // from m_second. The call below must therefore tell whose break data a reactor is, not just that
  // there is one.
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(m_rotated, {Point{}, Point{}}, count));
  ASSERT_TRUE(carries(m_rotated, breakDataOf(m_rotated)));
  // Now m_rotated carries its own break data; m_second is a dimension whose
  // break data m_rotated carries, so it cannot break m_rotated.
  const unsigned before = refsOf(m_rotated).size();
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, ids({m_second, m_line}), count, broken));
  // before is 1, from the manual break. Only the line adds a reference, making 2; had m_second
  // been accepted, there would be 3 and the two dimensions would break each other.
  EXPECT_EQ(refsOf(m_rotated).size(), before + 1);
}

TEST_F(DimBreaksTest, AnEmptyListMakesTheRecordsAndBreaksNothing)
{
  // Starts at 5 so that a count left alone can be told from one set to zero.
  int count = 5;
  OdArray<OdDbObjectId> broken;
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, OdArray<OdDbObjectId>(), count, broken));
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(broken.isEmpty());
  // The call succeeds and makes the break data even though it has no references to hold.
  EXPECT_FALSE(breakDataOf(m_rotated).isNull());
  EXPECT_TRUE(refsOf(m_rotated).isEmpty());
  // A null target is refused by both forms, with and without the list of broken objects.
  EXPECT_FALSE(CWyUtils::writeDimBreakAuto(OdDbObjectId(), OdArray<OdDbObjectId>(), count, broken));
  EXPECT_FALSE(CWyUtils::writeDimBreakAuto(OdDbObjectId(), OdArray<OdDbObjectId>(), count));
}

TEST_F(DimBreaksTest, RemovingUntiesTheBreakingObjectsAndErasesWhatWasOnlyForBreaks)
{
  int count = 0;
  // Both kinds of ties are made: the automatic break puts the reactor on the line and the circle,
  // the manual one on the dimension itself. Removal has to undo both.
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, ids({m_line, m_circle}), count));
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(m_rotated, {Point{}, Point{}}, count));
  // These ids are collected before the removal, because afterwards the dimension no longer leads
  // to them. An id can still be asked whether its object is erased.
  const OdDbObjectId data = breakDataOf(m_rotated);
  const OdDbObjectIdArray refs = refsOf(m_rotated);
  const OdDbObjectId dictionary = m_rotated.safeOpenObject()->extensionDictionary();
  ASSERT_TRUE(CWyUtils::removeDimBreak(m_rotated));
  for (const OdDbObjectId& id : {m_line, m_circle, m_rotated})
    EXPECT_FALSE(carries(id, data));
  EXPECT_TRUE(data.isErased());
  for (const OdDbObjectId& ref : refs)
    EXPECT_TRUE(ref.isErased());
  // The dictionary held only break data, so it goes too, and the dimension is back to having none.
  EXPECT_TRUE(dictionary.isErased());
  EXPECT_TRUE(m_rotated.safeOpenObject()->extensionDictionary().isNull());
  // Nothing left to remove, with or without a dictionary.
  EXPECT_TRUE(CWyUtils::removeDimBreak(m_rotated));
  EXPECT_TRUE(CWyUtils::removeDimBreak(m_line));
  // Nothing to remove is a success; only a null target gives false.
  EXPECT_FALSE(CWyUtils::removeDimBreak(OdDbObjectId()));

  // A dictionary with other entries stays.
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(m_second, {Point{}, Point{}}, count));
  const OdDbObjectPtr pSecond = m_second.safeOpenObject(OdDb::kForWrite);
  // An entry that has nothing to do with breaks, so the dictionary is not empty once
  // ACAD_BREAKDATA is taken out and must survive.
  OdDbDictionaryPtr(pSecond->extensionDictionary().safeOpenObject(OdDb::kForWrite))
    ->setAt(L"OTHER", OdDbDictionary::createObject());
  ASSERT_TRUE(CWyUtils::removeDimBreak(m_second));
  const OdDbDictionaryPtr pKept = pSecond->extensionDictionary().safeOpenObject();
  EXPECT_TRUE(pKept->has(L"OTHER"));
  EXPECT_FALSE(pKept->has(L"ACAD_BREAKDATA"));
}

// Records that promise break data and hold another class stop the call.
TEST_F(DimBreaksTest, AnEntryOfAnotherClassIsNotThatKindOfClass)
{
  const OdDbObjectPtr pLine = m_line.safeOpenObject(OdDb::kForWrite);
  pLine->createExtensionDictionary();
  // The key is the right one but the object under it is a dictionary, not break data.
  OdDbDictionaryPtr(pLine->extensionDictionary().safeOpenObject(OdDb::kForWrite))
    ->setAt(L"ACAD_BREAKDATA", OdDbDictionary::createObject());
  OdDbBreakDataPtr pData;
  OdDbObjectId dataId;
  // A wrong class is reported by throwing, with the code errorOf returns, and removal passes the
  // error on instead of erasing the foreign entry. A null target is the milder case below and
  // gives false.
  EXPECT_EQ(errorOf([&] { CWyUtils::getDimBreakDict(m_line, pData, dataId); }), eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { CWyUtils::removeDimBreak(m_line); }), eNotThatKindOfClass);
  EXPECT_FALSE(CWyUtils::getDimBreakDict(OdDbObjectId(), pData, dataId));
}

TEST_F(DimBreaksTest, MultileadersRecomputeTheirBreakPoints)
{
  const OdDbMLeaderPtr pLeader = OdDbMLeader::createObject();
  const OdDbObjectId leader = add(pLeader);
  int count = 0;
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(leader, ids({m_line}), count));
  // The form without the list of broken objects has the leader recompute its break points itself.
  // The form with the list leaves that to the caller, so the number stays at 1 there, and the
  // removal brings it to 2.
  EXPECT_EQ(pLeader->breakPointRecomputations(), 1);
  OdArray<OdDbObjectId> broken;
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(leader, ids({m_line}), count, broken));
  EXPECT_EQ(pLeader->breakPointRecomputations(), 1); // the caller's business
  ASSERT_TRUE(CWyUtils::removeDimBreak(leader));
  EXPECT_EQ(pLeader->breakPointRecomputations(), 2);
}

// The drawing written back, which refs_oracle.py has ezdxf read: the break
// data, its references and the reactors of the breaking objects.
TEST_F(DimBreaksTest, BreaksWrittenBackAreWhatEzdxfRead)
{
  int count = 0;
  const RefsOracle::Pick& pick = m_picks.at(0);
  // The dimension ends up with one manual and three automatic breaks, so the written file holds
  // both kinds of reference.
  ASSERT_TRUE(CWyUtils::writeDimBreakManual(m_rotated, {Point{OdGePoint3d(pick.x, pick.y, 0)}, Point{}}, count));
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_rotated, ids({m_line, m_circle, m_polyline}), count));
  // m_second is broken by the line and freed again before writing. The line must then be tied only
  // to the break data of m_rotated, so the file covers removal as well.
  ASSERT_TRUE(CWyUtils::writeDimBreakAuto(m_second, ids({m_line}), count));
  ASSERT_TRUE(CWyUtils::removeDimBreak(m_second));
  // Written in the version the fixture was read in, so the comparison does not involve a
  // conversion to another one.
  EXPECT_TRUE(sameAsGolden("refs/ours_breaks.dxf", odDbWriteDxf(*m_pDb, m_pDb->originalFileVersion())));
}
