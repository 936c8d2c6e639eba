// Apparent intersections: entities seen along a plane's normal, the meetings
// lifted onto the first entity.
#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectEntity.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyIntersect;
using DbTest::lightweight;
using DbTest::line;

namespace
{
// An entity the engine does not handle, whose own apparent intersection
// answers fixed points.
class Marks : public OdDbEntity
{
public:
  explicit Marks(OdGePoint3dArray points) : m_points(std::move(points)) {}
  // Ignores the other entity, the request and the plane, and appends, so points already in the
  // array stay in front. Overriding one overload hides the base's others, hence the using
  // declaration below.
  OdResult intersectWith(const OdDbEntity*, OdDb::Intersect, const OdGePlane&, OdGePoint3dArray& points,
                         OdGsMarker, OdGsMarker) const override
  {
    points.append(m_points);
    return eOk;
  }
  using OdDbEntity::intersectWith;

private:
  OdGePoint3dArray m_points;
};

OdDbEntityPtr marks(std::initializer_list<OdGePoint3d> points)
{
  OdGePoint3dArray a;
  for (const OdGePoint3d& p : points)
    a.append(p);
  // Attaching hands the new object's initial reference to the smart pointer without adding
  // another, so the entity goes away with its last pointer.
  return OdDbEntityPtr(new Marks(a), kOdRxObjAttach);
}

int apparent(const OdDbEntity* a, const OdDbEntity* b, OdGePoint3dArray& points, int* pStatus,
             OdDb::Intersect request = OdDb::kOnBothOperands, bool decompose = false)
{
  return intersectWith(a, b, 0, request, OdGePlane::kXYPlane, points, kTol, false, decompose, pStatus);
}
} // namespace

TEST(WyIntersectEntityPlane, SkewLinesMeetOnTheFirst)
{
  // The lines are 5 apart in z and share no point in space, but seen along z they cross at (1,1).
  // The height of the result then tells which entity it was lifted onto: 0 for low, 5 for high.
  const OdDbLinePtr low = line({0, 0, 0}, {2, 2, 0}), high = line({0, 2, 5}, {2, 0, 5});
  struct Case
  {
    const OdDbEntity* first;
    const OdDbEntity* second;
    OdGePoint3d expected;
  };
  for (const Case& c : {Case{low.get(), high.get(), {1, 1, 0}}, Case{high.get(), low.get(), {1, 1, 5}}})
  {
    OdGePoint3dArray points;
    int status = -1;
    EXPECT_EQ(apparent(c.first, c.second, points, &status), 0);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points[0].isEqualTo(c.expected, OdGeTol(1e-9))) << points[0].z;
  }
}

TEST(WyIntersectEntityPlane, ResultCodes)
{
  // The line through far is y = 3 - x. It crosses a at (1.5,1.5), inside a but outside far's own x
  // range of 3 to 4, so only extending the second entity yields a meeting.
  const OdDbLinePtr a = line({0, 0, 0}, {2, 2, 0}), b = line({0, 2, 5}, {2, 0, 5}), far = line({3, 0, 0}, {4, -1, 0});
  OdGePoint3dArray points;
  int status = 7;
  EXPECT_EQ(apparent(a.get(), nullptr, points, &status), kNothingAdded);
  // With an entity missing the status is not written at all, whereas the unknown request below
  // does set it to 0.
  EXPECT_EQ(status, 7);
  EXPECT_EQ(apparent(a.get(), b.get(), points, &status, static_cast<OdDb::Intersect>(4)), kUnknownRequest);
  EXPECT_EQ(status, 0);
  // Set again so that the 0 expected next must come from this call and not from the one before.
  status = 7;
  EXPECT_EQ(apparent(a.get(), far.get(), points, &status), kNothingAdded);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(points.isEmpty());
  // Extending the second to its carrying line reaches the first.
  EXPECT_EQ(apparent(a.get(), far.get(), points, &status, OdDb::kExtendArg), 0);
  EXPECT_EQ(status, 1);
}

TEST(WyIntersectEntityPlane, CallersPointsStay)
{
  const OdDbLinePtr a = line({0, 0, 0}, {2, 2, 0}), b = line({0, 2, 5}, {2, 0, 5});
  OdGePoint3dArray points;
  points.append(OdGePoint3d(-1, -1, -1));
  // Equal to the meeting the two lines have on a, so the call finds it but has nothing to add.
  points.append(OdGePoint3d(1, 1, 0));
  int status = -1;
  // The one meeting is already there: nothing new.
  EXPECT_EQ(apparent(a.get(), b.get(), points, &status), kNothingAdded);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], OdGePoint3d(-1, -1, -1));
  // Two equal points of the caller's are not the call's to merge.
  OdGePoint3dArray twice;
  twice.append(OdGePoint3d(9, 9, 9));
  twice.append(OdGePoint3d(9, 9, 9));
  const OdDbLinePtr far = line({3, 0, 0}, {4, -1, 0});
  // This call finds no meeting, and the equal pair must survive it: removing duplicates may
  // concern new points only.
  EXPECT_EQ(apparent(a.get(), far.get(), twice, &status), kNothingAdded);
  EXPECT_EQ(twice.size(), 2u);
}

TEST(WyIntersectEntityPlane, FarAlongTheNormalStillMeets)
{
  CWyObjectManagerHost host;
  // The roof rises to (2,2) and falls to (4,0), so a line at y = 1 crosses it at x = 1 and x = 3.
  const OdDbPolylinePtr low = lightweight({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
  OdDbPolylinePtr high = lightweight({{0, 1, 0}, {4, 1, 0}});
  // The height gap dwarfs the size of the shapes. It must neither prevent the meetings nor show in
  // the results, which take z = 0 from the first polyline, whether or not the entities are
  // decomposed.
  high->setElevation(100.0);
  for (const bool decompose : {false, true})
  {
    OdGePoint3dArray points;
    int status = -1;
    EXPECT_EQ(apparent(low.get(), high.get(), points, &status, OdDb::kOnBothOperands, decompose), 0) << decompose;
    EXPECT_EQ(status, 1);
    ASSERT_EQ(points.size(), 2u) << decompose;
    for (const OdGePoint3d& p : points)
      EXPECT_NEAR(p.z, 0.0, 1e-9);
  }
}

TEST(WyIntersectEntityPlane, UnhandledSecondEntityKeepsCallersPoints)
{
  const OdDbLinePtr l = line({0, 0, 0}, {10, 0, 0});
  struct Case
  {
    const char* what;
    OdDbEntityPtr second;
    std::vector<OdGePoint3d> expected;
  };
  // Seen along z, (3,0,7) falls on the line and is lifted to (3,0,0), while (20,5,0) misses it and
  // is dropped. When no point can be lifted, the entity's own points are kept as they are.
  const Case cases[] = {
    {"lifted replace the entity's points", marks({{3, 0, 7}, {20, 5, 0}}), {{-1, -1, -1}, {3, 0, 0}}},
    {"none lifts: the entity's points", marks({{20, 5, 0}}), {{-1, -1, -1}, {20, 5, 0}}},
  };
  for (const Case& c : cases)
  {
    OdGePoint3dArray points;
    points.append(OdGePoint3d(-1, -1, -1));
    int status = 7;
    EXPECT_EQ(apparent(l.get(), c.second.get(), points, &status), 0) << c.what;
    // The answer came from the second entity's own intersectWith, and on that path the status
    // keeps the caller's value.
    EXPECT_EQ(status, 7) << c.what;
    ASSERT_EQ(points.size(), c.expected.size()) << c.what;
    for (unsigned int i = 0; i < points.size(); ++i)
      EXPECT_TRUE(points[i].isEqualTo(c.expected[i], OdGeTol(1e-9))) << c.what << " " << i;
  }
}
