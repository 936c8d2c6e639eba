// Leaders: the LEADERs ezdxf 0.18.1 wrote into data/dxf/leaders_r2000.dxf load
// with the arrowheads, paths, DIMASZ overrides and vertices ezdxf reads back
// (data/text/leaders.txt, tests/sdk/oracles/leader_oracle.py), and the file
// comes back group for group. A drawing made here is read and
// audited by ezdxf (the oracle's "audit").
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "db/entities/DbLeader.h"
#include "db/filer/ResBuf.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
// Compares DXF leaders with an oracle table, then changes, builds and rewrites them to see what
// survives the trip. The tests fetch leaders through leadersOf, which returns them as a vector, so
// an index such as leaders[3] names the same leader before and after a write as long as model
// space keeps its order. Setters are checked on the live object or on a second database loaded
// from the written text. Arrowhead size is followed down to the extended data that holds it.
const char kFixture[] = "leaders_r2000.dxf";

std::vector<OdDbLeaderPtr> leadersOf(OdDbDatabase* pDb)
{
  return modelSpaceEntitiesOf<OdDbLeader>(*pDb);
}

TEST(DbLeader, LoadAsEzdxfReadsThem)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbLeaderPtr> leaders = leadersOf(pDb.get());
  const std::vector<OracleRecord> rows = oracleRecords("leaders.txt");
  // Stops the test on a mismatch, because the loop indexes leaders by the row number and would run
  // past the end if the table were longer.
  ASSERT_EQ(leaders.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k)
  {
    // Row layout as used here: 0 handle, 1 arrowhead flag, 2 spline flag, 4 layer, 5 arrowhead
    // size, and from 6 on three numbers per vertex.
    const OracleRecord& row = rows[k];
    const OdDbLeader& leader = *leaders[k];
    SCOPED_TRACE(row.text(0));
    EXPECT_EQ(leader.getDbHandle().ascii(), OdString(row.text(0).c_str(), CP_UTF_8));
    EXPECT_EQ(leader.hasArrowHead(), row.flag(1));
    EXPECT_EQ(leader.isSplined(), row.flag(2));
    EXPECT_EQ(leader.layer(), OdString(row.text(4).c_str(), CP_UTF_8));
    EXPECT_EQ(leader.dimasz(), row.number(5));
    // Six leading fields are taken off before counting coordinates: a leader with two vertices
    // needs a row of 12 fields. This has to be an assertion, since the loop below reads fields by
    // vertex index.
    ASSERT_EQ(std::size_t(leader.numVertices()) * 3, row.size() - 6);
    for (int i = 0; i < leader.numVertices(); ++i)
      EXPECT_EQ(leader.vertexAt(i), OdGePoint3d(row.number(6 + 3 * i), row.number(7 + 3 * i), row.number(8 + 3 * i)));
    // The decomposition's fallback builds children from the vertices.
    OdRxObjectPtrArray pieces;
    EXPECT_EQ(leader.explode(pieces), eNotApplicable);
  }
  DxfTest::expectRoundTrip(kFixture);
}

// Changing the flags and the arrowhead size of a leader read is written,
// and the rest of its record stays as read.
TEST(DbLeader, ChangesAfterReadingAreWritten)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  std::vector<OdDbLeaderPtr> leaders = leadersOf(pDb.get());
  // The leader is opened for writing before its setters run. Leaders 0 and 3 get opposite
  // settings, so both directions of the spline and arrowhead switches are covered.
  leaders[0]->upgradeOpen();
  leaders[0]->setToSplineLeader();
  leaders[0]->disableArrowHead();
  leaders[0]->setDimasz(4.0);
  leaders[3]->upgradeOpen();
  leaders[3]->setToStraightLeader();
  leaders[3]->enableArrowHead();
  leaders[3]->setDimasz(0.5);
  // Writing in the file's original version keeps the version from adding differences of its own to
  // the record.
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const std::vector<OdDbLeaderPtr> again = leadersOf(pAgain.get());
  ASSERT_EQ(again.size(), leaders.size());
  EXPECT_TRUE(again[0]->isSplined());
  EXPECT_FALSE(again[0]->hasArrowHead());
  EXPECT_EQ(again[0]->dimasz(), 4.0);
  EXPECT_FALSE(again[3]->isSplined());
  EXPECT_TRUE(again[3]->hasArrowHead());
  EXPECT_EQ(again[3]->dimasz(), 0.5);
  EXPECT_EQ(again[3]->layer(), OdString(L"NOTES"));
  // Leader 1 was not touched, so its size shows that the changes to its neighbours did not spill
  // over.
  EXPECT_EQ(again[1]->dimasz(), 2.5);
  // Each record keeps its dimension style name.
  const std::string records = DxfTest::recordsOf(written, "LEADER");
  std::size_t styles = 0;
  // The pattern starts and ends with a line break, so it needs a line that is just 3 followed by a
  // line that is just Standard; a group code such as 13 does not match. The count must equal the
  // number of leaders, the changed ones included.
  for (std::size_t at = records.find("\n3\nStandard\n"); at != std::string::npos;
       at = records.find("\n3\nStandard\n", at + 1))
    ++styles;
  EXPECT_EQ(styles, leaders.size());
}

// The override sits in the "ACAD" DSTYLE list beside other overrides and
// other extended data of the application, which stay.
TEST(DbLeader, ArrowheadSizeIsTheDimaszOverride)
{
  const OdDbLeaderPtr pLeader = OdDbLeader::createObject();
  EXPECT_EQ(pLeader->dimasz(), OdDbLeader::kDefaultDimasz);
  EXPECT_TRUE(pLeader->hasArrowHead());
  EXPECT_FALSE(pLeader->isSplined());
  // ACAD: "DSTYLE" { 1070 77 (DIMTAD) 1070 41, then DIMASZ 41 1.5 }.
  OdResBufPtr pHead = OdResBuf::newRb(1001);
  pHead->setString(L"ACAD");
  // The vector owns the links while the chain is being put together; they are joined only after
  // the last one has been added.
  std::vector<OdResBufPtr> links = {pHead};
  const auto text = [&links](int code, const wchar_t* value) {
    links.push_back(OdResBuf::newRb(code));
    links.back()->setString(value);
  };
  const auto number = [&links](int code, double value) {
    links.push_back(OdResBuf::newRb(code));
    code == 1070 ? links.back()->setInt16(OdInt16(value)) : links.back()->setDouble(value);
  };
  text(1000, L"DSTYLE");
  text(1002, L"{");
  // The list is read in pairs of variable number and value: 77 has the value 41, then 41 has the
  // value 1.5. A search that looked at each 1070 group by itself would stop at the first 41, which
  // is a value and not a key.
  number(1070, 77);
  number(1070, 41);
  number(1070, 41);
  number(1040, 1.5);
  text(1002, L"}");
  for (std::size_t i = 0; i + 1 < links.size(); ++i)
    links[i]->setNext(links[i + 1].get());
  pLeader->setXData(pHead.get());
  EXPECT_EQ(pLeader->dimasz(), 1.5) << "a DIMTAD of 41 is no DIMASZ";
  pLeader->setDimasz(3.0);
  EXPECT_EQ(pLeader->dimasz(), 3.0);
  int count = 0;
  for (OdResBufPtr p = pLeader->xData(L"ACAD"); !p.isNull(); p = p->next())
    ++count;
  // The chain has 8 links, its 1001 head included. Setting 3.0 must replace the 1.5 in place;
  // appending a second pair would give 10.
  EXPECT_EQ(count, int(links.size()));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(DbTest::errorOf([&] { pLeader->setDimasz(-1.0); }), eInvalidInput);
  // NaN needs its own case because it compares false with everything, so a plain test for a size
  // below zero would let it through.
  EXPECT_EQ(DbTest::errorOf([&] { pLeader->setDimasz(nan); }), eInvalidInput);
  // A refused size leaves the earlier one in force.
  EXPECT_EQ(pLeader->dimasz(), 3.0);

  // This leader was given no extended data, so the setter cannot rely on finding a list to edit.
  const OdDbLeaderPtr pBare = OdDbLeader::createObject();
  pBare->setDimasz(2.0);
  EXPECT_EQ(pBare->dimasz(), 2.0);
}

TEST(DbLeader, DrawingMadeHereRoundTripsEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLeaderPtr pArrow = OdDbLeader::createObject();
  pArrow->appendVertex(OdGePoint3d(0, 0, 0));
  pArrow->appendVertex(OdGePoint3d(3, 4, 0));
  pArrow->setDimasz(2.5);
  DbTest::appendToModelSpace(pDb.get(), pArrow);
  const OdDbLeaderPtr pSpline = OdDbLeader::createObject();
  // The points share z = 1, which would expose a vertex path that drops the elevation; the last
  // one is read back below.
  for (const OdGePoint3d& p : {OdGePoint3d(1, 1, 1), OdGePoint3d(2, 3, 1), OdGePoint3d(5, 3, 1)})
    pSpline->appendVertex(p);
  pSpline->setToSplineLeader();
  pSpline->disableArrowHead();
  DbTest::appendToModelSpace(pDb.get(), pSpline);

  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC15);
  DxfTest::expectGolden("sdk_leaders_r2000.dxf", text);
  // Leaders come back in the order they were appended, so index 0 is the arrow and index 1 the
  // spline.
  const std::vector<OdDbLeaderPtr> again = leadersOf(DxfTest::load(text).get());
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0]->dimasz(), 2.5);
  EXPECT_EQ(again[0]->numVertices(), 2);
  EXPECT_TRUE(again[1]->isSplined());
  EXPECT_FALSE(again[1]->hasArrowHead());
  EXPECT_EQ(again[1]->vertexAt(2), OdGePoint3d(5, 3, 1));
}
} // namespace
