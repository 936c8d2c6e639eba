// Picked hatches split into their pattern lines (against the lines ezdxf's
// render.hatching drew of data/dxf/hatches_r2010.dxf, and closed forms in a
// turned plane), or into their polyline loops when solid, without lines or
// with too many lines to split.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeCircArc2d.h"
#include "selection/SelectionTestUtil.h"
#include "support/AbortingDocument.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

using namespace SelectionTest;
using AbortingDocument = ExplodeFixtures::AbortingDocument;
// The two answers of split told apart here: kFilterLeaves when the output received the pieces of
// the hatch, kFilterNothing when the hatch was not split, whether its own path was then appended
// or left out.
constexpr int kFilterNothing = WySelectionSetHelper::kFilterNothing;
constexpr int kFilterLeaves = WySelectionSetHelper::kFilterLeaves;

namespace
{
// Keeps a hatch whole that would otherwise be split: the answer is kFilterNothing and the output
// holds the path that was passed in.
constexpr unsigned int kKeepHatch = 0x8;
// Counts together with 0x8 here: the hatch that stays whole is then not appended either. It is
// unsigned because 0x80000000 does not fit a 32-bit int, so the combined flags are cast back to
// int at the call.
constexpr unsigned int kLeaveOut = 0x80000000u;

// End points in world coordinates. The order of the two carries no meaning, since the comparison
// accepts a segment in either sense.
struct Segment
{
  OdGePoint3d start, end;
};

// The lines of the leaves, which must all be lines of the hatch with
// indices 0, 1, ... in order.
std::vector<Segment> lineLeaves(const OdDbHatch* pHatch, const CWySubentPaths& out)
{
  // The number of lines gathered so far is also the index expected of the next leaf, so a skipped,
  // repeated or swapped index shows at the leaf where it happens.
  std::vector<Segment> lines;
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
  {
    EXPECT_EQ(leaf.m_pDetail->objects().size(), 2u);
    EXPECT_EQ(leaf.m_pDetail->objects()[0].get(), pHatch);
    EXPECT_EQ(indexOf(leaf), int(lines.size()));
    // The cast gives null for an object of another class. The lines found up to there are
    // returned, and the size check of the comparison then normally fails as well.
    const OdDbLine* pLine = OdDbLine::cast(lastObject(leaf)).get();
    if (!pLine)
    {
      ADD_FAILURE() << "not a line";
      return lines;
    }
    lines.push_back({pLine->startPoint(), pLine->endPoint()});
  }
  return lines;
}

// Each expected segment is one of the lines, in either sense.
void expectSameSegments(const std::vector<Segment>& lines, const std::vector<Segment>& expected, double tol)
{
  // A fatal failure ends only this helper, and the calling test goes on. Equal sizes are needed
  // for the matching below to be one to one.
  ASSERT_EQ(lines.size(), expected.size());
  // A line serves one expected segment only. With the equal sizes this means that a line drawn
  // twice cannot stand in for one that was not drawn.
  std::vector<bool> used(lines.size(), false);
  for (const Segment& e : expected)
  {
    // The first free line within the tolerance is taken. If k reaches lines.size(), none was
    // found, so the flag may be set only after testing k again.
    std::size_t k = 0;
    for (; k < lines.size(); ++k)
      if (!used[k] && ((lines[k].start.distanceTo(e.start) <= tol && lines[k].end.distanceTo(e.end) <= tol) ||
                       (lines[k].start.distanceTo(e.end) <= tol && lines[k].end.distanceTo(e.start) <= tol)))
        break;
    EXPECT_LT(k, lines.size()) << "no line from (" << e.start.x << ", " << e.start.y << ", " << e.start.z
                               << ") to (" << e.end.x << ", " << e.end.y << ", " << e.end.z << ")";
    if (k < lines.size())
      used[k] = true;
  }
}

// The polyline of a loop: the middle object of every leaf, one for all.
const OdDbPolyline* loopOf(const std::vector<CWyDetailedSubentPath>& leaves)
{
  // Stays null when there are no leaves, so callers must check the answer before they use it.
  const OdDbPolyline* pLoop = nullptr;
  for (const CWyDetailedSubentPath& leaf : leaves)
  {
    EXPECT_EQ(leaf.m_pDetail->objects().size(), 3u) << "the hatch, its loop, the loop's piece";
    // The ASSERT macros need a function that returns void. This one returns a pointer, so the size
    // is tested a second time to leave before the index 1 below.
    if (leaf.m_pDetail->objects().size() != 3u)
      return nullptr;
    const OdDbPolyline* pPolyline = OdDbPolyline::cast(leaf.m_pDetail->objects()[1]).get();
    // Compares addresses, not shapes: the pieces must share one polyline object, and equal copies
    // of the loop would fail. The null test lets the first leaf through.
    EXPECT_TRUE(pLoop == nullptr || pPolyline == pLoop);
    pLoop = pPolyline;
  }
  return pLoop;
}

// ezdxf runs its hatch lines to Bezier forms of curved edges, which stray
// from them by up to about 1e-3; its lines of straight loops are exact.
bool hasCurvedEdges(const OdDbHatch& hatch)
{
  for (int i = 0; i < hatch.numLoops(); ++i)
  {
    // A loop of edges counts as curved without a look at its edges, so one made of straight edges
    // only gets the wider tolerance too. Only polyline loops go on to be read as vertices and
    // bulges.
    if (!(hatch.loopTypeAt(i) & OdDbHatch::kPolyline))
      return true;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    hatch.getLoopAt(i, vertices, bulges);
    // A bulge is the tangent of a quarter of the arc's angle, so 0 is a straight side and 1 a half
    // circle. A loop with an empty bulge array counts as straight.
    if (std::any_of(bulges.begin(), bulges.end(), [](double b) { return b != 0.0; }))
      return true;
  }
  return false;
}

// Both pointers must be the very ones passed in, so a rebuilt path with equal contents does not
// pass. A second leaf fails too, which is why the output has to start empty.
bool holdsOnly(const CWySubentPaths& out, const CWyDetailedSubentPath& path)
{
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  return leaves.size() == 1 && leaves[0].m_pPath.get() == path.m_pPath.get() &&
         leaves[0].m_pDetail.get() == path.m_pDetail.get();
}

TEST(WyHatchDecompose, PatternLinesAreEzdxfs)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("hatches_r2010.dxf"));
  const std::vector<OracleRecord> rows = oracleRecords("hatches.txt");
  int compared = 0;
  for (const OdDbHatchPtr& pHatch : modelSpaceEntitiesOf<OdDbHatch>(*pDb))
  {
    const OdString handle = pHatch->getDbHandle().ascii();
    std::vector<Segment> expected;
    for (const OracleRecord& row : rows)
      if (row.text(0) == "X" && OdString(row.text(1).c_str(), CP_UTF_8) == handle)
        expected.push_back({OdGePoint3d(row.number(2), row.number(3), 0.0),
                            OdGePoint3d(row.number(4), row.number(5), 0.0)});
    // The table gives plane coordinates only, and these equal world coordinates just for a hatch
    // at elevation 0 facing +Z. Hatches without rows of lines are passed over as well.
    if (expected.empty() || pHatch->elevation() != 0.0 || pHatch->normal() != OdGeVector3d::kZAxis)
      continue;
    SCOPED_TRACE(compared);
    CWySubentPaths out;
    EXPECT_EQ(split(pieceOf(pHatch), out), kFilterLeaves);
    EXPECT_EQ(out.size(), 1u);
    // The tolerance for curved edges is ten times the stray of about 1e-3; straight loops are held
    // to 1e-9.
    expectSameSegments(lineLeaves(pHatch.get(), out), expected, hasCurvedEdges(*pHatch) ? 1e-2 : 1e-9);
    ++compared;
  }
  // Without this the test would pass with nothing compared, for example if the handles of the
  // table no longer matched the drawing.
  EXPECT_GE(compared, 3);
}

TEST(WyHatchDecompose, PatternLinesLieInTheHatchsPlane)
{
  // Normal +X: the plane's x axis is the world's y axis, its y axis the
  // world's z axis, and the elevation lies along world x.
  const OdDbHatchPtr pHatch = linedRectangle(10.0, 3.0);
  pHatch->setNormal(OdGeVector3d::kXAxis);
  pHatch->setElevation(4.0);
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(pHatch), out), kFilterLeaves);
  std::vector<Segment> expected;
  // A point (u, v) of the plane lands at (4, u, v). The line at height 0.5 from u = 0 to u = 10
  // therefore runs from (4, 0, 0.5) to (4, 10, 0.5).
  for (const double y : {0.5, 1.5, 2.5})
    expected.push_back({OdGePoint3d(4.0, 0.0, y), OdGePoint3d(4.0, 10.0, y)});
  expectSameSegments(lineLeaves(pHatch.get(), out), expected, 1e-12);
}

TEST(WyHatchDecompose, ManyLinesGiveTheLoopsInstead)
{
  struct Case
  {
    double height;
    bool lines;
  };
  // The two sides of the limit: 19999 lines are still split into lines, 20000 give the loop.
  for (const Case& c : {Case{19999.0, true}, Case{20000.0, false}})
  {
    SCOPED_TRACE(c.height);
    const OdDbHatchPtr pHatch = linedRectangle(1.0, c.height);
    ASSERT_EQ(pHatch->numHatchLines(), int(c.height));
    CWySubentPaths out;
    // The answer is the same on both sides of the limit, so only the leaves tell lines from loop
    // pieces.
    EXPECT_EQ(split(pieceOf(pHatch), out), kFilterLeaves);
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    if (c.lines)
    {
      ASSERT_EQ(leaves.size(), 19999u);
      EXPECT_EQ(indexOf(leaves.back()), 19998);
      continue;
    }
    // The closed rectangle: four sides.
    EXPECT_EQ(leaves.size(), 4u);
    const OdDbPolyline* pLoop = loopOf(leaves);
    ASSERT_NE(pLoop, nullptr);
    EXPECT_EQ(pLoop->numVerts(), 4u);
  }
}

// A solid fill's polyline loop with bulges, as ezdxf wrote it at elevation 2,
// becomes a closed polyline at that elevation: four pieces, the closing one
// among them.
TEST(WyHatchDecompose, SolidFillGivesItsClosedLoopsInItsPlane)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("hatches_r2010.dxf"));
  // Relies on the first hatch of model space being the solid one at elevation 2. The two
  // assertions stop the test if the drawing changes.
  const OdDbHatchPtr pSolid = modelSpaceEntitiesOf<OdDbHatch>(*pDb).front();
  ASSERT_TRUE(pSolid->isSolidFill());
  ASSERT_EQ(pSolid->elevation(), 2.0);
  std::vector<OracleRecord> loopRows;
  for (const OracleRecord& row : oracleRecords("hatches.txt"))
    if (row.text(0) == "L" && OdString(row.text(1).c_str(), CP_UTF_8) == pSolid->getDbHandle().ascii())
      loopRows.push_back(row);
  ASSERT_EQ(loopRows.size(), 1u);
  const OracleRecord& loopRow = loopRows[0];
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(pSolid), out), kFilterLeaves);
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  ASSERT_EQ(leaves.size(), 4u);
  const OdDbPolyline* pLoop = loopOf(leaves);
  ASSERT_NE(pLoop, nullptr);
  EXPECT_TRUE(pLoop->isClosed());
  EXPECT_EQ(pLoop->elevation(), 2.0);
  EXPECT_EQ(pLoop->normal(), OdGeVector3d::kZAxis);
  // A loop row has five leading columns and then x, y and bulge of each vertex: four vertices make
  // 17 columns, and vertex 1 starts at column 8. The equality also rules out a repeated first
  // vertex at the end of the polyline.
  ASSERT_EQ(std::size_t(pLoop->numVerts()) * 3, loopRow.size() - 5);
  for (unsigned int i = 0; i < pLoop->numVerts(); ++i)
  {
    OdGePoint3d vertex;
    pLoop->getPointAt(i, vertex);
    EXPECT_EQ(vertex, OdGePoint3d(loopRow.number(5 + 3 * i), loopRow.number(6 + 3 * i), 2.0)) << i;
    EXPECT_EQ(pLoop->getBulgeAt(i), loopRow.number(7 + 3 * i)) << i;
  }
  for (const CWyDetailedSubentPath& leaf : leaves)
  {
    const OdIntArray& indices = leaf.m_pDetail->indices();
    ASSERT_GE(indices.size(), 2u);
    // The loop's number stands just before the last index, hence the check for at least two. It is
    // 0 because the hatch has a single loop.
    EXPECT_EQ(indices[indices.size() - 2], 0) << "the loop's number";
  }
}

TEST(WyHatchDecompose, HatchesThatStayWhole)
{
  const OdGeCircArc2d circle(OdGePoint2d(0, 0), 5.0);
  OdDbHatch::EdgeArray circleEdges;
  circleEdges.append(const_cast<OdGeCircArc2d*>(&circle));
  const OdDbHatchPtr pEdges = OdDbHatch::createObject();
  pEdges->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  pEdges->appendLoop(OdDbHatch::kExternal, circleEdges);
  OdGePoint2dArray one;
  one.append(OdGePoint2d(1, 1));
  const OdDbHatchPtr pOneVertex = OdDbHatch::createObject();
  pOneVertex->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  pOneVertex->appendLoop(OdDbHatch::kExternal, one, OdGeDoubleArray());
  const OdDbHatchPtr pNoLoops = OdDbHatch::createObject();
  const OdDbHatchPtr pLined = linedRectangle(10.0, 10.0);
  struct Case
  {
    const char* name;
    // A reference to the smart pointer, so the hatches must be declared before the table and
    // outlive it.
    const OdDbHatchPtr& pHatch;
    int level;
    unsigned int flags;
    bool appended;
  };
  // Three grounds to stay whole: nothing to split into, level 0, or bit 0x8. The lined rectangle
  // has lines to give, so in its rows the level or the flags alone decide.
  const Case cases[] = {
    {"only an edge loop", pEdges, 1, 0x30, true},
    {"a polyline loop of one vertex", pOneVertex, 1, 0x30, true},
    {"no loops and no lines", pNoLoops, 1, 0x30, true},
    {"level 0", pLined, 0, 0x30, true},
    {"bit 0x8", pLined, 1, kKeepHatch, true},
    {"bit 0x8 with bit 31", pLined, 1, kKeepHatch | kLeaveOut, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CWyDetailedSubentPath path = pieceOf(c.pHatch);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out, c.level, int(c.flags)), kFilterNothing);
    if (c.appended)
      EXPECT_TRUE(holdsOnly(out, path));
    else
      EXPECT_TRUE(out.empty());
  }
}
TEST(WyHatchDecompose, AbortsAnswer2)
{
  const OdDbHatchPtr pLined = linedRectangle(10.0, 5.0);
  const OdDbHatchPtr pSolid = linedRectangle(10.0, 5.0);
  pSolid->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  struct Case
  {
    const char* name;
    const OdDbHatchPtr& pHatch;
    int allowedPolls;
  };
  // The number is how many polls pass before the abort is reported: with 0 the first one aborts,
  // with 3 the abort falls among the five lines.
  const Case cases[] = {
    {"pending before the call", pLined, 0},
    {"among the lines", pLined, 3},
    {"among the loop's vertices", pSolid, 2},
  };
  for (const Case& c : cases)
  {
    // The document is not handed to split; it only has to exist during the call. Each case makes
    // its own, so the polls are counted afresh.
    AbortingDocument document(c.allowedPolls);
    CWySubentPaths out;
    EXPECT_EQ(split(pieceOf(c.pHatch), out, 1, 0x30, true), WySelectionSetHelper::kFilterAborted) << c.name;
    // An abort halfway leaves no partial result: the pieces already made do not reach the output.
    EXPECT_TRUE(out.empty()) << c.name;
  }
  AbortingDocument document(0);
  CWySubentPaths out;
  EXPECT_EQ(split(pieceOf(pLined), out, 1, 0x30, false), kFilterLeaves) << "not abortable";
  // A call that may not be aborted does not ask at all, so even a document that would abort at
  // once has no effect.
  EXPECT_EQ(document.polls(), 0);
}
} // namespace
