// The snap searches on random drawings of lines, circles, arcs and bulged
// polylines, against literal scans: every running mode asked of every
// entity with the winner rule applied to all points, and the intersector's
// groups against a loop of the engine over every pair. Picks fall inside
// the drawing and far outside it, so that both the winners inside the
// aperture and the nearest winners outside it are compared.
#include <cfloat>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbGripPointsPE.h"
#include "db/entities/DbLine.h"
#include "host/FakeHost.h"
#include "host/FakeView.h"
#include "host/FakeViewUcs.h"
#include "intersect/WyIntersectEntity.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WySimpleIntersector.h"
#include "snap/WyUtils.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapScan.h"
#include "support/SnapTestUtil.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
const OdGeTol kTol(1e-9);
// Five pixels are 2.5 drawing units in the view that topView sets up.
constexpr double kAperture = 5.0;
// A random drawing in the square from 0 to 200, with picks from -100 to 300.
struct Scene
{
  // The kind follows from i modulo 4, so a count of 160 gives 40 lines, 40 circles, 40 arcs and 40
  // polylines. The picks drawn later come from the same generator as the entities, so one added or
  // dropped draw shifts everything after it for the same seed.
  Scene(unsigned int seed, int count) : rng(seed)
  {
    std::uniform_real_distribution<double> at(0.0, 200.0), size(0.5, 12.0), bulge(-1.5, 1.5), turn(0.0, 6.28);
    for (int i = 0; i < count; ++i)
    {
      const double x = at(rng), y = at(rng);
      OdDbEntityPtr pEntity;
      switch (i % 4)
      {
      case 0:
        // Each end coordinate moves by a size minus 6, from -5.5 to 6, so lines may run left or
        // right, up or down, and stay short against the square.
        pEntity = DbTest::line({x, y, 0}, {x + size(rng) - 6.0, y + size(rng) - 6.0, 0});
        break;
      case 1:
      {
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setCenter(OdGePoint3d(x, y, 0));
        pCircle->setRadius(size(rng));
        pEntity = pCircle;
        break;
      }
      case 2:
      {
        OdDbArcPtr pArc = OdDbArc::createObject();
        pArc->setCenter(OdGePoint3d(x, y, 0));
        pArc->setRadius(size(rng));
        // The two angles are drawn independently, so the end angle may be the smaller one; the arc
        // then runs through angle zero.
        pArc->setStartAngle(turn(rng));
        pArc->setEndAngle(turn(rng));
        pEntity = pArc;
        break;
      }
      default:
        // Bulges sit on the first and third vertices, so the bottom and top segments are arcs and
        // the sides are straight. Each coordinate draws its own size, so the outline is generally
        // no rectangle. The last argument closes the polylines at i = 3, 11, 19 and leaves those
        // at 7, 15, 23 open.
        pEntity = DbTest::lightweight({{x, y, bulge(rng)},
                                       {x + size(rng), y, 0.0},
                                       {x + size(rng), y + size(rng), bulge(rng)},
                                       {x, y + size(rng), 0.0}},
                                      i % 8 == 3);
      }
      // The three containers are filled in step and in the same order. The scan by ids and the
      // comparison of groups with pairs rely on this, so an entity must go into all of them or
      // none.
      entities.push_back(pEntity);
      const CWySubentPathPtr pPath = SnapTest::pathOfNew(m_pDb.get(), pEntity);
      ids.push_back(pPath->path().objectIds()[0]);
      subents.insert({pPath, CWySubentPaths::Value()});
    }
  }

  OdGePoint3d randomPick()
  {
    // The square of the drawing is a quarter of this range by area, so about three picks in four
    // land outside it.
    std::uniform_real_distribution<double> at(-100.0, 300.0);
    return OdGePoint3d(at(rng), at(rng), 0.0);
  }

  // A pick within a few aperture sizes of an entity's start, where end
  // points, centres and nearest points compete inside the aperture.
  OdGePoint3d pickNearAStart()
  {
    // The upper bound is inclusive, and with no entities size() - 1 would wrap round, so the scene
    // must hold at least one.
    std::uniform_int_distribution<size_t> which(0, entities.size() - 1);
    std::uniform_real_distribution<double> offset(-4.0, 4.0);
    OdGePoint3d start;
    // The four kinds built above are all curves, so the cast yields an object to call; a kind
    // added there has to be a curve too.
    OdDbCurve::cast(entities[which(rng)])->getStartPoint(start);
    return start + OdGeVector3d(offset(rng), offset(rng), 0.0);
  }

  std::mt19937 rng;
  // The default initialiser runs before the constructor body, which already adds entities to the
  // database. Declared ahead of the pointers and paths, it is also released after them.
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  std::vector<OdDbEntityPtr> entities;
  std::vector<OdDbObjectId> ids;
  CWySubentPaths subents;
};

// A top view of the square at 2 pixels per unit.
void topView(CWyFakeView& view)
{
  view.m_position.set(100, 100, 10);
  view.m_target.set(100, 100, 0);
  // A field of 400 units about (100,100) spans -100 to 300, the same range randomPick draws from,
  // and 800 pixels over 400 units give the scale.
  view.m_dFieldWidth = view.m_dFieldHeight = 400.0;
  view.m_dPixelWidth = view.m_dPixelHeight = 800.0;
}

// Three scenes with 60 picks each make 180 rounds, and each round answers the same question in
// three ways: the plain search, the search that also lists candidates, and the scan by ids.
// Agreement shows that whatever the plain search leaves unmeasured does not change the winner.
TEST(WyCurvePointsRandomScenes, TheWinnerIsTheScanOfEveryPointAndTheSearchThatListsEveryCandidate)
{
  CWyViewClassRegistration registration;
  CWyFakeHost host;
  CWyFakeView view;
  CWyFakeViewUcs ucs;
  topView(view);
  const short mask = SnapTest::maskOf(SnapTest::pointModes());
  int insideWinners = 0, outsideWinners = 0;
  for (unsigned int seed : {11u, 12u, 13u})
  {
    Scene scene(seed, 160);
    for (int k = 0; k < 60; ++k)
    {
      // Picks alternate: even rounds fall anywhere in the view, odd rounds lie within 4 units, or
      // 8 pixels, per axis of a start point, which gives candidates on both sides of the 5 pixel
      // aperture.
      const OdGePoint3d pick = k % 2 ? scene.pickNearAStart() : scene.randomPick();
      const OdGePoint3d last = scene.randomPick();
      CWyOsnapPointNode found;
      const int result = WyCurvePointsHelper::GetClosestOsnapPoint(&view, mask, scene.subents, found, nullptr, nullptr,
                                                                   pick, &last, OdDb::kOnBothOperands, kAperture, kTol,
                                                                   false);
      // A candidate list makes the search measure every sub-entity.
      std::vector<Ctx> candidates;
      CWyOsnapPointNode listed;
      const int listedResult = WyCurvePointsHelper::GetClosestOsnapPoint(
        &view, mask, scene.subents, listed, nullptr, &candidates, pick, &last, OdDb::kOnBothOperands, kAperture, kTol,
        false);
      CWyOsnapPointNode scanned;
      const int index =
        SnapTest::scanEveryPoint(view, scene.ids, SnapTest::pointModes(), pick, last, kAperture, scanned);
      ASSERT_EQ(result, index >= 0 ? WyCurvePointsHelper::kPointFound : WyCurvePointsHelper::kNoPoint)
        << "seed " << seed << " pick " << k;
      ASSERT_EQ(listedResult, result);
      // Without a point there is no winner to compare; past this line all three records hold one.
      if (index < 0)
        continue;
      EXPECT_EQ(found.m_mode, scanned.m_mode) << "seed " << seed << " pick " << k;
      EXPECT_TRUE(found.m_point.isEqualTo(scanned.m_point, OdGeTol(1e-9))) << "seed " << seed << " pick " << k;
      EXPECT_EQ(listed.m_mode, found.m_mode);
      // The two searches are held to 1e-12, a thousand times tighter than the search against the
      // scan.
      EXPECT_TRUE(listed.m_point.isEqualTo(found.m_point, OdGeTol(1e-12)));
      OdGeVector3d offset;
      int where = CWyUtils::kApertureUndecided;
      CWyUtils::GetPointOffsetFromViewPoint(&view, found.m_point, pick, offset, nullptr, &where, kAperture, true);
      // Only an explicit outside verdict counts as outside; an undecided one would be counted with
      // the inside winners.
      ++(where == CWyUtils::kApertureOutside ? outsideWinners : insideWinners);
    }
  }
  // Both kinds of winner took part.
  EXPECT_GT(insideWinners, 10);
  EXPECT_GT(outsideWinners, 10);
}

// End points of lines that an extension places 50 units to the right of
// their start, far from the line itself.
class FarEndSnaps : public OdDbGripPointsPE
{
public:
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode mode, OdGsMarker, const OdGePoint3d&,
                          const OdGePoint3d&, const OdGeMatrix3d&, OdGePoint3dArray& points) const override
  {
    OdGePoint3d start;
    // Only the end mode yields a point; for other modes the call succeeds with nothing appended.
    if (mode == OdDb::kOsModeEnd && OdDbCurve::cast(pEntity)->getStartPoint(start) == eOk)
      points.append(start + OdGeVector3d(50.0, 0.0, 0.0));
    return eOk;
  }
};

// The pick (50.5,0.2) is about 49.5 units from the first line but only 0.54 units, or 1.1 pixels,
// from the point its extension reports at (50,0). A search that judged the line by its own
// geometry would pass it over.
TEST(WyCurvePointsRandomScenes, AnEntityWhoseSnapsAnExtensionAnswersIsAlwaysAsked)
{
  CWyViewClassRegistration registration;
  CWyFakeHost host;
  CWyFakeView view;
  topView(view);
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  CWySubentPaths subents;
  subents.insert({SnapTest::pathOfNew(pDb.get(), DbTest::line({0, 0, 0}, {1, 0, 0})), CWySubentPaths::Value()});
  subents.insert({SnapTest::pathOfNew(pDb.get(), DbTest::line({0, 3, 0}, {1, 3, 0})), CWySubentPaths::Value()});
  OdStaticRxObject<FarEndSnaps> extension;
  OdDbLine::desc()->addX(OdDbGripPointsPE::desc(), &extension);
  CWyOsnapPointNode found;
  const int result = WyCurvePointsHelper::GetClosestOsnapPoint(
    &view, SnapTest::modeBit(CWyOsnapPoint::kOsnapEnd), subents, found, nullptr, nullptr, OdGePoint3d(50.5, 0.2, 0),
    nullptr, OdDb::kOnBothOperands, kAperture, kTol, false);
  // The extension hangs on the class, not on one line, and is a local object. It comes off before
  // the ASSERT, because a failing ASSERT leaves the test at once and would keep the class pointing
  // at a dead object.
  OdDbLine::desc()->delX(OdDbGripPointsPE::desc());
  ASSERT_EQ(result, WyCurvePointsHelper::kPointFound);
  EXPECT_TRUE(found.m_point.isEqualTo(OdGePoint3d(50, 0, 0)));
}

// The 320 entities make 51040 pairs. The engine is run on each pair, and one iterator walks the
// groups in step, so the test checks the order of the groups as well as their content: first by
// the lower index, then by the higher.
TEST(WyCurvePointsRandomScenes, TheIntersectorsGroupsAreTheEnginesOverEveryPair)
{
  CWyViewClassRegistration registration;
  CWyFakeHost host;
  CWyFakeView view;
  topView(view);
  Scene scene(21u, 320);
  WyIntersect::CWySimpleIntersector intersector(&view, WyIntersect::kIntersection, WyIntersect::kPerPair,
                                                OdDb::kOnBothOperands);
  intersector.AddObjects(scene.subents);
  WyIntersect::CWyData data;
  ASSERT_EQ(intersector.CreateIntersection(data, kTol, false), WyIntersect::kFound);
  auto group = data.m_groups.begin();
  size_t pairs = 0;
  for (size_t i = 0; i < scene.entities.size(); ++i)
    for (size_t j = i + 1; j < scene.entities.size(); ++j)
    {
      OdGePoint3dArray points;
      int status = 0;
      // A pair that fails or yields no points must have no group, so the iterator stays where it
      // is.
      if (WyIntersect::intersectWith(scene.entities[i].get(), scene.entities[j].get(), 0, OdDb::kOnBothOperands,
                                     points, kTol, false, true, &status) != 0 ||
          points.isEmpty())
        continue;
      ++pairs;
      ASSERT_NE(group, data.m_groups.end()) << i << " " << j;
      EXPECT_EQ(group->m_first.m_path.subentPtr(CWyDetailedSubentPath::kPiece).get(), scene.entities[i].get());
      EXPECT_EQ(group->m_second.m_path.subentPtr(CWyDetailedSubentPath::kPiece).get(), scene.entities[j].get());
      ASSERT_EQ(group->m_points.size(), points.size()) << i << " " << j;
      // Zero tolerance asks for the very same coordinates in the same order, as both sides use the
      // same engine with the same arguments.
      for (unsigned int k = 0; k < points.size(); ++k)
        EXPECT_TRUE(group->m_points[k].isEqualTo(points[k], OdGeTol(0.0, 0.0))) << i << " " << j;
      ++group;
    }
  // A group left over here would belong to a pair for which the loop found no points.
  EXPECT_EQ(group, data.m_groups.end());
  EXPECT_GT(pairs, 150u);
}

TEST(WyCurvePointsRandomScenes, TheIntersectionSlotIsTheOneThatMeasuresEveryCrossing)
{
  CWyViewClassRegistration registration;
  CWyFakeHost host;
  CWyFakeView view;
  topView(view);
  Scene scene(31u, 120);
  for (int k = 0; k < 20; ++k)
  {
    const OdGePoint3d pick = scene.randomPick();
    Ctx slot, everySlot;
    std::vector<Ctx> candidates;
    const int result = WyCurvePointsHelper::GetClosestOsnapIntersections(
      &view, 0, scene.subents, pick, &slot, nullptr, nullptr, OdDb::kOnBothOperands, kTol, kAperture, false);
    const int everyResult = WyCurvePointsHelper::GetClosestOsnapIntersections(
      &view, 0, scene.subents, pick, &everySlot, nullptr, &candidates, OdDb::kOnBothOperands, kTol, kAperture, false);
    ASSERT_EQ(result, everyResult);
    // The slot is filled even when no crossing lies inside the aperture; the nearest one outside
    // then takes it.
    ASSERT_NE(slot.m_distance, DBL_MAX);
    EXPECT_EQ(slot.m_distance, everySlot.m_distance) << k;
    EXPECT_EQ(slot.m_bInAperture, everySlot.m_bInAperture) << k;
    EXPECT_TRUE(slot.m_node.m_point.isEqualTo(everySlot.m_node.m_point, OdGeTol(0.0, 0.0))) << k;
    // The slot holds the nearest crossing listed, or one inside the aperture.
    for (const Ctx& candidate : candidates)
    {
      // Distances are compared only with crossings on the slot's side of the aperture, because
      // being inside ranks before being near.
      if (candidate.m_bInAperture == slot.m_bInAperture)
      {
        EXPECT_GE(candidate.m_distance, slot.m_distance);
      }
    }
  }
}
} // namespace
