// Tables: a block reference of their own kind
// whose placement gives the outline p0, p0 + h·v, p0 + h·v + w·d, p0 + w·d
// with v = d × n for rows from the top down and n × d from the bottom up, h
// and w the sums of the row heights and column widths. The ACAD_TABLEs of
// data/dxf/tables_r2007.dxf (made by tests/sdk/oracles/table_oracle.py in
// the DXF reference's group codes, the values in data/text/tables.txt as
// ezdxf reads them back) load with their rows, columns and cells and come
// back group for group.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/DbTable.h"
#include "db/tables/DbBlockTableRecord.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
TEST(DbTable, PlacementGivesTheOutlineBothFlows)
{
  const OdDbTablePtr pTable = OdDbTable::createObject();
  EXPECT_TRUE(pTable->isKindOf(OdDbBlockReference::desc()));
  EXPECT_EQ(pTable->direction(), OdGeVector3d::kXAxis);
  EXPECT_EQ(pTable->flowDirection(), OdDbTable::kTtoB);
  EXPECT_EQ(pTable->height(), 0.0);
  pTable->setPosition(OdGePoint3d(1, 2, 0));
  pTable->setDirection(OdGeVector3d(3, 0, 0));
  pTable->setHeight(4.0);
  pTable->setWidth(10.0);
  struct Case
  {
    OdDbTable::FlowDirection flow;
    OdGePoint3d corners[4];
  };
  const Case cases[] = {
    {OdDbTable::kTtoB, {{1, 2, 0}, {1, -2, 0}, {11, -2, 0}, {11, 2, 0}}},
    {OdDbTable::kBtoT, {{1, 2, 0}, {1, 6, 0}, {11, 6, 0}, {11, 2, 0}}},
  };
  for (const Case& c : cases)
  {
    pTable->setFlowDirection(c.flow);
    const OdGeVector3d d = pTable->direction(), n = pTable->normal();
    const OdGeVector3d v = pTable->flowDirection() == OdDbTable::kTtoB ? d.crossProduct(n) : n.crossProduct(d);
    const OdGePoint3d p0 = pTable->position();
    const OdGePoint3d corners[4] = {p0, p0 + v * pTable->height(), p0 + v * pTable->height() + d * pTable->width(),
                                    p0 + d * pTable->width()};
    for (int i = 0; i < 4; ++i)
      DbTest::expectNear(corners[i], c.corners[i], 1e-15);
  }
}

TEST(DbTable, RefusedValuesChangeNothing)
{
  const OdDbTablePtr pTable = OdDbTable::createObject();
  pTable->setWidth(2.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setWidth(-1.0); }), eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setHeight(nan); }), eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setDirection(OdGeVector3d()); }), eInvalidInput);
  EXPECT_EQ(pTable->width(), 2.0);
  EXPECT_EQ(pTable->height(), 0.0);
  EXPECT_EQ(pTable->direction(), OdGeVector3d::kXAxis);
  const OdDbTablePtr pCopy = OdDbTable::createObject();
  pTable->setFlowDirection(OdDbTable::kBtoT);
  pCopy->copyFrom(pTable.get());
  EXPECT_EQ(pCopy->flowDirection(), OdDbTable::kBtoT);
  EXPECT_EQ(pCopy->width(), 2.0);
}

const char kFixture[] = "tables_r2007.dxf";

// The outline's corners by the rule above.
std::vector<OdGePoint3d> outlineOf(const OdDbTable& table)
{
  const OdGeVector3d d = table.direction(), n = table.normal();
  const OdGeVector3d v = table.flowDirection() == OdDbTable::kTtoB ? d.crossProduct(n) : n.crossProduct(d);
  const OdGePoint3d p0 = table.position();
  return {p0, p0 + v * table.height(), p0 + v * table.height() + d * table.width(), p0 + d * table.width()};
}

TEST(DbTable, LoadAsTheRecordsWereMade)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbTablePtr> tables = modelSpaceEntitiesOf<OdDbTable>(*pDb);
  std::size_t next = 0;
  for (const OracleRecord& row : oracleRecords("tables.txt"))
  {
    if (row.text(0) == "T")
    {
      ASSERT_LT(next, tables.size());
      ++next;
    }
    const OdDbTable& table = *tables[next - 1];
    SCOPED_TRACE(row.text(1));
    EXPECT_EQ(table.getDbHandle().ascii(), OdString(row.text(1).c_str(), CP_UTF_8));
    if (row.text(0) == "T")
    {
      const OdDbBlockTableRecordPtr pBlock = table.blockTableRecord().safeOpenObject();
      EXPECT_EQ(pBlock->getName(), OdString(row.text(2).c_str(), CP_UTF_8));
      EXPECT_EQ(table.position(), OdGePoint3d(row.number(3), row.number(4), row.number(5)));
      EXPECT_EQ(table.direction(), OdGeVector3d(row.number(6), row.number(7), row.number(8)));
      EXPECT_EQ(table.flowDirection(), row.integer(9));
      EXPECT_EQ(table.numRows(), row.integer(10));
      EXPECT_EQ(table.numColumns(), row.integer(11));
    }
    else if (row.text(0) == "R")
      EXPECT_EQ(table.rowHeight(int(row.integer(2))), row.number(3));
    else if (row.text(0) == "C")
      EXPECT_EQ(table.columnWidth(int(row.integer(2))), row.number(3));
    else
    {
      const int r = int(row.integer(2)), c = int(row.integer(3));
      EXPECT_EQ(table.cellType(r, c), row.integer(4));
      EXPECT_EQ(table.textString(r, c), OdString(row.text(5).c_str(), CP_UTF_8));
    }
  }
  EXPECT_EQ(next, tables.size());
  // The outlines: 3.3 by 6.5 down from (10, 20); 3.25 by 6.5 up from (50, 20)
  // with the rows along (0.6, 0.8) and v = (-0.8, 0.6).
  const OdGePoint3d expected[2][4] = {{{10, 20, 0}, {10, 16.7, 0}, {16.5, 16.7, 0}, {16.5, 20, 0}},
                                      {{50, 20, 0}, {47.4, 21.95, 0}, {51.3, 27.15, 0}, {53.9, 25.2, 0}}};
  for (std::size_t k = 0; k < 2; ++k)
  {
    const std::vector<OdGePoint3d> corners = outlineOf(*tables[k]);
    for (int i = 0; i < 4; ++i)
      DbTest::expectNear(corners[std::size_t(i)], expected[k][i], 1e-12);
  }
  DxfTest::expectRoundTrip(kFixture);
}

// Changes to a table read are written and read back; a cell's text longer
// than a chunk is cut and joined again.
TEST(DbTable, ChangesAfterReadingAreWritten)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbTablePtr> tables = modelSpaceEntitiesOf<OdDbTable>(*pDb);
  OdDbTable& table = *tables[1];
  table.upgradeOpen();
  table.setSize(3, 2);
  table.setRowHeight(2, 0.5);
  const OdString longText(std::wstring(520, L'\u00e9').c_str());
  table.setTextString(2, 1, longText);
  table.setCellType(0, 1, OdDbTable::kTextCell);
  table.setTextString(0, 1, L"was a block");
  table.setFlowDirection(OdDbTable::kTtoB);
  const OdDbDatabasePtr pAgain = DxfTest::load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  const OdDbTable& read = *modelSpaceEntitiesOf<OdDbTable>(*pAgain)[1];
  EXPECT_EQ(read.numRows(), 3);
  EXPECT_EQ(read.rowHeight(2), 0.5);
  EXPECT_EQ(read.height(), 3.75);
  EXPECT_EQ(read.textString(2, 1), longText);
  EXPECT_EQ(read.textString(1, 1), OdString(L"z"));
  EXPECT_EQ(read.cellType(0, 1), OdDbTable::kTextCell);
  EXPECT_EQ(read.textString(0, 1), OdString(L"was a block"));
  EXPECT_EQ(read.flowDirection(), OdDbTable::kTtoB);
}

// Sizes: the outline scales the rows and columns; indices outside and sizes
// no table holds are refused and change nothing.
TEST(DbTable, RowsColumnsAndCellsRefuseWhatNoTableHolds)
{
  const OdDbTablePtr pTable = OdDbTable::createObject();
  pTable->setSize(3, 2);
  pTable->setRowHeight(0, 1.0);
  pTable->setRowHeight(1, 2.0);
  pTable->setRowHeight(2, 3.0);
  pTable->setHeight(12.0);
  EXPECT_EQ(pTable->rowHeight(0), 2.0);
  EXPECT_EQ(pTable->rowHeight(2), 6.0);
  EXPECT_EQ(pTable->width(), 2.0);
  pTable->setWidth(5.0);
  EXPECT_EQ(pTable->columnWidth(1), 2.5);
  pTable->setTextString(2, 1, L"kept");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    OdResult code;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"no rows", eInvalidInput, [&] { pTable->setSize(0, 2); }},
    {"too many cells", eInvalidInput, [&] { pTable->setSize(1001, 1000); }},
    {"row past the end", eInvalidIndex, [&] { pTable->rowHeight(3); }},
    {"column before the start", eInvalidIndex, [&] { pTable->setColumnWidth(-1, 1.0); }},
    {"height 0", eInvalidInput, [&] { pTable->setRowHeight(0, 0.0); }},
    {"width NaN", eInvalidInput, [&] { pTable->setColumnWidth(0, nan); }},
    {"cell past the end", eInvalidIndex, [&] { pTable->textString(0, 2); }},
    {"cell of no type", eInvalidInput, [&] { pTable->setCellType(0, 0, OdDbTable::CellType(7)); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DbTest::errorOf(c.call), c.code) << c.name;
  EXPECT_EQ(pTable->numRows(), 3);
  EXPECT_EQ(pTable->rowHeight(0), 2.0);
  EXPECT_EQ(pTable->columnWidth(0), 2.5);
  EXPECT_EQ(pTable->cellType(0, 0), OdDbTable::kTextCell);
  EXPECT_EQ(pTable->textString(2, 1), OdString(L"kept"));
  // Shrinking drops the cells outside.
  pTable->setSize(2, 2);
  pTable->setSize(3, 2);
  EXPECT_EQ(pTable->textString(2, 1), OdString());
}
} // namespace
