// Single-line and multiline text: their boxes and their DXF
// groups, against a drawing ezdxf wrote.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>

#include "db/tables/DbBlockTableRecord.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbText.h"
#include "ge/GeMatrix3d.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"
#include "support/MemoryStream.h"

namespace
{
// Points are compared in the order given: upper left, upper right, lower left, lower right as the
// text runs, so a box with the right corners in another order fails. The size is asserted first
// because the loop walks both lists together; a mismatch ends this helper but not the test that
// called it.
void expectBox(const OdGePoint3dArray& points, std::initializer_list<OdGePoint3d> expected)
{
  ASSERT_EQ(points.size(), expected.size());
  auto e = expected.begin();
  for (unsigned int i = 0; i < points.size(); ++i, ++e)
    DbTest::expectNear(points[i], *e, 1e-12);
}

// The entities come in the iterator's order, and the tests below index the result by position, so
// the order of entities in model space matters to them.
std::vector<OdDbEntityPtr> entitiesOf(OdDbDatabase& db)
{
  std::vector<OdDbEntityPtr> entities;
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(&db, OdDb::kForRead)->newIterator(); !pIt->done(); pIt->step())
    entities.push_back(pIt->entity());
  return entities;
}

OdDbDatabasePtr fixture()
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/texts_r2000.dxf"));
  // An ASSERT can't stand in a function that returns a value, so a file that fails to open is
  // reported here and the reader is still called, with no bytes.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string bytes = file.readAll().toStdString();
  return odDbReadDxf(bytes.data(), bytes.size());
}

// What ezdxf reads of the fixture (tests/sdk/oracles/text_oracle.py).
void expectFixtureTexts(OdDbDatabase& db)
{
  const std::vector<OdDbEntityPtr> entities = entitiesOf(db);
  // Asserted, since the lines below index the first three entries.
  ASSERT_EQ(entities.size(), 3u);
  const OdDbTextPtr pText = OdDbText::cast(entities[0]);
  ASSERT_FALSE(pText.isNull());
  EXPECT_EQ(pText->textString(), OdString(L"Rotated"));
  EXPECT_EQ(pText->height(), 2.5);
  EXPECT_NEAR(pText->rotation(), 30.0 * kPi / 180.0, 1e-15);
  EXPECT_EQ(pText->widthFactor(), 0.8);
  EXPECT_EQ(pText->colorIndex(), 5);
  // With this normal the plane's axes are world -x, y and -z, which turns the stored (1, 2, 3)
  // into the world point (-1, 2, -3).
  DbTest::expectNear(pText->normal(), OdGeVector3d(0, 0, -1), 0.0);
  // The insertion point (1,2,3) is in the plane of the normal (0,0,-1).
  DbTest::expectNear(pText->position(), OdGePoint3d(-1, 2, -3), 1e-15);

  const OdDbMTextPtr pLong = OdDbMText::cast(entities[1]);
  ASSERT_FALSE(pLong.isNull());
  // More than the 250 characters a DXF text chunk holds, so the full length shows that the chunks
  // were joined.
  EXPECT_EQ(pLong->contents().getLength(), 305);
  EXPECT_EQ(pLong->textHeight(), 0.5);
  EXPECT_EQ(pLong->width(), 12.0);
  EXPECT_EQ(pLong->attachment(), OdDbMText::kMiddleCenter);
  DbTest::expectNear(pLong->location(), OdGePoint3d(4, 5, 0), 0.0);
  DbTest::expectNear(pLong->direction(), OdGeVector3d(0, 1, 0), 0.0);

  const OdDbMTextPtr pPlain = OdDbMText::cast(entities[2]);
  ASSERT_FALSE(pPlain.isNull());
  EXPECT_EQ(pPlain->contents(), OdString(L"plain"));
  // No direction group: the rotation of 90 degrees gives it.
  DbTest::expectNear(pPlain->direction(), OdGeVector3d(0, 1, 0), 1e-15);
}
} // namespace

TEST(DbText, TheBoxOfALineOfText)
{
  // 0.6 of the height a character, times the width factor.
  const OdDbTextPtr pText = OdDbText::createObject();
  // Four characters * 0.6 * height 2 * width factor 1.5 make 7.2, so from (1, 1) the box reaches x
  // = 8.2 and y = 3.
  pText->setTextString(L"abcd");
  pText->setHeight(2.0);
  pText->setWidthFactor(1.5);
  pText->setPosition(OdGePoint3d(1, 1, 0));
  OdGePoint3dArray points;
  pText->getBoundingPoints(points);
  expectBox(points, {{1, 3, 0}, {8.2, 3, 0}, {1, 1, 0}, {8.2, 1, 0}});

  // A quarter turn in the plane of the normal -z: the plane's x axis is
  // world -x, its y axis world y, so the text runs along world y and its top
  // lies towards world +x.
  pText->setNormal(OdGeVector3d(0, 0, -1));
  // The position is a world point that the new normal doesn't move: the lower left corner stays at
  // (1, 1, 0).
  pText->setRotation(kPi / 2);
  // The array still holds the four corners of the first call; expecting four again shows that the
  // call replaces them.
  pText->getBoundingPoints(points);
  expectBox(points, {{3, 1, 0}, {3, 8.2, 0}, {1, 1, 0}, {1, 8.2, 0}});
}

TEST(DbText, TheBoxOfMultilineText)
{
  const OdDbMTextPtr pText = OdDbMText::createObject();
  pText->setContents(L"ab\\Pabcdef\\Pc");
  pText->setTextHeight(1.0);
  pText->setLocation(OdGePoint3d(10, 10, 0));
  // Three paragraphs: 1 + 2 * 5/3 high; the longest, 6 characters, 3.6 wide.
  const double h = 1.0 + 10.0 / 3.0;
  // The attachment names the point of the box that lies at the location (10, 10). Centred, the
  // left edge is 10 - 3.6 / 2 = 8.2, and right-attached it is 10 - 3.6 = 6.4. Middle and bottom
  // attachments raise the top by h / 2 and h, where h is about 4.333.
  const struct
  {
    OdDbMText::AttachmentPoint attachment;
    double left, top;
  } cases[] = {
    {OdDbMText::kTopLeft, 10, 10},           {OdDbMText::kTopCenter, 8.2, 10},
    {OdDbMText::kTopRight, 6.4, 10},         {OdDbMText::kMiddleLeft, 10, 10 + h / 2},
    {OdDbMText::kMiddleCenter, 8.2, 10 + h / 2}, {OdDbMText::kBottomRight, 6.4, 10 + h},
  };
  for (const auto& c : cases)
  {
    pText->setAttachment(c.attachment);
    OdGePoint3dArray points;
    pText->getBoundingPoints(points);
    expectBox(points, {{c.left, c.top, 0}, {c.left + 3.6, c.top, 0}, {c.left, c.top - h, 0},
                       {c.left + 3.6, c.top - h, 0}});
  }
  // A width of its own sets the box's width.
  pText->setAttachment(OdDbMText::kTopLeft);
  pText->setWidth(20.0);
  // The direction's length must not count: the box is 20 long, not 40. With the text running along
  // +y, its lines follow one another towards +x, so the height h is laid off along x.
  pText->setDirection(OdGeVector3d(0, 2, 0));
  OdGePoint3dArray points;
  pText->getBoundingPoints(points);
  expectBox(points, {{10, 10, 0}, {10, 30, 0}, {10 + h, 10, 0}, {10 + h, 30, 0}});
  // A direction along the z axis, square to the plane of this text, leaves nothing to run along
  // and is refused.
  EXPECT_EQ(errorOf([&] { pText->setDirection(OdGeVector3d(0, 0, 3)); }), eInvalidInput);
}

TEST(DbText, ReadsWhatEzdxfWroteAndWritesItBack)
{
  const OdDbDatabasePtr pDb = fixture();
  expectFixtureTexts(*pDb);

  const OdStreamBufPtr pStream = MemoryStream::create();
  pDb->writeFile(pStream.get(), OdDb::kDxf, OdDb::vAC15);
  const std::string written = static_cast<MemoryStream&>(*pStream).bytes();
  // The same expectations hold for the copy written and read again, so a value lost on either way
  // fails here.
  expectFixtureTexts(*odDbReadDxf(written.data(), written.size()));
}

TEST(DbText, NewTextsGoThroughDxf)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbTextPtr pText = OdDbText::createObject();
  pText->setTextString(L"x\u00e9");
  pText->setHeight(0.25);
  pText->setRotation(1.0);
  pText->setNormal(OdGeVector3d(0, 1, 0));
  // A world point. In the frame (-X, Z, Y) of this normal it is (-1, 2, 0), so getting it back
  // shows that writing and reading undo each other's conversion.
  pText->setPosition(OdGePoint3d(1, 0, 2));
  DbTest::appendToModelSpace(pDb.get(), pText);
  const OdDbMTextPtr pMText = OdDbMText::createObject();
  // With the six characters added below the contents are 606 long, more than two chunks of 250
  // hold, so they must be cut and joined again without loss.
  std::wstring contents(600, L'q');
  contents += L"\\Plast";
  pMText->setContents(contents.c_str());
  pMText->setAttachment(OdDbMText::kBottomCenter);
  DbTest::appendToModelSpace(pDb.get(), pMText);

  const OdStreamBufPtr pStream = MemoryStream::create();
  pDb->writeFile(pStream.get(), OdDb::kDxf, OdDb::vAC15);
  const std::string written = static_cast<MemoryStream&>(*pStream).bytes();
  const OdDbDatabasePtr pRead = odDbReadDxf(written.data(), written.size());
  const std::vector<OdDbEntityPtr> entities = entitiesOf(*pRead);
  // The text was appended before the multiline text, and the casts below count on that order.
  ASSERT_EQ(entities.size(), 2u);
  const OdDbTextPtr pTextRead = OdDbText::cast(entities[0]);
  ASSERT_FALSE(pTextRead.isNull());
  EXPECT_EQ(pTextRead->textString(), pText->textString());
  EXPECT_EQ(pTextRead->height(), 0.25);
  EXPECT_NEAR(pTextRead->rotation(), 1.0, 1e-15);
  DbTest::expectNear(pTextRead->position(), pText->position(), 1e-15);
  DbTest::expectNear(pTextRead->normal(), pText->normal(), 0.0);
  const OdDbMTextPtr pMTextRead = OdDbMText::cast(entities[1]);
  ASSERT_FALSE(pMTextRead.isNull());
  EXPECT_EQ(pMTextRead->contents(), pMText->contents());
  EXPECT_EQ(pMTextRead->attachment(), OdDbMText::kBottomCenter);
}
