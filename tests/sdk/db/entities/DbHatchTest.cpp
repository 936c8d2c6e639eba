// Hatches: the HATCHes ezdxf 0.18.1 wrote into data/dxf/hatches_r2010.dxf load
// with the fill, pattern lines and loops ezdxf reads back and with the hatch
// lines its render.hatching makes of them (data/text/hatches.txt,
// tests/sdk/oracles/hatch_oracle.py), and the file comes back group for
// group. Hatch lines of simple outlines against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/DbHatch.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeNurbCurve2d.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/GeConstants.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
// Both tests that use this fixture load it afresh, so the changes one of them makes in memory do
// not reach the other.
const char kFixture[] = "hatches_r2010.dxf";

// A pattern of one line family.
OdHatchPattern oneLine(double angle, const OdGePoint2d& base, const OdGeVector2d& offset,
                       std::initializer_list<double> dashes = {})
{
  OdHatchPattern pattern;
  pattern.resize(1);
  pattern[0].m_dLineAngle = angle;
  pattern[0].m_basePoint = base;
  pattern[0].m_patternOffset = offset;
  // No dashes leaves m_dashes empty, which stands for a continuous line. Positive entries are
  // drawn and negative ones are gaps, so {2.0, -1.0} draws 2 units and skips 1.
  for (const double dash : dashes)
    pattern[0].m_dashes.append(dash);
  return pattern;
}

// The ends of one hatch line in the hatch's own plane. Which end is the start carries no meaning,
// as expectSameSegments accepts both senses.
struct Segment
{
  OdGePoint2d start, end;
};

std::vector<Segment> hatchLinesOf(const OdDbHatch& hatch)
{
  // Sized from numHatchLines first and then filled in place, so the indices asked for stay within
  // 0 to count - 1; an index past that range raises eInvalidIndex.
  std::vector<Segment> lines(std::size_t(hatch.numHatchLines()));
  for (int i = 0; i < hatch.numHatchLines(); ++i)
    hatch.getHatchLineDataAt(i, lines[std::size_t(i)].start, lines[std::size_t(i)].end);
  return lines;
}

// Each expected segment matches one of the lines, in either sense, within tol.
void expectSameSegments(const std::vector<Segment>& lines, const std::vector<Segment>& expected, double tol)
{
  // Equal counts together with the used flags make the match one to one: once every expected
  // segment has found its own line, no line can be left over. A failed ASSERT leaves this helper
  // but not the test that called it.
  ASSERT_EQ(lines.size(), expected.size());
  // Without these flags one line could satisfy two expected segments that coincide, and a line
  // that is missing would go unnoticed.
  std::vector<bool> used(lines.size(), false);
  for (const Segment& e : expected)
  {
    const auto near = [&](const OdGePoint2d& a, const OdGePoint2d& b) { return (a - b).length() <= tol; };
    // Takes the first unused line that fits and never goes back on that choice, so tol has to stay
    // well below the spacing of neighbouring lines.
    std::size_t k = 0;
    for (; k < lines.size(); ++k)
      if (!used[k] && ((near(lines[k].start, e.start) && near(lines[k].end, e.end)) ||
                       (near(lines[k].start, e.end) && near(lines[k].end, e.start))))
        break;
    // k equal to the line count means the search ran out. The loop goes on after the failure, so
    // one run reports all the expected segments that have no line.
    EXPECT_LT(k, lines.size()) << std::setprecision(17) << "no line from (" << e.start.x << ", " << e.start.y
                               << ") to (" << e.end.x << ", " << e.end.y << ")";
    // EXPECT_LT does not stop the function, so the index is checked again before it is used.
    if (k < lines.size())
      used[k] = true;
  }
}

// Scans the whole table and keeps the rows of one handle. An "L" row holds a whole polyline loop,
// while an "E" row holds a single edge, so a loop of four edges is checked over four rows.
void expectLoopsAsEzdxf(const OdDbHatch& hatch, const std::vector<OracleRecord>& rows, const std::string& handle)
{
  for (const OracleRecord& row : rows)
  {
    if (row.text(1) != handle || (row.text(0) != "L" && row.text(0) != "E"))
      continue;
    const int loop = int(row.integer(2));
    if (row.text(0) == "L")
    {
      // The bit for a polyline is added here because the row's letter already says it; the
      // comparison holds whether or not the type in the row includes it.
      EXPECT_EQ(hatch.loopTypeAt(loop), row.integer(3) | OdDbHatch::kPolyline);
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      hatch.getLoopAt(loop, vertices, bulges);
      // Five leading fields are followed by x, y and bulge for each vertex, so a loop of 4
      // vertices has a row of 5 + 12 = 17 fields. The check also keeps the reads below inside the
      // row.
      ASSERT_EQ(std::size_t(vertices.size()) * 3, row.size() - 5);
      for (unsigned int i = 0; i < vertices.size(); ++i)
      {
        EXPECT_EQ(vertices[i], OdGePoint2d(row.number(5 + 3 * i), row.number(6 + 3 * i)));
        EXPECT_EQ(bulges[i], row.number(7 + 3 * i));
      }
      continue;
    }
    // Must hold before the edge form of getLoopAt is called, since that form refuses a polyline
    // loop with eInvalidInput.
    EXPECT_FALSE(hatch.loopTypeAt(loop) & OdDbHatch::kPolyline);
    OdDbHatch::EdgeArray edges;
    hatch.getLoopAt(loop, edges);
    const unsigned int index = unsigned(row.integer(3));
    // ASSERT rather than EXPECT, because the next line dereferences the edge at this index.
    ASSERT_LT(index, edges.size());
    const OdGeCurve2d& edge = *edges[index];
    // The row numbers the edge kinds from 1 in this order, as DXF does: 1 line, 2 circular arc, 3
    // elliptical arc, 4 spline. Reordering the table would break the lookup at kind - 1.
    static const OdGe::EntityId kKinds[] = {OdGe::kLineSeg2d, OdGe::kCircArc2d, OdGe::kEllipArc2d,
                                            OdGe::kNurbCurve2d};
    EXPECT_TRUE(edge.isKindOf(kKinds[row.integer(4) - 1])) << row.integer(4);
    OdGeInterval interval;
    edge.getInterval(interval);
    // Start, middle and end of the curve's own parameter range. The ends pin the direction, since
    // a reversed edge would swap them, and the middle tells apart curves that share their ends.
    const double params[] = {interval.lowerBound(), 0.5 * (interval.lowerBound() + interval.upperBound()),
                             interval.upperBound()};
    for (int k = 0; k < 3; ++k)
      DbTest::expectNear(edge.evalPoint(params[k]), OdGePoint2d(row.number(5 + 2 * k), row.number(6 + 2 * k)),
                         1e-9);
  }
}

TEST(DbHatch, LoadAsEzdxfReadsThem)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbHatchPtr> hatches = modelSpaceEntitiesOf<OdDbHatch>(*pDb);
  const std::vector<OracleRecord> rows = oracleRecords("hatches.txt");
  // Hatches are paired with the "H" rows by position in model space. The handle comparison below
  // confirms each pairing, and the check after the loop finds hatches that have no row.
  std::size_t next = 0;
  for (const OracleRecord& row : rows)
  {
    if (row.text(0) != "H")
      continue;
    ASSERT_LT(next, hatches.size());
    const OdDbHatch& hatch = *hatches[next++];
    const std::string handle = row.text(1);
    SCOPED_TRACE(handle);
    EXPECT_EQ(hatch.getDbHandle().ascii(), OdString(handle.c_str(), CP_UTF_8));
    EXPECT_EQ(hatch.patternName(), OdString(row.text(2).c_str(), CP_UTF_8));
    EXPECT_EQ(hatch.isSolidFill(), row.flag(3));
    EXPECT_EQ(hatch.patternType(), row.integer(4));
    // The table has degrees and the hatch radians. The tolerance covers the rounding of the
    // conversion, as for 45 degrees against 0.785398...
    EXPECT_NEAR(hatch.patternAngle(), row.number(5) * kPi / 180.0, 1e-15);
    // One column serves two properties: for a user-defined pattern it is the line spacing, for the
    // other types the scale.
    EXPECT_EQ(hatch.patternType() == OdDbHatch::kUserDefined ? hatch.patternSpace() : hatch.patternScale(),
              row.number(6));
    EXPECT_EQ(hatch.patternDouble(), row.flag(7));
    EXPECT_EQ(hatch.hatchStyle(), row.integer(8));
    EXPECT_EQ(hatch.numLoops(), row.integer(9));
    EXPECT_EQ(hatch.numPatternDefinitions(), row.integer(10));
    EXPECT_EQ(hatch.numSeedPoints(), row.integer(11));
    EXPECT_EQ(hatch.elevation(), row.number(12));
    EXPECT_EQ(hatch.normal(), OdGeVector3d(row.number(13), row.number(14), row.number(15)));
    EXPECT_EQ(hatch.isGradient(), row.flag(16));
    EXPECT_EQ(hatch.isHatch(), !row.flag(16));
    EXPECT_EQ(hatch.gradientName(), OdString(row.text(17).c_str(), CP_UTF_8));
    EXPECT_EQ(hatch.associative(), row.flag(18));
    // Collected from the "X" rows while the other rows are checked at once; the comparison waits
    // until the loops have shown which tolerance applies.
    std::vector<Segment> expected;
    for (const OracleRecord& r : rows)
    {
      if (r.text(1) != handle)
        continue;
      if (r.text(0) == "P")
      {
        double angle = 0, baseX = 0, baseY = 0, offsetX = 0, offsetY = 0;
        OdGeDoubleArray dashes;
        // The index comes from the row, so the "P" rows need not be in order. Angle, base point
        // and offset are followed by the dashes from field 8 on.
        hatch.getPatternDefinitionAt(int(r.integer(2)), angle, baseX, baseY, offsetX, offsetY, dashes);
        EXPECT_NEAR(angle, r.number(3) * kPi / 180.0, 1e-15);
        EXPECT_EQ(OdGePoint2d(baseX, baseY), OdGePoint2d(r.number(4), r.number(5)));
        EXPECT_EQ(OdGeVector2d(offsetX, offsetY), OdGeVector2d(r.number(6), r.number(7)));
        // A row of 8 fields therefore describes a continuous line, and its dash array must come
        // back empty.
        ASSERT_EQ(std::size_t(dashes.size()), r.size() - 8);
        for (unsigned int i = 0; i < dashes.size(); ++i)
          EXPECT_EQ(dashes[i], r.number(8 + i));
      }
      else if (r.text(0) == "S")
        EXPECT_EQ(hatch.getSeedPointAt(int(r.integer(2))), OdGePoint2d(r.number(3), r.number(4)));
      else if (r.text(0) == "B")
      {
        // The objects the loop was made from, compared by handle as text. A loop without any has a
        // row of 3 fields and must give an empty array.
        OdDbObjectIdArray ids;
        hatch.getAssocObjIdsAt(int(r.integer(2)), ids);
        ASSERT_EQ(std::size_t(ids.size()), r.size() - 3);
        for (unsigned int i = 0; i < ids.size(); ++i)
          EXPECT_EQ(ids[i].getHandle().ascii(), OdString(r.text(3 + i).c_str(), CP_UTF_8));
      }
      else if (r.text(0) == "X")
        expected.push_back({OdGePoint2d(r.number(2), r.number(3)), OdGePoint2d(r.number(4), r.number(5))});
    }
    expectLoopsAsEzdxf(hatch, rows, handle);
    // ezdxf runs its hatch lines to Bezier forms of arcs, ellipses and
    // splines, which stray from them by up to 1.4e-3 here (a point of the
    // arc of radius 5 lies 5.00137 from its centre), more along a line that
    // meets the curve at a flat angle.
    bool curved = false;
    for (int i = 0; i < hatch.numLoops(); ++i)
    {
      if (!(hatch.loopTypeAt(i) & OdDbHatch::kPolyline))
      {
        // A loop of edges counts as curved even if its edges are all straight, so such a hatch is
        // compared with the looser tolerance too.
        curved = true;
        continue;
      }
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      hatch.getLoopAt(i, vertices, bulges);
      // A polyline loop is straight unless some bulge differs from 0. The flag is kept once set,
      // so one curved loop decides for the whole hatch.
      curved = curved || std::any_of(bulges.begin(), bulges.end(), [](double b) { return b != 0.0; });
    }
    // The looser 1e-2 leaves room for the 1.4e-3 by which the Bezier forms stray and for its
    // growth at flat crossings. Straight outlines need no such room and are held to 1e-9.
    expectSameSegments(hatchLinesOf(hatch), expected, curved ? 1e-2 : 1e-9);
  }
  EXPECT_EQ(next, hatches.size());
  DxfTest::expectRoundTrip(kFixture);
}

// Changes to a hatch read are written and read back; the records it did
// not touch stay as read.
TEST(DbHatch, ChangesAfterReadingAreWritten)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  std::vector<OdDbHatchPtr> hatches = modelSpaceEntitiesOf<OdDbHatch>(*pDb);
  // This hatch has two loops and two seed points as read, so the loop and the point added below
  // get index 2 and bring each count to 3.
  OdDbHatch& changed = *hatches[1];
  // The hatch has to be open for writing before the setters are called.
  changed.upgradeOpen();
  const OdHatchPattern pattern = oneLine(kPi / 3, OdGePoint2d(1, 2), OdGeVector2d(-0.5, 0.25), {0.75, -0.125});
  changed.setPattern(OdDbHatch::kCustomDefined, L"MINE", pattern);
  // Set after the pattern and expected to leave its lines alone: base (1, 2), offset (-0.5, 0.25)
  // and both dashes are compared below as they were given, not multiplied by 2.5.
  changed.setPatternScale(2.5);
  changed.setHatchStyle(OdDbHatch::kIgnore);
  changed.setElevation(-3.0);
  OdDbHatch::EdgeArray edges;
  // Line and arc close a half disc: along the x axis from (0, 0) to (4, 0), then over (2, 2) back
  // to (0, 0).
  const OdGeLineSeg2d line(OdGePoint2d(0, 0), OdGePoint2d(4, 0));
  const OdGeCircArc2d arc(OdGePoint2d(2, 0), 2.0, 0.0, kPi);
  // EdgeArray holds pointers to non-const curves, hence the cast for a const local.
  edges.append(const_cast<OdGeLineSeg2d*>(&line));
  edges.append(const_cast<OdGeCircArc2d*>(&arc));
  changed.appendLoop(OdDbHatch::kExternal, edges);
  changed.appendSeedPoint(OdGePoint2d(2, 1));
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const std::vector<OdDbHatchPtr> again = modelSpaceEntitiesOf<OdDbHatch>(*pAgain);
  ASSERT_EQ(again.size(), hatches.size());
  const OdDbHatch& read = *again[1];
  EXPECT_EQ(read.patternName(), OdString(L"MINE"));
  EXPECT_EQ(read.patternType(), OdDbHatch::kCustomDefined);
  EXPECT_EQ(read.patternScale(), 2.5);
  EXPECT_EQ(read.hatchStyle(), OdDbHatch::kIgnore);
  EXPECT_EQ(read.elevation(), -3.0);
  ASSERT_EQ(read.numPatternDefinitions(), 1);
  double angle = 0, baseX = 0, baseY = 0, offsetX = 0, offsetY = 0;
  OdGeDoubleArray dashes;
  read.getPatternDefinitionAt(0, angle, baseX, baseY, offsetX, offsetY, dashes);
  EXPECT_NEAR(angle, kPi / 3, 1e-15);
  EXPECT_EQ(OdGePoint2d(baseX, baseY), OdGePoint2d(1, 2));
  EXPECT_EQ(OdGeVector2d(offsetX, offsetY), OdGeVector2d(-0.5, 0.25));
  EXPECT_EQ(dashes, pattern[0].m_dashes);
  ASSERT_EQ(read.numLoops(), 3);
  // A loop appended as edges comes back with its type unchanged, without the kPolyline bit that
  // polyline loops carry.
  EXPECT_EQ(read.loopTypeAt(2), OdDbHatch::kExternal);
  // The array still holds the two curves appended above. getLoopAt replaces its content, so the
  // size is 2 again and not 4.
  read.getLoopAt(2, edges);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_TRUE(edges[0]->isEqualTo(line));
  // A quarter turn on the circle about (2, 0) with radius 2 is (2, 2). This also shows that the
  // arc kept its angles as parameters and bends to the upper side.
  DbTest::expectNear(edges[1]->evalPoint(kPi / 2), OdGePoint2d(2, 2), 1e-12);
  ASSERT_EQ(read.numSeedPoints(), 3);
  EXPECT_EQ(read.getSeedPointAt(2), OdGePoint2d(2, 1));
  // The other hatches are written as read.
  EXPECT_EQ(DxfTest::recordsOf(written, "HATCH").size() > 0, true);
  for (std::size_t k = 0; k < hatches.size(); ++k)
  {
    // The hatch changed above is left out; its new content has been checked field by field.
    if (k == 1)
      continue;
    EXPECT_EQ(again[k]->numHatchLines(), hatches[k]->numHatchLines()) << k;
  }
}

// Hatch lines of outlines whose crossings have closed forms: a square and a
// circle under lines y = 0.5 + k, solid and dashed.
TEST(DbHatch, HatchLinesOfClosedForms)
{
  // Each next line lies 1 higher and starts 0.25 further along. On continuous lines that shift
  // cannot be seen; it matters for where the dashes begin.
  const OdHatchPattern lines = oneLine(0.0, OdGePoint2d(0, 0.5), OdGeVector2d(0.25, 1.0));
  const OdHatchPattern dashed = oneLine(0.0, OdGePoint2d(0, 0.5), OdGeVector2d(0.25, 1.0), {2.0, -1.0});
  OdGePoint2dArray square;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)})
    square.append(p);
  const OdGeCircArc2d circle(OdGePoint2d(0, 0), 5.0);
  OdDbHatch::EdgeArray circleEdges;
  circleEdges.append(const_cast<OdGeCircArc2d*>(&circle));
  // round selects both the loop that is appended and the closed form that the expected segments
  // come from.
  struct Case
  {
    const char* name;
    bool round;
    const OdHatchPattern* pPattern;
  };
  const Case cases[] = {{"square", false, &lines}, {"dashed square", false, &dashed}, {"circle", true, &lines}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbHatchPtr pHatch = OdDbHatch::createObject();
    pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", *c.pPattern);
    // An empty bulge array is accepted for any number of vertices and means straight sides.
    c.round ? pHatch->appendLoop(OdDbHatch::kExternal, circleEdges)
            : pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
    std::vector<Segment> expected;
    // Runs over the lines that cross the outline: y = 0.5 to 9.5 for the square and y = -4.5 to
    // 4.5 for the circle, ten each.
    for (int k = c.round ? -5 : 0; k < (c.round ? 5 : 10); ++k)
    {
      const double y = 0.5 + k;
      // Half the chord at height y: 4.97494 for y = 0.5 and 2.17945 for y = 4.5.
      const double half = c.round ? std::sqrt(25.0 - y * y) : 5.0;
      const double from = c.round ? -half : 0.0, to = c.round ? half : 10.0;
      // A continuous line gives one segment. A dashed one is clipped to the outline: for k = 1 the
      // dashes start at -2.75, 0.25, 3.25, 6.25 and 9.25; the first ends at -0.75, outside the
      // square, and is dropped, and the last is cut from 11.25 to 10, which leaves four.
      if (c.pPattern->first().m_dashes.isEmpty())
      {
        expected.push_back({OdGePoint2d(from, y), OdGePoint2d(to, y)});
        continue;
      }
      // Dashes from x = 0.25 k on, every 3 units.
      for (double x = 0.25 * k - 3.0 * std::ceil((0.25 * k - from) / 3.0); x < to; x += 3.0)
        if (std::min(x + 2.0, to) > std::max(x, from))
          expected.push_back({OdGePoint2d(std::max(x, from), y), OdGePoint2d(std::min(x + 2.0, to), y)});
    }
    // Chords of the circle within the sampling's ten-millionth of its size.
    expectSameSegments(hatchLinesOf(*pHatch), expected, c.round ? 1e-5 : 1e-12);
  }
  // A diamond whose side vertices lie on the line y = 0.5 (crossed there)
  // and whose top and bottom vertices touch y = 5.5 and y = -4.5: the lines
  // through it run 10 − 2|k| long and none is made where the lines touch.
  const OdDbHatchPtr pDiamond = OdDbHatch::createObject();
  pDiamond->setPattern(OdDbHatch::kUserDefined, L"_USER", lines);
  OdGePoint2dArray diamond;
  for (const OdGePoint2d& p : {OdGePoint2d(5, -4.5), OdGePoint2d(10, 0.5), OdGePoint2d(5, 5.5), OdGePoint2d(0, 0.5)})
    diamond.append(p);
  pDiamond->appendLoop(OdDbHatch::kExternal, diamond, OdGeDoubleArray());
  std::vector<Segment> chords;
  // k = 3 gives (3, 3.5) to (7, 3.5). At k = 0 the line passes through both side vertices, and
  // each must count as one crossing although two sides meet there, or the crossings would not pair
  // up. k = 5 and k = -5 would have length 0 and are left out.
  for (int k = -4; k <= 4; ++k)
    chords.push_back({OdGePoint2d(std::abs(k), 0.5 + k), OdGePoint2d(10 - std::abs(k), 0.5 + k)});
  expectSameSegments(hatchLinesOf(*pDiamond), chords, 1e-12);
  // A solid fill has no lines.
  const OdDbHatchPtr pSolid = OdDbHatch::createObject();
  // A line family is passed on purpose: with the name SOLID it is dropped, which the count of 0
  // pattern definitions below confirms.
  pSolid->setPattern(OdDbHatch::kPreDefined, L"SOLID", lines);
  pSolid->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
  EXPECT_TRUE(pSolid->isSolidFill());
  EXPECT_EQ(pSolid->numPatternDefinitions(), 0);
  EXPECT_EQ(pSolid->numHatchLines(), 0);
}

// Lines closer than 1e-4 make none, as ezdxf's; more than 10^6 lines are
// cut there.
TEST(DbHatch, DenseAndManyLinesAreBounded)
{
  OdGePoint2dArray square;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1100, 0), OdGePoint2d(1100, 1100), OdGePoint2d(0, 1100)})
    square.append(p);
  struct Case
  {
    double step;
    int lines;
  };
  // A step of 5e-5 is under the limit and gives nothing. A step of 1e-3 would need 1100 / 0.001 =
  // 1.1 million lines and stops at the maximum. A step of 1 gives its full 1100.
  for (const Case& c : {Case{5e-5, 0}, Case{1e-3, OdDbHatch::kMaxHatchLines}, Case{1.0, 1100}})
  {
    const OdDbHatchPtr pHatch = OdDbHatch::createObject();
    // Starting half a step up keeps the lines off the horizontal sides: with step 1 they run from
    // y = 0.5 to y = 1099.5.
    pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", oneLine(0.0, OdGePoint2d(0, 0.5 * c.step),
                                                                   OdGeVector2d(0, c.step)));
    pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
    EXPECT_EQ(pHatch->numHatchLines(), c.lines) << c.step;
  }
}

// Values a hatch cannot hold are refused and change nothing.
TEST(DbHatch, RefusedValuesChangeNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdGePoint2dArray vertices;
  vertices.append(OdGePoint2d(0, 0));
  vertices.append(OdGePoint2d(1, 0));
  // The one accepted loop. It is there so that the calls below have something to damage, and it is
  // compared with its vertices at the end.
  pHatch->appendLoop(OdDbHatch::kDefault, vertices, OdGeDoubleArray());
  // One bulge for two vertices; the count has to be 0 or that of the vertices.
  OdGeDoubleArray oneBulge;
  oneBulge.append(0.5);
  OdGePoint2dArray notFinite = vertices;
  notFinite[1].x = nan;
  OdDbHatch::EdgeArray nullEdge;
  nullEdge.append(nullptr);
  const OdHatchPattern badLine =
    oneLine(0.0, OdGePoint2d(), OdGeVector2d(0.0, std::numeric_limits<double>::infinity()));
  OdGePoint2dArray got;
  OdGeDoubleArray bulges;
  OdDbHatch::EdgeArray edges;
  // The call is wrapped so that errorOf can run it and return the code it fails with; results such
  // as that of loopTypeAt are discarded.
  struct Case
  {
    const char* name;
    OdResult code;
    std::function<void()> call;
  };
  // Values that do not fit give eInvalidInput, and positions that do not exist give eInvalidIndex.
  // With one loop, index 1 is the first past the end; with no seed points and no hatch lines,
  // index 0 already is.
  const Case cases[] = {
    {"bulges of another count", eInvalidInput, [&] { pHatch->appendLoop(0, vertices, oneBulge); }},
    {"vertex not finite", eInvalidInput, [&] { pHatch->appendLoop(0, notFinite, OdGeDoubleArray()); }},
    {"null edge", eInvalidInput, [&] { pHatch->appendLoop(0, nullEdge); }},
    {"edges of a polyline loop", eInvalidInput, [&] { pHatch->getLoopAt(0, edges); }},
    {"loop past the end", eInvalidIndex, [&] { pHatch->getLoopAt(1, got, bulges); }},
    {"loop type before the start", eInvalidIndex, [&] { pHatch->loopTypeAt(-1); }},
    {"remove past the end", eInvalidIndex, [&] { pHatch->removeLoopAt(1); }},
    {"pattern line not finite", eInvalidInput, [&] { pHatch->setPattern(OdDbHatch::kCustomDefined, L"X", badLine); }},
    {"scale 0", eInvalidInput, [&] { pHatch->setPatternScale(0.0); }},
    {"space NaN", eInvalidInput, [&] { pHatch->setPatternSpace(nan); }},
    {"zero normal", eInvalidInput, [&] { pHatch->setNormal(OdGeVector3d()); }},
    {"elevation NaN", eInvalidInput, [&] { pHatch->setElevation(nan); }},
    {"seed past the end", eInvalidIndex, [&] { pHatch->getSeedPointAt(0); }},
    {"hatch line past the end", eInvalidIndex, [&] {
       OdGePoint2d a, b;
       pHatch->getHatchLineDataAt(0, a, b);
     }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorOf(c.call), c.code) << c.name;
  // The values from before the refused calls. For the name this means that setPattern must check
  // the lines before it stores anything, or "X" would be left behind.
  EXPECT_EQ(pHatch->numLoops(), 1);
  EXPECT_EQ(pHatch->patternName(), OdString());
  EXPECT_EQ(pHatch->patternScale(), 1.0);
  EXPECT_EQ(pHatch->normal(), OdGeVector3d::kZAxis);
  pHatch->getLoopAt(0, got, bulges);
  EXPECT_EQ(got, vertices);
  // The loop was appended with no bulges, yet it reads back with one zero for each vertex.
  OdGeDoubleArray zeros;
  zeros.resize(2, 0.0);
  EXPECT_EQ(bulges, zeros);
}

// 10^5 pattern lines and 10^5 loops without edges are written and read back
// without loss.
TEST(DbHatch, ManyPatternLinesAndEmptyLoopsReadBack)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbHatchPtr pHatch = OdDbHatch::createObject();
  constexpr int kCount = 100000;
  OdHatchPattern pattern;
  pattern.resize(kCount);
  for (int i = 0; i < kCount; ++i)
  {
    // Every line gets its own base point, so finding x = 99999 in the last one after reading shows
    // that the order was kept and nothing was dropped.
    pattern[unsigned(i)].m_basePoint = OdGePoint2d(i, 0);
    pattern[unsigned(i)].m_patternOffset = OdGeVector2d(0, 1);
  }
  pHatch->setPattern(OdDbHatch::kCustomDefined, L"MANY", pattern);
  for (int i = 0; i < kCount; ++i)
    pHatch->appendLoop(OdDbHatch::kDefault, OdDbHatch::EdgeArray());
  DbTest::appendToModelSpace(pDb.get(), pHatch);
  const OdDbDatabasePtr pAgain = DxfTest::load(odDbWriteDxf(*pDb, OdDb::vAC24));
  const std::vector<OdDbHatchPtr> again = modelSpaceEntitiesOf<OdDbHatch>(*pAgain);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]->numLoops(), kCount);
  ASSERT_EQ(again[0]->numPatternDefinitions(), kCount);
  double angle = 0, baseX = 0, baseY = 0, offsetX = 0, offsetY = 0;
  OdGeDoubleArray dashes;
  again[0]->getPatternDefinitionAt(kCount - 1, angle, baseX, baseY, offsetX, offsetY, dashes);
  EXPECT_EQ(baseX, kCount - 1);
  // Without edges there is no outline to cross, so even 100000 pattern lines produce no hatch
  // line.
  EXPECT_EQ(again[0]->numHatchLines(), 0);
}

// A hatch made here of both loop forms and every edge kind is written as
// data/dxf/ours_hatches_r2010.dxf, which ezdxf reads and audits (the
// oracle's "audit"), and reads back the same.
TEST(DbHatch, DrawingMadeHereRoundTripsEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbHatchPtr pHatch = OdDbHatch::createObject();
  // No vertex on a line: ezdxf counts such a vertex twice.
  const OdHatchPattern pattern = oneLine(kPi / 4, OdGePoint2d(0.1, 0.0), OdGeVector2d(-0.5, 0.5), {1.0, -0.5});
  pHatch->setPattern(OdDbHatch::kCustomDefined, L"DASHED45", pattern);
  pHatch->setPatternScale(2.0);
  pHatch->setElevation(1.5);
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(20, 0), OdGePoint2d(20, 12), OdGePoint2d(0, 12)})
    vertices.append(p);
  // The bulge belongs to the side that starts at its vertex, here (20, 0) to (20, 12). A bulge of
  // 0.3 on a half chord of 6 makes an arc 1.8 high, and being positive it runs counter-clockwise,
  // so it swells outward to x = 21.8.
  for (const double b : {0.0, 0.3, 0.0, 0.0})
    bulges.append(b);
  pHatch->appendLoop(OdDbHatch::kExternal, vertices, bulges);
  const OdGeLineSeg2d bottom(OdGePoint2d(4, 3), OdGePoint2d(10, 3));
  // The four edges form a closed chain: (4, 3) to (10, 3), this arc inward through (8, 5) to (10,
  // 7), the half ellipse over (7, 8) to (4, 7), and the spline back to (4, 3). The arc is
  // clockwise so that its start meets the end of the bottom line.
  const OdGeCircArc2d arc(OdGePoint2d(10, 5), 2.0, kPi / 2, 3 * kPi / 2, OdGeVector2d::kXAxis, true);
  const OdGeEllipArc2d top(OdGePoint2d(7, 7), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 1.0, 0.0, kPi);
  OdGePoint2dArray controlPoints;
  for (const OdGePoint2d& p : {OdGePoint2d(4, 7), OdGePoint2d(3, 6), OdGePoint2d(3, 4), OdGePoint2d(4, 3)})
    controlPoints.append(p);
  OdGeDoubleArray knots;
  // Eight knots for four control points of degree 3 (4 + 3 + 1). The fourfold ends make the spline
  // start and end on its outer control points, which the chain relies on.
  for (const double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
    knots.append(k);
  const OdGeNurbCurve2d side(3, OdGeKnotVector(knots), controlPoints, OdGeDoubleArray(), false);
  OdDbHatch::EdgeArray edges;
  // The element type is spelled out because pointers to four different curve classes would not
  // agree on one by themselves.
  for (const OdGeCurve2d* pEdge : std::initializer_list<const OdGeCurve2d*>{&bottom, &arc, &top, &side})
    edges.append(const_cast<OdGeCurve2d*>(pEdge));
  pHatch->appendLoop(OdDbHatch::kDefault, edges);
  pHatch->appendSeedPoint(OdGePoint2d(1, 1));
  DbTest::appendToModelSpace(pDb.get(), pHatch);

  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC24);
  DxfTest::expectGolden("ours_hatches_r2010.dxf", text);
  const std::vector<OdDbHatchPtr> again = modelSpaceEntitiesOf<OdDbHatch>(*DxfTest::load(text));
  ASSERT_EQ(again.size(), 1u);
  const OdDbHatch& read = *again[0];
  EXPECT_EQ(read.elevation(), 1.5);
  EXPECT_EQ(read.patternScale(), 2.0);
  ASSERT_EQ(read.numLoops(), 2);
  read.getLoopAt(1, edges);
  ASSERT_EQ(edges.size(), 4u);
  for (unsigned int i = 0; i < 4; ++i)
  {
    // The same order as when the edges were appended, so index i names the same edge on both
    // sides.
    const OdGeCurve2d* pMade = std::initializer_list<const OdGeCurve2d*>{&bottom, &arc, &top, &side}.begin()[i];
    OdGeInterval interval;
    pMade->getInterval(interval);
    // Fractions of each curve's own range, as the read curve may be parametrised over another
    // interval. 0.3 lies off the middle, so a symmetric edge that came back reversed would not
    // pass there either.
    for (const double t : {0.0, 0.3, 1.0})
    {
      const double param = interval.lowerBound() + t * interval.length();
      OdGeInterval readInterval;
      edges[i]->getInterval(readInterval);
      DbTest::expectNear(edges[i]->evalPoint(readInterval.lowerBound() + t * readInterval.length()),
                         pMade->evalPoint(param), 1e-12);
    }
  }
  // Compared with the hatch in memory first: a failure here points at writing or reading, a
  // failure of the fixed count alone at how the lines are made.
  EXPECT_EQ(read.numHatchLines(), pHatch->numHatchLines());
  // As many as ezdxf's render.hatching makes of the file (the oracle's audit).
  EXPECT_EQ(read.numHatchLines(), 242);
}
} // namespace
