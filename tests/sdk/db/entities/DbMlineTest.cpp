// Multilines: the MLINEs ezdxf 0.18.1 wrote into data/dxf/mlines_r2000.dxf
// load with the style names, scales, justifications, flags and vertices
// ezdxf reads back, explode into the lines of ezdxf's virtual_entities()
// (data/text/mlines.txt, tests/sdk/oracles/mline_oracle.py), and the file
// comes back group for group.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "db/entities/DbLine.h"
#include "db/entities/DbMline.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
// Checks multilines from reading to exploding: a fixture is compared with an oracle table, changed
// and written again, and small multilines built by hand probe the edge cases. Exploding is the
// main probe, since the lines it yields depend on the vertices, the miter directions and the
// element parameters together. It adds to the array it is given, and several tests count on that.
// Values taken straight from a file are compared exactly, computed line ends within a tolerance.
const char kFixture[] = "mlines_r2000.dxf";

// Takes three consecutive fields starting at the given one; the caller makes sure that the row is
// long enough.
OdGePoint3d pointOf(const OracleRecord& row, std::size_t at)
{
  return OdGePoint3d(row.number(at), row.number(at + 1), row.number(at + 2));
}

// For computed points, where rounding rules out exact equality. A NaN coordinate fails too,
// because a NaN distance is not less than the limit.
void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected)
{
  EXPECT_LT(actual.distanceTo(expected), 1e-12) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(DbMline, LoadAndExplodeAsEzdxfReadsThem)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbMlinePtr> mlines = modelSpaceEntitiesOf<OdDbMline>(*pDb);
  const std::vector<OracleRecord> rows = oracleRecords("mlines.txt");
  // One cursor runs through the whole table: an M record describes a multiline and is followed by
  // one L record per exploded line. It must advance exactly once per record, or later multilines
  // are compared with the wrong rows.
  std::size_t k = 0;
  for (const OdDbMlinePtr& pMline : mlines)
  {
    ASSERT_LT(k, rows.size());
    const OracleRecord& row = rows[k++];
    ASSERT_EQ(row.text(0), "M");
    SCOPED_TRACE(row.text(1));
    EXPECT_EQ(pMline->getDbHandle().ascii(), OdString(row.text(1).c_str(), CP_UTF_8));
    EXPECT_EQ(pMline->styleName(), OdString(row.text(2).c_str(), CP_UTF_8));
    EXPECT_FALSE(pMline->style().isNull());
    EXPECT_EQ(pMline->scale(), row.number(3));
    EXPECT_EQ(int(pMline->justification()), row.integer(4));
    EXPECT_EQ(pMline->flags(), row.integer(5));
    EXPECT_EQ(pMline->closedMline(), (row.integer(5) & OdDbMline::kClosed) != 0);
    ASSERT_EQ(pMline->numVertices(), row.integer(6));
    EXPECT_EQ(pMline->numElements(), row.integer(7));
    // Vertices start at field 8 with three fields each, so vertex 1 is at fields 11 to 13.
    for (int i = 0; i < pMline->numVertices(); ++i)
      EXPECT_EQ(pMline->vertexAt(i), pointOf(row, 8 + 3 * std::size_t(i)));

    OdRxObjectPtrArray pieces;
    ASSERT_EQ(pMline->explode(pieces), eOk);
    // The pieces are matched with L records by position, so the order in which explode yields its
    // lines is part of what is tested.
    for (const OdRxObjectPtr& pPiece : pieces)
    {
      ASSERT_LT(k, rows.size());
      const OracleRecord& line = rows[k++];
      ASSERT_EQ(line.text(0), "L");
      const OdDbLinePtr pLine = OdDbLine::cast(pPiece);
      ASSERT_FALSE(pLine.isNull());
      expectNear(pLine->startPoint(), pointOf(line, 2));
      expectNear(pLine->endPoint(), pointOf(line, 5));
      EXPECT_EQ(pLine->layer(), pMline->layer());
    }
    // After the last piece the cursor must be at the next M or at the end. Another L here means
    // that explode gave too few lines.
    ASSERT_TRUE(k == rows.size() || rows[k].text(0) == "M") << "ezdxf has more lines";
  }
  // Catches M records left over when fewer multilines were loaded than the table lists.
  EXPECT_EQ(k, rows.size());
  DxfTest::expectRoundTrip(kFixture);
}

// A multiline changed after reading is written so, and read back the same.
TEST(DbMline, ChangesAfterReadingAreWritten)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  std::vector<OdDbMlinePtr> mlines = modelSpaceEntitiesOf<OdDbMline>(*pDb);
  ASSERT_EQ(mlines.size(), 3u);
  mlines[0]->upgradeOpen();
  mlines[0]->setClosedMline(true);
  mlines[0]->setScale(3.5);
  mlines[0]->setJustification(OdDbMline::kBottom);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const std::vector<OdDbMlinePtr> again = modelSpaceEntitiesOf<OdDbMline>(*pAgain);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_TRUE(again[0]->closedMline());
  EXPECT_EQ(again[0]->scale(), 3.5);
  EXPECT_EQ(again[0]->justification(), OdDbMline::kBottom);
  EXPECT_EQ(again[0]->style().getHandle(), mlines[0]->style().getHandle());
  // The multilines in memory, with their changes, are compared with those read back, so it also
  // shows that the setters and the writer agree on parameters, miters and axes.
  for (std::size_t m = 0; m < again.size(); ++m)
    for (int i = 0; i < again[m]->numVertices(); ++i)
    {
      OdMLSegmentArray read, back;
      mlines[m]->getParametersAt(i, read);
      again[m]->getParametersAt(i, back);
      // Asserted first because the loop below indexes both arrays with the same counter.
      ASSERT_EQ(read.size(), back.size());
      for (unsigned int e = 0; e < read.size(); ++e)
        EXPECT_EQ(read[e].m_segParams, back[e].m_segParams);
      EXPECT_EQ(again[m]->miterAt(i), mlines[m]->miterAt(i));
      EXPECT_EQ(again[m]->axisAt(i), mlines[m]->axisAt(i));
    }
  // Closing adds the segment back to the first vertex.
  OdRxObjectPtrArray open, closed;
  // Both calls fill the same array: 6 lines from multiline 1, then 8 from the closed one, 14 in
  // all. If explode cleared its output the count would be 8.
  mlines[1]->explode(closed);
  again[0]->explode(closed);
  // Opened again only now, after the text was written, so the copy in the second database stays
  // closed and the two can be compared: 6 lines open, 8 closed.
  mlines[0]->setClosedMline(false);
  mlines[0]->explode(open);
  EXPECT_EQ(open.size(), 6u);
  EXPECT_EQ(closed.size(), 6u + 8u);
}

// Builds one element per offset. The first parameter is the offset along the miter, the second
// starts a dash at distance 0 that has no end, so each element is drawn as one unbroken line.
OdMLSegmentArray elements(std::initializer_list<double> offsets)
{
  OdMLSegmentArray params;
  for (const double offset : offsets)
  {
    OdMLSegment element;
    element.m_segParams.append(offset);
    element.m_segParams.append(0.0);
    params.append(element);
  }
  return params;
}

TEST(DbMline, BadVerticesAreRefusedAndDegenerateSegmentsDrawNothing)
{
  const OdDbMlinePtr pMline = OdDbMline::createObject();
  const OdGeVector3d x = OdGeVector3d::kXAxis, y = OdGeVector3d::kYAxis;
  OdRxObjectPtrArray pieces;
  // Too few vertices is not an error: explode reports success and adds nothing.
  EXPECT_EQ(pMline->explode(pieces), eOk);
  EXPECT_TRUE(pieces.isEmpty()) << "no vertex";
  pMline->appendVertex(OdGePoint3d(0, 0, 0), x, y, elements({0.5, -0.5}));
  EXPECT_EQ(pMline->explode(pieces), eOk);
  EXPECT_TRUE(pieces.isEmpty()) << "one vertex";
  EXPECT_EQ(pMline->flags() & OdDbMline::kHasVertices, OdDbMline::kHasVertices);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The refused vertices below must leave the multiline as it was, which the count of one vertex
  // after them confirms. Each call has a single bad argument, so the refusal can have no other
  // cause.
  EXPECT_EQ(DbTest::errorOf([&] { pMline->appendVertex(OdGePoint3d(nan, 0, 0), x, y, elements({0.5, -0.5})); }),
            eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pMline->appendVertex(OdGePoint3d(1, 0, 0), x, y, elements({0.5, nan})); }),
            eInvalidInput);
  // The first vertex set the element count to two, and later vertices have to bring the same
  // number.
  EXPECT_EQ(DbTest::errorOf([&] { pMline->appendVertex(OdGePoint3d(1, 0, 0), x, y, elements({0.5})); }),
            eInvalidInput)
    << "another element count";
  // With one vertex the valid index is 0, so 1 is the first one out of range.
  EXPECT_EQ(DbTest::errorOf([&] { pMline->vertexAt(1); }), eInvalidIndex);
  EXPECT_EQ(DbTest::errorOf([&] { pMline->setNormal(OdGeVector3d()); }), eInvalidInput);
  EXPECT_EQ(pMline->numVertices(), 1);

  // A second vertex on the first draws nothing; a third draws both elements.
  pMline->appendVertex(OdGePoint3d(0, 0, 0), x, y, elements({0.5, -0.5}));
  pMline->appendVertex(OdGePoint3d(4, 0, 0), x, y, elements({0.5, -0.5}));
  ASSERT_EQ(pMline->explode(pieces), eOk);
  // The array was still empty before this call, so 2 counts the lines of the segment from x = 0 to
  // x = 4 alone, one per element. The coinciding pair before it adds neither lines nor an error.
  ASSERT_EQ(pieces.size(), 2u);
  const OdDbLinePtr pUpper = OdDbLine::cast(pieces[0]);
  // The offset 0.5 is measured along the miter direction, here +Y, which puts the line at y = 0.5
  // over its whole length.
  EXPECT_EQ(pUpper->startPoint(), OdGePoint3d(0, 0.5, 0));
  EXPECT_EQ(pUpper->endPoint(), OdGePoint3d(4, 0.5, 0));
  EXPECT_EQ(OdDbLine::cast(pieces[1])->startPoint(), OdGePoint3d(0, -0.5, 0));
}
} // namespace

namespace
{
// The pieces between breaks, by the DXF reference's reading of the element
// parameters: after the miter offset, the distance to the first dash's
// start, then to its end, to the next one's start, and so on; a dash without
// an end runs to the segment's end.
TEST(DbMline, ElementParametersBreakTheLineIntoDashes)
{
  struct Case
  {
    const char* name;
    std::vector<double> params;
    // An empty list means that nothing is drawn for the segment.
    std::vector<std::pair<double, double>> dashes; // x along the 10 long segment
  };
  // The first parameter is 0 throughout, which keeps the dashes on the X axis. For 0, 0, 2, 5 the
  // rest reads start 0, end 2, start 5, giving 0 to 2 and then 5 to 10. For 0, 8, 12 the end at 12
  // is cut back to 10.
  const Case cases[] = {
    {"whole", {0.0, 0.0}, {{0, 10}}},
    {"the offset alone", {0.0}, {{0, 10}}},
    {"starts late", {0.0, 4.0}, {{4, 10}}},
    {"one dash, then a gap to the end", {0.0, 1.0, 3.0}, {{1, 3}}},
    {"a dash, a gap, a dash to the end", {0.0, 0.0, 2.0, 5.0}, {{0, 2}, {5, 10}}},
    {"a dash beyond the end is cut", {0.0, 8.0, 12.0}, {{8, 10}}},
    {"a dash beginning beyond the end", {0.0, 11.0, 12.0}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdMLSegmentArray params;
    // A single element, so the pieces are its dashes in order along the segment.
    params.append(OdMLSegment());
    for (const double value : c.params)
      params[0].m_segParams.append(value);
    const OdDbMlinePtr pMline = OdDbMline::createObject();
    pMline->appendVertex(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, params);
    // The multiline is open, so no segment leaves this vertex; its parameters are there to keep
    // the element count equal to the first vertex's.
    pMline->appendVertex(OdGePoint3d(10, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, params);
    OdRxObjectPtrArray pieces;
    ASSERT_EQ(pMline->explode(pieces), eOk);
    ASSERT_EQ(pieces.size(), c.dashes.size());
    for (std::size_t i = 0; i < c.dashes.size(); ++i)
    {
      const OdDbLinePtr pLine = OdDbLine::cast(pieces[unsigned(i)]);
      EXPECT_EQ(pLine->startPoint(), OdGePoint3d(c.dashes[i].first, 0, 0));
      EXPECT_EQ(pLine->endPoint(), OdGePoint3d(c.dashes[i].second, 0, 0));
    }
  }
}
} // namespace
