// The spatial index: every query visits exactly the entities a scan
// of all boxes finds the shape intersecting, each once, with the shape's
// contains as the flag; queries from several threads agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <boost/geometry.hpp>

#include "si/SiBoxShape.h"
#include "si/SiSpatialIndex.h"
#include "si/WySiExtension.h"

namespace
{
class BoxEntity : public OdSiEntity
{
public:
  explicit BoxEntity(const OdGeExtents3d& box, bool valid = true) : m_box(box), m_valid(valid) {}
  bool extents(OdGeExtents3d& extents) const override
  {
    extents = m_box;
    return m_valid;
  }

private:
  OdGeExtents3d m_box;
  bool m_valid;
};

// A box, a ball and a slab between two heights: tests of their own,
// not the index's.
class BoxShape : public OdSiShape
{
public:
  explicit BoxShape(const OdGeExtents3d& box) : m_box(box) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return m_box.contains(e.minPoint()) && m_box.contains(e.maxPoint());
  }
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return m_box.intersectWith(e) != OdGeExtents3d::kIntersectNot;
  }

private:
  OdGeExtents3d m_box;
};

class BallShape : public OdSiShape
{
public:
  BallShape(const OdGePoint3d& center, double radius) : m_center(center), m_radius(radius) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    for (int corner = 0; corner < 8; ++corner)
    {
      const OdGePoint3d p(corner & 1 ? e.maxPoint().x : e.minPoint().x, corner & 2 ? e.maxPoint().y : e.minPoint().y,
                          corner & 4 ? e.maxPoint().z : e.minPoint().z);
      if (p.distanceTo(m_center) > m_radius)
        return false;
    }
    return true;
  }
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    const OdGePoint3d nearest(std::clamp(m_center.x, e.minPoint().x, e.maxPoint().x),
                              std::clamp(m_center.y, e.minPoint().y, e.maxPoint().y),
                              std::clamp(m_center.z, e.minPoint().z, e.maxPoint().z));
    return nearest.distanceTo(m_center) <= m_radius;
  }

private:
  OdGePoint3d m_center;
  double m_radius;
};

class SlabShape : public OdSiShape
{
public:
  SlabShape(double low, double high) : m_low(low), m_high(high) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return e.minPoint().z >= m_low && e.maxPoint().z <= m_high;
  }
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return e.maxPoint().z >= m_low && e.minPoint().z <= m_high;
  }

private:
  double m_low, m_high;
};

// Each entity visited with its flag; a second visit fails the test.
class Recorder : public OdSiVisitor
{
public:
  std::map<const OdSiEntity*, bool> seen;
  void visit(OdSiEntity* entity, bool completelyInside) override
  {
    EXPECT_TRUE(seen.emplace(entity, completelyInside).second);
  }
};

// Boxes with corners and sizes drawn from the two distributions; every
// flatEvery-th is flat in z (none for 0).
template <class Distribution>
std::vector<std::unique_ptr<BoxEntity>> makeBoxes(std::size_t count, unsigned seed, Distribution place,
                                                  Distribution size, std::size_t flatEvery)
{
  std::mt19937 random(seed);
  std::vector<std::unique_ptr<BoxEntity>> out;
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d lo(place(random), place(random), place(random));
    const OdGeVector3d extent(size(random), size(random), flatEvery && i % flatEvery == 0 ? 0.0 : size(random));
    out.push_back(std::make_unique<BoxEntity>(OdGeExtents3d(lo, lo + extent)));
  }
  return out;
}

// Flat boxes too: a triangle in a coordinate plane.
std::vector<std::unique_ptr<BoxEntity>> randomBoxes(std::size_t count, unsigned seed)
{
  return makeBoxes(count, seed, std::uniform_real_distribution<double>(-100.0, 100.0),
                   std::uniform_real_distribution<double>(0.0, 3.0), 7);
}

std::map<const OdSiEntity*, bool> scan(const std::vector<std::unique_ptr<BoxEntity>>& boxes, const OdSiShape& shape)
{
  std::map<const OdSiEntity*, bool> out;
  for (const auto& entity : boxes)
  {
    OdGeExtents3d box;
    entity->extents(box);
    if (shape.intersects(box, false, OdGeContext::gTol))
      out.emplace(entity.get(), shape.contains(box, false, OdGeContext::gTol));
  }
  return out;
}

std::vector<std::unique_ptr<OdSiShape>> shapes()
{
  std::vector<std::unique_ptr<OdSiShape>> out;
  const OdGeExtents3d boxes[] = {
    {OdGePoint3d(-10, -10, -10), OdGePoint3d(10, 10, 10)},       {OdGePoint3d(0, 0, 0), OdGePoint3d(0.5, 0.5, 0.5)},
    {OdGePoint3d(-200, -200, -200), OdGePoint3d(200, 200, 200)}, {OdGePoint3d(500, 500, 500), OdGePoint3d(600, 600, 600)},
    {OdGePoint3d(-100, -5, -100), OdGePoint3d(100, 5, 100)},     {OdGePoint3d(42, -17, 3), OdGePoint3d(42, -17, 3)}};
  for (const OdGeExtents3d& box : boxes)
    out.push_back(std::make_unique<BoxShape>(box));
  out.push_back(std::make_unique<BallShape>(OdGePoint3d(0, 0, 0), 30.0));
  out.push_back(std::make_unique<BallShape>(OdGePoint3d(90, -90, 90), 25.0));
  out.push_back(std::make_unique<BallShape>(OdGePoint3d(0, 0, 0), 1000.0));
  out.push_back(std::make_unique<SlabShape>(-2.0, 2.0));
  out.push_back(std::make_unique<SlabShape>(99.0, 1e9));
  out.push_back(std::make_unique<OdSiShape>());
  return out;
}
} // namespace

TEST(SiSpatialIndex, QueriesEqualAScanOfAHundredThousandBoxes)
{
  const auto boxes = randomBoxes(100000, 7);
  OdSiSpatialIndexPtr index = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    ASSERT_TRUE(index->insert(entity.get()));
  EXPECT_EQ(index->objectCount(), 100000u);
  OdGeExtents3d all;
  ASSERT_TRUE(index->extents(all));
  OdGeExtents3d expected;
  for (const auto& entity : boxes)
  {
    OdGeExtents3d box;
    entity->extents(box);
    expected.addExt(box);
  }
  EXPECT_EQ(all.minPoint(), expected.minPoint());
  EXPECT_EQ(all.maxPoint(), expected.maxPoint());

  int shapeNumber = 0;
  for (const auto& shape : shapes())
  {
    Recorder recorder;
    index->query(*shape, recorder);
    const auto truth = scan(boxes, *shape);
    EXPECT_EQ(recorder.seen.size(), truth.size()) << shapeNumber;
    EXPECT_TRUE(recorder.seen == truth) << shapeNumber;
    ++shapeNumber;
  }
}

// Boxes without extents, not valid or with a coordinate that is not finite
// are refused; an empty index answers no extents and visits nothing.
TEST(SiSpatialIndex, RefusesBoxesThatAreNotFinite)
{
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  OdSiSpatialIndexPtr index = OdSiSpatialIndex::createObject();
  const BoxEntity bad[] = {BoxEntity(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(inf, 1, 1))),
                           BoxEntity(OdGeExtents3d(OdGePoint3d(-inf, 0, 0), OdGePoint3d(1, 1, 1))),
                           BoxEntity(OdGeExtents3d(OdGePoint3d(nan, 0, 0), OdGePoint3d(1, 1, 1))),
                           BoxEntity(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, nan, 1))),
                           BoxEntity(OdGeExtents3d()),
                           BoxEntity(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)), false)};
  for (const BoxEntity& entity : bad)
    EXPECT_FALSE(index->insert(const_cast<BoxEntity*>(&entity)));
  EXPECT_FALSE(index->insert(nullptr));
  EXPECT_EQ(index->objectCount(), 0u);
  OdGeExtents3d extents(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  EXPECT_FALSE(index->extents(extents));
  EXPECT_EQ(extents.minPoint(), OdGePoint3d(1, 2, 3));
  Recorder recorder;
  index->query(BallShape(OdGePoint3d(0, 0, 0), 1e300), recorder);
  EXPECT_TRUE(recorder.seen.empty());
}

// Eight threads query the same index at once and each finds the scan's
// answer.
TEST(SiSpatialIndex, ConcurrentQueriesAgree)
{
  const auto boxes = randomBoxes(20000, 11);
  OdSiSpatialIndexPtr index = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    index->insert(entity.get());
  const auto all = shapes();
  std::vector<std::map<const OdSiEntity*, bool>> truth;
  for (const auto& shape : all)
    truth.push_back(scan(boxes, *shape));
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t]() {
      for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < all.size(); ++k)
        {
          Recorder recorder;
          index->query(*all[(k + t) % all.size()], recorder);
          wrong[t] += recorder.seen != truth[(k + t) % all.size()];
        }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

namespace
{
// A visitor with the extension's hooks: boxes of its own for some
// entities, others invalid, a threshold, and a stop after some visits.
class HookedRecorder : public Recorder, public CWySiExtension
{
public:
  std::map<const OdSiEntity*, OdGeExtents3d> ownBoxes;
  std::map<const OdSiEntity*, bool> invalid;
  double firstThreshold = std::numeric_limits<double>::lowest();
  double secondThreshold = std::numeric_limits<double>::lowest();
  std::size_t stopAfter = std::numeric_limits<std::size_t>::max();
  void* expectedData = nullptr;
  bool seenPlanar = false;
  int begun = 0, ended = 0;

  using CWySiExtension::extents;
  using CWySiExtension::isExtentsValid;
  bool isExtentsValid(const OdSiEntity* entity) override { return !invalid.count(entity); }
  const OdGeExtents3d& extents(const OdSiEntity* entity) override
  {
    const auto it = ownBoxes.find(entity);
    return it == ownBoxes.end() ? CWySiExtension::extents(entity) : it->second;
  }
  bool visit(OdSiVisitor* visitor, OdSiEntity* entity, bool completelyInside, void* data) override
  {
    EXPECT_EQ(visitor, static_cast<OdSiVisitor*>(this));
    EXPECT_EQ(data, expectedData);
    CWySiExtension::visit(visitor, entity, completelyInside, data);
    return seen.size() >= stopAfter;
  }
  double GetFirstThreshold(const OdSiVisitor*, void*) override { return firstThreshold; }
  double GetSecondThreshold(const OdSiVisitor*, void*) override { return secondThreshold; }
  void beginQuery(const OdSiShape&, void* data) override
  {
    EXPECT_EQ(data, expectedData);
    ++begun;
  }
  void endQuery(void*) override { ++ended; }
};

// Tells whether the index passed planar on.
class PlanarShape : public BoxShape
{
public:
  using BoxShape::BoxShape;
  mutable bool planarSeen = false;
  bool intersects(const OdGeExtents3d& e, bool planar, const OdGeTol& tol) const override
  {
    planarSeen = planarSeen || planar;
    return BoxShape::intersects(e, planar, tol);
  }
};
} // namespace

// A visitor with the extension is queried through its hooks: its boxes
// replace the stored ones, invalid entities and those below the thresholds
// are passed over, a visit answering true ends the query. Each case
// against a scan of the boxes the hooks answer.
TEST(SiSpatialIndex, VisitorsWithTheExtensionAreQueriedThroughItsHooks)
{
  const auto boxes = randomBoxes(20000, 11);
  const OdSiSpatialIndexPtr pIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    ASSERT_TRUE(pIndex->insert(entity.get()));
  const BoxShape shape(OdGeExtents3d(OdGePoint3d(-40, -40, -40), OdGePoint3d(30, 20, 50)));

  struct Case
  {
    const char* name;
    double first, second;
    bool ownBoxes, invalidEvenOnes;
  };
  const Case cases[] = {
      {"base hooks", std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), false, false},
      {"first threshold", 10.0, std::numeric_limits<double>::lowest(), false, false},
      {"second threshold", std::numeric_limits<double>::lowest(), -20.0, false, false},
      {"own boxes", std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), true, false},
      {"invalid ones", 0.0, std::numeric_limits<double>::lowest(), true, true},
  };
  for (const Case& c : cases)
  {
    HookedRecorder visitor;
    visitor.firstThreshold = c.first;
    visitor.secondThreshold = c.second;
    std::map<const OdSiEntity*, bool> expected;
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
      OdGeExtents3d box;
      boxes[i]->extents(box);
      // Own boxes shrink towards their lower corner.
      if (c.ownBoxes && i % 3 == 0)
      {
        box = OdGeExtents3d(box.minPoint(), box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.25);
        visitor.ownBoxes[boxes[i].get()] = box;
      }
      if (c.invalidEvenOnes && i % 2 == 0)
      {
        visitor.invalid[boxes[i].get()] = true;
        continue;
      }
      if (box.maxPoint().z >= c.first && box.minPoint().z >= c.second &&
          shape.intersects(box, false, OdGeContext::gTol))
        expected.emplace(boxes[i].get(), shape.contains(box, false, OdGeContext::gTol));
    }
    pIndex->query(shape, visitor);
    EXPECT_EQ(visitor.seen, expected) << c.name;
    EXPECT_GT(expected.size(), 50u) << c.name;
    EXPECT_EQ(visitor.begun, 1) << c.name;
    EXPECT_EQ(visitor.ended, 1) << c.name;
  }

  // A visit answering true ends the query there; data and planar reach
  // the hooks and the shape through the extension's own query.
  HookedRecorder stopping;
  stopping.stopAfter = 7;
  int data = 0;
  stopping.expectedData = &data;
  PlanarShape planar(OdGeExtents3d(OdGePoint3d(-40, -40, -40), OdGePoint3d(30, 20, 50)));
  stopping.query(pIndex.get(), planar, stopping, true, &data);
  EXPECT_EQ(stopping.seen.size(), 7u);
  EXPECT_TRUE(planar.planarSeen);
  // Also when the shape holds the whole tree.
  HookedRecorder all;
  all.stopAfter = 3;
  pIndex->query(BoxShape(OdGeExtents3d(OdGePoint3d(-1e3, -1e3, -1e3), OdGePoint3d(1e3, 1e3, 1e3))), all);
  EXPECT_EQ(all.seen.size(), 3u);

  // The index's own answers through the extension, and none for null.
  OdGeExtents3d whole;
  ASSERT_TRUE(pIndex->extents(whole));
  EXPECT_TRUE(all.isExtentsValid(pIndex.get()));
  EXPECT_EQ(all.extents(pIndex.get()).minPoint(), whole.minPoint());
  EXPECT_EQ(all.extents(pIndex.get()).maxPoint(), whole.maxPoint());
  EXPECT_EQ(all.objectCount(pIndex.get()), 20000u);
  EXPECT_FALSE(all.isExtentsValid(static_cast<const OdSiSpatialIndex*>(nullptr)));
  EXPECT_FALSE(all.extents(static_cast<const OdSiSpatialIndex*>(nullptr)).isValidExtents());
  EXPECT_EQ(all.objectCount(static_cast<const OdSiSpatialIndex*>(nullptr)), 0u);
  const OdSiSpatialIndexPtr pEmpty = OdSiSpatialIndex::createObject();
  EXPECT_FALSE(all.isExtentsValid(pEmpty.get()));
  all.seen.clear();
  all.query(nullptr, shape, all, false, nullptr);
  all.query(pEmpty.get(), shape, all, false, nullptr);
  EXPECT_TRUE(all.seen.empty());
}

namespace
{
namespace bg = boost::geometry;
using BgPoint = bg::model::point<double, 3, bg::cs::cartesian>;
using BgBox = bg::model::box<BgPoint>;

BgBox bgBox(const OdGeExtents3d& e)
{
  return BgBox(BgPoint(e.minPoint().x, e.minPoint().y, e.minPoint().z),
               BgPoint(e.maxPoint().x, e.maxPoint().y, e.maxPoint().z));
}

// What Boost.Geometry's closed-box tests find among the boxes: the truth
// for a valid query box.
std::map<const OdSiEntity*, bool> boostScan(const std::vector<std::unique_ptr<BoxEntity>>& boxes,
                                            const OdGeExtents3d& query)
{
  std::map<const OdSiEntity*, bool> out;
  for (const auto& entity : boxes)
  {
    OdGeExtents3d box;
    entity->extents(box);
    if (bg::intersects(bgBox(box), bgBox(query)))
      out.emplace(entity.get(), bg::covered_by(bgBox(box), bgBox(query)));
  }
  return out;
}

// A box of the caller's own with Boost.Geometry's tests: the index calls
// them as it calls any shape's.
class BgBoxShape : public OdSiShape
{
public:
  explicit BgBoxShape(const OdGeExtents3d& box) : m_box(bgBox(box)) {}
  bool contains(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return bg::covered_by(bgBox(e), m_box);
  }
  bool intersects(const OdGeExtents3d& e, bool, const OdGeTol&) const override
  {
    return bg::intersects(bgBox(e), m_box);
  }

private:
  BgBox m_box;
};

// Query boxes of every size, on a grid of whole numbers so that many touch
// the entities' faces.
std::vector<OdGeExtents3d> queryBoxes(std::size_t count, unsigned seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> place(-110, 110), size(0, 40);
  std::vector<OdGeExtents3d> out;
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d lo(place(random), place(random), place(random));
    const int scale = i % 10 == 0 ? 5 : 1;
    const OdGeVector3d extent(scale * size(random), scale * size(random), i % 6 == 0 ? 0.0 : scale * size(random));
    out.emplace_back(lo, lo + extent);
  }
  return out;
}

std::vector<std::unique_ptr<BoxEntity>> gridBoxes(std::size_t count, unsigned seed)
{
  return makeBoxes(count, seed, std::uniform_int_distribution<int>(-100, 100), std::uniform_int_distribution<int>(0, 4),
                   0);
}
} // namespace

// The box shape's own tests are Boost.Geometry's closed-box tests; a box
// with its minimum above its maximum on an axis, or a NaN, meets nothing.
TEST(SiSpatialIndex, BoxShapeTestsAreClosedBoxTests)
{
  const auto boxes = gridBoxes(400, 5);
  const auto queries = queryBoxes(200, 6);
  for (const OdGeExtents3d& query : queries)
  {
    const OdSiBoxShape shape(query);
    for (const auto& entity : boxes)
    {
      OdGeExtents3d box;
      entity->extents(box);
      ASSERT_EQ(shape.intersects(box), bg::intersects(bgBox(box), bgBox(query)));
      ASSERT_EQ(shape.contains(box), bg::covered_by(bgBox(box), bgBox(query)));
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdGeExtents3d all(OdGePoint3d(-1e3, -1e3, -1e3), OdGePoint3d(1e3, 1e3, 1e3));
  for (const OdGeExtents3d& bad : {OdGeExtents3d(), OdGeExtents3d(OdGePoint3d(0, 0, 1), OdGePoint3d(1, 1, 0)),
                                   OdGeExtents3d(OdGePoint3d(0, nan, 0), OdGePoint3d(1, 1, 1))})
  {
    EXPECT_FALSE(OdSiBoxShape(bad).isValid());
    EXPECT_FALSE(OdSiBoxShape(bad).intersects(all));
    EXPECT_FALSE(OdSiBoxShape(bad).contains(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 0))));
  }
  const std::unique_ptr<OdSiShape> copy(OdSiBoxShape(queries[3]).clone());
  ASSERT_NE(dynamic_cast<OdSiBoxShape*>(copy.get()), nullptr);
  EXPECT_EQ(static_cast<OdSiBoxShape&>(*copy).box().minPoint(), queries[3].minPoint());
  EXPECT_EQ(static_cast<OdSiBoxShape&>(*copy).box().maxPoint(), queries[3].maxPoint());
}

// Box shapes are answered on the tree's own box tests: every query finds
// what Boost.Geometry's tests find in a scan of all boxes, the flag too,
// through a plain visitor and through the extension's hooks alike; a box
// that is not valid finds nothing.
TEST(SiSpatialIndex, BoxShapeQueriesEqualAScan)
{
  const auto boxes = gridBoxes(20000, 9);
  const OdSiSpatialIndexPtr pIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    ASSERT_TRUE(pIndex->insert(entity.get()));
  auto queries = queryBoxes(150, 10);
  queries.emplace_back(OdGePoint3d(-1e3, -1e3, -1e3), OdGePoint3d(1e3, 1e3, 1e3));
  std::size_t found = 0, inside = 0;
  for (const OdGeExtents3d& query : queries)
  {
    const auto truth = boostScan(boxes, query);
    Recorder plain;
    pIndex->query(OdSiBoxShape(query), plain);
    ASSERT_EQ(plain.seen, truth) << query.minPoint().x << " " << query.minPoint().y << " " << query.minPoint().z;
    HookedRecorder hooked;
    pIndex->query(OdSiBoxShape(query), hooked);
    ASSERT_EQ(hooked.seen, truth);
    found += truth.size();
    for (const auto& hit : truth)
      inside += hit.second;
  }
  // The queries meet boxes both partly and wholly.
  EXPECT_GT(inside, 1000u);
  EXPECT_GT(found - inside, 1000u);

  Recorder none;
  pIndex->query(OdSiBoxShape(OdGeExtents3d()), none);
  pIndex->query(OdSiBoxShape(OdGeExtents3d(OdGePoint3d(50, 0, 0), OdGePoint3d(-50, 10, 10))), none);
  EXPECT_TRUE(none.seen.empty());
}

// Through the hooks a box shape finds what a box of the caller's own with
// the same tests finds: own boxes, invalid entities, thresholds and a stop.
TEST(SiSpatialIndex, HookedBoxShapeQueriesEqualTheCalledTests)
{
  const auto boxes = gridBoxes(20000, 13);
  const OdSiSpatialIndexPtr pIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    ASSERT_TRUE(pIndex->insert(entity.get()));
  const auto setUp = [&](HookedRecorder& visitor, int round) {
    visitor.firstThreshold = round % 2 ? -20.0 : std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < boxes.size(); i += 3)
    {
      OdGeExtents3d box;
      boxes[i]->extents(box);
      visitor.ownBoxes[boxes[i].get()] =
          OdGeExtents3d(box.minPoint(), box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5);
    }
    for (std::size_t i = 1; i < boxes.size(); i += 5)
      visitor.invalid[boxes[i].get()] = true;
    visitor.stopAfter = round == 3 ? 40 : std::numeric_limits<std::size_t>::max();
  };
  const auto queries = queryBoxes(40, 14);
  for (std::size_t k = 0; k < queries.size(); ++k)
  {
    HookedRecorder ours, called;
    setUp(ours, int(k % 4));
    setUp(called, int(k % 4));
    pIndex->query(OdSiBoxShape(queries[k]), ours);
    pIndex->query(BgBoxShape(queries[k]), called);
    ASSERT_EQ(ours.seen, called.seen) << k;
  }
}

// Shapes of the caller's own, balls of random centre and radius, find
// what a scan of their own tests over all boxes finds.
TEST(SiSpatialIndex, CalledShapeQueriesEqualAScan)
{
  const auto boxes = randomBoxes(20000, 15);
  const OdSiSpatialIndexPtr pIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (const auto& entity : boxes)
    ASSERT_TRUE(pIndex->insert(entity.get()));
  std::mt19937 random(16);
  std::uniform_real_distribution<double> place(-120.0, 120.0), radius(0.0, 40.0);
  for (int k = 0; k < 60; ++k)
  {
    const BallShape ball(OdGePoint3d(place(random), place(random), place(random)), radius(random));
    Recorder recorder;
    pIndex->query(ball, recorder);
    ASSERT_EQ(recorder.seen, scan(boxes, ball)) << k;
  }
}
