// The kinds expected here follow the class tree of the SDK (DXF names:
// AcDbRotatedDimension and AcDbAlignedDimension are dimensions, LEADER a
// curve, INSERT a block reference), not the classification's own tables.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "curves/classify/WyCurvesClassify.h"
#include "curves/classify/WyCurvesClassifyPrivate.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbCircle.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbWipeout.h"
#include "db/entities/DbXline.h"
#include "root/RxClass.h"

using namespace WyCurvesHelper;

namespace
{
// An entity that reports whatever class it is given, so that tests can use
// classes nothing else has classified yet.
class Stamped : public OdDbEntity
{
public:
  // The class may be null: isA then returns null too, which is how NoObjectOrNoClassIsNoKind gets
  // an object without a class.
  explicit Stamped(OdRxClass* pClass) : m_pClass(pClass) {}
  // The C++ object stays a bare entity whatever class it reports, so it must not be cast to that
  // class's C++ type: a stamped line child has no line data behind it.
  OdRxClass* isA() const override { return m_pClass; }

private:
  // Borrowed: this object never frees the class, which has to outlive it.
  OdRxClass* m_pClass;
};

OdDbObjectPtr stamped(OdRxClass* pClass)
{
  // Attaching takes over the reference that new has created instead of adding a second one, so the
  // entity is freed with its last smart pointer.
  return OdDbObjectPtr(new Stamped(pClass), kOdRxObjAttach);
}

// A class of its own below the parent, kept for the whole run: descriptors
// that the classification has seen must outlive its memo.
OdRxClass* freshClass(const char* name, OdRxClass* pParent)
{
  // Callers must pass a name not used before in the run, because nothing here unregisters a class.
  // Hence the distinct literals in the tables and the running numbers in the loops.
  return newOdRxClass(OdString(name, CP_ASCII), pParent, nullptr);
}

// One expectation per kind of object. The kinds are written as plain numbers, so a renumbered
// enumeration fails here instead of changing the expectations along with it; -1 stands for no
// kind.
struct KindCase
{
  const char* name;
  // A factory rather than an object, since several tests walk the same table and each wants an
  // instance of its own.
  std::function<OdDbObjectPtr()> make;
  // Expected when parent classes count: a class below an arc gives 5, the arc's kind, and not 1,
  // the kind of a curve that fits nothing closer.
  int derived;
  // Expected when the object's own class has to be a known one. A rotated dimension is 23 through
  // its parent but -1 here, as is each class made by below().
  int exact;
};

// Puts off creation until the factory is called, and converts the typed pointer to the common
// OdDbObjectPtr so that all kinds fit in one table.
template <class T>
std::function<OdDbObjectPtr()> of()
{
  return [] { return OdDbObjectPtr(T::createObject()); };
}

// Registers the class while the table is being built and creates objects later. The parent comes
// as a function, so its descriptor is fetched at that moment.
std::function<OdDbObjectPtr()> below(OdRxClass* (*parent)(), const char* name)
{
  // This must stay outside the lambda: inside it, each call of the factory would try to register
  // the same name again.
  OdRxClass* pClass = freshClass(name, parent());
  return [pClass] { return stamped(pClass); };
}

// Made once: the fresh classes can be registered only once.
const std::vector<KindCase>& kindCases()
{
  // A local static is built on the first call and then shared by all callers, so
  // KindsInDerivedAndExactMode and IntersectionSupportRunsFromLineToHatch see the same fresh
  // classes in whichever order they run.
  static const std::vector<KindCase> s_cases = {
    {"line", of<OdDbLine>(), 2, 2},
    {"xline", of<OdDbXline>(), 3, 3},
    {"ray", of<OdDbRay>(), 4, 4},
    {"arc", of<OdDbArc>(), 5, 5},
    {"circle", of<OdDbCircle>(), 6, 6},
    {"ellipse", of<OdDbEllipse>(), 7, 7},
    {"lightweight polyline", of<OdDbPolyline>(), 8, 8},
    {"2D polyline", of<OdDb2dPolyline>(), 9, 9},
    {"3D polyline", of<OdDb3dPolyline>(), 10, 10},
    {"spline", of<OdDbSpline>(), 11, 11},
    {"leader", of<OdDbLeader>(), 12, 12},
    {"multileader", of<OdDbMLeader>(), 13, 13},
    {"2D solid", of<OdDbSolid>(), 20, 20},
    {"3D face", of<OdDbFace>(), 21, 21},
    {"multiline", of<OdDbMline>(), 22, 22},
    {"rotated dimension", of<OdDbRotatedDimension>(), 23, -1},
    {"aligned dimension", of<OdDbAlignedDimension>(), 23, -1},
    {"region", of<OdDbRegion>(), 24, 24},
    {"wipeout", of<OdDbWipeout>(), 25, 25},
    {"hatch", of<OdDbHatch>(), 26, 26},
    {"viewport", of<OdDbViewport>(), 27, 27},
    {"block reference", of<OdDbBlockReference>(), 28, 28},
    {"text", of<OdDbText>(), 29, 29},
    {"multiline text", of<OdDbMText>(), 30, 30},
    {"PDF underlay", of<OdDbPdfReference>(), 31, -1},
    {"entity of an unknown class", of<OdDbDxfProxyEntity>(), 0, -1},
    {"object of an unknown class", of<OdDbDxfProxyObject>(), -1, -1},
    {"dictionary", of<OdDbDictionary>(), -1, -1},
    {"block table record", of<OdDbBlockTableRecord>(), -1, -1},
    {"class derived from a line", below(&OdDbLine::desc, "ClassifyLineChild"), 2, -1},
    {"class derived from an arc", below(&OdDbArc::desc, "ClassifyArcChild"), 5, -1},
    {"curve of another class", below(&OdDbCurve::desc, "ClassifyOtherCurve"), 1, -1},
    {"class derived from a multileader", below(&OdDbMLeader::desc, "ClassifyMLeaderChild"), 13, -1},
  };
  return s_cases;
}
} // namespace

TEST(WyCurvesClassify, KindsInDerivedAndExactMode)
{
  for (const KindCase& c : kindCases())
  {
    const OdDbObjectPtr pObject = c.make();
    EXPECT_EQ(GetDbObjectType(pObject.get(), false), c.derived) << c.name;
    // Both modes are asked in turn about one class, so an answer remembered for one mode must not
    // leak into the other: the rotated dimension has to give 23, -1, 23, -1.
    EXPECT_EQ(GetDbObjectType(pObject.get(), true), c.exact) << c.name;
    // Asked again, the remembered answer is the same.
    EXPECT_EQ(GetDbObjectType(pObject.get(), false), c.derived) << c.name;
    EXPECT_EQ(GetDbObjectType(pObject.get(), true), c.exact) << c.name;
  }
}

// Covers two different absences, a null object pointer and a real object whose class is null,
// through the plain, the grouped and the mapped call.
TEST(WyCurvesClassify, NoObjectOrNoClassIsNoKind)
{
  OdRxClassMapToObjectType map;
  // An ordinary entry, so that the map is not empty apart from the null key.
  map.InsertRxClass(OdDbLine::desc(), kDbObjectTypeArc);
  // Even a map that gives the missing class a kind is not asked.
  map.InsertRxClass(nullptr, kDbObjectTypeHatch);
  const OdDbObjectPtr pClassless = stamped(nullptr);
  const OdDbObject* const objects[] = {nullptr, pClassless.get()};
  for (const OdDbObject* pObject : objects)
    for (const bool exact : {false, true})
    {
      EXPECT_EQ(GetDbObjectType(pObject, exact), -1);
      EXPECT_FALSE(IsIntersectionSupported(pObject));
      for (const int group : {1, 2, 3, 4})
      {
        EXPECT_EQ(GetDbObjectType(pObject, DbObjectTypeGroup(group), nullptr, exact), -1);
        // With exact set, this is the call in which a map entry would decide: were the null class
        // looked up, the answer would be 26 for the hatch entry instead of -1.
        EXPECT_EQ(GetDbObjectType(pObject, DbObjectTypeGroup(group), &map, exact), -1);
      }
    }
}

// Each group lists the kinds it reports. In derived mode a curve off the list falls back to 1, as
// a line does in group 3, while anything that is not a curve gives -1, as a hatch does in group 2.
// Exact mode has no such fallback and gives -1 for both.
TEST(WyCurvesClassify, GroupsFilterTheKinds)
{
  struct GroupCase
  {
    const char* name;
    std::function<OdDbObjectPtr()> make;
    // Kept as an int and cast at the call, so that the table can hold 0, 4 and -1, for which even
    // a line or a block reference must give no kind.
    int group;
    int derived;
    int exact;
  };
  // The leader shows all the outcomes: in groups 1 and 2 it is merely some curve (1, exact -1),
  // and in group 3 it has its own kind (12 in both modes).
  const GroupCase cases[] = {
    {"leader, curves", of<OdDbLeader>(), 1, 1, -1},
    {"leader, curves and blocks", of<OdDbLeader>(), 2, 1, -1},
    {"leader, compound", of<OdDbLeader>(), 3, 12, 12},
    {"block reference, curves", of<OdDbBlockReference>(), 1, -1, -1},
    {"block reference, curves and blocks", of<OdDbBlockReference>(), 2, 28, 28},
    {"block reference, compound", of<OdDbBlockReference>(), 3, 28, 28},
    {"line, curves", of<OdDbLine>(), 1, 2, 2},
    {"line, compound", of<OdDbLine>(), 3, 1, -1},
    {"ellipse, curves and blocks", of<OdDbEllipse>(), 2, 7, 7},
    {"ellipse, compound", of<OdDbEllipse>(), 3, 1, -1},
    {"polyline, curves", of<OdDbPolyline>(), 1, 8, 8},
    {"polyline, compound", of<OdDbPolyline>(), 3, 8, 8},
    {"spline, curves", of<OdDbSpline>(), 1, 11, 11},
    {"spline, curves and blocks", of<OdDbSpline>(), 2, 11, 11},
    {"spline, compound", of<OdDbSpline>(), 3, 1, -1},
    {"3D polyline, curves", of<OdDb3dPolyline>(), 1, 10, 10},
    {"3D polyline, compound", of<OdDb3dPolyline>(), 3, 10, 10},
    {"other curve, curves", below(&OdDbCurve::desc, "GroupOtherCurve"), 1, 1, -1},
    {"other curve, compound", below(&OdDbCurve::desc, "GroupOtherCurve3"), 3, 1, -1},
    {"multileader, curves", of<OdDbMLeader>(), 1, -1, -1},
    {"multileader, compound", of<OdDbMLeader>(), 3, 13, 13},
    {"hatch, curves and blocks", of<OdDbHatch>(), 2, -1, -1},
    {"hatch, compound", of<OdDbHatch>(), 3, 26, 26},
    {"rotated dimension, compound", of<OdDbRotatedDimension>(), 3, 23, -1},
    {"other entity, compound", of<OdDbDxfProxyEntity>(), 3, -1, -1},
    {"other entity, curves", of<OdDbDxfProxyEntity>(), 1, -1, -1},
    {"dictionary, compound", of<OdDbDictionary>(), 3, -1, -1},
    {"line, group 0", of<OdDbLine>(), 0, -1, -1},
    {"line, group 4", of<OdDbLine>(), 4, -1, -1},
    {"block reference, group -1", of<OdDbBlockReference>(), -1, -1, -1},
  };
  for (const GroupCase& c : cases)
  {
    const OdDbObjectPtr pObject = c.make();
    EXPECT_EQ(GetDbObjectType(pObject.get(), DbObjectTypeGroup(c.group), nullptr, false), c.derived) << c.name;
    EXPECT_EQ(GetDbObjectType(pObject.get(), DbObjectTypeGroup(c.group), nullptr, true), c.exact) << c.name;
  }
}

TEST(WyCurvesClassify, CallersMapCountsInExactModeOnlyAndWithoutTheFilter)
{
  // Without a map this class is 2 in derived mode and -1 in exact mode, so a result of 26 can come
  // from the map alone.
  OdRxClass* pChild = freshClass("MappedLineChild", OdDbLine::desc());
  const OdDbObjectPtr pObject = stamped(pChild);
  const OdDbObjectPtr pLine = OdDbLine::createObject();
  OdRxClassMapToObjectType map;
  map.InsertRxClass(pChild, kDbObjectTypeHatch);
  map.InsertRxClass(OdDbLine::desc(), kDbObjectTypeNone);
  // Exact: the map's kind, although group 1 reports no hatch.
  EXPECT_EQ(GetDbObjectType(pObject.get(), kDbObjectTypeGroupCurves, &map, true), 26);
  // Derived: the map is not consulted.
  EXPECT_EQ(GetDbObjectType(pObject.get(), kDbObjectTypeGroupCurves, &map, false), 2);
  // An entry of -1 is ignored: the line is classified and filtered.
  EXPECT_EQ(GetDbObjectType(pLine.get(), kDbObjectTypeGroupCompound, &map, true), -1);
  // The same entry of -1 with a group that does take lines: the kind 2 comes through, which shows
  // that the -1 just above was the filter's answer and not the map's.
  EXPECT_EQ(GetDbObjectType(pLine.get(), kDbObjectTypeGroupCurves, &map, true), 2);
}

TEST(WyCurvesClassify, ClassMapKeepsTheFirstKind)
{
  OdRxClassMapToObjectType map;
  EXPECT_EQ(map.Size(), 0u);
  EXPECT_EQ(map.FindObjectTypeByRxClass(OdDbLine::desc()), -1);
  EXPECT_TRUE(map.InsertRxClass(OdDbLine::desc(), kDbObjectTypeLine));
  // A refused insertion returns false and leaves the stored kind alone, so the lookup after it
  // still gives 2 and not the arc's 5.
  EXPECT_FALSE(map.InsertRxClass(OdDbLine::desc(), kDbObjectTypeArc));
  EXPECT_EQ(map.FindObjectTypeByRxClass(OdDbLine::desc()), 2);
  EXPECT_EQ(map.InsertRxClasses(OdArray<OdRxClassMapToObjectType::Entry>()), 0u);

  OdArray<OdRxClassMapToObjectType::Entry> entries;
  entries.append({OdDbArc::desc(), kDbObjectTypeArc});
  entries.append({OdDbLine::desc(), kDbObjectTypeRay});
  entries.append({OdDbHatch::desc(), kDbObjectTypeHatch});
  entries.append({OdDbArc::desc(), kDbObjectTypeCircle});
  // Two of the four entries are new, the first arc and the hatch. The line is in the map already
  // and the second arc repeats one from the same batch, so the size goes from 1 to 3.
  EXPECT_EQ(map.InsertRxClasses(entries), 2u);
  EXPECT_EQ(map.Size(), 3u);
  // The first arc entry of the batch wins: 5, not the 6 of the later one.
  EXPECT_EQ(map.FindObjectTypeByRxClass(OdDbArc::desc()), 5);
  EXPECT_EQ(map.FindObjectTypeByRxClass(OdDbLine::desc()), 2);
  EXPECT_EQ(map.FindObjectTypeByRxClass(OdDbHatch::desc()), 26);
  EXPECT_EQ(map.FindObjectTypeByRxClass(nullptr), -1);
}

TEST(WyCurvesClassify, IntersectionSupportRunsFromLineToHatch)
{
  for (const KindCase& c : kindCases())
  {
    const OdDbObjectPtr pObject = c.make();
    // Support follows the derived kind, with both ends of the range included. A class below an arc
    // is supported (5) although its exact kind is -1; a curve of another class (1), a viewport
    // (27) and a block reference (28) are not.
    EXPECT_EQ(IsIntersectionSupported(pObject.get()), c.derived >= 2 && c.derived <= 26) << c.name;
  }
}

// Thirty classes that no other test has seen, below parents of every kind,
// classified first by eight threads at once on a cold memo, then again on one
// thread: the answers agree and each class is remembered once per mode.
TEST(WyCurvesClassify, ThreadsAgreeWithOneThread)
{
  // The line must stay first, because the last two checks of the test read the answers for
  // pool[0], which is its child. The number of parents is asserted below and must share no factor
  // with the stride of 7.
  OdRxClass* (*const parents[])() = {
    &OdDbLine::desc,         &OdDbXline::desc,           &OdDbRay::desc,
    &OdDbArc::desc,          &OdDbCircle::desc,          &OdDbEllipse::desc,
    &OdDbPolyline::desc,     &OdDbLeader::desc,          &OdDbMLeader::desc,
    &OdDbSolid::desc,        &OdDbFace::desc,            &OdDbMline::desc,
    &OdDbDimension::desc,    &OdDbRotatedDimension::desc, &OdDbRegion::desc,
    &OdDbWipeout::desc,      &OdDbHatch::desc,           &OdDbViewport::desc,
    &OdDbBlockReference::desc, &OdDbText::desc,          &OdDbMText::desc,
    &OdDbUnderlayReference::desc, &OdDbPdfReference::desc, &OdDbAlignedDimension::desc,
    &OdDbEntity::desc,       &OdDbCurve::desc,           &OdDbObject::desc,
    &OdDbDictionary::desc,   &OdDbDxfProxyEntity::desc,  &OdDbDxfProxyObject::desc,
  };
  std::vector<OdDbObjectPtr> objects;
  int n = 0;
  for (auto parent : parents)
  {
    // The running number keeps the names distinct even where parents are of related kinds.
    const std::string name = "ThreadedClass" + std::to_string(n++);
    OdRxClass* pClass = freshClass(name.c_str(), parent());
    objects.push_back(stamped(pClass));
  }
  constexpr int kObjects = 100000;
  const std::size_t classes = objects.size();
  ASSERT_EQ(classes, 30u);
  // Raw pointers into objects, which holds the references and has to outlive both the pool and the
  // threads.
  std::vector<const OdDbObject*> pool;
  // Steps of 7 through 30 classes (0, 7, 14, 21, 28, 5, ...) meet each class once in any thirty
  // neighbouring entries, so the classes stay mixed throughout the run.
  for (int i = 0; i < kObjects; ++i)
    pool.push_back(objects[(std::size_t(i) * 7u) % classes].get());

  // Writes three answers per object: derived, exact and derived within the compound group. They
  // are stored by the object's position and not by the order of asking, so runs with different
  // starting points can be compared element by element.
  const auto classifyAll = [&pool](std::vector<int>& out, std::size_t first) {
    out.assign(pool.size() * 3, 0);
    for (std::size_t k = 0; k < pool.size(); ++k)
    {
      // Wraps around, so each run covers the whole pool: one that starts at 91 ends at 90.
      const std::size_t i = (k + first) % pool.size();
      out[3 * i] = GetDbObjectType(pool[i], false);
      out[3 * i + 1] = GetDbObjectType(pool[i], true);
      out[3 * i + 2] = GetDbObjectType(pool[i], kDbObjectTypeGroupCompound, nullptr, false);
    }
  };
  // Other tests in the same process may have filled the memo already, so growth is measured rather
  // than size. Both readings must be taken before the threads start, and none of the new classes
  // may be classified earlier or the memo would no longer be cold for them.
  const unsigned derivedBefore = DbObjectTypeMemoSize(false);
  const unsigned exactBefore = DbObjectTypeMemoSize(true);
  constexpr int kThreads = 8;
  // Sized once and not resized afterwards, since each thread holds a reference to its element.
  // Each writes to its own vector, so the results need no lock.
  std::vector<std::vector<int>> results(kThreads);
  std::vector<std::thread> threads;
  // Thread t starts at entry 13t, which holds class 91t mod 30 = t, so the eight threads first ask
  // about eight different classes and then run into each other's.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back(classifyAll, std::ref(results[std::size_t(t)]), std::size_t(t) * 13u);
  // Joining must come before the results are read, and before the vector is destroyed: destroying
  // a thread that is still joinable ends the program.
  for (std::thread& thread : threads)
    thread.join();

  std::vector<int> single;
  classifyAll(single, 0);
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(results[std::size_t(t)], single) << "thread " << t;
  // Threads that meet the same new class at the same time must still leave one entry for it, and
  // the repeated and the grouped questions must add none.
  EXPECT_EQ(DbObjectTypeMemoSize(false), derivedBefore + classes);
  EXPECT_EQ(DbObjectTypeMemoSize(true), exactBefore + classes);
  // Derived from its parent: the fresh line child is a line, the fresh
  // object child nothing.
  EXPECT_EQ(single[0], 2);
  // The exact answer for the same line child, whose own class is not a known one.
  EXPECT_EQ(single[1], -1);
}

// More classes than the lock-free table keeps: the rest are answered from
// the locked maps, the same way each time.
TEST(WyCurvesClassify, ClassesBeyondThePublishedTableKeepTheirKinds)
{
  const unsigned derivedBefore = DbObjectTypeMemoSize(false);
  std::vector<OdDbObjectPtr> objects;
  for (int i = 0; i < 1200; ++i)
  {
    const std::string name = "ManyClasses" + std::to_string(i);
    // Arc and hatch children alternate, so an answer taken from a neighbouring class would show:
    // odd numbers expect 5, even ones 26.
    objects.push_back(stamped(freshClass(name.c_str(), i % 2 ? OdDbArc::desc() : OdDbHatch::desc())));
  }
  // The first round classifies each class, the second has to find all of them remembered,
  // including those for which the table had no room.
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
      EXPECT_EQ(GetDbObjectType(objects[i].get(), false), i % 2 ? 5 : 26) << i;
      EXPECT_EQ(GetDbObjectType(objects[i].get(), true), -1) << i;
    }
  // Counted after both rounds: classes outside the table count as well, and asking a second time
  // has added nothing.
  EXPECT_EQ(DbObjectTypeMemoSize(false), derivedBefore + 1200u);
}
