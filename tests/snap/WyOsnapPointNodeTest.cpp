// Snap-point records: the canonical key of a path pair and its reversed
// three-way order, the tolerant equality of snap points (adjacent pieces
// share an end point), the result slot, and the node store, which keeps
// points by key and drops the oldest first.
#include <climits>
#include <deque>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "snap/WyOsnapPointNode.h"
#include "support/DbTestUtil.h"
#include "support/SubentPathClasses.h"

namespace
{
// Initialising this constant registers the environment before main starts the tests, as GoogleTest
// requires. The framework then owns the object and deletes it.
const auto* const g_classes = ::testing::AddGlobalTestEnvironment(new SubentPathClasses);

using Mode = CWyOsnapPoint::OsnapMode;

// Two lines of one drawing: sub-entity paths to them and pieces below them.
class Paths
{
public:
  // The lines keep their default geometry, since the tests use only their ids. Sorting the two ids
  // makes path(0) compare before path(1) whatever ids the database hands out, and the expected
  // signs rest on that.
  Paths()
  {
    m_pDb = DbTest::newDatabase();
    for (int i = 0; i < 2; ++i)
      m_ids.push_back(DbTest::appendToModelSpace(m_pDb.get(), OdDbLine::createObject()));
    // The order of ids is the SDK's; name the first one A.
    if (m_ids[1] < m_ids[0])
      std::swap(m_ids[0], m_ids[1]);
  }

  // Path to line 0 (A) or 1 (B).
  CWySubentPathPtr path(int line) const
  {
    // Each call makes a new path object, so two keys built from the same line share no pointer and
    // can compare equal only by what the paths hold.
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(m_ids[line], OdDbSubentId()));
    return pPath;
  }
  static CWySubentRxPathPtr pieces(std::initializer_list<int> indices)
  {
    OdIntArray array;
    for (int index : indices)
      array.append(index);
    CWySubentRxPathPtr pPieces = OdRxObjectImpl<CWySubentRxPath>::createObject();
    pPieces->set(OdRxObjectPtrArray(), &array);
    return pPieces;
  }
  CWyDetailedSubentPath piece(int line, std::initializer_list<int> indices) const
  {
    return CWyDetailedSubentPath(path(line), pieces(indices));
  }
  static CWyDetailedSubentPathKeyPair key(const CWyDetailedSubentPath& a,
                                          const CWyDetailedSubentPath& b = CWyDetailedSubentPath())
  {
    return CWyDetailedSubentPathKeyPair(CWyDetailedSubentPathPair(a, b));
  }

private:
  OdDbDatabasePtr m_pDb;
  std::vector<OdDbObjectId> m_ids;
};

// A positive result means that the first argument comes first, the reverse of the usual sign.
// Indices in the same position give the second minus the first: 3 against 5 gives 5 - 3 = 2. Where
// no such distance exists, as between two lines or between a path and none, the result is INT_MAX
// or INT_MIN.
TEST(WyOsnapPointKeys, CompareSignTable)
{
  const Paths p;
  const CWyDetailedSubentPath none;
  const CWyDetailedSubentPath lineA(p.path(0), CWySubentRxPathPtr());
  struct Case
  {
    const char* name;
    CWyDetailedSubentPath a;
    CWyDetailedSubentPath b;
    int expected;
  };
  // The number of indices decides before their values: {9} precedes {3, 0} although 9 is greater
  // than 3. With equal lengths the first difference counts, so {1, 3} against {1, 7} gives 7 - 3 =
  // 4. An index of -1 means no index and precedes 0 with INT_MAX instead of 1, while -2 is an
  // ordinary number and gives 2 against 0. A difference too large for an int is held at the limit:
  // -3 - INT_MAX lies below INT_MIN and gives INT_MIN.
  const Case cases[] = {
    {"same key", p.piece(0, {3}), p.piece(0, {3}), 0},
    {"no path first", none, lineA, INT_MAX},
    {"path after none", lineA, none, INT_MIN},
    {"line A before B", p.piece(0, {3}), p.piece(1, {3}), INT_MAX},
    {"line B after A", p.piece(1, {3}), p.piece(0, {3}), INT_MIN},
    {"no pieces first", lineA, p.piece(0, {3}), INT_MAX},
    {"adjacent pieces", p.piece(0, {3}), p.piece(0, {4}), 1},
    {"adjacent the other way", p.piece(0, {4}), p.piece(0, {3}), -1},
    {"pieces two apart", p.piece(0, {3}), p.piece(0, {5}), 2},
    {"fewer indices first", p.piece(0, {9}), p.piece(0, {3, 0}), INT_MAX},
    {"more indices after", p.piece(0, {3, 0}), p.piece(0, {9}), INT_MIN},
    {"first differing index", p.piece(0, {1, 3}), p.piece(0, {1, 7}), 4},
    {"no index against 0", p.piece(0, {-1}), p.piece(0, {0}), INT_MAX},
    {"0 against no index", p.piece(0, {0}), p.piece(0, {-1}), INT_MIN},
    {"no index against 5", p.piece(0, {5}), p.piece(0, {-1}), INT_MIN},
    // Differences beyond 32 bits keep their sign, at the ends of the range.
    {"lowest against highest", p.piece(0, {INT_MIN}), p.piece(0, {INT_MAX}), INT_MAX},
    {"highest against lowest", p.piece(0, {INT_MAX}), p.piece(0, {INT_MIN}), INT_MIN},
    {"-2 against highest", p.piece(0, {-2}), p.piece(0, {INT_MAX}), INT_MAX},
    {"highest against -3", p.piece(0, {INT_MAX}), p.piece(0, {-3}), INT_MIN},
    {"-2 against 0", p.piece(0, {-2}), p.piece(0, {0}), 2},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(Compare(Paths::key(c.a), Paths::key(c.b)), c.expected) << c.name;
    // The swapped call is checked by sign alone, because INT_MAX and INT_MIN are not exact
    // negatives and negating INT_MIN would overflow.
    const int swapped = Compare(Paths::key(c.b), Paths::key(c.a));
    EXPECT_EQ(swapped > 0, c.expected < 0) << c.name;
    EXPECT_EQ(swapped == 0, c.expected == 0) << c.name;
  }
  // The second paths decide when the first are equal.
  EXPECT_EQ(Compare(Paths::key(p.piece(1, {0}), p.piece(0, {3})), Paths::key(p.piece(1, {0}), p.piece(0, {4}))), 1);
}

// The key puts its two paths in a fixed order, so a point found as (a, b) and again as (b, a)
// lands under one key.
TEST(WyOsnapPointKeys, APairAndItsMirrorMakeOneKey)
{
  const Paths p;
  const CWyDetailedSubentPath a = p.piece(0, {3});
  const CWyDetailedSubentPath b = p.piece(1, {1});
  const CWyDetailedSubentPathKeyPair ab = Paths::key(a, b);
  const CWyDetailedSubentPathKeyPair ba = Paths::key(b, a);
  EXPECT_EQ(Compare(ab, ba), 0);
  // The greater path first: B comes after A.
  EXPECT_EQ(ab.first().m_pPath.get(), b.m_pPath.get());
  EXPECT_EQ(ba.first().m_pPath.get(), b.m_pPath.get());
  // A single path is first, whichever side it was given on.
  EXPECT_EQ(Paths::key(CWyDetailedSubentPath(), a).first().m_pPath.get(), a.m_pPath.get());
  // An empty path compares lowest and so moves to the second place, which makes (none, a) and (a,
  // none) the same key.
  EXPECT_EQ(Compare(Paths::key(CWyDetailedSubentPath(), a), Paths::key(a)), 0);
}

// Snap points are equal when the mode, the place within the tolerance, the paths and the name
// agree. End and extension points may differ by one piece index, because neighbouring pieces meet
// at that point; a centre belongs to one piece and gets no such allowance.
TEST(WyOsnapPointNode, EqualityOfSnapPoints)
{
  const Paths p;
  const OdGePoint3d at(1.0, 2.0, 0.0);
  const OdGePoint3d near(1.0, 2.0 + 1e-7, 0.0);
  struct Case
  {
    const char* name;
    CWyOsnapPointNode a;
    CWyOsnapPointNode b;
    double tol;
    bool equal;
  };
  const auto node = [&](Mode mode, const OdGePoint3d& point, const CWyDetailedSubentPath& path,
                        const wchar_t* name = L"") {
    return CWyOsnapPointNode(mode, point, CWyDetailedSubentPathPair(path, CWyDetailedSubentPath()),
                             CWyString(name));
  };
  // The indices -1 and 0 also differ by one, yet -1 means no index, so they are not neighbours.
  // The two lines are asked both ways round, since Compare answers INT_MAX one way and INT_MIN the
  // other and both must count as different.
  const Case cases[] = {
    {"end points of adjacent pieces", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {4})), 1e-10, true},
    {"end points two pieces apart", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {5})), 1e-10, false},
    {"extensions of adjacent pieces", node(CWyOsnapPoint::kOsnapExtension, at, p.piece(0, {4})),
     node(CWyOsnapPoint::kOsnapExtension, at, p.piece(0, {3})), 1e-10, true},
    {"centres of adjacent pieces", node(CWyOsnapPoint::kOsnapCenter, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapCenter, at, p.piece(0, {4})), 1e-10, false},
    {"end points of two lines", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapEnd, at, p.piece(1, {3})), 1e-10, false},
    {"end points of two lines, asked the other way", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(1, {3})),
     node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {3})), 1e-10, false},
    {"no index beside piece 0", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {-1})),
     node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {0})), 1e-10, false},
    {"two modes", node(CWyOsnapPoint::kOsnapEnd, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapMid, at, p.piece(0, {3})), 1e-10, false},
    {"points apart", node(CWyOsnapPoint::kOsnapMid, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapMid, near, p.piece(0, {3})), 1e-10, false},
    {"points within the tolerance", node(CWyOsnapPoint::kOsnapMid, at, p.piece(0, {3})),
     node(CWyOsnapPoint::kOsnapMid, near, p.piece(0, {3})), 1e-6, true},
    {"names but for case", node(CWyOsnapPoint::kOsnapCustom, at, p.piece(0, {3}), L"Hole"),
     node(CWyOsnapPoint::kOsnapCustom, at, p.piece(0, {3}), L"HOLE"), 1e-10, true},
    {"two names", node(CWyOsnapPoint::kOsnapCustom, at, p.piece(0, {3}), L"Hole"),
     node(CWyOsnapPoint::kOsnapCustom, at, p.piece(0, {3}), L"Pin"), 1e-10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.a.isEqualTo(c.b, c.tol), c.equal) << c.name;
}

TEST(WyOsnapPointNode, SetClearAndTheEmptySlot)
{
  const Paths p;
  const CWyDetailedSubentPathPair paths(p.piece(0, {3}), CWyDetailedSubentPath());
  CWyOsnapPointNode node(CWyOsnapPoint::kOsnapEnd, OdGePoint3d(1, 2, 3), paths, CWyString(L"n"));
  node.set(CWyOsnapPoint::kOsnapMid, OdGePoint3d(4, 5, 6), paths);
  EXPECT_EQ(node.m_mode, CWyOsnapPoint::kOsnapMid);
  EXPECT_EQ(node.m_name.compare(L"n"), 0);
  WyCurvePointsHelper::OsnapPointNodePickPointCtx slot(2.5, node, true);
  // Clear sets the distance to the largest double, so a candidate at any ordinary distance is
  // nearer. The mode, paths and name are emptied but the point stays, so an empty slot is known by
  // its mode and not by its point.
  slot.Clear();
  EXPECT_EQ(slot.m_distance, std::numeric_limits<double>::max());
  EXPECT_FALSE(slot.m_bInAperture);
  EXPECT_EQ(slot.m_node.m_mode, CWyOsnapPoint::kOsnapEmpty);
  EXPECT_EQ(slot.m_node.m_point, OdGePoint3d(4, 5, 6));
  EXPECT_TRUE(slot.m_node.m_paths.m_first.m_pPath.isNull());
  EXPECT_TRUE(slot.m_node.m_name.isEmpty());
  const WyCurvePointsHelper::OsnapPointNodePickPointCtx empty;
  EXPECT_EQ(empty.m_distance, std::numeric_limits<double>::max());
  EXPECT_EQ(empty.m_node.m_mode, CWyOsnapPoint::kOsnapEmpty);
  EXPECT_EQ(empty.m_node.m_point, OdGePoint3d::kOrigin);
}

// The store against a plain model: a queue of (key, point) in the order
// they came, one point per key and place.
class NodeStoreModel
{
public:
  explicit NodeStoreModel(const Paths& p) : m_paths(p) {}

  // The parity of the key picks the line and key / 2 the piece: key 4 is piece 2 of line A, key 5
  // is piece 2 of line B. Points under one key differ in x.
  CWyOsnapPointNodes::value_type item(int key, double x) const
  {
    const CWyDetailedSubentPath path = m_paths.piece(key % 2, {key / 2});
    return {Paths::key(path), CWyOsnapPointNode(CWyOsnapPoint::kOsnapCenter, OdGePoint3d(x, 0, 0),
                                                CWyDetailedSubentPathPair(path, CWyDetailedSubentPath()))};
  }
  // Inserts into the store and the model and expects the same verdict from both. A known pair
  // keeps its old place in the queue, so a repeated insert does not make a point younger.
  bool insert(CWyOsnapPointNodes& store, int key, double x)
  {
    const bool inserted = store.insert(item(key, x), OdGeTol(1e-9)).second;
    bool known = false;
    for (const auto& entry : m_order)
      known = known || entry == std::make_pair(key, x);
    if (!known)
      m_order.emplace_back(key, x);
    EXPECT_EQ(inserted, !known) << key << " " << x;
    return inserted;
  }
  // Takes the point that the next removeFirstAdded must drop. The model must not be empty, because
  // front on an empty deque is undefined.
  std::pair<int, double> oldest()
  {
    const auto first = m_order.front();
    m_order.pop_front();
    return first;
  }
  size_t size() const { return m_order.size(); }

private:
  const Paths& m_paths;
  std::deque<std::pair<int, double>> m_order;
};

// Written as (key, x), the points enter as (0, 1), (1, 1), (0, 2) and must leave in that order,
// although the store keeps both points of key 0 together.
TEST(WyOsnapPointNodes, DuplicatesAndTheOldestFirst)
{
  const Paths p;
  CWyOsnapPointNodes store;
  NodeStoreModel model(p);
  EXPECT_FALSE(store.removeFirstAdded());
  EXPECT_TRUE(model.insert(store, 0, 1.0));
  EXPECT_TRUE(model.insert(store, 1, 1.0));
  EXPECT_TRUE(model.insert(store, 0, 2.0));
  EXPECT_FALSE(model.insert(store, 0, 1.0));
  EXPECT_EQ(store.size(), 3u);
  EXPECT_EQ(store.numKeys(), 2u);
  EXPECT_EQ(store.size(store.find(model.item(0, 0).first)), 2u);
  EXPECT_EQ(store.size(store.end()), 0u);
  // The first removal leaves key 0 its second point; the next one empties key 1.
  ASSERT_TRUE(store.removeFirstAdded());
  EXPECT_EQ(store.numKeys(), 2u);
  EXPECT_EQ(store.find(model.item(0, 0).first)->m_point.x, 2.0);
  ASSERT_TRUE(store.removeFirstAdded());
  EXPECT_EQ(store.numKeys(), 1u);
  EXPECT_TRUE(store.find(model.item(1, 0).first) == store.end());
  ASSERT_TRUE(store.removeFirstAdded());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(store.numKeys(), 0u);
  EXPECT_FALSE(store.removeFirstAdded());
}

// Whether the store holds the point x under the model's key.
bool holds(const CWyOsnapPointNodes& store, const NodeStoreModel& model, int key, double x)
{
  const CWyOsnapPointNodes::value_type item = model.item(key, x);
  CWyOsnapPointNodesConstIterator it = store.find(item.first);
  // The count is taken before the walk, so the loop stays within the points of one key. An absent
  // key gives the end position with size 0, and the iterator is then not dereferenced.
  for (size_t n = store.size(it); n > 0; --n, ++it)
    if (it->m_point.x == x)
      return true;
  return false;
}

TEST(WyOsnapPointNodes, InsertionOrderOfAMixedSequence)
{
  const Paths p;
  CWyOsnapPointNodes store;
  NodeStoreModel model(p);
  // Keys 0 to 5 and points 0 to 2, some twice, with removals between.
  for (int step = 0; step < 60; ++step)
  {
    // Since 7 % 6 is 1, the key is step % 6 and each key goes with one x. Step 0 brings (0, 0),
    // step 3 removes it and step 6 inserts it again as new, while step 7 repeats (1, 2), which is
    // still held.
    model.insert(store, (step * 7) % 6, double((step * 5) % 3));
    if (step % 4 == 3)
    {
      // The oldest entry is taken from the model first, so that the store can be asked about that
      // point before and after the removal.
      const auto [key, x] = model.oldest();
      ASSERT_TRUE(holds(store, model, key, x)) << "step " << step;
      ASSERT_TRUE(store.removeFirstAdded());
      EXPECT_FALSE(holds(store, model, key, x)) << "step " << step;
    }
    ASSERT_EQ(store.size(), model.size()) << "step " << step;
  }
  while (model.size() > 0)
  {
    const auto [key, x] = model.oldest();
    ASSERT_TRUE(store.removeFirstAdded());
    EXPECT_FALSE(holds(store, model, key, x)) << key << " " << x;
    EXPECT_EQ(store.size(), model.size());
  }
  EXPECT_EQ(store.numKeys(), 0u);
  EXPECT_FALSE(store.removeFirstAdded());
}

// The piece index and the x of the point at a position.
template <class Iterator>
std::pair<int, double> entryOf(const Iterator& it)
{
  return {it->m_paths.m_first.m_pDetail->indices()[0], it->m_point.x};
}

TEST(WyOsnapPointNodes, IteratorsWalkTheKeysInOrderAndBack)
{
  const Paths p;
  CWyOsnapPointNodes store;
  const NodeStoreModel model(p);
  // Keys 4, 0 and 2 (line A, pieces 2, 0 and 1), key 0 with two points.
  for (const auto& [key, x] : std::vector<std::pair<int, double>>{{4, 1}, {0, 1}, {2, 1}, {0, 2}})
    ASSERT_TRUE(store.insert(model.item(key, x), OdGeTol()).second);
  std::vector<std::pair<int, double>> forward;
  for (CWyOsnapPointNodesIterator it = store.begin(); it != store.end(); ++it)
    forward.push_back(entryOf(it));
  // Adjacent pieces come in the order Compare gives: the lower index first.
  EXPECT_EQ(forward, (std::vector<std::pair<int, double>>{{0, 1}, {0, 2}, {1, 1}, {2, 1}}));
  std::vector<std::pair<int, double>> backward;
  CWyOsnapPointNodesConstIterator it = static_cast<const CWyOsnapPointNodes&>(store).end();
  while (it != static_cast<const CWyOsnapPointNodes&>(store).begin())
  {
    // The position moves before it is read, since end refers to no point; begin is still recorded
    // before the loop stops.
    backward.push_back(entryOf(--it));
  }
  const std::vector<std::pair<int, double>> reversed(forward.rbegin(), forward.rend());
  EXPECT_EQ(backward, reversed);
  CWyOsnapPointNodesIterator post = store.begin();
  // The postfix operators return the position before the move: the first returns begin and steps
  // to the second point, the next returns that second point and steps back.
  EXPECT_TRUE(post++ == store.begin());
  EXPECT_TRUE(post-- != store.begin());
  EXPECT_TRUE(post == store.begin());
  const CWyOsnapPointNodesConstIterator fromMutable = store.begin();
  EXPECT_EQ(&*fromMutable, &*store.begin());
  store.clear();
  EXPECT_TRUE(store.begin() == store.end());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(store.removeFirstAdded());
}

TEST(WyOsnapPointNodes, HintedInsertAndManyDuplicates)
{
  const Paths p;
  CWyOsnapPointNodes store;
  const NodeStoreModel model(p);
  const CWyOsnapPointNodes::value_type item = model.item(0, 1.0);
  for (int i = 0; i < 100000; ++i)
    store.insert(store.end(), item, OdGeTol());
  EXPECT_EQ(store.size(), 1u);
  EXPECT_EQ(store.numKeys(), 1u);
  // 10^5 keys of one line (its pieces), each once, and out in the order in.
  store.clear();
  const int keys = 100000;
  // Even keys stay on line A and the count runs down: i = 0 gives key 199998, which is piece
  // 99999, and the last gives piece 0. Arrival order is the reverse of key order, so begin shows
  // piece 0 while the first removal takes piece 99999.
  for (int i = 0; i < keys; ++i)
    ASSERT_TRUE(store.insert(model.item(2 * (keys - 1 - i), 0.0), OdGeTol()).second);
  EXPECT_EQ(store.numKeys(), size_t(keys));
  for (int i = 0; i < keys; i += 25000)
  {
    const CWyOsnapPointNodes::value_type expected = model.item(2 * (keys - 1 - i), 0.0);
    EXPECT_FALSE(store.find(expected.first) == store.end());
  }
  EXPECT_EQ(store.begin()->m_paths.m_first.m_pDetail->indices()[0], 0);
  ASSERT_TRUE(store.removeFirstAdded());
  EXPECT_TRUE(store.find(model.item(2 * (keys - 1), 0.0).first) == store.end());
}

TEST(WyPoint3dLessFtor, ZThenYThenXExactly)
{
  const CWyPoint3dLessFtor less;
  struct Case
  {
    OdGePoint3d a;
    OdGePoint3d b;
    bool aFirst;
  };
  // The fifth row differs by 1e-15 in x, which a double near 1 can still hold, so the functor must
  // apply no tolerance. The sixth is decided by z = -1 although its x and y are greater.
  const Case cases[] = {
    {{5, 0, 0}, {0, 1, 0}, true},  {{0, 1, 0}, {0, 0, 1}, true},   {{0, 0, 1}, {5, 0, 0}, false},
    {{1, 2, 3}, {1, 2, 3}, false}, {{1, 2, 3}, {1 + 1e-15, 2, 3}, true}, {{9, 9, -1}, {0, 0, 0}, true},
    {{0, -1, 0}, {-5, 0, 0}, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(less(c.a, c.b), c.aFirst) << c.a.x << " " << c.a.y << " " << c.a.z;
    // A pair must not be ordered both ways, or the functor would not be the strict ordering that
    // sorted containers need.
    if (c.aFirst)
    {
      EXPECT_FALSE(less(c.b, c.a));
    }
  }
}
} // namespace
