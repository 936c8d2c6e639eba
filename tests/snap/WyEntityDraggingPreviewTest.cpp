// The entity dragging preview: the choice of the image preview, the
// databases' threading mode while it is active, the drag step through a
// modifier, and the tracker that paints the image (checked on pixels that
// Qt paints under the offscreen platform).
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QThread>

#include "host/FakeCommandContext.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeTrackerContext.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "host/FakeViewUcs.h"
#include "snap/DraggingPreviewFixtures.h"
#include "snap/WyEntityPreviewTracker.h"
#include "support/DbTestUtil.h"
#include "support/ErrorOf.h"

namespace
{
// The application's image preview: it keeps what it is given and answers
// the image the test sets.
class ImagePreview : public CWyEntityPreview
{
public:
  // Of the modifier and the position it is just noted whether they were given. The position
  // pointer belongs to the caller and is not kept.
  void Init(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier, const OdGePoint3d* pPosition,
            double value) override
  {
    ++initIdsCalls;
    initIds = ids;
    bModifierNull = modifier.IsNull();
    bHadPosition = pPosition != nullptr;
    initValue = value;
  }
  void Init(const OdArray<OdDbEntityPtr>& entities) override
  {
    ++initEntitiesCalls;
    initEntities = entities;
  }
  // The view is remembered as a plain pointer for comparison and is not owned.
  void SetView(CWyView* pView) override
  {
    ++setViewCalls;
    pLastView = pView;
  }
  void Refresh() override { ++refreshCalls; }
  void Terminate() override { ++terminateCalls; }
  // The answer follows the image member, so a test takes the image away by assigning an empty
  // QImage.
  bool HasImage() const override { return !image.isNull(); }
  QImage GetImage() const override { return image; }

  int initIdsCalls = 0, initEntitiesCalls = 0, setViewCalls = 0, refreshCalls = 0, terminateCalls = 0;
  OdDbObjectIdArray initIds;
  OdArray<OdDbEntityPtr> initEntities;
  bool bModifierNull = true;
  bool bHadPosition = false;
  double initValue = 0.0;
  CWyView* pLastView = nullptr;
  QImage image;
};

// Registration lasts as long as the object, so the scope of a factory decides which tests and
// blocks have an image preview at all. Copying is ruled out because the registry knows the object
// by its address, and the destructor of a copy would remove an entry that was never added.
class PreviewFactory : public CWySelectionSetPreviewFactory
{
public:
  PreviewFactory() { CWyEntityPreview::AddFactory(this); }
  ~PreviewFactory() override { CWyEntityPreview::RemoveFactory(this); }
  PreviewFactory(const PreviewFactory&) = delete;
  PreviewFactory& operator=(const PreviewFactory&) = delete;

  // The extra reference in made keeps each preview readable after the dragging preview has
  // terminated and released it.
  CWyEntityPreviewPtr CreatePreview() override
  {
    OdSmartPtr<ImagePreview> pPreview = OdRxObjectImpl<ImagePreview>::createObject();
    made.push_back(pPreview);
    return CWyEntityPreviewPtr(pPreview.get());
  }
  // Null until the first preview was made; it does not say whether that preview is still in use.
  ImagePreview* last() const { return made.empty() ? nullptr : made.back().get(); }

  std::vector<OdSmartPtr<ImagePreview>> made;
};

// The minimum count a test needs, put back afterwards.
class MinEntityCount
{
public:
  // The count is a static member shared by the whole test program. The old value is saved in the
  // initializer list, before the body overwrites it.
  explicit MinEntityCount(int count) : m_saved(CWyEntityDraggingPreview::s_iMinEntityCount)
  {
    CWyEntityDraggingPreview::s_iMinEntityCount = count;
  }
  ~MinEntityCount() { CWyEntityDraggingPreview::s_iMinEntityCount = m_saved; }
  MinEntityCount(const MinEntityCount&) = delete;
  MinEntityCount& operator=(const MinEntityCount&) = delete;

private:
  int m_saved;
};

// The cast is unchecked and holds just for previews made by CWyEntityDraggingPreview::Create. The
// returned pointer has its own reference, so it may be used as a temporary in a longer expression.
OdSmartPtr<CWyEntityDraggingPreview> entityPreview(const CWyDraggingPreviewPtr& pPreview)
{
  return OdSmartPtr<CWyEntityDraggingPreview>(static_cast<CWyEntityDraggingPreview*>(pPreview.get()));
}

// Moves the entity in place and returns the same pointer, so a modifier built on it changes the
// object it was handed. Null passes through untouched.
OdDbEntityPtr moved(const OdDbEntityPtr& pEntity, const OdGeVector3d& offset)
{
  if (pEntity)
    pEntity->transformBy(OdGeMatrix3d::translation(offset));
  return pEntity;
}

// Tests share 100 lines standing at x = 0 to 99 from y = 0 to 1, so a shift in y is easy to
// detect. The document points to the other fakes without owning them; it is declared last and so
// destroyed before them.
class EntityDraggingPreview : public ::testing::Test
{
protected:
  // A drawing of count lines, every third refusing to be cloned, shown on a
  // 1920 x 1080 device, with 8 ideal threads' worth of minimum count.
  void SetUp() override
  {
    m_pDb = DbTest::newDatabase();
    for (int i = 0; i < 100; ++i)
      m_ids.append(DbTest::appendToModelSpace(m_pDb.get(), newLine({double(i), 0, 0}, {double(i), 1, 0}, i % 3 == 0)));
    // With the minimum count of 40 this size gives a threshold of 75: 2,073,600 / 1.1e6 * 40 is
    // about 75.4.
    m_device.m_dWidth = 1920;
    m_device.m_dHeight = 1080;
    m_document.m_pDevice = &m_device;
    m_document.m_pInputPointManager = &m_manager;
    m_document.m_pActiveView = &m_view;
    m_view.m_bActive = true;
  }

  // The count must not exceed the 100 lines made in SetUp.
  OdDbObjectIdArray firstIds(unsigned int count) const
  {
    OdDbObjectIdArray ids;
    for (unsigned int i = 0; i < count; ++i)
      ids.append(m_ids[i]);
    return ids;
  }

  MinEntityCount m_minCount{40};
  CWyFakeHost m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectIdArray m_ids;
  CWyFakeVectorizeDevice m_device;
  CWyFakeInputPointManager m_manager;
  CWyFakeView m_view;
  CWyFakeDocument m_document;
};
} // namespace

// Runs without the fixture, which would replace the count by 40. It also relies on each
// MinEntityCount having put the original value back.
TEST(EntityDraggingPreviewCount, TheMinimumCountIsFiveTimesTheIdealThreadCount)
{
  EXPECT_EQ(CWyEntityDraggingPreview::s_iMinEntityCount, 5 * QThread::idealThreadCount());
}

TEST(EntityDraggingPreviewCount, TheThresholdGrowsWithTheDeviceAreaRoundedHalfUp)
{
  // Expected counts from Python's fractions: t = max(1, a / 1.1e6) * 40,
  // rounded half up.
  struct Case
  {
    double width, height;
    int threshold;
  };
  // The pair 1113749 and 1113750 sits at the rounding edge: 40.49996 stays 40 and 40.5 becomes 41.
  // Areas below 1.1e6 keep the factor 1, a NaN area counts as the minimum too, and an area that
  // overflows to infinity is capped at the largest int.
  const Case cases[] = {
    {1920, 1080, 75},  {1000, 1000, 40}, {1099999, 1, 40}, {1100000, 1, 40}, {1113749, 1, 40},
    {1113750, 1, 41},  {0, 0, 40},       {3840, 2160, 302},
    // Past 32 bits the area is not wrapped: 2^32 pixels give 156180.6.
    {65536, 65536, 156181}, {std::nan(""), 1, 40}, {1e300, 1e300, std::numeric_limits<int>::max()},
  };
  // Pins the minimum, since the default depends on the threads of the machine that runs the test.
  MinEntityCount count(40);
  for (const Case& c : cases)
    EXPECT_EQ(CWyEntityDraggingPreview::ImageThreshold(c.width, c.height), c.threshold)
      << c.width << " x " << c.height;
}

// The rows show the precedence: the host option 0x400 wins even with suppressed dialogs,
// suppressed dialogs win over force and a count of 100, force wins over the count, and last the
// count is compared with the threshold of 75.
TEST_F(EntityDraggingPreview, TheImagePreviewIsChosenByHostOptionCommandContextForceAndCount)
{
  struct Case
  {
    const char* name;
    OdUInt32 options;
    int commandContext; // 0 none, 1 dialogs allowed, 2 dialogs suppressed
    bool force;
    unsigned int count;
    bool image;
  };
  // The edge belongs to the image: 74 objects are too few and 75 are enough. 0x3FF has the bits
  // below 0x400 set, and none of them switches the image on.
  const Case cases[] = {
    {"option 0x400, one object", 0x400, 2, false, 1, true},
    {"other options only", 0x3FF, 0, false, 1, false},
    {"suppressed dialogs win over force", 0, 2, true, 100, false},
    {"force, one object", 0, 1, true, 1, true},
    {"one below the threshold", 0, 1, false, 74, false},
    {"at the threshold", 0, 1, false, 75, true},
    {"at the threshold without a command context", 0, 0, false, 75, true},
  };
  PreviewFactory factory;
  CWyFakeCommandContext context;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_host.hostAppServices.m_optionFlags = c.options;
    context.m_bDialogSuppressed = c.commandContext == 2;
    // Value 0 stands for a document without a command context, which is treated like one that
    // allows dialogs.
    m_document.m_pCommandContext = c.commandContext ? &context : nullptr;
    const CWyDraggingPreviewPtr pPreview =
      CWyEntityDraggingPreview::Create(firstIds(c.count), &m_document, CWyDraggingPreview::kTransformMove, c.force);
    EXPECT_EQ(entityPreview(pPreview)->IsPreviewActive(), c.image);
    // The preview of the previous row ended with its loop pass, so the count is 0 or 1 and does
    // not add up.
    EXPECT_EQ(m_manager.trackers.size(), c.image ? 1u : 0u);
  }
  EXPECT_TRUE(m_manager.trackers.empty()) << "every tracker goes with its preview";
}

// Both the host option and force ask for the image here, so the missing factory is the sole reason
// for getting none.
TEST_F(EntityDraggingPreview, WithoutAFactoryNoImagePreviewIsUsed)
{
  m_host.hostAppServices.m_optionFlags = 0x400;
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(m_ids, &m_document, CWyDraggingPreview::kTransformMove, true);
  EXPECT_FALSE(entityPreview(pPreview)->IsActive());
  EXPECT_TRUE(m_manager.trackers.empty());
}

// Two objects are far below the threshold and nothing is forced by the caller. The override's
// state is 0x1 without 0x2, so its wish counts even though the override itself is not kept.
TEST_F(EntityDraggingPreview, AnOverrideThatAsksForTheImageForcesIt)
{
  PreviewFactory images;
  Factory overrides(0x1);
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(firstIds(2), &m_document, CWyDraggingPreview::kTransformMove, false);
  EXPECT_TRUE(entityPreview(pPreview)->IsActive());
}

TEST_F(EntityDraggingPreview, BothDatabasesRunInModeOneWhileTheImageIsActive)
{
  PreviewFactory images;
  Factory overrides(0x6);
  // The drawing starts in a mode that is neither the rendering mode nor the single-threaded one,
  // so putting back the saved mode can be told from a reset to a default.
  m_pDb->setMultiThreadedMode(OdDb::kMTLoading);
  {
    // All 100 lines are dragged, which is above 75, so the image becomes active without force.
    const CWyDraggingPreviewPtr pPreview =
      CWyEntityDraggingPreview::Create(m_ids, &m_document, CWyDraggingPreview::kTransformMove, false);
    const OdDbDatabasePtr pCopy = pPreview->GetClonedDatabase();
    ASSERT_FALSE(pCopy.isNull());
    EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kMTRendering);
    EXPECT_EQ(pCopy->multiThreadedMode(), OdDb::kMTRendering);
    ASSERT_EQ(m_manager.trackers.size(), 1u);

    entityPreview(pPreview)->UninitPreview();
    EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kMTLoading);
    // The copy gets back the mode it had itself, not that of the drawing.
    EXPECT_EQ(pCopy->multiThreadedMode(), OdDb::kSTMode);
    EXPECT_TRUE(m_manager.trackers.empty());
    EXPECT_EQ(images.last()->terminateCalls, 1);

    // Starting again makes a new image preview instead of reviving the terminated one, and saves
    // the drawing's mode once more for the end of the block.
    entityPreview(pPreview)->InitPreview(&m_document, true);
    EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kMTRendering);
    EXPECT_EQ(images.made.size(), 2u);
  }
  // This time the destructor did the work, as UninitPreview was not called after the second start.
  EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kMTLoading);
  EXPECT_TRUE(m_manager.trackers.empty());
}

// One preview is used for all cases, with a revert after each, so every case also shows that the
// one before it left nothing behind.
TEST_F(EntityDraggingPreview, AStepThroughTheModifierDrawsWhatItGivesAndTheRevertKeepsTheDrawing)
{
  const OdGeVector3d offset(0, 10, 0);
  struct Case
  {
    const char* name;
    std::function<void(CWyEntityDraggingPreview&, const OdDbObjectIdArray&)> step;
    unsigned int drawn;
    // How many of the drawn lines were moved.
    unsigned int moved;
  };
  // An empty cancel test: the step runs through all ids.
  const CWyEntityDraggingPreview::CancelTest never;
  int asked = 0;
  // Answers false, false and then true: the third question cancels the step, and no further one
  // may follow.
  const CWyEntityDraggingPreview::CancelTest afterTwo = [&asked] { return ++asked > 2; };
  const Case cases[] = {
    {"single: moved",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       p.Modify(ids, [&](OdDbEntityPtr e) { return moved(e, offset); }, never, nullptr, 0.0);
     },
     6, 6},
    {"single: null drops the entity",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // For the single form a null result means that the entity is not drawn.
       p.Modify(ids, [](OdDbEntityPtr) { return OdDbEntityPtr(); }, never, nullptr, 0.0);
     },
     0, 0},
    {"multiple: empty keeps the changed entity",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Here an empty array does not drop the entity, unlike null in the single form: the entity
       // is kept with the change made to it.
       p.ModifyMultiple(ids, [&](OdDbEntityPtr e) { moved(e, offset); return OdArray<OdDbEntityPtr>(); }, never,
                        nullptr, 0.0);
     },
     6, 6},
    {"multiple: the entity and a copy",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Each of the six entities gives itself and a moved clone, so 12 are drawn and 6 of them
       // count as moved.
       p.ModifyMultiple(ids,
                        [&](OdDbEntityPtr e) {
                          OdArray<OdDbEntityPtr> both;
                          both.append(e);
                          both.append(moved(OdDbEntity::cast(e->clone().get()), offset));
                          return both;
                        },
                        never, nullptr, 0.0);
     },
     12, 6},
    {"cancelled after two",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Entities had already been moved when the cancel came, yet none is drawn; the revert below
       // has to take those moves back as well.
       asked = 0;
       p.Modify(ids, [&](OdDbEntityPtr e) { return moved(e, offset); }, afterTwo, nullptr, 0.0);
     },
     0, 0},
    {"no modifier",
     [&](CWyEntityDraggingPreview& p, const OdDbObjectIdArray& ids) {
       // Goes through ModifyImpl directly, the way in that accepts a ready modifier, here an empty
       // one.
       p.ModifyImpl(ids, CWyEntityDraggingPreviewModifier(), never, nullptr, 0.0);
     },
     0, 0},
  };
  const std::string before = drawingText(*m_pDb);
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(firstIds(6), &m_document, CWyDraggingPreview::kTransformMove, false);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.step(*entityPreview(pPreview), firstIds(6));
    const OdArray<OdDbEntityPtr> drawn = pPreview->GetModifiedEntities();
    ASSERT_EQ(drawn.size(), c.drawn);
    unsigned int movedLines = 0;
    for (const OdDbEntityPtr& pEntity : drawn)
      movedLines += OdDbLine::cast(pEntity.get())->startPoint().y == 10.0;
    EXPECT_EQ(movedLines, c.moved);
    pPreview->RevertAllChanges();
    EXPECT_EQ(drawingText(*m_pDb), before);
  }
  EXPECT_EQ(asked, 3) << "the cancel test stops the step at once";
}

// The preview database is in use here, so an unclosed step would show as a transaction left open
// in it.
TEST_F(EntityDraggingPreview, AModifierThatThrowsClosesTheStepAndTheDrawingComesBack)
{
  Factory overrides(0x6);
  const std::string before = drawingText(*m_pDb);
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(firstIds(6), &m_document, CWyDraggingPreview::kTransformMove, false);
  int calls = 0;
  const auto throwing = [&](OdDbEntityPtr e) {
    // Three entities are already moved when the fourth call throws, so the step fails in the
    // middle of its work.
    if (++calls == 4)
      throw OdError(eInvalidInput);
    return moved(e, {1, 1, 0});
  };
  // The error is not swallowed: Modify closes the step and passes the same error code on to the
  // caller.
  EXPECT_EQ(errorOf([&] { entityPreview(pPreview)->Modify(firstIds(6), throwing, nullptr, nullptr, 0.0); }),
            eInvalidInput);
  // Checked before the revert, because the revert would end open transactions itself and hide a
  // step that was left open.
  EXPECT_EQ(pPreview->GetClonedDatabase()->numActiveTransactions(), 0);
  pPreview->RevertAllChanges();
  // A complete step after the failed one shows that the preview is still usable.
  entityPreview(pPreview)->Modify(firstIds(6), [](OdDbEntityPtr e) { return moved(e, {0, 1, 0}); }, nullptr, nullptr,
                                  0.0);
  EXPECT_EQ(pPreview->GetModifiedEntities().size(), 6u);
  pPreview->RevertAllChanges();
  EXPECT_EQ(drawingText(*m_pDb), before);
}

// The first half has no override and the second has one with 0xA, that is kept (0x2) with
// evaluation (0x8). Which Init is called depends on that alone, since force and the ids are the
// same.
TEST_F(EntityDraggingPreview, AnActiveImageTakesTheIdsWithoutEvaluationAndTheEntitiesWithIt)
{
  PreviewFactory images;
  const OdGePoint3d position(3, 4, 0);
  const auto step = [](OdDbEntityPtr e) { return moved(e, {0, 2, 0}); };
  {
    const CWyDraggingPreviewPtr pPreview =
      CWyEntityDraggingPreview::Create(firstIds(6), &m_document, CWyDraggingPreview::kTransformMove, true);
    // Without evaluation the modifier is passed on with the ids and is not run by the library;
    // position and value go along for the image to use.
    entityPreview(pPreview)->Modify(firstIds(6), step, nullptr, &position, 2.5);
    // The reference stays valid because the factory's list shares ownership of the image preview.
    ImagePreview& image = *images.last();
    EXPECT_EQ(image.initIdsCalls, 1);
    EXPECT_EQ(image.initIds.size(), 6u);
    EXPECT_FALSE(image.bModifierNull);
    EXPECT_TRUE(image.bHadPosition);
    EXPECT_EQ(image.initValue, 2.5);
    EXPECT_EQ(image.initEntitiesCalls, 0);
    EXPECT_EQ(image.pLastView, &m_view) << "updated for the active view";
    EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty()) << "the library changed nothing";
  }
  Factory evaluated(0xA);
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(firstIds(6), &m_document, CWyDraggingPreview::kTransformMove, true);
  entityPreview(pPreview)->Modify(firstIds(6), step, nullptr, &position, 2.5);
  // With evaluation the library runs the modifier itself and hands over the six finished entities
  // instead of ids.
  ImagePreview& image = *images.last();
  EXPECT_EQ(image.initIdsCalls, 0);
  EXPECT_EQ(image.initEntitiesCalls, 1);
  EXPECT_EQ(image.initEntities.size(), 6u);
  // The number is taken before the revert, so the check counts the one termination that the revert
  // adds.
  const int terminated = image.terminateCalls;
  pPreview->RevertAllChanges();
  EXPECT_EQ(image.terminateCalls, terminated + 1);
}

// The same drag is run twice on one drawing: first with an image factory, where the ids are passed
// on, then without one, where the library moves every line itself.
TEST_F(EntityDraggingPreview, AHundredThousandDraggedLinesGoToTheImageUntouchedOrAreMovedAndTakenBack)
{
  OdDbObjectIdArray many = m_ids;
  // Carries on after the 100 lines of the fixture, so the total is 100,000, with the same share of
  // lines refusing to be cloned.
  for (int i = 100; i < 100000; ++i)
    many.append(DbTest::appendToModelSpace(m_pDb.get(), newLine({double(i), 0, 0}, {double(i), 1, 0}, i % 3 == 0)));
  const std::string before = drawingText(*m_pDb);
  const auto step = [](OdDbEntityPtr e) { return moved(e, {0, 1, 0}); };
  {
    // The factory lives in this block; once it is gone the second preview finds none and stays
    // without an image, although the count is far over the threshold.
    PreviewFactory images;
    const CWyDraggingPreviewPtr pPreview =
      CWyEntityDraggingPreview::Create(many, &m_document, CWyDraggingPreview::kTransformMove, false);
    ASSERT_TRUE(entityPreview(pPreview)->IsActive());
    entityPreview(pPreview)->Modify(many, step, nullptr, nullptr, 0.0);
    EXPECT_EQ(images.last()->initIds.size(), 100000u);
    EXPECT_TRUE(pPreview->GetModifiedEntities().isEmpty());
  }
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(many, &m_document, CWyDraggingPreview::kTransformMove, false);
  entityPreview(pPreview)->Modify(many, step, nullptr, nullptr, 0.0);
  // The set holds clones and the drawing's own refusing lines together, which is why the DXF text
  // is compared again after the revert.
  EXPECT_EQ(pPreview->GetModifiedEntities().size(), 100000u);
  pPreview->RevertAllChanges();
  EXPECT_EQ(drawingText(*m_pDb), before);
}

TEST(EntityDraggingPreviewModifier, ModifyAppendsByTheFunctionThatIsSet)
{
  const OdDbEntityPtr pLine = newLine({0, 0, 0}, {1, 0, 0}, false);
  const OdDbEntityPtr pOther = newLine({0, 1, 0}, {1, 1, 0}, false);
  struct Case
  {
    const char* name;
    CWyEntityDraggingPreviewModifier modifier;
    bool null;
    std::vector<OdDbEntity*> results;
  };
  // The single form appends its null as an element. Dropping the entity is thus left to the drag
  // step, and the modifier itself does not filter. An empty modifier appends nothing at all.
  const Case cases[] = {
    {"empty", CWyEntityDraggingPreviewModifier(), true, {}},
    {"from null", CWyEntityDraggingPreviewModifier(nullptr), true, {}},
    {"single", CWyEntityDraggingPreviewModifier::Single([&](OdDbEntityPtr) { return pOther; }), false, {pOther.get()}},
    {"single giving null", CWyEntityDraggingPreviewModifier::Single([](OdDbEntityPtr) { return OdDbEntityPtr(); }),
     false, {nullptr}},
    {"multiple",
     CWyEntityDraggingPreviewModifier::Multiple([&](OdDbEntityPtr e) {
       OdArray<OdDbEntityPtr> two;
       two.append(pOther);
       two.append(e);
       return two;
     }),
     false, {pOther.get(), pLine.get()}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.modifier.IsNull(), c.null);
    OdArray<OdDbEntityPtr> results;
    // A first element is put in beforehand, so overwriting or clearing the caller's array would
    // show; the new results start at index 1.
    results.append(pLine);
    c.modifier.Modify(pLine, results);
    ASSERT_EQ(results.size(), c.results.size() + 1) << "appended after what was there";
    // The call operator gives the same results in an array of its own, so here they start at index
    // 0.
    const OdArray<OdDbEntityPtr> fresh = c.modifier(pLine);
    ASSERT_EQ(fresh.size(), c.results.size());
    for (unsigned int i = 0; i < fresh.size(); ++i)
    {
      EXPECT_EQ(fresh[i].get(), c.results[i]);
      EXPECT_EQ(results[i + 1].get(), c.results[i]);
    }
  }
}

// Create asks the class registry for the class, so it fails with an error rather than giving a
// base object when the class is not registered.
TEST_F(EntityDraggingPreview, CreateNeedsTheRegisteredClass)
{
  CWyEntityDraggingPreview::rxUninit();
  EXPECT_EQ(errorOf([&] {
              CWyEntityDraggingPreview::Create(m_ids, &m_document, CWyDraggingPreview::kTransformMove, false);
            }),
            eNotInitializedYet);
  // Has to follow in the same test: the registration is shared by the program, and later tests
  // that call Create would fail without it.
  CWyEntityDraggingPreview::rxInit();
  const CWyDraggingPreviewPtr pPreview =
    CWyEntityDraggingPreview::Create(m_ids, &m_document, CWyDraggingPreview::kTransformMove, false);
  EXPECT_TRUE(pPreview->isKindOf(CWyEntityDraggingPreview::desc()));
  EXPECT_EQ(pPreview->GetObjectsForDragging().size(), m_ids.size());
}

TEST(EntityPreviewFactories, TheLastRegisteredFactoryMakesThePreview)
{
  // Holds because the factories of other tests remove themselves in their destructors; one left
  // behind would be seen here.
  EXPECT_EQ(CWyEntityPreview::GetFactory(), nullptr);
  EXPECT_TRUE(CWyEntityPreview::Create().isNull());
  PreviewFactory first;
  {
    // While both are registered the newer one answers. When it is destroyed at the end of the
    // block, the older one becomes the last again.
    PreviewFactory second;
    EXPECT_EQ(CWyEntityPreview::GetFactory(), &second);
    EXPECT_FALSE(CWyEntityPreview::Create().isNull());
    EXPECT_EQ(second.made.size(), 1u);
  }
  CWyEntityPreview::AddFactory(nullptr);
  EXPECT_EQ(CWyEntityPreview::GetFactory(), &first);
}

namespace
{
// A view whose output, device rectangle and viewport corners are set apart
// from its pixel size, so that each formula of the placement shows.
class PlacedView : public CWyFakeView
{
public:
  double GetOutputWidth() const override { return outputWidth; }
  double GetOutputHeight() const override { return outputHeight; }
  OdGsDCRectDouble GetDeviceRect() const override { return rect; }
  // The parameters hide the members of the same names, hence the explicit this.
  void GetViewportCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override
  {
    lowerLeft = this->lowerLeft;
    upperRight = this->upperRight;
  }

  double outputWidth = 120;
  double outputHeight = 70;
  // Pixel rows count downwards, so the second point holds the smaller y, the top. The fractions
  // make truncation visible: left 10.5 becomes 10 and top 5.25 becomes 5.
  OdGsDCRectDouble rect{OdGePoint2d(10.5, 60), OdGePoint2d(110, 5.25)};
  // These corners lie 4 pixels right of and 3 pixels below the left top of the device rectangle,
  // an offset that enters the placement when a position is set.
  OdGePoint2d lowerLeft{14.5, 60};
  OdGePoint2d upperRight{110, 8.25};
};

QImage solid(int width, int height, QColor color)
{
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

// The box of the pixels that are not transparent; empty for none.
QRect paintedBox(const QImage& image)
{
  // Uniting with a null rectangle gives the other rectangle, so the first painted pixel starts the
  // box and an unpainted image leaves it empty.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0)
        box |= QRect(x, y, 1, 1);
  return box;
}

class PreviewTracker : public ::testing::Test
{
protected:
  // Also called in the middle of a test to undo what a case has spoiled, so it has to set every
  // value that such a case changes: the active flag, the owner view and the image.
  void SetUp() override
  {
    m_view.m_bActive = true;
    m_view.m_dPixelWidth = 100;
    m_view.m_dPixelHeight = 50;
    m_preview.image = solid(10, 6, Qt::red);
    m_canvas.fill(0);
    m_context.m_pOwnerView = &m_view;
    m_context.m_pDrawingView = &m_view;
  }

  // One paint call into the canvas, from a fresh painter as the view gives.
  void draw(const CWyEntityPreviewTracker& tracker)
  {
    m_canvas.fill(0);
    QPainter painter(&m_canvas);
    m_context.m_pPainter = &painter;
    tracker.DrawTracker(&m_context, nullptr);
    // The painter dies at the end of this function, so the context must not keep its address. A
    // test that calls DrawTracker itself therefore has no painter.
    m_context.m_pPainter = nullptr;
  }

  // The snapshot of a view reads its camera through the view class's
  // abstract-view extension.
  CWyViewClassRegistration m_registration;
  CWyFakeViewUcs m_ucs;
  // Lives as a member with static storage semantics: releasing a smart pointer to it does not
  // delete it, so trackers may come and go.
  OdStaticRxObject<ImagePreview> m_preview;
  PlacedView m_view;
  CWyFakeTrackerContext m_context;
  // Larger than the output of 120 x 70 with its offset, so the small image is not cut off at the
  // canvas edge in the placement test.
  QImage m_canvas{200, 120, QImage::Format_ARGB32_Premultiplied};
};
} // namespace

// A tracker compares the view with its last snapshot. On a difference it has the image rendered
// and skips painting, because the old image would not fit the new view.
TEST_F(PreviewTracker, ItRendersForAChangedViewFirstAndPaintsOnTheNextCall)
{
  CWyEntityPreviewTracker tracker(&m_preview);
  draw(tracker);
  EXPECT_EQ(m_preview.setViewCalls, 1) << "the first call after making it renders";
  EXPECT_TRUE(paintedBox(m_canvas).isEmpty());
  draw(tracker);
  EXPECT_EQ(m_preview.setViewCalls, 1);
  EXPECT_FALSE(paintedBox(m_canvas).isEmpty());

  // Target and position move together, which is a pan: the viewing direction and distance stay the
  // same.
  m_view.m_target += OdGeVector3d(5, 0, 0);
  m_view.m_position += OdGeVector3d(5, 0, 0);
  draw(tracker);
  EXPECT_EQ(m_preview.setViewCalls, 2) << "a pan renders again";
  EXPECT_EQ(m_preview.pLastView, &m_view);
  EXPECT_TRUE(paintedBox(m_canvas).isEmpty()) << "and paints nothing";
  draw(tracker);
  EXPECT_FALSE(paintedBox(m_canvas).isEmpty());
}

TEST_F(PreviewTracker, NothingIsPaintedWithoutPainterActiveViewOrImage)
{
  CWyEntityPreviewTracker tracker(&m_preview);
  // Takes the snapshot up front. Without it the first draw would paint nothing because of the
  // changed view, and the first case would pass for the wrong reason.
  tracker.SetViewUpdated(&m_view);
  struct Case
  {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
    {"inactive view", [&] { m_view.m_bActive = false; }},
    {"no owner view", [&] { m_context.m_pOwnerView = nullptr; }},
    {"no image", [&] { m_preview.image = QImage(); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Restores what the case before has spoiled, so each row tests a single obstacle.
    SetUp();
    c.spoil();
    draw(tracker);
    EXPECT_TRUE(paintedBox(m_canvas).isEmpty());
  }
  SetUp();
  const int refreshes = m_preview.refreshCalls;
  // Called directly, because draw would supply a painter. The unchanged refresh count shows that
  // the tracker returns before it turns to the image preview.
  tracker.DrawTracker(&m_context, nullptr);
  EXPECT_EQ(m_preview.refreshCalls, refreshes) << "no painter: nothing asked";
}

TEST_F(PreviewTracker, TheImageIsCentredAndMovedByTheDrag)
{
  // The placement composed here from the view's own answers: the image's
  // corner at the truncated device rectangle's left and top, centred in the
  // output (no position) or in the view from its viewport corners, then
  // moved by the pixel offset of the drag from the view's target.
  struct Case
  {
    const char* name;
    bool hasPosition;
    OdGePoint3d position;
  };
  const Case cases[] = {
    {"no position", false, {}},
    {"at the target", true, {0, 0, 0}},
    {"dragged right and up", true, {12, 6, 0}},
    {"dragged left and down", true, {-20, -8, 0}},
  };
  const int iw = m_preview.image.width(), ih = m_preview.image.height();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWyEntityPreviewTracker tracker(&m_preview);
    // The position pointer refers to the table row, which outlives the tracker; null selects the
    // centring in the output.
    tracker.SetPreviewPosition(c.hasPosition ? &c.position : nullptr);
    tracker.SetViewUpdated(&m_view);
    draw(tracker);
    QPointF corner(10, 5);
    // For the 10 x 6 image this adds 55 and 32, so the corner lands at (65, 37).
    if (!c.hasPosition)
      corner += QPointF((120 - iw) / 2.0, (70 - ih) / 2.0);
    else
    {
      QPointF at, target;
      m_view.WorldToPixel(c.position, at);
      m_view.WorldToPixel(m_view.m_target, target);
      // At the target the last term is zero and the corner is 10 + 4 + 45 = 59 and 5 + 3 + 22 =
      // 30. The drag is then added as a difference in pixels, so the view's scale is already in
      // it.
      corner += QPointF((14.5 - 10.5) + (100 - iw) / 2.0, (8.25 - 5.25) + (50 - ih) / 2.0) + (at - target);
    }
    const QRect expected(int(std::round(corner.x())), int(std::round(corner.y())), iw, ih);
    EXPECT_EQ(paintedBox(m_canvas), expected) << corner.x() << ", " << corner.y();
  }
}

TEST(PreviewTrackerPath, LargeImagesLargerThanTheOutputTakeTheirOwnPath)
{
  struct Case
  {
    int outputWidth, outputHeight, imageWidth, imageHeight;
    bool large;
  };
  // Two conditions have to meet: the image exceeds the output in one direction, and it has a side
  // over 1024. 1000 x 1000 on 900 x 900 fails the second, 1500 x 1500 on 2000 x 2000 the first,
  // and 1024 itself is not yet large. The last row qualifies by its height alone.
  const Case cases[] = {
    {1500, 800, 2000, 100, true}, {900, 900, 1000, 1000, false}, {1024, 10, 1025, 10, true},
    {2000, 2000, 1500, 1500, false}, {1000, 100, 1024, 200, false}, {1000, 2000, 900, 2100, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CWyEntityPreviewTracker::TakesLargeImagePath(c.outputWidth, c.outputHeight, c.imageWidth,
                                                           c.imageHeight),
              c.large)
      << c.imageWidth << " x " << c.imageHeight << " on " << c.outputWidth << " x " << c.outputHeight;
}

TEST_F(PreviewTracker, ZeroAndVeryWideOutputsPaintWhereTheImageReaches)
{
  // The image's corner lands at the centring offset from the device
  // rectangle's corner (0, 0): (0 - 10) / 2, (0 - 6) / 2 on the empty output
  // (ordinary path), (32768 - 40000) / 2, (40 - 50) / 2 on the 32768-pixel
  // one (large path); the canvas shows the part right and below (0, 0).
  struct Case
  {
    const char* name;
    double outputWidth, outputHeight;
    QSize image;
    bool large;
    QRect painted;
  };
  // The ordinary path is not clipped to the output, as the empty one still shows 5 x 3 pixels. On
  // the large path the image would reach down to 45, but painting ends at the output's height of
  // 40.
  const Case cases[] = {
    {"zero output", 0, 0, {10, 6}, false, QRect(0, 0, 5, 3)},
    {"32768-pixel output", 32768, 40, {40000, 50}, true, QRect(0, 0, 200, 40)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_view.outputWidth = c.outputWidth;
    m_view.outputHeight = c.outputHeight;
    m_view.rect = OdGsDCRectDouble(OdGePoint2d(0, 0), OdGePoint2d(0, 0));
    m_preview.image = solid(c.image.width(), c.image.height(), Qt::blue);
    // Makes sure that the row really runs through the path it is meant for; otherwise a changed
    // limit would quietly turn both rows into the same test.
    EXPECT_EQ(CWyEntityPreviewTracker::TakesLargeImagePath(int(c.outputWidth), int(c.outputHeight),
                                                           c.image.width(), c.image.height()),
              c.large);
    CWyEntityPreviewTracker tracker(&m_preview);
    tracker.SetViewUpdated(&m_view);
    draw(tracker);
    EXPECT_EQ(paintedBox(m_canvas), c.painted);
  }
}

TEST_F(PreviewTracker, TheLargeImagePathPaintsWhatQtPaintsWithTheSameTransform)
{
  // A 2000 x 100 gradient on a 150 x 80 output (scaled down from the
  // 1500 x 800 of the path's table to keep the canvas small).
  m_view.outputWidth = 150;
  m_view.outputHeight = 80;
  // Left 3 and top 2 are the offset at which the expected picture is painted below.
  m_view.rect = OdGsDCRectDouble(OdGePoint2d(3, 80), OdGePoint2d(153, 2));
  QImage image(2000, 100, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      image.setPixel(x, y, qRgba(x % 256, y * 2, 255 - x % 256, 255));
  m_preview.image = image;
  ASSERT_TRUE(CWyEntityPreviewTracker::TakesLargeImagePath(150, 80, 2000, 100));
  CWyEntityPreviewTracker tracker(&m_preview);
  tracker.SetViewUpdated(&m_view);
  draw(tracker);

  QImage expected(m_canvas.size(), QImage::Format_ARGB32_Premultiplied);
  expected.fill(0);
  {
    // The expected picture is built in two steps: an image of the output's size cuts the gradient
    // to 150 x 80, and the cut piece is then painted at the device corner.
    QImage output(150, 80, QImage::Format_ARGB32_Premultiplied);
    output.fill(0);
    QPainter onOutput(&output);
    // Gives (-925, -10), so the visible part is the middle 150 columns and the middle 80 rows of
    // the gradient.
    onOutput.translate((150 - 2000) / 2.0, (80 - 100) / 2.0);
    onOutput.drawImage(0, 0, image);
    // Painting has to be finished before the image is used as the source of the next painter.
    onOutput.end();
    QPainter painter(&expected);
    painter.drawImage(3, 2, output);
  }
  // Compares whole images, so the pixels outside the output have to be untouched as well.
  EXPECT_TRUE(m_canvas == expected);
}
