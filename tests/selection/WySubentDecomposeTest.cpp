// Picked objects split into their pieces, pass after pass: the option bits
// of the polylines, the leader when the SDK cannot explode it, the simply
// exploded kinds, aborts, failures that keep the object whole, and content
// that nests without end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbWipeout.h"
#include "selection/SelectionTestUtil.h"
#include "support/AbortingDocument.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace SelectionTest;
using AbortingDocument = ExplodeFixtures::AbortingDocument;
// The answers are held as plain int so that they can stand in the case tables and be compared with
// what split returns.
constexpr int kFilterNothing = WySelectionSetHelper::kFilterNothing;
constexpr int kFilterLeaves = WySelectionSetHelper::kFilterLeaves;
constexpr int kFilterAborted = WySelectionSetHelper::kFilterAborted;
constexpr int kFilterCapped = WySelectionSetHelper::kFilterCapped;

namespace
{
// Bit 31 of the options. It stays unsigned because 0x80000000 does not fit a 32-bit int; the flags
// are turned into int only where they are handed to split.
constexpr unsigned int kLeaveOut = 0x80000000u;

// Four vertices and the closed flag: the closing edge from (0, 10) back to (0, 0) is a segment
// too, hence four pieces with the indices 0 to 3.
OdDbPolylinePtr closedSquare()
{
  return DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
}

// Whether the output is the input path alone, unchanged.
bool holdsOnly(const CWySubentPaths& out, const CWyDetailedSubentPath& path)
{
  // Pointers are compared, so an equal copy of the path would not pass. Both counts are needed
  // because one entry can hold several leaves, and they are tested first so that leaves[0] is not
  // read from an empty list.
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  return out.size() == 1 && leaves.size() == 1 && leaves[0].m_pPath.get() == path.m_pPath.get() &&
         leaves[0].m_pDetail.get() == path.m_pDetail.get();
}

// The indices come in the order of the leaves, so comparing the list checks the numbering and the
// order at once.
std::vector<int> indicesOf(const CWySubentPaths& out)
{
  std::vector<int> indices;
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
    indices.push_back(indexOf(leaf));
  return indices;
}

TEST(WySubentDecompose, PolylineOptionBits)
{
  // Unchanged and Nothing both come with the answer kFilterNothing; only the output tells a
  // polyline kept whole from one left out.
  enum Expect
  {
    Unchanged,
    FourSegments,
    Nothing
  };
  struct Case
  {
    const char* name;
    bool twoD;
    int level;
    unsigned int flags;
    int answer;
    Expect expect;
  };
  // The flags 0x2 are tried on both kinds of polyline, since the bit holds back the 2D kind only.
  // Bit 31 is tried together with 0x1: it turns "keep whole" into "leave out" and the answer stays
  // the same.
  const Case cases[] = {
    {"level 0 is a leaf", false, 0, 0x30, kFilterNothing, Unchanged},
    {"level 1 splits", false, 1, 0x30, kFilterLeaves, FourSegments},
    {"bit 0x1 keeps it whole", false, 1, 0x1, kFilterNothing, Unchanged},
    {"bit 0x1 with bit 31 leaves it out", false, 1, 0x1 | kLeaveOut, kFilterNothing, Nothing},
    {"bit 0x2 keeps a 2D polyline whole", true, 1, 0x2, kFilterNothing, Unchanged},
    {"bit 0x2 does not keep a lightweight one", false, 1, 0x2, kFilterLeaves, FourSegments},
    {"bit 0x4 does not keep a 2D one", true, 1, 0x4, kFilterLeaves, FourSegments},
  };
  for (const Case& c : cases)
  {
    // Both arms are wrapped in OdRxObjectPtr because the conditional operator needs one common
    // type. The pointer is kept for the loop, as the first object of each leaf's chain is compared
    // with it.
    const OdRxObjectPtr pPolyline = c.twoD ? OdRxObjectPtr(DbTest::polyline2d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true))
                                           : OdRxObjectPtr(closedSquare());
    const CWyDetailedSubentPath path = pieceOf(pPolyline);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out, c.level, int(c.flags)), c.answer) << c.name;
    switch (c.expect)
    {
    case Unchanged:
    {
      EXPECT_TRUE(holdsOnly(out, path)) << c.name;
      break;
    }
    case Nothing:
      EXPECT_TRUE(out.empty()) << c.name;
      EXPECT_EQ(out.totalCount(), 0u) << c.name;
      break;
    case FourSegments:
      // size() counts entries and totalCount() counts leaves, so one split polyline gives 1 and 4.
      ASSERT_EQ(out.size(), 1u) << c.name << ": one entry holds the pieces";
      EXPECT_EQ(out.totalCount(), 4u) << c.name;
      EXPECT_EQ(indicesOf(out), (std::vector<int>{0, 1, 2, 3})) << c.name;
      for (const CWyDetailedSubentPath& leaf : leavesOf(out))
      {
        // Fatal, because the next two checks index the chain at 0 and 1.
        ASSERT_EQ(leaf.m_pDetail->objects().size(), 2u) << c.name << ": the polyline, then its segment";
        EXPECT_EQ(leaf.m_pDetail->objects()[0].get(), pPolyline.get()) << c.name;
        EXPECT_TRUE(leaf.m_pDetail->objects()[1]->isKindOf(OdDbLine::desc())) << c.name;
      }
      break;
    }
  }
}

TEST(WySubentDecompose, PiecesCarryTheInputsTransform)
{
  const OdGeMatrix3d shift = OdGeMatrix3d::translation(OdGeVector3d(100, 0, 0));
  CWySubentPaths out;
  ASSERT_EQ(split(pieceOf(closedSquare(), &shift), out), kFilterLeaves);
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
  {
    ASSERT_NE(leaf.m_pDetail->transform(), nullptr);
    EXPECT_TRUE(leaf.m_pDetail->transform()->isEqualTo(shift));
  }
  // The piece opened for the world lies where the transform puts it.
  OdDbLinePtr pFirst = OdDbLine::cast(leavesOf(out)[0].subentPtr(CWyDetailedSubentPath::kPiece));
  // The square's first segment starts at the origin, so the shift of 100 along x must bring it to
  // (100, 0, 0). Without the transform the piece would still start at (0, 0, 0).
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_TRUE(pFirst->startPoint().isEqualTo(OdGePoint3d(100, 0, 0)));
}

// Builds a leader from its vertices. An empty list is allowed and gives a leader with no vertex,
// which the failure cases rely on.
OdDbLeaderPtr leader(const std::vector<OdGePoint3d>& vertices, bool splined, double arrowSize)
{
  OdDbLeaderPtr p = OdDbLeader::createObject();
  for (const OdGePoint3d& v : vertices)
    p->appendVertex(v);
  p->setSplined(splined);
  p->setDimasz(arrowSize);
  return p;
}

TEST(WySubentDecompose, StraightLeaderBecomesItsLegs)
{
  CWySubentPaths out;
  ASSERT_EQ(split(pieceOf(leader({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, 2.5)), out), kFilterLeaves);
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  ASSERT_EQ(leaves.size(), 2u);
  // Three vertices give two legs, each starting where the one before ends. The first starts at the
  // tip (0, 0, 0) and not at 2.5: the arrowhead size leaves a straight leader's legs alone.
  const OdGePoint3d ends[][2] = {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 10, 0}}};
  for (unsigned int k = 0; k < 2; ++k)
  {
    const OdDbLine* pLine = OdDbLine::cast(lastObject(leaves[k])).get();
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(indexOf(leaves[k]), int(k));
    EXPECT_EQ(pLine->startPoint(), ends[k][0]);
    EXPECT_EQ(pLine->endPoint(), ends[k][1]);
  }
}

// What is read back from a spline made from a leader. If reading stops early the points stay empty
// and tangents stays false.
struct FitData
{
  OdGePoint3dArray points;
  bool tangents = false;
  OdGeVector3d start, end;
};

// Splits a splined leader and reads the fit data of its single piece. ASSERT macros cannot be used
// in a function that returns a value, so the early exits record a failure and, through the comma
// operator, return the empty fit. A caller then fails on the point count, or on a null spline,
// since pSplineOut is written only on success.
FitData splinedLeaderFit(const OdDbLeaderPtr& pLeader, OdDbSplinePtr* pSplineOut = nullptr)
{
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(pLeader), out), kFilterLeaves) << "one piece";
  FitData fit;
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  if (leaves.size() != 1)
    return ADD_FAILURE() << leaves.size() << " leaves", fit;
  OdDbSplinePtr pSpline = OdDbSpline::cast(lastObject(leaves[0]));
  if (pSpline.isNull())
    return ADD_FAILURE() << "no spline", fit;
  int degree = 0;
  double fitTol = 0.0;
  EXPECT_EQ(pSpline->getFitData(fit.points, degree, fitTol, fit.tangents, fit.start, fit.end), eOk);
  EXPECT_EQ(degree, 3);
  if (pSplineOut)
    *pSplineOut = pSpline;
  return fit;
}

TEST(WySubentDecompose, SplinedLeaderPassesTheArrowheadsEnd)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> vertices;
    std::vector<OdGePoint3d> fit;
    bool startTangent;
  };
  // With a first leg of 10 and an arrowhead of 2.5, a fit point is added at (2.5, 0, 0), so three
  // vertices give four fit points and a start tangent. With a first leg of 2 the arrowhead's end
  // would lie past vertex 1, so the three vertices are used as they are and no start tangent is
  // expected.
  const Case cases[] = {
    {"first leg 10, arrowhead 2.5", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
     {{0, 0, 0}, {2.5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true},
    {"first leg 2, shorter than the arrowhead", {{0, 0, 0}, {2, 0, 0}, {10, 10, 0}},
     {{0, 0, 0}, {2, 0, 0}, {10, 10, 0}}, false},
  };
  for (const Case& c : cases)
  {
    const FitData fit = splinedLeaderFit(leader(c.vertices, true, 2.5));
    // Fatal, as the loop below indexes both lists by the expected size.
    ASSERT_EQ(fit.points.size(), c.fit.size()) << c.name;
    for (unsigned int i = 0; i < c.fit.size(); ++i)
    {
      EXPECT_TRUE(fit.points[i].isEqualTo(c.fit[i])) << c.name << " fit point " << i;
    }
    // One flag serves both ends of the spline, so the start tangent counts as given only if its
    // vector also has a length.
    EXPECT_EQ(fit.tangents && !fit.start.isZeroLength(), c.startTangent) << c.name;
    if (c.startTangent)
    {
      // Only the direction matters, so the tangent is normalised before it is compared.
      EXPECT_TRUE(fit.start.normal().isEqualTo(OdGeVector3d::kXAxis)) << c.name << ": along the first leg";
    }
  }
}

// The leader the SDK draws runs from the tip along its first leg; a start
// tangent against that leg makes the spline swing back behind the tip.
TEST(WySubentDecompose, SplinedLeaderDoesNotHookBehindTheTip)
{
  OdDbSplinePtr pSpline;
  splinedLeaderFit(leader({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true, 2.5), &pSpline);
  ASSERT_FALSE(pSpline.isNull());
  // Samples the spline at 401 evenly spaced parameters, both ends included, and returns the
  // smallest x. Starting from infinity lets the first sample replace it.
  auto lowestX = [](const OdDbSpline* p) {
    double start = 0.0, end = 0.0, lowest = std::numeric_limits<double>::infinity();
    p->getStartParam(start);
    p->getEndParam(end);
    for (int i = 0; i <= 400; ++i)
    {
      OdGePoint3d point;
      p->getPointAtParam(start + (end - start) * i / 400.0, point);
      lowest = std::min(lowest, point.x);
    }
    return lowest;
  };
  // The tip itself lies at x = 0, so the lowest value is 0 at best; the small allowance takes up
  // rounding.
  EXPECT_GE(lowestX(pSpline.get()), -1e-9);

  // The counter-check: the same four fit points with the start tangent reversed must dip below
  // -0.1. It shows that lowestX does notice a hook, so that the check above means something.
  OdDbSplinePtr pBackwards = OdDbSpline::createObject();
  OdGePoint3dArray fit;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(2.5, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 10, 0)})
    fit.append(p);
  pBackwards->setFitData(fit, 3, 1e-10, -OdGeVector3d::kXAxis, OdGeVector3d::kIdentity);
  EXPECT_LT(lowestX(pBackwards.get()), -0.1) << "the tangent towards vertex 0 hooks";
}

// Failures keep the object whole, as the step appended it.
TEST(WySubentDecompose, LeadersThatGiveNoPieceStayWhole)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> vertices;
    bool splined;
  };
  // Too few vertices for a leg in the first two cases. The third has three vertices, but they
  // coincide, so counting vertices is not enough to rule it out.
  const Case cases[] = {
    {"no vertex", {}, false},
    {"one vertex", {{1, 2, 0}}, true},
    {"splined through one point", {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}}, true},
  };
  for (const Case& c : cases)
  {
    const CWyDetailedSubentPath path = pieceOf(leader(c.vertices, c.splined, 0.18));
    CWySubentPaths out;
    EXPECT_EQ(split(path, out), kFilterNothing) << c.name;
    EXPECT_TRUE(holdsOnly(out, path)) << c.name;
  }
}

// An entity of the kind whose explosion the test gives, counting the calls.
template <class Kind>
class Exploding : public Kind
{
public:
  // The class declares no run-time class of its own, so the SDK's isKindOf and cast see it as the
  // plain Kind.
  typedef std::function<OdResult(OdRxObjectPtrArray&)> Parts;
  // A new object already carries one reference. kOdRxObjAttach takes that one over; adding another
  // would keep the object alive for good.
  static OdSmartPtr<Exploding> make(Parts parts)
  {
    OdSmartPtr<Exploding> p(new Exploding, kOdRxObjAttach);
    p->m_parts = std::move(parts);
    return p;
  }
  OdResult explode(OdRxObjectPtrArray& parts) const override
  {
    ++m_calls;
    return m_parts(parts);
  }
  // Mutable because explode is const in the base class and still has to count.
  mutable int m_calls = 0;

private:
  Parts m_parts;
};

// A horizontal line of length 10 at height y.
OdRxObjectPtr line(double y)
{
  return OdRxObjectPtr(DbTest::line(OdGePoint3d(0, y, 0), OdGePoint3d(10, y, 0)));
}

// Three vertices and not closed, so it splits into two segments with the indices 0 and 1.
OdRxObjectPtr openPolyline2d()
{
  return OdRxObjectPtr(DbTest::polyline2d({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false));
}

TEST(WySubentDecompose, ExplodedKinds)
{
  typedef Exploding<OdDbMline> Mline;
  typedef Exploding<OdDbRegion> Region;
  typedef Exploding<OdDbMLeader> MLeader;
  typedef Exploding<OdDbWipeout> Wipeout;
  // The list is captured by value because the returned function is called long after parts has
  // returned. Each call hands out the same objects again.
  auto parts = [](std::vector<OdRxObjectPtr> list) {
    return [list](OdRxObjectPtrArray& out) {
      for (const OdRxObjectPtr& p : list)
        out.append(p);
      return eOk;
    };
  };
  auto fails = [](OdRxObjectPtrArray&) { return eNotApplicable; };
  struct Case
  {
    const char* name;
    OdRxObjectPtr entity;
    int level;
    int answer;
    // Per leaf its index chain; empty: the entity stays whole.
    std::vector<std::vector<int>> chains;
    // How often explode must have been called on the picked entity: 0 where the level forbids it,
    // and otherwise exactly 1, even when nothing comes of it.
    int explodes;
  };
  // An index is the piece's place in the explosion, and places that yield nothing are not closed
  // up. In the second multiline the line at 0 and the null at 2 are dropped, the 2D polylines at 1
  // and 3 are split into two segments each, and so the chains are {1, 0}, {1, 1}, {3, 0} and {3,
  // 1}. The region with a null at 1 gives {0} and {2} for the same reason.
  const Case cases[] = {
    {"a multiline of lines only", Mline::make(parts({line(0), line(5)})), 1, kFilterNothing, {}, 1},
    {"a multiline keeps its 2D polylines, split in turn",
     Mline::make(parts({line(0), openPolyline2d(), OdRxObjectPtr(), openPolyline2d()})), 1, kFilterLeaves,
     {{1, 0}, {1, 1}, {3, 0}, {3, 1}}, 1},
    {"a region at level 0 is not exploded", Region::make(parts({line(0), line(5)})), 0, kFilterNothing, {}, 0},
    {"a region's curves", Region::make(parts({line(0), OdRxObjectPtr(), line(5)})), 1, kFilterLeaves, {{0}, {2}}, 1},
    {"a multileader's pieces", MLeader::make(parts({line(0), line(1), line(2)})), 1, kFilterLeaves, {{0}, {1}, {2}}, 1},
    {"a wipeout that does not explode", Wipeout::make(fails), 1, kFilterNothing, {}, 1},
    {"a region that explodes into nothing", Region::make(parts({})), 1, kFilterNothing, {}, 1},
  };
  for (const Case& c : cases)
  {
    const CWyDetailedSubentPath path = pieceOf(c.entity);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out, c.level), c.answer) << c.name;
    if (c.chains.empty())
    {
      EXPECT_TRUE(holdsOnly(out, path)) << c.name;
    }
    // An entity kept whole has a chain of one object and is passed over here, so the list stays
    // empty and matches the empty expectation.
    std::vector<std::vector<int>> chains;
    for (const CWyDetailedSubentPath& leaf : leavesOf(out))
      if (leaf.m_pDetail->objects().size() > 1)
        chains.emplace_back(leaf.m_pDetail->indices().begin(), leaf.m_pDetail->indices().end());
    EXPECT_EQ(chains, c.chains) << c.name;
    const OdDbEntity* pEntity = OdDbEntity::cast(c.entity).get();
    // Only dynamic_cast can tell these test classes from the plain SDK kinds. The last arm casts
    // unchecked because Wipeout is the only kind left; a new kind in the table needs an arm of its
    // own before it.
    const int calls = dynamic_cast<const Mline*>(pEntity)     ? static_cast<const Mline*>(pEntity)->m_calls
                      : dynamic_cast<const Region*>(pEntity)  ? static_cast<const Region*>(pEntity)->m_calls
                      : dynamic_cast<const MLeader*>(pEntity) ? static_cast<const MLeader*>(pEntity)->m_calls
                                                              : static_cast<const Wipeout*>(pEntity)->m_calls;
    EXPECT_EQ(calls, c.explodes) << c.name;
  }
}

// A multiline as the SDK explodes it (into its element lines) gives no
// child and stays whole.
TEST(WySubentDecompose, AMultilineOfElementLinesStaysWhole)
{
  const OdDbMlinePtr pMline = OdDbMline::createObject();
  OdMLSegmentArray params;
  // Two elements, one on either side of the multiline. With three vertices, and so two segments,
  // that makes the four pieces expected below.
  for (const double offset : {0.5, -0.5})
  {
    OdMLSegment element;
    element.m_segParams.append(offset);
    element.m_segParams.append(0.0);
    params.append(element);
  }
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 5, 0)})
    pMline->appendVertex(p, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, params);
  OdRxObjectPtrArray pieces;
  // Exploding directly first shows that the SDK does give pieces, so the object stays whole
  // because they are passed over and not because the explosion was empty.
  ASSERT_EQ(pMline->explode(pieces), eOk);
  ASSERT_EQ(pieces.size(), 4u);
  const CWyDetailedSubentPath path = pieceOf(OdRxObjectPtr(pMline));
  CWySubentPaths out;
  EXPECT_EQ(split(path, out, 1), kFilterNothing);
  EXPECT_TRUE(holdsOnly(out, path));
}

// A region that explodes into another such region, without end, as a
// damaged drawing's content may.
TEST(WySubentDecompose, EndlessNestingStopsAtTheCap)
{
  typedef Exploding<OdDbRegion> Region;
  // Declared before it is assigned so that the lambda can refer to it. Each region holds a copy of
  // the function, but the copy still points back to this variable, which must therefore outlive
  // the splitting. A child is made only when its parent is exploded, so the nesting grows one
  // level per explosion.
  std::function<OdResult(OdRxObjectPtrArray&)> itself;
  itself = [&itself](OdRxObjectPtrArray& out) {
    out.append(OdRxObjectPtr(Region::make(itself)));
    return eOk;
  };
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(Region::make(itself)), out), kFilterCapped);
  ASSERT_EQ(out.totalCount(), 1u);
  // The chain holds the picked region and one object for each level below it, hence kMaxNesting +
  // 1.
  EXPECT_EQ(leavesOf(out)[0].m_pDetail->objects().size(), unsigned(WySelectionSetHelper::kMaxNesting) + 1)
    << "the deepest piece stays whole";
}

TEST(WySubentDecompose, APieceThatIsNoEntityIsALeaf)
{
  // The chain ends in an object that is not an entity. The square before it could be split, but
  // the last object is the piece that counts, so the path must come back unchanged.
  OdRxObjectPtrArray objects;
  objects.append(OdRxObjectPtr(closedSquare()));
  objects.append(OdRxObjectPtr(OdRxObjectImpl<CWySubentRxPath>::createObject()));
  CWySubentRxPathPtr pDetail = OdRxObjectImpl<CWySubentRxPath>::createObject();
  pDetail->set(objects);
  const CWyDetailedSubentPath path(CWySubentPathPtr(), pDetail);
  CWySubentPaths out;
  EXPECT_EQ(split(path, out), kFilterNothing);
  EXPECT_TRUE(holdsOnly(out, path));
}

TEST(WySubentDecompose, AbortsAnswer2)
{
  struct Case
  {
    const char* name;
    // How many polls pass before the document reports the abort; with 0 it is already pending at
    // the first.
    int allowedPolls;
  };
  // The numbers depend on how often the splitting polls. If polls are added or removed, a case may
  // interrupt another step than its name says, or let the call finish, and the numbers must be
  // chosen anew.
  const Case cases[] = {
    {"pending before the call", 0},
    {"during the explosion", 2},
    {"among the segments", 6},
    {"in the second pass", 9},
  };
  const OdDbPolylinePtr pPolyline = closedSquare();
  for (const Case& c : cases)
  {
    AbortingDocument document(c.allowedPolls);
    CWySubentPaths out;
    EXPECT_EQ(split(pieceOf(pPolyline), out, 1, 0x30, true), kFilterAborted) << c.name;
    // Pieces found before the abort must be dropped too, not handed out as a partial result.
    EXPECT_TRUE(out.empty()) << c.name;
  }
  // The abort is pending here as well, but the last argument is false: the split must finish and
  // must not poll even once.
  AbortingDocument document(0);
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(pPolyline), out, 1, 0x30, false), kFilterLeaves) << "not abortable";
  EXPECT_EQ(document.polls(), 0);
}

// The abort comes between the splined leader's fit points: the call says
// so rather than hand out a spline through points never gathered.
TEST(WySubentDecompose, AbortedSplinedLeaderAnswers2)
{
  // Each count from 0 to 2 must stop the call before the spline is handed out.
  for (int allowed = 0; allowed < 3; ++allowed)
  {
    AbortingDocument document(allowed);
    CWySubentPaths out;
    EXPECT_EQ(split(pieceOf(leader({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}, true, 2.5)), out, 1, 0x30, true),
              kFilterAborted)
      << allowed;
    EXPECT_TRUE(out.empty()) << allowed;
  }
}

TEST(WySubentDecompose, BadInput)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    CWyDetailedSubentPath path;
    int answer;
    unsigned int leaves;
  };
  // A path whose only id is null, so there is no object to open. It must still come back as one
  // leaf.
  CWySubentPathPtr pUnopenable = OdRxObjectImpl<CWySubentPath>::createObject();
  OdDbObjectIdArray ids;
  ids.append(OdDbObjectId());
  pUnopenable->set(OdDbFullSubentPath(ids, OdDbSubentId()));
  // The empty path is not put into the output at all, whereas the one that does not open is kept.
  // In the third case five vertices of an open polyline make four segments. Three of them have no
  // length (0 to 1, 2 to 3 and 3 to 4), and they must still be counted so that the indices match
  // the polyline's own.
  const Case cases[] = {
    {"an empty path", CWyDetailedSubentPath(), kFilterNothing, 0},
    {"an id that does not open", CWyDetailedSubentPath(pUnopenable, CWySubentRxPathPtr()), kFilterNothing, 1},
    {"zero-length segments and bulges keep their places",
     pieceOf(DbTest::lightweight({{0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {5, 0, 0.5}, {5, 0, 0}})), kFilterLeaves, 4},
    // Entities refuse coordinates that are not finite; the leader keeps the
    // two others, one leg.
    {"a NaN vertex of a leader", pieceOf(leader({{0, 0, 0}, {nan, 0, 0}, {5, 5, 0}}, false, 0.0)), kFilterLeaves, 1},
  };
  for (const Case& c : cases)
  {
    CWySubentPaths out;
    EXPECT_EQ(split(c.path, out), c.answer) << c.name;
    EXPECT_EQ(out.totalCount(), c.leaves) << c.name;
  }
}

TEST(WySubentDecompose, HundredThousandSegments)
{
  std::vector<DbTest::LwVertex> vertices;
  // One vertex more than segments, as the polyline is open. x grows by 1 each time, so no segment
  // is without length, and a bulge on every third vertex mixes arcs with lines.
  for (int i = 0; i <= 100000; ++i)
    vertices.push_back({double(i), double(i % 2), i % 3 == 0 ? 0.25 : 0.0});
  CWySubentPaths out;
  ASSERT_EQ(split(pieceOf(DbTest::lightweight(vertices)), out), kFilterLeaves);
  ASSERT_EQ(out.totalCount(), 100000u);
  const std::vector<int> indices = indicesOf(out);
  // Fatal, so that a shifted numbering is reported once and not up to 100000 times.
  for (int i = 0; i < 100000; ++i)
    ASSERT_EQ(indices[unsigned(i)], i);
}

TEST(WySubentDecompose, NegativeLevelTakesThePathWhole)
{
  const CWyDetailedSubentPath path = pieceOf(closedSquare());
  CWySubentPaths out;
  // A stale entry, there so that the first call has something to remove; if it stayed, holdsOnly
  // would fail on the entry count.
  out.insert({CWySubentPathPtr(), CWySubentPaths::Value()});
  // The helper is called directly here because the test needs its last argument, which says
  // whether to add to the output or to empty it first.
  EXPECT_EQ(WySelectionSetHelper::FilterObjectByAperture(-1, nullptr, path, 0x30, out, OdGePoint3d::kOrigin,
                                                         OdGeTol(), 0.0, false, false),
            kFilterNothing);
  EXPECT_TRUE(holdsOnly(out, path)) << "append false empties the output first";
  EXPECT_EQ(WySelectionSetHelper::FilterObjectByAperture(-1, nullptr, path, 0x30, out, OdGePoint3d::kOrigin,
                                                         OdGeTol(), 0.0, false, true),
            kFilterNothing);
  // The same path is added a second time, so the count also shows that appending does not merge
  // duplicates.
  EXPECT_EQ(out.size(), 2u) << "append true adds";
}
} // namespace
