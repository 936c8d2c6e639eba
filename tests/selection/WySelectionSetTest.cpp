// The records of the selection-set interface that the library itself
// defines, and the factories that make and fill a set of a document.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbGroup.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeSelectionSet.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "selection/WySelectionSet.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
TEST(WySelectionSet, RemoveInfoIsEmptyOnlyWithEveryCountZero)
{
  const CWySelectionSetImpl::RemoveInfo fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  for (int i = 0; i < 6; ++i)
  {
    CWySelectionSetImpl::RemoveInfo info;
    info.m_counts[i] = 1;
    EXPECT_FALSE(info.IsEmpty()) << i;
  }
}

TEST(WySelectionSet, ImplementationOfASet)
{
  EXPECT_EQ(ss_impl(static_cast<CWySelectionSet*>(nullptr)), nullptr);
  EXPECT_EQ(ss_impl(static_cast<const CWySelectionSet*>(nullptr)), nullptr);
  CWyFakeSelectionSet set;
  CWySelectionSet* pSet = &set;
  EXPECT_EQ(ss_impl(pSet), &set);
  // Reference counting does nothing: the set lives until it is deleted.
  pSet->addRef();
  pSet->release();
  pSet->release();
  EXPECT_EQ(set.GetEntityCount(), 0u);
}
} // namespace

namespace
{
// A document whose every new set is a fresh fake, kept for the test, which
// deletes the sets the factories hand back; the arguments of each request
// are kept.
class CWySetMakingDocument : public CWyFakeDocument
{
public:
  CWySelectionSet* CreateSelectionSet(int arg1, int arg2) override
  {
    requests.push_back({arg1, arg2});
    made.push_back(new CWyFakeSelectionSet);
    return made.back();
  }
  std::vector<std::pair<int, int>> requests;
  std::vector<CWyFakeSelectionSet*> made;
};

// Counts the look-ups of documents by database.
class CWyCountingDocumentManager : public CWyFakeDocumentManager
{
public:
  CWyDocument* GetDocumentOfDatabase(const OdDbDatabase* pDb) override
  {
    ++lookups;
    return CWyFakeDocumentManager::GetDocumentOfDatabase(pDb);
  }
  int lookups = 0;
};

class WySelectionSetFactories : public ::testing::Test
{
protected:
  void SetUp() override
  {
    host.services.m_pDocumentManager = &manager;
    document.m_pDatabase = pDb.get();
    manager.AddDocument(&document);
    device.m_pDatabase = pDb.get();
    view.m_pDevice = &device;
  }

  // The one set the document made, checked to be what the factory answered
  // and asked for with (false, 0); owned by the returned pointer.
  const CWyFakeSelectionSet& madeSet(const std::unique_ptr<CWySelectionSet>& pSet)
  {
    EXPECT_EQ(document.requests, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(document.made.size(), 1u);
    EXPECT_EQ(pSet.get(), document.made.empty() ? nullptr : document.made.back());
    static const CWyFakeSelectionSet none;
    return document.made.empty() ? none : *document.made.back();
  }

  CWyFakeHost host;
  CWyCountingDocumentManager manager;
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWySetMakingDocument document;
  CWyFakeVectorizeDevice device;
  CWyViewClassRegistration viewClass;
  CWyFakeView view;
};

OdGePoint3dArray pointsOf(std::initializer_list<OdGePoint3d> list)
{
  OdGePoint3dArray result;
  for (const OdGePoint3d& point : list)
    result.append(point);
  return result;
}

TEST_F(WySelectionSetFactories, SelectInTheDocumentOfTheViewsDatabase)
{
  const OdGePoint3d c1(1.0, 2.0, 0.0), c2(5.0, -3.0, 0.0);
  const OdGePoint3dArray outline = pointsOf({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {1, 5, 0}});
  view.m_boundary = pointsOf({{-1, -1, 0}, {9, -1, 0}, {9, 7, 0}, {-1, 7, 0}});
  struct Case
  {
    const char* kind;
    std::function<CWySelectionSet*()> select;
    OdGePoint3dArray points;
    std::vector<int> args;
    double size;
  };
  const std::vector<Case> cases = {
    {"point", [&] { return CWySelectionSet::SelectByPoint(c1, 2.5, &view); }, pointsOf({c1}), {0, 0}, 2.5},
    {"box", [&] { return CWySelectionSet::SelectByBox(c1, c2, &view); }, pointsOf({c1, c2}), {0}, 0.0},
    {"window", [&] { return CWySelectionSet::SelectByWindow(c1, c2, &view); }, pointsOf({c1, c2}), {0}, 0.0},
    {"crossing window", [&] { return CWySelectionSet::SelectByCrossingWindow(c1, c2, &view); },
     pointsOf({c1, c2}), {0}, 0.0},
    {"polygon", [&] { return CWySelectionSet::SelectByPolygon(outline, &view); }, outline, {0}, 0.0},
    {"crossing polygon", [&] { return CWySelectionSet::SelectByCrossingPolygon(outline, &view); }, outline, {0},
     0.0},
    {"fence", [&] { return CWySelectionSet::SelectByFence(outline, &view); }, outline, {0}, 0.0},
    // The view's outline, by crossing.
    {"crossing polygon", [&] { return CWySelectionSet::SelectByView(&view); }, view.m_boundary, {0}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.kind);
    document.requests.clear();
    document.made.clear();
    const std::unique_ptr<CWySelectionSet> pSet(c.select());
    const CWyFakeSelectionSet& set = madeSet(pSet);
    ASSERT_EQ(set.m_selections.size(), 1u);
    const CWyFakeSelectionSet::Selection& selection = set.m_selections[0];
    EXPECT_EQ(selection.kind, c.kind);
    EXPECT_EQ(selection.points, c.points);
    EXPECT_EQ(selection.pView, &view);
    EXPECT_EQ(selection.args, c.args);
    EXPECT_EQ(selection.size, c.size);
  }
}

TEST_F(WySelectionSetFactories, NoDocumentNoSet)
{
  // A null view touches no service.
  EXPECT_EQ(CWySelectionSet::SelectByView(nullptr), nullptr);
  EXPECT_EQ(CWySelectionSet::SelectByPoint(OdGePoint3d(), 1.0, nullptr), nullptr);
  EXPECT_EQ(manager.lookups, 0);

  // A database no document shows.
  const OdSmartPtr<CWyFakeDatabase> pOther = CWyFakeDatabase::create();
  device.m_pDatabase = pOther.get();
  const OdGePoint3dArray outline = pointsOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  const std::vector<std::function<CWySelectionSet*()>> factories = {
    [&] { return CWySelectionSet::SelectByPoint(OdGePoint3d(), 1.0, &view); },
    [&] { return CWySelectionSet::SelectByWindow(OdGePoint3d(), OdGePoint3d(1, 1, 0), &view); },
    [&] { return CWySelectionSet::SelectByFence(outline, &view); },
    [&] { return CWySelectionSet::SelectByView(&view); },
  };
  for (const auto& select : factories)
    EXPECT_EQ(select(), nullptr);
  EXPECT_EQ(manager.lookups, int(factories.size()));
  // A device without a database, and no services at all.
  device.m_pDatabase = nullptr;
  EXPECT_EQ(CWySelectionSet::SelectByView(&view), nullptr);
  host.services.m_pDocumentManager = nullptr;
  device.m_pDatabase = pDb.get();
  EXPECT_EQ(CWySelectionSet::SelectByView(&view), nullptr);
  EXPECT_TRUE(document.requests.empty());

  EXPECT_EQ(CWySelectionSet::SelectAll(nullptr), nullptr);
  EXPECT_EQ(CWySelectionSet::SelectLast(nullptr), nullptr);
  EXPECT_EQ(CWySelectionSet::SelectPrevious(nullptr), nullptr);
  EXPECT_EQ(CWySelectionSet::SelectGroup(OdDbObjectId::kNull), nullptr);
  EXPECT_TRUE(document.requests.empty());
}

TEST_F(WySelectionSetFactories, AViewWithoutADeviceShowsItsViewportsDatabase)
{
  view.m_pDevice = nullptr;
  view.m_viewportId = pDb->activeViewportId();
  ASSERT_FALSE(view.m_viewportId.isNull());
  const std::unique_ptr<CWySelectionSet> pSet(CWySelectionSet::SelectByView(&view));
  EXPECT_EQ(madeSet(pSet).m_selections.size(), 1u);

  view.m_viewportId = OdDbObjectId::kNull;
  EXPECT_EQ(CWySelectionSet::SelectByView(&view), nullptr);
  EXPECT_EQ(document.made.size(), 1u);
}

TEST_F(WySelectionSetFactories, SelectInTheGivenDocument)
{
  struct Case
  {
    const char* kind;
    std::function<CWySelectionSet*(CWyDocument*)> select;
    std::vector<int> args;
    bool passesDocument;
  };
  const std::vector<Case> cases = {
    {"all", &CWySelectionSet::SelectAll, {0}, false},
    {"last", &CWySelectionSet::SelectLast, {}, true},
    {"previous", &CWySelectionSet::SelectPrevious, {0}, true},
  };
  // The document is used as given, also one no manager knows.
  CWySetMakingDocument loose;
  for (const Case& c : cases)
    for (CWySetMakingDocument* pDocument : {&document, &loose})
    {
      SCOPED_TRACE(c.kind);
      pDocument->requests.clear();
      pDocument->made.clear();
      const std::unique_ptr<CWySelectionSet> pSet(c.select(pDocument));
      ASSERT_EQ(pDocument->made.size(), 1u);
      EXPECT_EQ(pSet.get(), pDocument->made[0]);
      EXPECT_EQ(pDocument->requests, (std::vector<std::pair<int, int>>{{0, 0}}));
      const std::vector<CWyFakeSelectionSet::Selection>& selections = pDocument->made[0]->m_selections;
      ASSERT_EQ(selections.size(), 1u);
      EXPECT_EQ(selections[0].kind, c.kind);
      EXPECT_EQ(selections[0].args, c.args);
      EXPECT_EQ(selections[0].pDocument, c.passesDocument ? pDocument : nullptr);
    }
  EXPECT_EQ(manager.lookups, 0);
}

TEST_F(WySelectionSetFactories, SelectAGroupInTheDocumentOfItsDatabase)
{
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryPtr pGroups = OdDbDictionary::createObject();
  pNamed->setAt(L"ACAD_GROUP", pGroups);
  const OdDbObjectId groupId = pGroups->setAt(L"G", OdDbGroup::createObject());

  const std::unique_ptr<CWySelectionSet> pSet(CWySelectionSet::SelectGroup(groupId));
  const CWyFakeSelectionSet& set = madeSet(pSet);
  ASSERT_EQ(set.m_selections.size(), 1u);
  EXPECT_EQ(set.m_selections[0].kind, "group");
  EXPECT_EQ(set.m_selections[0].group, groupId);
  EXPECT_EQ(set.m_selections[0].args, std::vector<int>{0});

  // A group of a database without a document.
  const OdSmartPtr<CWyFakeDatabase> pOther = CWyFakeDatabase::create();
  const OdDbObjectId otherId = pOther->getNamedObjectsDictionaryId();
  EXPECT_EQ(CWySelectionSet::SelectGroup(otherId), nullptr);
  EXPECT_EQ(document.made.size(), 1u);
}

// Unbounded lines that claim a box far off, as an application's may: the
// hatch selection must not let them widen its box.
template <class Unbounded>
class CWyFarBoxed : public Unbounded
{
public:
  OdResult getGeomExtents(OdGeExtents3d& extents) const override
  {
    extents.set(OdGePoint3d(-1e6, -1e6, -1e6), OdGePoint3d(1e6, 1e6, 1e6));
    return eOk;
  }
};

// A document whose every new set holds the given entries and, when deleted,
// logs the options and selections it received.
class CWyHatchDocument : public CWyFakeDocument
{
public:
  struct Received
  {
    std::vector<int> options;
    std::vector<CWyFakeSelectionSet::Selection> selections;
  };
  class LoggedSet : public CWyFakeSelectionSet
  {
  public:
    explicit LoggedSet(std::vector<Received>& log) : m_log(log) {}
    ~LoggedSet() override { m_log.push_back({selectionOptions, m_selections}); }

  private:
    std::vector<Received>& m_log;
  };

  CWySelectionSet* CreateSelectionSet(int arg1, int arg2) override
  {
    requests.push_back({arg1, arg2});
    LoggedSet* pSet = new LoggedSet(deleted);
    for (const OdDbObjectId& id : crossing)
      pSet->entries.push_back({id, {}, {}});
    return pSet;
  }
  std::vector<std::pair<int, int>> requests;
  std::vector<OdDbObjectId> crossing;
  std::vector<Received> deleted;
};

// A camera above (100, 200) whose screen's x axis is the world's y axis and
// whose y axis is the world's negative x axis; its outline is the world box
// [50, 150] x [175, 225].
class WySelectForHatch : public WySelectionSetFactories
{
protected:
  void SetUp() override
  {
    WySelectionSetFactories::SetUp();
    // The fixture's document steps aside for one that fills its sets.
    document.m_pDatabase = nullptr;
    hatchDocument.m_pDatabase = pDb.get();
    manager.AddDocument(&hatchDocument);
    view.m_target = OdGePoint3d(100.0, 200.0, 0.0);
    view.m_position = OdGePoint3d(100.0, 200.0, 10.0);
    view.m_upVector = -OdGeVector3d::kXAxis;
    view.m_boundary = pointsOf({{50, 175, 0}, {150, 175, 0}, {150, 225, 0}, {50, 225, 0}});
  }

  // World (x, y) as the view's coordinates.
  static OdGePoint3d inView(double x, double y) { return OdGePoint3d(y - 200.0, 100.0 - x, 0.0); }

  template <class Unbounded>
  OdDbObjectId farBoxed()
  {
    OdSmartPtr<Unbounded> pLine(new CWyFarBoxed<Unbounded>, kOdRxObjAttach);
    pLine->setBasePoint(OdGePoint3d(100.0, 200.0, 0.0));
    pLine->setUnitDir(OdGeVector3d::kXAxis);
    return DbTest::appendToModelSpace(pDb.get(), pLine);
  }

  // The hatch selection's box in view coordinates, when given, and the
  // outline its set was selected by, for entities spanning the world box
  // [x0, x1] x [y0, y1].
  void expectSelection(const OdGeExtents3d* pViewBox, const CWyFakeSelectionSet& set, double x0, double x1,
                       double y0, double y1)
  {
    const double dx = 0.1 * (x1 - x0), dy = 0.1 * (y1 - y0);
    const OdGePoint3d lo(x0 - dx, y0 - dy, 0.0), hi(x1 + dx, y1 + dy, 0.0);
    const OdGePoint3d c1 = inView(lo.x, lo.y), c2 = inView(hi.x, hi.y);
    if (pViewBox)
    {
      const OdGePoint3d low(std::min(c1.x, c2.x), std::min(c1.y, c2.y), 0.0);
      const OdGePoint3d high(std::max(c1.x, c2.x), std::max(c1.y, c2.y), 0.0);
      EXPECT_LT(pViewBox->minPoint().distanceTo(low), 1e-9);
      EXPECT_LT(pViewBox->maxPoint().distanceTo(high), 1e-9);
    }
    ASSERT_EQ(set.m_selections.size(), 1u);
    const CWyFakeSelectionSet::Selection& selection = set.m_selections[0];
    EXPECT_EQ(selection.kind, "crossing polygon");
    EXPECT_EQ(selection.pView, &view);
    EXPECT_EQ(selection.args, std::vector<int>{0});
    // From the view's lower left, up, right, down and closed.
    const std::vector<OdGePoint3d> outline = {{hi.x, lo.y, 0}, {lo.x, lo.y, 0}, {lo.x, hi.y, 0},
                                              {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    ASSERT_EQ(selection.points.size(), outline.size());
    for (unsigned i = 0; i < outline.size(); ++i)
      EXPECT_LT(selection.points[i].distanceTo(outline[i]), 1e-9) << i;
  }

  CWyHatchDocument hatchDocument;
};

TEST_F(WySelectForHatch, TheBoxOfWhatCrossesTheViewGrownByATenth)
{
  const OdDbObjectId longLine =
    DbTest::appendToModelSpace(pDb.get(), DbTest::line(OdGePoint3d(140, 200, 0), OdGePoint3d(300, 190, 0)));
  const OdDbObjectId xline = farBoxed<OdDbXline>(), ray = farBoxed<OdDbRay>();
  struct Case
  {
    const char* name;
    std::vector<OdDbObjectId> crossing;
    double x1;
  };
  const std::vector<Case> cases = {
    {"nothing crossing", {}, 150.0},
    {"an xline and a ray", {xline, ray}, 150.0},
    {"a line reaching beyond", {xline, longLine, ray}, 300.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    hatchDocument.requests.clear();
    hatchDocument.deleted.clear();
    hatchDocument.crossing = c.crossing;
    OdGeExtents3d viewBox;
    const std::unique_ptr<CWySelectionSet> pSet(
      CWySelectionSet::SelectForHatch(&view, OdGePoint3d(1, 2, 3), &viewBox));
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(hatchDocument.requests, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
    // The first set selected the view's outline by crossing with option 41,
    // and is gone.
    ASSERT_EQ(hatchDocument.deleted.size(), 1u);
    EXPECT_EQ(hatchDocument.deleted[0].options, std::vector<int>{41});
    ASSERT_EQ(hatchDocument.deleted[0].selections.size(), 1u);
    EXPECT_EQ(hatchDocument.deleted[0].selections[0].kind, "crossing polygon");
    EXPECT_EQ(hatchDocument.deleted[0].selections[0].points, view.m_boundary);
    expectSelection(&viewBox, static_cast<const CWyFakeSelectionSet&>(*pSet), 50.0, c.x1, 175.0, 225.0);
  }
}

TEST_F(WySelectForHatch, FlagGoesToTheFactoryAndTheBoxIsOptional)
{
  const std::unique_ptr<CWySelectionSet> pSet(
    CWySelectionSetImpl::SelectForHatch(&view, OdGePoint3d(), nullptr, true));
  ASSERT_NE(pSet, nullptr);
  EXPECT_EQ(hatchDocument.requests, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}}));
  expectSelection(nullptr, static_cast<const CWyFakeSelectionSet&>(*pSet), 50.0, 150.0, 175.0, 225.0);
}

TEST_F(WySelectForHatch, NoViewOrNoDocumentNoSet)
{
  EXPECT_EQ(CWySelectionSet::SelectForHatch(nullptr, OdGePoint3d(), nullptr), nullptr);
  EXPECT_EQ(manager.lookups, 0);
  const OdSmartPtr<CWyFakeDatabase> pOther = CWyFakeDatabase::create();
  device.m_pDatabase = pOther.get();
  OdGeExtents3d viewBox;
  EXPECT_EQ(CWySelectionSetImpl::SelectForHatch(&view, OdGePoint3d(), &viewBox, true), nullptr);
  EXPECT_EQ(manager.lookups, 1);
  EXPECT_TRUE(hatchDocument.requests.empty());
  EXPECT_FALSE(viewBox.isValidExtents());
}

TEST(WySelectionSet, RecordsStartEmpty)
{
  const CWySelectionSet::MergeResult result;
  EXPECT_EQ(result.m_added, 0u);
  EXPECT_EQ(result.m_removed, 0u);
  EXPECT_EQ(result.m_kept, 0u);
  const CWySelectionSet::MergeOptions options;
  EXPECT_EQ(options.m_mode, 0);
  EXPECT_EQ(options.m_flags, 0u);
  EXPECT_TRUE(options.m_ids.isEmpty());
  const CWySelectionData::InputPoint point;
  EXPECT_EQ(point.m_point, OdGePoint3d::kOrigin);
}

TEST(WySelectionSet, EntityDataIsItsImplementation)
{
  struct EntityData : CWyEntityDataImpl
  {
    const OdDbObjectId& GetObjectId() const override { return id; }
    OdUInt64 GetSubentCount() const override { return 0; }
    const OdDbFullSubentPath& GetSubentPath(OdUInt64) const override { throw OdError(eInvalidIndex); }
    const OdArray<long>& GetSubentMarkers(OdUInt64) const override { throw OdError(eInvalidIndex); }
    void SetObjectId(const OdDbObjectId& newId) override { id = newId; }
    void AppendSubentPath(const OdDbFullSubentPath&, const OdArray<long>&) override {}
    void ClearSubentPaths() override {}
    OdDbObjectId id;
  } data;
  CWyEntityData& base = data;
  EXPECT_EQ(&CWyEntityDataImpl::Get(base), &data);
  EXPECT_EQ(&CWyEntityDataImpl::GetForModify(base), &data);
}
} // namespace
