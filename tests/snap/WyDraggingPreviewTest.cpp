// The dragging preview: overrides by their state bits, the preview database
// and its rollback, the hand-out rules of the drawing's objects and the
// entities to draw. Every drag below is checked to leave the drawing as it
// was by writing it to DXF before the drag and after it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbText.h"
#include "db/tables/DbLayerTableRecord.h"
#include "host/FakeHost.h"
#include "snap/DraggingPreviewFixtures.h"
#include "snap/WyDraggingPreview.h"
#include "support/DbTestUtil.h"
#include "support/DxfFixture.h"
#include "support/DxfTestUtil.h"
#include "support/ErrorOf.h"
#include "support/ModelSpaceEntities.h"

namespace
{
// Tests index into this list (m_fixtureIds[0], [1] and [3]), so the order in which
// modelSpaceEntities walks the drawing is part of what they rely on.
OdDbObjectIdArray modelSpaceIds(OdDbDatabase& db)
{
  OdDbObjectIdArray ids;
  for (const OdDbEntityPtr& pEntity : modelSpaceEntities(db))
    ids.append(pEntity->objectId());
  return ids;
}

// The host is declared before the drawing, so it is constructed first and destroyed last; the
// drawing is released while its host still exists.
class DraggingPreview : public ::testing::Test
{
protected:
  // The ezdxf drawing with two lines of the test's own behind its entities,
  // the first of which refuses to be cloned for dragging.
  void SetUp() override
  {
    m_pDb = DbTest::readFixture("drag_source_r2000.dxf");
    ASSERT_FALSE(m_pDb.isNull());
    m_fixtureIds = modelSpaceIds(*m_pDb);
    // The count is asserted because tests use fixed indices into this list; a changed fixture
    // stops here instead of failing later in an unrelated check.
    ASSERT_EQ(m_fixtureIds.size(), 10u);
    // The last argument of newLine makes the line refuse cloning. The two lines differ in that
    // answer and in their y, 0 against 5, so a test can tell how each was handed out.
    m_refusingId = DbTest::appendToModelSpace(m_pDb.get(), newLine({30, 0, 0}, {35, 0, 0}, true));
    m_clonableId = DbTest::appendToModelSpace(m_pDb.get(), newLine({30, 5, 0}, {35, 5, 0}, false));
  }

  // Twelve ids: the fixture's ten, then the refusing line at index 10 and the clonable one at
  // index 11. The array is built anew on each call, so a caller may change its copy.
  OdDbObjectIdArray allIds() const
  {
    OdDbObjectIdArray ids = m_fixtureIds;
    ids.append(m_refusingId);
    ids.append(m_clonableId);
    return ids;
  }

  CWyFakeHost m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectIdArray m_fixtureIds;
  OdDbObjectId m_refusingId;
  OdDbObjectId m_clonableId;
};

// A drag step: what the command does to the object it was handed.
using Step = std::function<void(CWyDraggingPreview&, const OdDbObjectIdArray&)>;

// A failed ASSERT returns from this helper alone; the calling test runs on with the remaining ids
// unmoved. An id that is handed out as null, such as that of an erased object, ends the loop this
// way.
void moveAll(CWyDraggingPreview& preview, const OdDbObjectIdArray& ids, const OdGeVector3d& offset)
{
  for (const OdDbObjectId& id : ids)
  {
    // The cast takes a raw pointer out of a temporary smart pointer; pEntity holds a reference of
    // its own, so the object stays alive after the statement.
    const OdDbEntityPtr pEntity = OdDbEntity::cast(preview.GetObjectForWrite(id).get());
    ASSERT_FALSE(pEntity.isNull());
    // Kinds the SDK cannot move stay where they are.
    pEntity->transformBy(OdGeMatrix3d::translation(offset));
  }
}

// An aggregate whose last member has a default: cases that give just name, step and throws count
// as drawing something.
struct DragCase
{
  const char* name;
  Step step;
  // Whether the step ends in an exception out of the command.
  bool throws;
  // Whether the step leaves something to draw (erased entities are not).
  bool drawsSomething = true;
};

// The list is built on each call. Element 0 has to stay the plain move, since the test with an
// open transaction picks it by index.
std::vector<DragCase> dragCases()
{
  return {
    {"move", [](CWyDraggingPreview& p, const OdDbObjectIdArray& ids) { moveAll(p, ids, {5, 3, 0}); }, false},
    {"copy",
     [](CWyDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // The entity stays where it is and its copy goes 20 units up; both are recorded under the
       // one source id, the entity first.
       for (const OdDbObjectId& id : ids)
       {
         const OdDbEntityPtr pEntity = OdDbEntity::cast(p.GetObjectForWrite(id).get());
         const OdDbEntityPtr pCopy = OdDbEntity::cast(pEntity->clone().get());
         pCopy->transformBy(OdGeMatrix3d::translation({0, 20, 0}));
         OdArray<OdDbObjectPtr> both;
         both.append(OdDbObjectPtr(pEntity.get()));
         both.append(OdDbObjectPtr(pCopy.get()));
         // This call replaces what GetObjectForWrite recorded for the id, so the entity has to be
         // in the array again or it would no longer be drawn.
         p.SetModifiedObjects(id, both);
       }
     },
     false},
    {"stretch",
     [](CWyDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Objects that are no lines are still asked for writing and so are recorded, although
       // nothing in them changes. The refusing line's end goes from (35, 0, 0) to (35, 7, 0).
       for (const OdDbObjectId& id : ids)
         if (const OdDbLinePtr pLine = OdDbLine::cast(p.GetObjectForWrite(id).get()))
           pLine->setEndPoint(pLine->endPoint() + OdGeVector3d(0, 7, 0));
     },
     false},
    {"grip",
     [](CWyDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Each object is asked for once and then tried as circle, line and text; a kind that
       // matches none of them is handed out unchanged.
       for (const OdDbObjectId& id : ids)
       {
         const OdDbObjectPtr pObject = p.GetObjectForWrite(id);
         if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pObject.get()))
           pCircle->setRadius(4.0);
         if (const OdDbLinePtr pLine = OdDbLine::cast(pObject.get()))
           pLine->setStartPoint({-3, -3, 0});
         if (const OdDbTextPtr pText = OdDbText::cast(pObject.get()))
           pText->setTextString(L"dragged");
       }
     },
     false},
    {"erase", [](CWyDraggingPreview& p,
                 const OdDbObjectIdArray& ids) {
       // Erasing is no error but leaves nothing that must be drawn, hence the two false values at
       // the end of this case.
       for (const OdDbObjectId& id : ids)
         p.GetObjectForWrite(id)->erase(true);
     },
     false, false},
    {"throw half way",
     [](CWyDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // The move is complete when the error is thrown, so there are real changes to take back
       // from a step that never reached its end.
       moveAll(p, ids, {2, 0, 0});
       throw OdError(eInvalidInput);
     },
     true, false},
  };
}

// Runs one step of the case inside the bracket of a step, as a command does.
void runStep(CWyDraggingPreview& preview, const DragCase& drag, const OdDbObjectIdArray& ids)
{
  preview.BeginModification();
  // A throwing step returns before EndModification and Evaluate, as it would when the exception
  // leaves a command. The revert, or the end of the preview, then meets a step that is still open.
  if (drag.throws)
  {
    EXPECT_EQ(errorOf([&] { drag.step(preview, ids); }), eInvalidInput) << drag.name;
    return;
  }
  // The order matters: the step is closed before the overrides evaluate its result.
  drag.step(preview, ids);
  preview.EndModification();
  preview.Evaluate();
}

} // namespace

// Three settings times six cases give 18 previews, each driven through three steps: two that are
// reverted and one that is left for the destructor. The second round shows that a preview can be
// used again after a revert.
TEST_F(DraggingPreview, EveryDragLeavesTheDrawingAsItWasAfterTheRevertAndAfterTheEnd)
{
  struct Setting
  {
    const char* name;
    OdUInt32 state;
  };
  // The bits add up: 0x6 is 0x2 (the override is kept) with 0x4 (preview database), and 0xE adds
  // 0x8 (evaluation). With 0 the override is not kept and the step works without a preview
  // database.
  const Setting settings[] = {{"no override", 0}, {"preview database", 0x6}, {"evaluated database", 0xE}};
  for (const Setting& setting : settings)
    for (const DragCase& drag : dragCases())
    {
      SCOPED_TRACE(std::string(setting.name) + ", " + drag.name);
      // The factory registers itself on construction, so it has to exist before Create. Declared
      // outside the inner block, it also outlives the preview.
      Factory factory(setting.state);
      const std::string before = drawingText(*m_pDb);
      // The transaction count and the undo switch are states of the database object, so they are
      // compared on their own beside the DXF text.
      const int transactions = m_pDb->numActiveTransactions();
      const bool recording = m_pDb->undoRecording();
      {
        CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
        EXPECT_EQ(pPreview->GetClonedDatabase().isNull(), setting.state == 0);
        for (int round = 0; round < 2; ++round)
        {
          runStep(*pPreview, drag, allIds());
          // Reads as an implication: a case that promises something to draw must have a non-empty
          // set, while the erasing and the throwing case are not held to either result.
          EXPECT_TRUE(!drag.drawsSomething || !pPreview->GetModifiedEntities().isEmpty());
          pPreview->RevertAllChanges();
          EXPECT_EQ(drawingText(*m_pDb), before) << "after the revert of round " << round;
        }
        // The last step is left standing: the end of the preview takes it back.
        runStep(*pPreview, drag, allIds());
      }
      // The preview's smart pointer went out of scope at the brace above, so its destructor has
      // run by now.
      EXPECT_EQ(drawingText(*m_pDb), before) << "after the end of the preview";
      EXPECT_EQ(m_pDb->numActiveTransactions(), transactions);
      EXPECT_EQ(m_pDb->undoRecording(), recording);
    }
}

// The preview is created while a transaction of the caller is already active, and its rollback
// must stop at that one.
TEST_F(DraggingPreview, AnOpenTransactionOfTheCommandStaysOpenAndKeepsItsOwnChanges)
{
  m_pDb->startTransaction();
  const std::string before = drawingText(*m_pDb);
  {
    CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
    runStep(*pPreview, dragCases()[0], allIds());
    pPreview->RevertAllChanges();
  }
  // Exactly 1: a transaction left over from the preview would give 2, and a rollback that went too
  // far would give 0.
  EXPECT_EQ(m_pDb->numActiveTransactions(), 1);
  EXPECT_EQ(drawingText(*m_pDb), before);
  // The test opened this transaction itself and ends it before the fixture lets go of the drawing.
  m_pDb->abortTransaction();
}

// With no factory registered there is no preview database, so each object's own answer to cloning
// decides between a clone in memory and the drawing's object.
TEST_F(DraggingPreview, WithoutFactoriesObjectsAreHandedOutByTheirAnswerToCloning)
{
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformCopy);
  EXPECT_TRUE(pPreview->GetClonedDatabase().isNull());
  EXPECT_EQ(pPreview->GetOriginalDatabase().get(), m_pDb.get());
  EXPECT_EQ(pPreview->GetTransformType(), CWyDraggingPreview::kTransformCopy);
  EXPECT_EQ(pPreview->GetObjectsForDragging().size(), allIds().size());
  pPreview->BeginModification();
  // The refusing line is changed in place during a drag, which is why the revert has to restore
  // the drawing itself and not merely drop clones.
  const OdDbObjectPtr pRefusing = pPreview->GetObjectForWrite(m_refusingId);
  const OdDbObjectPtr pClonable = pPreview->GetObjectForWrite(m_clonableId);
  EXPECT_EQ(pRefusing->objectId(), m_refusingId) << "the drawing's own object";
  EXPECT_TRUE(pClonable->objectId().isNull()) << "an in-memory clone";
  EXPECT_NE(pClonable.get(), m_clonableId.openObject().get());
  // A second ask gives the same clone, so changes made in several places of one step gather on one
  // object.
  EXPECT_EQ(pPreview->GetObjectForWrite(m_clonableId).get(), pClonable.get()) << "asked again";
  EXPECT_EQ(pPreview->GetObjectForRead(m_clonableId).get(), pClonable.get());
  // An id that was not asked for writing is read straight from the drawing; reading does not make
  // a clone.
  EXPECT_EQ(pPreview->GetObjectForRead(m_fixtureIds[0]).get(), m_fixtureIds[0].openObject().get());
  EXPECT_TRUE(pPreview->GetObjectForWrite(OdDbObjectId()).isNull());
  EXPECT_TRUE(pPreview->GetObjectForRead(OdDbObjectId()).isNull());
  pPreview->EndModification();
  // False stands for no failure here; the test of the failing evaluation gets true.
  EXPECT_FALSE(pPreview->Evaluate());

  // Recorded in id order, whatever the order of the asks.
  OdArray<OdDbEntityPtr> expected;
  // The map sorts by id, so the expected list does not depend on the order in which the pairs are
  // written or were asked for.
  for (const auto& [id, pObject] : std::map<OdDbObjectId, OdDbObjectPtr>{{m_refusingId, pRefusing},
                                                                         {m_clonableId, pClonable}})
    expected.append(OdDbEntity::cast(pObject.get()));
  const OdArray<OdDbEntityPtr> drawn = pPreview->GetModifiedEntities();
  // Asserted, because the loop below indexes both arrays with the size of the first.
  ASSERT_EQ(drawn.size(), expected.size());
  for (unsigned int i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].get(), expected[i].get()) << i;
}

// The table shows that 0x2 is the condition for the database and evaluation bits: 0xC carries 0x4
// and 0x8 but has no effect, while 0x6 gives the database and 0xA the evaluation.
TEST_F(DraggingPreview, OverridesTakePartByTheirStateBits)
{
  struct Case
  {
    OdUInt32 state;
    bool kept, database, evaluation, image;
  };
  const Case cases[] = {
    {0x0, false, false, false, false}, {0x1, false, false, false, true}, {0x4, false, false, false, false},
    {0x8, false, false, false, false}, {0xC, false, false, false, false}, {0x2, true, false, false, false},
    {0x6, true, true, false, false},   {0xA, true, false, true, false},  {0xF, true, true, true, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.state);
    Factory factory(c.state);
    CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
    EXPECT_EQ(pPreview->GetClonedDatabase().isNull(), !c.database);
    EXPECT_EQ(pPreview->NeedEvaluation(), c.evaluation);
    pPreview->BeginModification();
    pPreview->EndModification();
    // One step was opened, so a kept override counts one begin and a dropped one none.
    EXPECT_EQ(factory.calls.begin, c.kept ? 1 : 0);
    // The two cloning calls come as a pair during Create, and just for an override that asks for
    // the preview database.
    EXPECT_EQ(factory.calls.beginClone, c.database ? 1 : 0);
    EXPECT_EQ(factory.calls.endClone, c.database ? 1 : 0);
  }
}

// The first half has a factory that makes no override although its state is 0x6; the second adds
// one that throws while the first is still registered.
TEST_F(DraggingPreview, FactoriesWithoutAnOverrideAreSkippedAndAThrowingOneLeavesThePreviewEmpty)
{
  Factory none(0x6);
  none.m_bNone = true;
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  EXPECT_TRUE(pPreview->GetClonedDatabase().isNull());

  Factory throwing(0x6);
  throwing.m_bThrows = true;
  // The preview was set up by Create before this call. Finding it empty afterwards shows that Set
  // drops the old selection before it asks the factories and leaves nothing half built.
  EXPECT_EQ(errorOf([&] { pPreview->Set(allIds(), CWyDraggingPreview::kTransformMove); }), eInvalidInput);
  EXPECT_TRUE(pPreview->GetOriginalDatabase().isNull());
  EXPECT_TRUE(pPreview->GetObjectsForDragging().isEmpty());
}

// Four selections on one preview, in turn: empty, null id first, an erased source with a preview
// database, and the same source without one.
TEST_F(DraggingPreview, EmptyOrFreeOrErasedSelectionsSetNothingUp)
{
  Factory factory(0x6);
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(OdDbObjectIdArray(), CWyDraggingPreview::kTransformMove);
  EXPECT_TRUE(pPreview->GetOriginalDatabase().isNull());
  EXPECT_TRUE(pPreview->GetClonedDatabase().isNull());
  EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty());
  EXPECT_EQ(factory.calls.beginClone, 0);
  // There is no expectation for this call: reverting a preview with no drawing must simply not
  // throw.
  pPreview->RevertAllChanges();

  // A valid second id does not help; with a null id in front no drawing is found and nothing is
  // set up.
  OdDbObjectIdArray nullFirst;
  nullFirst.append(OdDbObjectId());
  nullFirst.append(m_clonableId);
  pPreview->Set(nullFirst, CWyDraggingPreview::kTransformMove);
  EXPECT_TRUE(pPreview->GetOriginalDatabase().isNull());

  // An erased source cannot be cloned: the SDK's error reaches the caller
  // and the drawing keeps its state.
  m_clonableId.openObject(OdDb::kForWrite)->erase(true);
  // Taken after the erase, so that the comparison below shows what Set did and not the erase
  // itself.
  const std::string before = drawingText(*m_pDb);
  EXPECT_NE(errorOf([&] { pPreview->Set(allIds(), CWyDraggingPreview::kTransformMove); }), eOk);
  EXPECT_TRUE(pPreview->GetClonedDatabase().isNull());
  EXPECT_EQ(drawingText(*m_pDb), before);

  // Without a preview database an erased source is handed out as nothing.
  Factory plain(0x2);
  // With the 0x6 factory gone, the 0x2 one is left: its override is kept but asks for no preview
  // database, so the erased source is not cloned and Set succeeds.
  CWyDraggingPreview::RemoveFactory(&factory);
  pPreview->Set(allIds(), CWyDraggingPreview::kTransformMove);
  pPreview->BeginModification();
  EXPECT_TRUE(pPreview->GetObjectForWrite(m_clonableId).isNull());
  pPreview->EndModification();
}

// The settings are changed before Create because the preview database takes them over while it is
// being set up; a later change would not be covered by this test.
TEST_F(DraggingPreview, ThePreviewDatabaseTakesTheUnitsAndLayerZeroColourOfTheDrawing)
{
  m_pDb->setLUNITS(4);
  m_pDb->setAUNITS(2);
  m_pDb->setLUPREC(3);
  m_pDb->setAUPREC(5);
  m_pDb->setANGBASE(0.25);
  m_pDb->setANGDIR(true);
  m_pDb->setUNITMODE(1);
  m_pDb->setDIMZIN(8);
  OdCmColor green;
  green.setColorIndex(3);
  // The record is open for writing just for this statement; the temporary pointers release it
  // before Create reads the layer.
  OdDbLayerTableRecord::cast(m_pDb->getLayerZeroId().openObject(OdDb::kForWrite).get())->setColor(green);

  Factory factory(0x6);
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  const OdDbDatabasePtr pCopy = pPreview->GetClonedDatabase();
  ASSERT_FALSE(pCopy.isNull());
  EXPECT_EQ(pCopy->getLUNITS(), 4);
  EXPECT_EQ(pCopy->getAUNITS(), 2);
  EXPECT_EQ(pCopy->getLUPREC(), 3);
  EXPECT_EQ(pCopy->getAUPREC(), 5);
  EXPECT_EQ(pCopy->getANGBASE(), 0.25);
  EXPECT_TRUE(pCopy->getANGDIR());
  EXPECT_EQ(pCopy->getUNITMODE(), 1);
  EXPECT_EQ(pCopy->getDIMZIN(), 8);
  const OdDbLayerTableRecordPtr pZero = OdDbLayerTableRecord::cast(pCopy->getLayerZeroId().openObject().get());
  EXPECT_EQ(pZero->color().colorIndex(), 3);
  EXPECT_TRUE(pCopy->undoRecording());

  // The copies are the drawing's entities in model space of the copy, drawn
  // as they are when nothing was changed; the text is among them.
  const OdArray<OdDbEntityPtr> drawn = pPreview->GetModifiedEntities();
  // All twelve are there, the refusing line included: its refusal concerns the single clone for
  // dragging, not the cloning into the preview database.
  EXPECT_EQ(drawn.size(), allIds().size());
  int texts = 0;
  for (const OdDbEntityPtr& pEntity : drawn)
  {
    EXPECT_EQ(pEntity->database(), pCopy.get());
    texts += pEntity->isKindOf(OdDbText::desc());
  }
  EXPECT_EQ(texts, 1);
}

// The second override has no part in the preview database, so the equal counters show that the
// revert reaches overrides by being kept, not by using the database.
TEST_F(DraggingPreview, TheRevertReturnsThePreviewDatabaseToItsStateAfterCloningAndTellsEveryOverride)
{
  Factory first(0x6), second(0x2);
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  // The reference is written after Create, as the state right after cloning is what a revert has
  // to bring back.
  const std::string cloned = drawingText(*pPreview->GetClonedDatabase());
  for (const DragCase& drag : dragCases())
  {
    SCOPED_TRACE(drag.name);
    // The counter runs on over the six cases, so each case compares with the value it started
    // from.
    const int reverts = first.calls.revert;
    runStep(*pPreview, drag, allIds());
    pPreview->RevertAllChanges();
    EXPECT_EQ(drawingText(*pPreview->GetClonedDatabase()), cloned);
    EXPECT_EQ(pPreview->GetClonedDatabase()->numActiveTransactions(), 0);
    EXPECT_EQ(first.calls.revert, reverts + 1);
    EXPECT_EQ(second.calls.revert, first.calls.revert);
  }
  // A new Set drops the overrides before its revert: they are not told.
  const int reverts = first.calls.revert;
  pPreview->Set(allIds(), CWyDraggingPreview::kTransformMove);
  EXPECT_EQ(first.calls.revert, reverts);
}

// Just one entity is dragged; the override names a second as its dependency, and the drawn set
// therefore has two.
TEST_F(DraggingPreview, DependenciesAreClonedWithTheDraggedEntities)
{
  Factory factory(0x6);
  factory.dependencies.append(m_fixtureIds[3]);
  OdDbObjectIdArray dragged;
  dragged.append(m_fixtureIds[0]);
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(dragged, CWyDraggingPreview::kTransformMove);
  EXPECT_EQ(pPreview->GetModifiedEntities().size(), 2u);
  // The id is that of the drawing, yet the object lives in the copy: the preview translates source
  // ids for its callers.
  EXPECT_EQ(pPreview->GetObjectForRead(m_fixtureIds[3])->database(), pPreview->GetClonedDatabase().get());
}

// One id is set again and again with different objects. Each call replaces the earlier record, so
// a case does not see the entities of the one before it.
TEST_F(DraggingPreview, RecordedEntitiesFollowTheSettersRules)
{
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  // These two lines are never appended to a database, so they have no id that could belong to
  // another object.
  const OdDbEntityPtr a = newLine({0, 0, 0}, {1, 0, 0}, false);
  const OdDbEntityPtr b = newLine({0, 1, 0}, {1, 1, 0}, false);
  struct Case
  {
    const char* name;
    std::vector<OdDbObjectPtr> given;
    std::vector<OdDbEntity*> drawn;
    OdDbEntity* handedOut;
  };
  // The first belongs to a different id than the one being set and is left out; the second is the
  // object of that very id and is accepted.
  const OdDbObjectPtr resident = m_fixtureIds[1].openObject();
  const OdDbObjectPtr own = m_clonableId.openObject();
  // For {resident, a} the resident is passed over, so a is both drawn and handed out. The object
  // handed out is the first one that was accepted, as swapping a and b shows.
  const Case cases[] = {
    {"a then b", {a, b}, {a.get(), b.get()}, a.get()},
    {"b then a", {b, a}, {b.get(), a.get()}, b.get()},
    {"a resident object of another id", {resident, a}, {a.get()}, a.get()},
    {"the object of the id itself", {own}, {static_cast<OdDbEntity*>(own.get())},
     static_cast<OdDbEntity*>(own.get())},
    {"nulls", {OdDbObjectPtr(), b}, {b.get()}, b.get()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdArray<OdDbObjectPtr> given;
    for (const OdDbObjectPtr& p : c.given)
      given.append(p);
    pPreview->SetModifiedObjects(m_clonableId, given);
    EXPECT_EQ(pPreview->GetObjectForWrite(m_clonableId).get(), c.handedOut);
    const OdArray<OdDbEntityPtr> drawn = pPreview->GetModifiedEntities();
    ASSERT_EQ(drawn.size(), c.drawn.size());
    for (unsigned int i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i].get(), c.drawn[i]) << i;
  }
  // A null object is an entry that is never drawn.
  pPreview->SetModifiedObject(m_clonableId, OdDbObjectPtr());
  EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty());
  pPreview->SetModifiedObject(m_clonableId, OdDbObjectPtr(a.get()));
  EXPECT_EQ(pPreview->GetModifiedEntities().size(), 1u);
  // An object that is no entity cannot be recorded.
  const OdDbObjectPtr pLayer = m_pDb->getLayerZeroId().openObject();
  // The layer record is refused on both ways in, when it is set as a result and when it is asked
  // for writing by its own id.
  EXPECT_EQ(errorOf([&] { pPreview->SetModifiedObject(m_clonableId, pLayer); }), eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { pPreview->GetObjectForWrite(m_pDb->getLayerZeroId()); }), eNotThatKindOfClass);
  pPreview->RevertAllChanges();
  EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty());
}

// The failing override is registered first with status 7, so the count of the good one shows that
// a failure does not cut the round short.
TEST_F(DraggingPreview, AFailedEvaluationEmptiesTheDrawnSetUntilTheNextGoodOne)
{
  Factory failing(0x2, 7), good(0x2);
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  pPreview->BeginModification();
  moveAll(*pPreview, allIds(), {1, 0, 0});
  pPreview->EndModification();
  EXPECT_TRUE(pPreview->Evaluate());
  EXPECT_EQ(good.calls.evaluate, 1) << "evaluated after the failure too";
  EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty());
  // The status is changed in the live override, not in the factory, since the preview already
  // holds its overrides. The same entities come back without a new step, so the failure hid them
  // and did not discard them.
  failing.made.front()->status = 0;
  EXPECT_FALSE(pPreview->Evaluate());
  EXPECT_EQ(pPreview->GetModifiedEntities().size(), allIds().size());
}

// The result depends on the order: dropping the first of twelve and then keeping one leaves
// all[1]. The other way round, one entity would be kept and then dropped, and the set would be
// empty.
TEST_F(DraggingPreview, OverridesFilterTheDrawnSetInTheirOrder)
{
  Factory dropFirst(0x2), keepOne(0x2);
  dropFirst.filter = [](OdArray<OdDbEntityPtr>& entities) { entities.removeAt(0); };
  keepOne.filter = [](OdArray<OdDbEntityPtr>& entities) { entities.resize(1); };
  CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
  pPreview->BeginModification();
  moveAll(*pPreview, allIds(), {1, 0, 0});
  pPreview->EndModification();
  // The filters are switched off in the live overrides for this one call to get the unfiltered
  // list, and have to be put back before the filtered one is asked for.
  const OdArray<OdDbEntityPtr> all = [&] {
    keepOne.made.front()->filter = nullptr;
    dropFirst.made.front()->filter = nullptr;
    return pPreview->GetModifiedEntities();
  }();
  dropFirst.made.front()->filter = dropFirst.filter;
  keepOne.made.front()->filter = keepOne.filter;
  const OdArray<OdDbEntityPtr> drawn = pPreview->GetModifiedEntities();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].get(), all[1].get());
}

// The refusing line is the one to watch, because it is handed out as the drawing's own object and
// moved in place.
TEST_F(DraggingPreview, TheEndRedrawsTheDrawingsOwnObjectsThatWereHandedOut)
{
  // The mark is cleared first; otherwise the one found at the end could stem from making or
  // appending the line.
  OdDbLinePtr(OdDbLine::cast(m_refusingId.openObject(OdDb::kForWrite).get()))->recordGraphicsModified(false);
  {
    CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(allIds(), CWyDraggingPreview::kTransformMove);
    pPreview->BeginModification();
    moveAll(*pPreview, allIds(), {1, 0, 0});
    pPreview->EndModification();
  }
  const OdDbEntityPtr pRefusing = OdDbEntity::cast(m_refusingId.openObject().get());
  EXPECT_TRUE(pRefusing->isGraphicsModified());
  // The step had moved the line to (31, 0, 0). The end takes the move back and still marks the
  // line for redrawing, since the screen may show it elsewhere.
  EXPECT_EQ(OdDbLine::cast(pRefusing.get())->startPoint(), OdGePoint3d(30, 0, 0));
}

// The factory registers itself when constructed, so the explicit AddFactory makes a second, equal
// entry and each Create asks it twice.
TEST(DraggingPreviewFactories, TheRegistryIgnoresNullAndRemovesTheFirstEqualEntry)
{
  CWyFakeHost host;
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbObjectIdArray ids;
  ids.append(DbTest::appendToModelSpace(pDb.get(), newLine({0, 0, 0}, {1, 0, 0}, false)));
  Factory factory(0x2);
  CWyDraggingPreview::AddFactory(&factory);
  CWyDraggingPreview::AddFactory(nullptr);
  CWyDraggingPreview::RemoveFactory(nullptr);
  // Counts registry entries indirectly: the list is cleared, a preview is created and dropped at
  // once, and each entry has made one override.
  const auto overridesMade = [&] {
    factory.made.clear();
    CWyDraggingPreview::Create(ids, CWyDraggingPreview::kTransformMove);
    return factory.made.size();
  };
  EXPECT_EQ(overridesMade(), 2u) << "no duplicate check";
  // Takes away one of the two equal entries, not both.
  CWyDraggingPreview::RemoveFactory(&factory);
  EXPECT_EQ(overridesMade(), 1u);
  Factory other(0x2);
  // The first call undoes the registration made by the constructor of other; the second finds no
  // entry and must not touch the remaining factory.
  CWyDraggingPreview::RemoveFactory(&other);
  CWyDraggingPreview::RemoveFactory(&other);
  EXPECT_EQ(overridesMade(), 1u) << "a factory that is not registered is ignored";
}
