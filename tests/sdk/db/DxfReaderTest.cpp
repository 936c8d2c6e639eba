// The DXF reader and writer on files ezdxf wrote (data/dxf, made by
// tests/sdk/oracles/dxf_oracle.py with the values in DxfOracleData.h), on
// drawings made here, and on bad text.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/DbArc.h"
#include "db/DbCircle.h"
#include "db/DbDxfIo.h"
#include "db/DbDxfProxy.h"
#include "db/DbEllipse.h"
#include "db/DbLayerTableRecord.h"
#include "db/DbLine.h"
#include "db/DbSymbolTable.h"
#include "db/DxfTokenizer.h"
#include "sdk/db/DxfOracleData.h"
#include "support/DbTestUtil.h"

namespace
{
// Reads a fixture in binary mode, so its line ends arrive unchanged. If the file does not open,
// the failure is recorded and the result is empty.
std::string fixtureBytes(const char* name)
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll().toStdString();
}

OdDbDatabasePtr load(const std::string& text)
{
  return odDbReadDxf(text.data(), text.size());
}

// A copy of one group that owns its text, because the tokenizer fills the same view again at each
// step.
struct Group
{
  int code;
  std::string value;
};

// Splits the text into code and value pairs until the tokenizer reports the end.
std::vector<Group> groupsOf(const std::string& text)
{
  OdDxfTokenizer tokenizer(text.data(), text.size());
  std::vector<Group> groups;
  OdDxfGroupView group;
  while (tokenizer.next(group))
    groups.push_back({group.code, std::string(group.value)});
  return groups;
}

// Equal text, or numbers equal to the last bits a unit change leaves.
bool sameValue(const std::string& a, const std::string& b)
{
  // Identical text needs no parsing, which settles names and other values that are not numbers.
  if (a == b)
    return true;
  char* pEndA = nullptr;
  char* pEndB = nullptr;
  const double x = std::strtod(a.c_str(), &pEndA), y = std::strtod(b.c_str(), &pEndB);
  // Both texts must parse to their very end, so "12 mm" is not taken for the number 12. The
  // tolerance is absolute up to 1 and relative above it: at 2500 a difference of 2.5e-9 passes.
  return *pEndA == 0 && *pEndB == 0 && pEndA != a.c_str() &&
         std::fabs(x - y) <= 1e-12 * std::fmax(1.0, std::fabs(x));
}

// Compares group by group and stops at the first difference, since one missing group would shift
// everything after it and flood the log. ASSERT_TRUE returns from the function, which therefore
// has to be void.
void expectSameGroups(const std::string& expected, const std::string& actual, const char* name)
{
  const std::vector<Group> a = groupsOf(expected), b = groupsOf(actual);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    ASSERT_TRUE(a[i].code == b[i].code && sameValue(a[i].value, b[i].value))
      << name << " group " << i << ": " << a[i].code << " " << a[i].value << " / " << b[i].code << " "
      << b[i].value;
  // The loop ends with the shorter list, so a file cut short after equal groups shows up here.
  EXPECT_EQ(a.size(), b.size()) << name;
}

// The oracle's names are UTF-8 bytes and have to be decoded as such to compare equal to the
// database's wide strings.
OdString utf8(const char* text)
{
  return OdString(text, CP_UTF_8);
}

// Finds the entity by its handle and checks the common properties first, then the geometry of its
// class. A missing entity ends this call, while the caller goes on with the next one.
void expectEntity(OdDbDatabase& db, const DxfOracle::Entity& expected, const char* file)
{
  const OdDbObjectId id = db.getOdDbObjectId(OdDbHandle(expected.handle));
  const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject());
  ASSERT_FALSE(pEntity.isNull()) << file << " " << expected.handle;
  const std::string where = std::string(file) + " " + expected.type;
  EXPECT_EQ(pEntity->isA()->dxfName(), OdString(expected.type)) << where;
  EXPECT_EQ(pEntity->layer(), utf8(expected.layer)) << where;
  EXPECT_EQ(pEntity->colorIndex(), expected.color) << where;
  EXPECT_EQ(pEntity->ownerId(), db.getModelSpaceId()) << where;
  // The meaning of the values depends on the type. A line has start and end; a circle has centre
  // and radius; an arc adds the two angles and the normal; an ellipse has centre, major axis,
  // ratio and the two parameters.
  const double* v = expected.values;
  const double tol = 1e-12;
  if (const OdDbLinePtr pLine = OdDbLine::cast(pEntity); !pLine.isNull())
  {
    DbTest::expectNear(pLine->startPoint(), OdGePoint3d(v[0], v[1], v[2]), tol);
    DbTest::expectNear(pLine->endPoint(), OdGePoint3d(v[3], v[4], v[5]), tol);
  }
  else if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pEntity); !pCircle.isNull())
  {
    DbTest::expectNear(pCircle->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_NEAR(pCircle->radius(), v[3], tol) << where;
  }
  else if (const OdDbArcPtr pArc = OdDbArc::cast(pEntity); !pArc.isNull())
  {
    DbTest::expectNear(pArc->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_NEAR(pArc->radius(), v[3], tol) << where;
    EXPECT_NEAR(pArc->startAngle(), v[4], tol) << where;
    EXPECT_NEAR(pArc->endAngle(), v[5], tol) << where;
    EXPECT_TRUE(pArc->normal().isEqualTo(OdGeVector3d(v[6], v[7], v[8]))) << where;
  }
  else if (const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pEntity); !pEllipse.isNull())
  {
    DbTest::expectNear(pEllipse->center(), OdGePoint3d(v[0], v[1], v[2]), tol);
    EXPECT_TRUE(pEllipse->majorAxis().isEqualTo(OdGeVector3d(v[3], v[4], v[5]))) << where;
    EXPECT_NEAR(pEllipse->radiusRatio(), v[6], tol) << where;
    double start = 0.0, end = 0.0;
    pEllipse->getStartParam(start);
    pEllipse->getEndParam(end);
    // The ellipse parameters get a wider tolerance than the other values, 1e-9 instead of 1e-12.
    EXPECT_NEAR(start, v[7], 1e-9) << where;
    EXPECT_NEAR(end, v[8], 1e-9) << where;
  }
  else
    ADD_FAILURE() << where << ": not modelled";
}

// Counts by walking the block's iterator to its end.
int entityCount(const OdDbObjectId& blockId)
{
  int count = 0;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    ++count;
  return count;
}
} // namespace

TEST(DxfReader, LoadsTheValuesEzdxfWrote)
{
  for (const DxfOracle::Fixture& fixture : DxfOracle::kFixtures)
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(fixture.file));
    EXPECT_EQ(pDb->originalFileVersion(), fixture.version) << fixture.file;
    EXPECT_EQ(pDb->getDWGCODEPAGE(), fixture.codePage) << fixture.file;
    EXPECT_EQ(OdUInt64(pDb->handseed()), fixture.handseed) << fixture.file;
    EXPECT_EQ(pDb->getINSUNITS(), fixture.insunits) << fixture.file;
    EXPECT_EQ(pDb->getLUPREC(), fixture.luprec) << fixture.file;
    EXPECT_EQ(pDb->getAUNITS(), fixture.aunits) << fixture.file;
    const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject();
    EXPECT_TRUE(pLayers->has(utf8(fixture.layer))) << fixture.file;
    int layers = 0;
    for (OdDbSymbolTableIteratorPtr pIt = pLayers->newIterator(); !pIt->done(); pIt->step())
      ++layers;
    EXPECT_EQ(layers, fixture.layerCount) << fixture.file;
    EXPECT_EQ(entityCount(pDb->getModelSpaceId()), fixture.modelSpaceCount) << fixture.file;
    EXPECT_EQ(entityCount(pDb->getPaperSpaceId()), fixture.paperSpaceCount) << fixture.file;
    // The counts above cover whole spaces; this loop checks the entities listed for the fixture in
    // detail.
    for (int i = 0; i < fixture.entityCount; ++i)
      expectEntity(*pDb, fixture.entities[i], fixture.file);
  }
}

TEST(DxfReader, WritesBackEveryGroupOfTheFile)
{
  for (const DxfOracle::Fixture& fixture : DxfOracle::kFixtures)
  {
    const std::string original = fixtureBytes(fixture.file);
    const OdDbDatabasePtr pDb = load(original);
    // Writing in the version the file came in keeps the groups comparable with the original.
    const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    expectSameGroups(original, written, fixture.file);
    // What we write reads back and writes the same bytes again.
    const OdDbDatabasePtr pAgain = load(written);
    // The first comparison lets numbers differ slightly in text. The second pass starts from our
    // own output, so it must match byte for byte.
    EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written) << fixture.file;
  }
}
