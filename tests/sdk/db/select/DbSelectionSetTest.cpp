// Selection sets: append and remove of single entities, of id
// arrays and of whole sets; refused ids leave the set as it was.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbGroup.h"
#include "db/select/DbSelectionSet.h"
#include "support/DbTestUtil.h"

using namespace DbTest;

namespace
{
struct Drawing
{
  OdDbDatabasePtr pDb = newDatabase();
  std::vector<OdDbObjectId> lines;

  explicit Drawing(int count)
  {
    for (int i = 0; i < count; ++i)
    {
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setEndPoint(OdGePoint3d(i + 1.0, 0.0, 0.0));
      lines.push_back(appendToModelSpace(pDb.get(), pLine));
    }
  }
  OdDbSelectionSetPtr set(std::vector<int> members) const
  {
    OdDbSelectionSetPtr pSet = OdDbSelectionSet::createObject(pDb.get());
    for (const int i : members)
      pSet->append(lines[std::size_t(i)]);
    return pSet;
  }
  OdDbObjectIdArray ids(std::vector<int> members) const
  {
    OdDbObjectIdArray result;
    for (const int i : members)
      result.append(lines[std::size_t(i)]);
    return result;
  }
};

class PickMethod : public OdDbSelectionMethod
{
};
} // namespace

// Each row: the set before, the change, the members after in their order.
TEST(DbSelectionSet, AppendAndRemoveKeepOrderAndMembersOnce)
{
  const Drawing drawing(5);
  struct Case
  {
    const char* name;
    std::vector<int> before;
    std::function<void(OdDbSelectionSet&)> change;
    std::vector<int> after;
  };
  const Case cases[] = {
    {"ids in their order", {}, [&](OdDbSelectionSet& s) { s.append(drawing.ids({3, 1, 4})); }, {3, 1, 4}},
    {"members stay where they are", {1, 2}, [&](OdDbSelectionSet& s) { s.append(drawing.ids({2, 0, 1})); }, {1, 2, 0}},
    {"an array naming an id twice", {}, [&](OdDbSelectionSet& s) { s.append(drawing.ids({4, 4, 0})); }, {4, 0}},
    {"an empty array", {2}, [&](OdDbSelectionSet& s) { s.append(OdDbObjectIdArray()); }, {2}},
    {"remove ids, others ignored", {0, 1, 2, 3}, [&](OdDbSelectionSet& s) { s.remove(drawing.ids({3, 0, 4})); }, {1, 2}},
    {"append a set", {0}, [&](OdDbSelectionSet& s) { s.append(drawing.set({4, 0, 2}).get()); }, {0, 4, 2}},
    {"append itself", {1, 0}, [&](OdDbSelectionSet& s) { s.append(&s); }, {1, 0}},
    {"remove a set", {0, 1, 2, 3}, [&](OdDbSelectionSet& s) { s.remove(drawing.set({2, 0, 4}).get()); }, {1, 3}},
    {"remove itself", {1, 0}, [&](OdDbSelectionSet& s) { s.remove(&s); }, {}},
  };
  for (const Case& c : cases)
  {
    const OdDbSelectionSetPtr pSet = drawing.set(c.before);
    c.change(*pSet);
    const OdDbObjectIdArray expected = drawing.ids(c.after);
    EXPECT_EQ(pSet->objectIdArray(), expected) << c.name;
    EXPECT_EQ(pSet->numEntities(), expected.size()) << c.name;
    for (const OdDbObjectId& id : drawing.lines)
      EXPECT_EQ(pSet->isMember(id), expected.contains(id)) << c.name;
  }
}

// Refused ids: the whole array or set is checked first, so nothing of it
// comes in, and the set keeps what it had.
TEST(DbSelectionSet, RefusesErasedForeignAndNonEntityIds)
{
  const Drawing drawing(3);
  const Drawing other(1);
  const OdDbObjectId erased = drawing.lines[2];
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  const OdDbObjectId loose = OdDbObjectId::kNull;
  const OdDbObjectId layerTable = drawing.pDb->getLayerTableId();
  OdDbSelectionSetPtr pForeign = other.set({0});
  struct Case
  {
    const char* name;
    std::function<void(OdDbSelectionSet&)> change;
    OdResult error;
  };
  const auto withFirst = [&](const OdDbObjectId& bad) {
    OdDbObjectIdArray ids = drawing.ids({0});
    ids.append(bad);
    return ids;
  };
  const Case cases[] = {
    {"erased id", [&](OdDbSelectionSet& s) { s.append(erased); }, eWasErased},
    {"erased id in an array", [&](OdDbSelectionSet& s) { s.append(withFirst(erased)); }, eWasErased},
    {"id of another drawing", [&](OdDbSelectionSet& s) { s.append(withFirst(other.lines[0])); }, eWrongDatabase},
    {"set of another drawing", [&](OdDbSelectionSet& s) { s.append(pForeign.get()); }, eWrongDatabase},
    {"null id", [&](OdDbSelectionSet& s) { s.append(withFirst(loose)); }, eNullObjectId},
    {"object that is no entity", [&](OdDbSelectionSet& s) { s.append(withFirst(layerTable)); }, eNotAnEntity},
    {"null set", [&](OdDbSelectionSet& s) { s.append(static_cast<const OdSelectionSet*>(nullptr)); },
     eNullObjectPointer},
  };
  for (const Case& c : cases)
  {
    const OdDbSelectionSetPtr pSet = drawing.set({1});
    EXPECT_EQ(errorOf([&] { c.change(*pSet); }), c.error) << c.name;
    EXPECT_EQ(pSet->objectIdArray(), drawing.ids({1})) << c.name;
  }
}

// A set of another database whose members were erased there: its erased
// member is refused before any member comes in.
TEST(DbSelectionSet, SetWithAMemberErasedSinceIsRefusedWhole)
{
  const Drawing drawing(3);
  const OdDbSelectionSetPtr pSource = drawing.set({0, 2});
  drawing.lines[2].safeOpenObject(OdDb::kForWrite)->erase();
  const OdDbSelectionSetPtr pSet = drawing.set({1});
  EXPECT_EQ(errorOf([&] { pSet->append(pSource.get()); }), eWasErased);
  EXPECT_EQ(pSet->objectIdArray(), drawing.ids({1}));
  // Removing takes erased members out.
  pSource->remove(drawing.ids({2}));
  EXPECT_EQ(pSource->objectIdArray(), drawing.ids({0}));
}

// The method an entity came with travels with it into another set; an
// iterator walks a copy, so the set may change under it.
TEST(DbSelectionSet, MethodsTravelWithTheirEntities)
{
  const Drawing drawing(3);
  const OdDbSelectionMethodPtr pMethod(new OdRxObjectImpl<PickMethod>(), kOdRxObjAttach);
  const OdDbSelectionSetPtr pSource = OdDbSelectionSet::createObject(drawing.pDb.get());
  pSource->append(drawing.ids({2, 0}), pMethod.get());
  pSource->append(drawing.lines[1]);
  const OdDbSelectionSetPtr pSet = OdDbSelectionSet::createObject(drawing.pDb.get());
  pSet->append(pSource.get());
  std::vector<bool> withMethod;
  for (OdSelectionSetIteratorPtr pIter = pSet->newIterator(); !pIter->done(); pIter->next())
  {
    withMethod.push_back(pIter->method().get() == pMethod.get());
    pSet->remove(pIter->objectId());
  }
  EXPECT_EQ(withMethod, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(pSet->numEntities(), 0u);
  EXPECT_EQ(pSet->baseDatabase(), drawing.pDb.get());
}
